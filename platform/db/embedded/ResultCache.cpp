/*
 * Keeps the rows of finished reads in a byte-bounded store, least recently used out first, and
 * gives them back only while the data they came from is unchanged. A statement text is turned into
 * a number, the number and the bind values into a key; a miss may be gathered row by row, stamped
 * by snapshot and handed to store. The stamp is the data version plus pointers to per-table change
 * counters and the values they held, which find compares again. Counts of fills and hits per text
 * decide whether gathering goes on.
 */
#include "platform/db/embedded/ResultCache.h"

#include <algorithm>
#include <cstring>

#include "platform/base/Utf8.h"

namespace platform::db::embedded {

namespace {

// A key's values: one tag byte, then what the tag needs.
enum Tag : unsigned char { Null, False, True, Int, Double, Date, Text, Blob };

constexpr std::size_t kTextLimit = 1024;  // texts of one text whose results are counted

// Seven bits a byte, lowest first, with the high bit set while more follow: 300 becomes AC 02.
void putLength(std::string& b, std::size_t n) {
    while (n >= 0x80) {
        b.push_back(static_cast<char>((n & 0x7F) | 0x80));
        n >>= 7;
    }
    b.push_back(static_cast<char>(n));
}

template <class T>
void putRaw(std::string& b, T v) {
    char raw[sizeof(T)];
    std::memcpy(raw, &v, sizeof(T));
    b.append(raw, sizeof(T));
}

// The length in front marks where the data ends, so text that happens to contain tag bytes cannot
// pass for the start of another value.
void putBytes(std::string& b, Tag tag, const std::string& data) {
    b.push_back(static_cast<char>(tag));
    putLength(b, data.size());
    b.append(data);
}

void putValue(std::string& b, const Value& v) {
    if (v.isNull()) {
        b.push_back(static_cast<char>(Null));
    } else if (v.isBool()) {
        b.push_back(static_cast<char>(v.asBool() ? True : False));
    } else if (v.isInt()) {
        b.push_back(static_cast<char>(Int));
        putRaw(b, v.asInt());
    } else if (v.isDouble()) {
        b.push_back(static_cast<char>(Double));
        putRaw(b, v.asDouble());
    } else if (v.isDate()) {
        b.push_back(static_cast<char>(Date));
        putRaw(b, v.asDate().days());
    } else if (v.isText()) {
        putBytes(b, Text, v.text());
    } else {
        putBytes(b, Blob, v.bytes().data);
    }
}

}  // namespace

// Scans the rows once per column and keeps the answer, so the rows must be complete before the
// first call. NULL leaves both facts alone, and a result without rows counts as text or NULL with
// no empty text.
const ResultCache::Entry::TextFacts& ResultCache::Entry::textFacts(std::size_t column) const {
    if (textFacts_.size() != columns.size()) textFacts_.assign(columns.size(), std::nullopt);
    std::optional<TextFacts>& facts = textFacts_[column];
    if (!facts) {
        facts.emplace();
        for (const PackedRow& row : rows) {
            const std::size_t kind = row.kind(column);
            if (kind == Value::kText && row.bytesAt(column).empty())
                facts->emptyText = true;
            else if (kind != Value::kNull && kind != Value::kText)
                facts->textOrNull = false;
        }
    }
    return *facts;
}

void ResultCache::Filling::add(const PackedRow& row) {
    if (over_) return;
    Entry& e = *entry;
    if (e.bytes() > kByteLimit) {
        // Too big to keep: what was gathered goes at once.
        over_ = true;
        e.rows.clear();
        // bytes() counts the vector's capacity, which clear alone would keep.
        e.rows.shrink_to_fit();
        e.rowBytes = 0;
        return;
    }
    e.rows.push_back(row);
    e.rowBytes += row.footprint();
}

void ResultCache::setEnabled(bool on) {
    enabled_ = on;
    if (!on) clear();
}

std::uint64_t* ResultCache::counter(std::string_view table) {
    if (lastCounter_ && table == lastTable_) return lastCounter_;
    lastTable_ = utf8::upperAscii(std::string(table));
    // Map nodes do not move on a rehash and no counter is erased here, so entries can hold these
    // pointers.
    lastCounter_ = &versions_[lastTable_];
    // The caller's spelling is remembered, not the upper-case key, so a repeat matches without
    // conversion.
    lastTable_.assign(table);
    return lastCounter_;
}

void ResultCache::tableChanged(std::string_view table) { ++*counter(table); }

void ResultCache::clear() {
    lru_.clear();
    index_.clear();
    bytes_ = 0;
}

ResultCache::TextStats& ResultCache::statsOf(const std::string& text) {
    if (stats_.size() >= kTextLimit && !stats_.count(text)) {
        stats_.clear();
        // Emptying the map leaves pointers held in slots dangling; the new generation keeps them
        // from being used.
        ++statsGeneration_;
    }
    return stats_[text];
}

bool ResultCache::worthFilling(const std::string& text, TextSlot* slot) {
    if (!enabled_) return false;
    // The counts found for the text the last time, while none was dropped.
    TextStats* s = slot && slot->stats && slot->generation == statsGeneration_ ? slot->stats : &statsOf(text);
    if (slot) {
        slot->stats = s;
        slot->generation = statsGeneration_;
    }
    // A text gets 64 fills on trial; one hit lifts the limit while its counts last.
    return s->hits > 0 || s->fills < 64;
}

void ResultCache::neverFill(const std::string& text) {
    TextStats& s = statsOf(text);
    s.hits = 0;
    s.fills = UINT32_MAX / 2;
}

// The stamp must belong to the moment the rows are read: a change made between reading and
// stamping would go unnoticed.
void ResultCache::snapshot(Entry& e, const StatementFacts& facts, std::int64_t dataVersion) {
    e.dataVersion = dataVersion;
    e.tables.clear();
    for (const std::string& t : facts.reads) {
        const std::uint64_t* c = counter(t);
        e.tables.emplace_back(c, *c);
    }
}

void ResultCache::store(const std::string& text, std::string key, std::unique_ptr<Entry> e) {
    if (!enabled_) return;
    // Counted before the size test, so results too large to keep use up the trial as well.
    stats_[text].fills += 1;
    const std::size_t size = e->bytes();
    if (size > kByteLimit) return;
    if (auto it = index_.find(key); it != index_.end()) {
        bytes_ -= it->second->entry->bytes();
        lru_.erase(it->second);
        index_.erase(it);
    }
    while (!lru_.empty() && bytes_ + size > kByteLimit) {
        bytes_ -= lru_.back().entry->bytes();
        index_.erase(lru_.back().key);
        lru_.pop_back();
    }
    lru_.push_front(Slot{key, std::move(e)});
    index_.emplace(std::move(key), lru_.begin());
    bytes_ += size;
}

const ResultCache::Entry* ResultCache::find(const std::string& key, std::int64_t dataVersion) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    const Entry& e = *it->second->entry;
    bool current = e.dataVersion == dataVersion;
    for (const auto& [c, v] : e.tables) current = current && *c == v;
    if (!current) {
        // Counters only grow, so an entry that missed a table change cannot become current again.
        bytes_ -= e.bytes();
        lru_.erase(it->second);
        index_.erase(it);
        return nullptr;
    }
    lru_.splice(lru_.begin(), lru_, it->second);
    return lru_.front().entry.get();
}

void ResultCache::served(const std::string& text, TextSlot* slot) {
    TextStats* s = slot && slot->stats && slot->generation == statsGeneration_ ? slot->stats : &statsOf(text);
    s->hits += 1;
    ++hits_;
}

std::uint64_t ResultCache::textId(const std::string& text, TextSlot* slot) {
    // The text is not compared here, so a slot must serve one text only. A fresh slot holds
    // generation 0, which never matches, as the count starts at 1.
    if (slot && slot->idGeneration == idsGeneration_) return slot->id;
    // Trailing blanks say nothing: a text and the same text ended by a line
    // break read the same rows.
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\n' || text[end - 1] == '\r' || text[end - 1] == '\t'))
        --end;
    std::string trimmed(text, 0, end);
    auto it = ids_.find(trimmed);
    if (it == ids_.end()) {
        // The numbers start again only with no result kept under the old ones.
        if (ids_.size() >= kTextLimit * 4) {
            ids_.clear();
            ++idsGeneration_;
            clear();
        }
        it = ids_.emplace(std::move(trimmed), ++nextId_).first;
    }
    if (slot) {
        slot->id = it->second;
        slot->idGeneration = idsGeneration_;
    }
    return it->second;
}

std::string resultCacheKey(std::uint64_t textId, const std::vector<const Bind*>& binds) {
    std::string key;
    putRaw(key, textId);
    for (const Bind* b : binds) {
        // The bind's type goes in too, so a NULL declared as text and a NULL declared as a date
        // make different keys.
        key.push_back(static_cast<char>('A' + static_cast<int>(b->type)));
        putValue(key, b->value);
    }
    return key;
}

}  // namespace platform::db::embedded

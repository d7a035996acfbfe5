#include "platform/db/embedded/ResultCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/Utf8.h"

namespace platform::db::embedded {

namespace {

// A cell: one tag byte, then what the tag needs. Whole numbers held as
// doubles (keys, counts) take four bytes, not eight.
enum Tag : unsigned char { Null, False, True, Int, Double, SmallDouble, Date, Text, Blob };

constexpr std::size_t kTextLimit = 1024;  // texts of one text whose results are counted

void putLength(std::string& b, std::size_t n) {
    while (n >= 0x80) {
        b.push_back(static_cast<char>((n & 0x7F) | 0x80));
        n >>= 7;
    }
    b.push_back(static_cast<char>(n));
}

std::size_t getLength(const char*& p) {
    std::size_t n = 0;
    int shift = 0;
    for (;;) {
        const auto c = static_cast<unsigned char>(*p++);
        n |= static_cast<std::size_t>(c & 0x7F) << shift;
        if (!(c & 0x80)) return n;
        shift += 7;
    }
}

template <class T>
void putRaw(std::string& b, T v) {
    char raw[sizeof(T)];
    std::memcpy(raw, &v, sizeof(T));
    b.append(raw, sizeof(T));
}

template <class T>
T getRaw(const char*& p) {
    T v;
    std::memcpy(&v, p, sizeof(T));
    p += sizeof(T);
    return v;
}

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
        const double d = v.asDouble();
        const auto small = static_cast<std::int32_t>(d);
        if (d >= -2147483648.0 && d <= 2147483647.0 && static_cast<double>(small) == d && !std::signbit(d)) {
            b.push_back(static_cast<char>(SmallDouble));
            putRaw(b, small);
        } else {
            b.push_back(static_cast<char>(Double));
            putRaw(b, d);
        }
    } else if (v.isDate()) {
        b.push_back(static_cast<char>(Date));
        putRaw(b, v.asDate().days());
    } else if (v.isText()) {
        putBytes(b, Text, v.text());
    } else {
        putBytes(b, Blob, v.bytes().data);
    }
}

// Reads the cell at P, moving P past it.
Value getValue(const char*& p) {
    const auto tag = static_cast<Tag>(static_cast<unsigned char>(*p++));
    switch (tag) {
        case Null: return Value();
        case False: return Value(false);
        case True: return Value(true);
        case Int: return Value(getRaw<std::int64_t>(p));
        case Double: return Value(getRaw<double>(p));
        case SmallDouble: return Value(static_cast<double>(getRaw<std::int32_t>(p)));
        case Date: return Value(DateTime(getRaw<double>(p)));
        case Text:
        case Blob: {
            const std::size_t n = getLength(p);
            std::string s(p, n);
            p += n;
            if (tag == Text) return Value(std::move(s));
            return Value(Bytes{std::move(s)});
        }
    }
    return Value();
}

void skipValue(const char*& p) {
    const auto tag = static_cast<Tag>(static_cast<unsigned char>(*p++));
    switch (tag) {
        case Int:
        case Double:
        case Date: p += 8; break;
        case SmallDouble: p += 4; break;
        case Text:
        case Blob: {
            const std::size_t n = getLength(p);
            p += n;
            break;
        }
        default: break;
    }
}

}  // namespace

void ResultCache::Entry::decode(std::size_t r, std::vector<Value>& out) const {
    const char* p = rowStart[r];
    out.resize(columns.size());
    for (Value& v : out) v = getValue(p);
}

Value ResultCache::Entry::cell(std::size_t r, std::size_t column) const {
    const char* p = rowStart[r];
    for (std::size_t i = 0; i < column; ++i) skipValue(p);
    return getValue(p);
}

ResultCache::Filling::Filling(std::size_t columns) : entry(std::make_unique<Entry>()) {
    entry->textOrNull.assign(columns, true);
    entry->emptyText.assign(columns, false);
}

void ResultCache::Filling::add(const std::vector<Value>& row) {
    if (over_) return;
    Entry& e = *entry;
    if (e.bytes() > kByteLimit) {
        // Too big to keep: what was gathered goes at once.
        over_ = true;
        e.blocks.clear();
        e.blocks.shrink_to_fit();
        e.blockBytes = 0;
        e.rowStart.clear();
        e.rowStart.shrink_to_fit();
        return;
    }
    row_.clear();
    for (std::size_t i = 0; i < row.size(); ++i) {
        const Value& v = row[i];
        putValue(row_, v);
        if (v.isText()) {
            if (v.text().empty()) e.emptyText[i] = true;
        } else if (!v.isNull()) {
            e.textOrNull[i] = false;
        }
    }
    if (row_.size() > room_) {
        // Blocks double from a few rows' worth up to a megabyte: a result of
        // one row takes little, a large one no more than a block unused.
        constexpr std::size_t kFirst = 4096, kLargest = std::size_t{1} << 20;
        const std::size_t next = e.blocks.empty() ? kFirst : std::min(kLargest, e.blockBytes);
        room_ = std::max(next, row_.size());
        e.blocks.push_back(std::make_unique_for_overwrite<char[]>(room_));
        e.blockBytes += room_;
        free_ = e.blocks.back().get();
    }
    std::memcpy(free_, row_.data(), row_.size());
    e.rowStart.push_back(free_);
    free_ += row_.size();
    room_ -= row_.size();
}

void ResultCache::setEnabled(bool on) {
    enabled_ = on;
    if (!on) clear();
}

std::uint64_t* ResultCache::counter(std::string_view table) {
    if (lastCounter_ && table == lastTable_) return lastCounter_;
    lastTable_ = utf8::upperAscii(std::string(table));
    lastCounter_ = &versions_[lastTable_];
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
        ++statsGeneration_;
    }
    return stats_[text];
}

bool ResultCache::worthFilling(const std::string& text, TextSlot* slot) {
    if (!enabled_) return false;
    // The counts found for the text the last time, while none was dropped.
    TextStats* s = slot && slot->stats && slot->generation == statsGeneration_ ? slot->stats : &statsOf(text);
    if (slot) *slot = {s, statsGeneration_};
    return s->hits > 0 || s->fills < 64;
}

void ResultCache::neverFill(const std::string& text) {
    TextStats& s = statsOf(text);
    s.hits = 0;
    s.fills = UINT32_MAX / 2;
}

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
        bytes_ -= e.bytes();
        lru_.erase(it->second);
        index_.erase(it);
        return nullptr;
    }
    lru_.splice(lru_.begin(), lru_, it->second);
    return lru_.front().entry.get();
}

void ResultCache::served(const std::string& text) {
    stats_[text].hits += 1;
    ++hits_;
}

std::string resultCacheKey(const std::string& text, const std::vector<const Bind*>& binds) {
    // Trailing blanks say nothing: a text and the same text ended by a line
    // break read the same rows.
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\n' || text[end - 1] == '\r' || text[end - 1] == '\t'))
        --end;
    std::string key(text, 0, end);
    key.push_back('\0');
    for (const Bind* b : binds) {
        key.push_back(static_cast<char>('A' + static_cast<int>(b->type)));
        putValue(key, b->value);
    }
    return key;
}

}  // namespace platform::db::embedded

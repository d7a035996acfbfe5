#pragma once
// The rows of reading statements a connection ran, kept so that the same
// statement with the same values, opened again while nothing it reads has
// changed, is answered without SQLite running it again (a payment's items
// read by the check pass and again by the batch pass).
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/PackedRow.h"

namespace platform::db::embedded {

// What the connection learned of a statement while SQLite prepared it.
struct StatementFacts {
    bool readonly = false;
    // Reads tables only and calls no function with an effect or a result
    // of its own (a sequence, the clock, the session, a stand-in).
    bool cacheable = false;
    bool changesSchema = false;
    bool rollsBack = false;                  // ROLLBACK or ROLLBACK TO
    bool readsMain = false;                  // a table of the main schema: its reading starts at the file
    std::vector<std::string> reads, writes;  // table names, upper-case
    std::uint64_t schemaEpoch = 0;           // the cache's epoch when prepared
};

class ResultCache {
public:
    static constexpr std::size_t kByteLimit = std::size_t{64} << 20;

    // One result: its columns and its rows, packed as the dataset keeps
    // them (a dataset that shows them shares their blocks).
    struct Entry {
        std::vector<Column> columns;
        // Per column: its type came from the first value read (no declared
        // type), its declared type gives text affinity.
        std::vector<bool> typedByValue, textAffinity;
        std::vector<PackedRow> rows;
        std::size_t rowBytes = 0;  // the rows' blocks, all rows
        std::int64_t dataVersion = 0;
        std::vector<std::pair<const std::uint64_t*, std::uint64_t>> tables;  // version counters when read
        std::size_t bytes() const { return rowBytes + rows.capacity() * sizeof(PackedRow) + columns.size() * 48 + 256; }
        std::size_t rowCount() const { return rows.size(); }
        // Of a column's values: every one is text or NULL, some one is empty
        // text. Found when first asked.
        struct TextFacts {
            bool textOrNull = true, emptyText = false;
        };
        const TextFacts& textFacts(std::size_t column) const;

    private:
        mutable std::vector<std::optional<TextFacts>> textFacts_;
    };

    // A result being read: rows added one by one; dropped once over the bound.
    class Filling {
    public:
        Filling() : entry(std::make_unique<Entry>()) {}
        void add(const PackedRow& row);
        bool overLimit() const { return over_; }
        std::unique_ptr<Entry> entry;

    private:
        bool over_ = false;
    };

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    // This connection changed a table (a row, or the whole table).
    void tableChanged(std::string_view table);
    // Everything goes: a rollback, a schema change, another connection's commit.
    void clear();
    std::uint64_t schemaEpoch() const { return schemaEpoch_; }
    void schemaChanged() {
        ++schemaEpoch_;
        clear();
    }

    struct TextStats {
        std::uint32_t fills = 0, hits = 0;
    };
    // Where the counts of a text were found, for a caller that asks for the
    // same text again and again (a statement run once per item).
    struct TextSlot {
        TextStats* stats = nullptr;
        std::uint64_t generation = 0;
        // The text's number in the keys, while the numbers last.
        std::uint64_t id = 0, idGeneration = 0;
    };
    // Whether the results of a text are worth keeping: one that keeps coming
    // with new values and was never asked for again is no longer filled.
    bool worthFilling(const std::string& text, TextSlot* slot = nullptr);
    // A text whose statement is never kept (it writes, or calls the clock).
    void neverFill(const std::string& text);
    void snapshot(Entry& e, const StatementFacts& facts, std::int64_t dataVersion);
    void store(const std::string& text, std::string key, std::unique_ptr<Entry> e);
    // The entry of Key, or null; DataVersion: the database's data version now.
    const Entry* find(const std::string& key, std::int64_t dataVersion);
    // Rows of Text's statement were answered from the cache.
    void served(const std::string& text, TextSlot* slot = nullptr);
    // The number that stands for Text (without its trailing blanks) in the
    // keys: a statement run once per row of another is not copied, hashed
    // and compared whole each time, and a kept result is told from another
    // by a few bytes. Never the same for two texts while the results last.
    std::uint64_t textId(const std::string& text, TextSlot* slot = nullptr);
    bool has(const std::string& key) const { return index_.count(key) != 0; }

    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return lru_.size(); }
    std::size_t hits() const { return hits_; }

private:
    std::uint64_t* counter(std::string_view table);
    struct Slot {
        std::string key;
        std::unique_ptr<Entry> entry;
    };
    TextStats& statsOf(const std::string& text);
    bool enabled_ = true;
    std::uint64_t schemaEpoch_ = 1;
    std::unordered_map<std::string, std::uint64_t> versions_;
    std::string lastTable_;
    std::uint64_t* lastCounter_ = nullptr;
    std::list<Slot> lru_;  // most recently used first
    std::unordered_map<std::string, std::list<Slot>::iterator> index_;
    std::unordered_map<std::string, TextStats> stats_;
    std::uint64_t statsGeneration_ = 0;  // counts the times stats_ was emptied
    std::unordered_map<std::string, std::uint64_t> ids_;
    std::uint64_t nextId_ = 0;
    std::uint64_t idsGeneration_ = 1;  // counts the times ids_ was emptied, from 1
    std::size_t bytes_ = 0;
    std::size_t hits_ = 0;
};

// A cache key for a statement's SQLite text, by its number (textId), and
// the values bound to its parameters, in order.
std::string resultCacheKey(std::uint64_t textId, const std::vector<const Bind*>& binds);

}  // namespace platform::db::embedded

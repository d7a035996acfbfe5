#pragma once
// One session on the embedded engine: its own SQLite handle, its own private
// tables, its transaction state and its statement log.
#include <any>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/SharedReadings.h"
#include "platform/db/embedded/Dialect.h"
#include "platform/db/embedded/ResultCache.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform::db::embedded {

class EmbeddedDatabase;

// SELECT V.* FROM (... ORDER BY ...) V WHERE V.A = :P AND V.B IS NULL: its
// rows are those of the statement before WHERE that pass the filters.
struct StatementNarrowing {
    struct Filter {
        std::string column;  // upper-case
        std::string param;   // empty: IS NULL
    };
    std::string baseSql;
    std::vector<Filter> filters;
};

class EmbeddedConnection : public IConnection, public ISharedReadings {
public:
    EmbeddedConnection(std::shared_ptr<EmbeddedDatabase> database, std::string userName, std::int64_t userId);
    ~EmbeddedConnection() override;
    EmbeddedConnection(const EmbeddedConnection&) = delete;
    EmbeddedConnection& operator=(const EmbeddedConnection&) = delete;

    std::string sessionName() const override { return "Default"; }
    ResultSet run(const std::string& sql, const Binds& binds = {}) override;
    ResultSet runInto(const std::string& sql, const Binds& binds, const RowSink& sink) override;
    ResultSet runPacked(const std::string& sql, const Binds& binds, const PackedRowSink& sink) override;

    bool inTransaction() const override { return explicitTransaction_; }
    void startTransaction() override;
    void commit() override;
    void rollback() override;
    bool autoCommit() const override { return autoCommit_; }
    void setAutoCommit(bool on) override;

    std::vector<LoggedStatement> statementLog() const override;
    void clearStatementLog() override { log_.clear(); }

    // Readings that only read, outside a transaction, share one SQLite read
    // transaction while held: it opens at the first of them and ends before
    // anything else runs, and when the last hold is released.
    void holdReadings() override { ++readingsHeld_; }
    void releaseReadings() override;
    bool readingViewOpen() const { return readingView_; }

    // Session identity, as Oracle's USER and UID give it.
    const std::string& userName() const { return userName_; }
    std::int64_t userId() const { return userId_; }

    EmbeddedDatabase& database() { return *database_; }
    sqlite3* handle() { return db_; }
    // Per-session state of extensions (the dialect's current company and
    // the like), by a key of their own.
    std::map<std::string, std::any>& state() { return state_; }

    // For block runners: one statement of a block, through the passes, not
    // logged on its own. COMMIT and ROLLBACK are recognised.
    ResultSet runInBlock(const std::string& sql, const Binds& binds);
    // COMMIT and ROLLBACK sent as SQL: the work becomes durable (or goes), the
    // explicit-transaction flag and the commit mode stay as they are.
    void sqlCommit();
    void sqlRollback();

    // The statement after all passes, as SQLite receives it (for diagnostics).
    std::string translate(const std::string& sql, StatementContext& ctx);

    // Runs SQLite text as it is, without passes or parameters.
    void execRaw(const std::string& sqliteSql);

    // Counts this connection's own changes of the schema, and its rollbacks
    // (which may undo one): its private schema changes with nothing else.
    std::uint64_t ownSchemaChanges() const { return ownSchemaChanges_; }

    // The version of the main schema (its cookie: any connection may change
    // it) that the next statement runs against. A reading statement run
    // again takes the version last read and confirms it within its own
    // reading, where the database's file shows whether anything was
    // committed since; a change found there runs the statement again, so a
    // change by another connection is still seen at the next statement.
    std::int64_t mainSchemaVersion();

    // The rows of reading statements kept for a later opening of the same
    // statement (on by default); off, every opening runs in SQLite.
    void setResultCache(bool on) { cache_.setEnabled(on); }
    std::size_t resultCacheBytes() const { return cache_.bytes(); }
    std::size_t resultCacheHits() const { return cache_.hits(); }

    // SELECT V.* FROM ( <select> ) V handed to SQLite as the inner select
    // where SQLite describes both alike (on by default); off, as written.
    void setUnwrappedSelects(bool on);

private:
    struct Translation;
    struct Kept;
    // A statement's text as the connection reads it: its tokens and what
    // they are (kept per text, as tokenizing is a function of the text).
    struct Parsed {
        std::vector<SqlToken> tokens;
        std::string control;       // "COMMIT" or "ROLLBACK" for those, else empty
        bool block = false;        // an anonymous block
        bool writes = false;       // INSERT, UPDATE, DELETE or MERGE
        bool keepsRewrite = true;  // as far as the dialect tells from the text
        // As the log shows it, secrets hidden; shared with the log's entries.
        std::shared_ptr<const std::string> loggedSql;
        bool hideAllBinds = false;
        std::shared_ptr<const StatementNarrowing> narrowing;
        // Its last rewrite and the version it was made for.
        mutable std::string lastVersion;
        mutable std::shared_ptr<const Translation> lastTranslation;
    };
    // The text SQLite runs for a statement after all passes, its parameters
    // (one per name, numbered in this order) and what the passes said of
    // its columns.
    struct Translation {
        std::string text;
        std::vector<std::string> params;
        std::string verb;
        std::vector<std::string> quoted;
        std::unordered_map<std::string, DataType> columnTypes;
        // Never the same for two rewrites made by a process.
        std::uint64_t serial = 0;
        // The declared types of the columns of the statement as sent, where
        // the text run declares them otherwise (the inner select of a
        // wrapped one); empty: as SQLite declares them.
        std::vector<std::optional<std::string>> declared;
        const char* declaredType(sqlite3_stmt* st, int i) const;
        // What SQLite said of the statement when it last prepared it.
        mutable std::shared_ptr<const StatementFacts> facts;
        // Where its prepared statement and its counts in the result cache
        // were found when it last ran: not looked up by text again.
        mutable Kept* kept = nullptr;
        mutable ResultCache::TextSlot cacheSlot;
        bool readsOnly(std::uint64_t schemaEpoch) const {
            return facts && facts->cacheable && facts->schemaEpoch == schemaEpoch;
        }
    };
    std::shared_ptr<const Parsed> parsed(const std::string& sql);
    Translation translation(std::vector<SqlToken> tokens, StatementContext& ctx);
    void unwrapSelect(const std::vector<SqlToken>& tokens, std::string& text,
                      std::vector<std::optional<std::string>>& declared);
    bool describedAlike(const std::string& a, const std::string& b, const std::vector<std::string>& quoted,
                        std::vector<std::optional<std::string>>& declared);
    ResultSet runTopStatement(const std::string& sql, const Parsed& parsed, const Binds& binds, const RowSink* sink,
                              std::shared_ptr<const Translation> kept, bool confirmSchema = false);
    std::shared_ptr<const Translation> keptTranslation(const std::string& sql, const Parsed& text, const Binds& binds);
    bool serveNarrowed(const StatementNarrowing& n, const Translation& t, const Binds& binds, const RowSink* sink,
                       ResultSet& out);
    const ResultCache::Entry* cachedResult(const std::string& key);
    std::int64_t dataVersion();
    void afterRun(const StatementFacts& facts);
    static int authorize(void* self, int action, const char* a, const char* b, const char* db, const char* trigger);
    bool pureFunction(const char* name) const;
    ResultSet runTranslation(const Translation& t, const Binds& binds, const RowSink* sink, bool confirmSchema = false);
    // The main schema's version taken without reading it is still the one
    // read last: nothing was committed to the file since, or its version
    // read now is the same.
    bool schemaStillSeen();
    std::int64_t fileVersion();
    bool runTransactionControl(const std::string& control);
    bool runTransactionControl(const std::vector<SqlToken>& tokens);
    ResultSet runTopLevel(const std::string& sql, const Binds& binds, const RowSink* sink);
    ResultSet runLogged(const std::string& sql, const Parsed& text, const Binds& binds, const RowSink* sink,
                        bool schemaSeen);
    ResultSet runStatement(const std::vector<SqlToken>& tokens, const Binds& binds, const RowSink* sink = nullptr);
    ResultSet runTranslated(std::vector<SqlToken> tokens, const Binds& binds, StatementContext& ctx,
                            const RowSink* sink);
    bool needsOpenTransaction() const { return explicitTransaction_ || !autoCommit_; }
    void ensureTransaction();
    void reopenAfterEnd();
    void logStatement(const Parsed& text, const Binds& binds);
    ResultSet runInBlock(const std::vector<SqlToken>& tokens, const Binds& binds);
    // A prepared statement for SQLite text: one kept from an earlier run of
    // the same text (Known: its slot, when found before), or a new one.
    // Each goes back with giveBack, reset.
    sqlite3_stmt* takeStatement(const std::string& text, const char** tail,
                                std::shared_ptr<const StatementFacts>& facts, Kept*& slot, Kept* known = nullptr);
    void giveBack(Kept* slot, sqlite3_stmt* st);
    void execKept(const std::string& text);

    std::shared_ptr<EmbeddedDatabase> database_;
    sqlite3* db_ = nullptr;
    std::string userName_;
    std::int64_t userId_;
    bool explicitTransaction_ = false;
    bool autoCommit_ = true;
    bool statementSavepoint_ = false;  // a top-level statement's savepoint is open
    int readingsHeld_ = 0;
    bool readingView_ = false;  // the shared readings' transaction is open
    void openReadingView();
    void endReadingView();
    int depth_ = 0;
    static constexpr std::size_t kStatementLogLimit = 20000;
    // The log keeps each statement's text and values as sent: their images
    // are made only when the log is read, not for every statement run.
    struct LogEntry {
        std::shared_ptr<const std::string> sql;
        bool hideAllBinds;
        Binds binds;
    };
    std::vector<LogEntry> log_;
    std::map<std::string, std::any> state_;
    // Statements run again and again (a check per item of a payment) are
    // prepared once; one in use is marked so, and a statement run from
    // inside itself gets its own.
    static constexpr std::size_t kKeptStatementLimit = 128;
    struct Kept {
        sqlite3_stmt* statement = nullptr;
        std::shared_ptr<const StatementFacts> facts;
        bool inUse = false;
        // Its result's columns as last described, with the rewrite's types
        // they took: good while SQLite has not prepared it again.
        bool described = false;
        int reprepared = 0;
        std::unordered_map<std::string, DataType> describedTypes;
        std::uint64_t describedFor = 0;  // the serial of a rewrite with those types
        std::vector<Column> columns;
    };
    std::unordered_map<std::string, Kept> kept_;
    // What SQLite's authorizer reports while a statement is prepared.
    StatementFacts* collecting_ = nullptr;
    ResultCache cache_;
    // While runPacked runs: the sink of values it handed on, and the sink
    // of packed rows that stands behind it.
    struct PackedTarget {
        const RowSink* values = nullptr;
        const PackedRowSink* packed = nullptr;
    };
    PackedTarget packedTarget_;
    const PackedRowSink* packedSink(const RowSink* sink) const {
        return sink && sink == packedTarget_.values ? packedTarget_.packed : nullptr;
    }
    sqlite3_stmt* dataVersion_ = nullptr;    // PRAGMA data_version
    sqlite3_stmt* schemaVersion_ = nullptr;  // PRAGMA schema_version
    std::int64_t lastDataVersion_ = -1, lastSchemaVersion_ = -1;
    // The main schema's version as last read, and the file's version (any
    // commit, by this connection or another, changes it) when it was read.
    std::int64_t seenSchema_ = -1, seenFile_ = -1;
    bool takeSeenSchema_ = false;  // mainSchemaVersion gives seenSchema_ without reading
    std::uint64_t ownSchemaChanges_ = 0;
    bool unwrapSelects_ = true;
    // Texts run before (a statement per item of a payment): their tokens, and
    // their rewrite where the dialect allows keeping it. Emptied when full;
    // texts with values written in would grow them without end.
    static constexpr std::size_t kKeptTextLimit = 512;
    std::unordered_map<std::string, std::shared_ptr<const Parsed>> parsed_;
    std::unordered_map<std::string, std::shared_ptr<const Translation>> translations_;
    // The texts run last, by where the caller keeps their characters: a
    // query opened once per item hands the same string every time, and it
    // is found by comparing it, without hashing it. Key: parsed_'s own.
    struct RecentText {
        const char* data = nullptr;
        const std::string* key = nullptr;
        std::shared_ptr<const Parsed> parsed;
    };
    std::array<RecentText, 8> recent_{};
    std::size_t nextRecent_ = 0;
    // The room of the last run's bind slots, kept for the next.
    std::vector<const Bind*> spareSlots_;
};

}  // namespace platform::db::embedded

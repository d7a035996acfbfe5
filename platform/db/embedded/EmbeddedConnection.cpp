#include "platform/db/embedded/EmbeddedConnection.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

#include "platform/base/Strings.h"
#include "platform/base/Utf8.h"
#include "platform/db/embedded/EmbeddedDatabase.h"
#include "platform/db/embedded/EngineInternal.h"
#include "platform/db/embedded/WrappedSelect.h"

namespace platform::db::embedded {

namespace {

using K = SqlToken::Kind;

constexpr const char* kStatementSavepoint = "torvo_statement";

struct StatementDeleter {
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// COMMIT or ROLLBACK, alone or with WORK: the statements the connection
// handles itself rather than SQLite.
std::string transactionControl(const std::vector<SqlToken>& tokens) {
    std::vector<std::string> words;
    for (const SqlToken& t : tokens) {
        if (t.kind == K::Space || t.kind == K::LineComment || t.kind == K::BlockComment) continue;
        if (t.kind == K::Punct && t.text == ";") continue;
        if (t.kind != K::Word) return {};
        words.push_back(utf8::upperAscii(t.text));
    }
    if (words.empty() || words.size() > 2 || (words.size() == 2 && words[1] != "WORK")) return {};
    return words[0] == "COMMIT" || words[0] == "ROLLBACK" ? words[0] : std::string();
}

bool onlyFiller(const char* text) {
    for (const SqlToken& t : tokenizeSql(text))
        if (t.kind != K::Space && t.kind != K::LineComment && t.kind != K::BlockComment &&
            !(t.kind == K::Punct && t.text == ";"))
            return false;
    return true;
}

const Bind* findBind(const Binds& binds, std::string_view name) {
    for (const Bind& b : binds)
        if (sameText(b.name, name)) return &b;
    return nullptr;
}

int bindValue(sqlite3_stmt* st, int index, const Bind& bind) {
    const Value& v = bind.value;
    if (v.isNull()) return sqlite3_bind_null(st, index);
    if (v.isBool()) return sqlite3_bind_int(st, index, v.asBool() ? 1 : 0);
    if (v.isInt()) return sqlite3_bind_int64(st, index, v.asInt());
    if (v.isDouble()) return sqlite3_bind_double(st, index, v.asDouble());
    if (v.isDate()) return sqlite3_bind_double(st, index, v.asDate().days());
    const std::string& data = v.isText() ? v.text() : v.bytes().data;
    if (v.isBytes() || bind.type == DataType::Blob) {
        if (data.empty()) return sqlite3_bind_zeroblob(st, index, 0);
        return sqlite3_bind_blob64(st, index, data.data(), data.size(), SQLITE_STATIC);
    }
    return sqlite3_bind_text64(st, index, data.data(), data.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// A column's value is read through SQLite's own value of it: one call to
// the statement per column, whatever the kind.
std::string_view valueText(sqlite3_value* v) {
    const unsigned char* p = sqlite3_value_text(v);
    return p ? std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(sqlite3_value_bytes(v)))
             : std::string_view();
}

std::string_view valueBytes(sqlite3_value* v) {
    const void* p = sqlite3_value_blob(v);
    return p ? std::string_view(static_cast<const char*>(p), static_cast<std::size_t>(sqlite3_value_bytes(v)))
             : std::string_view();
}

// A stored value read as the column's field type wants it, handed to Out
// (a row being packed, or one value); a value that does not fit the type
// (text in a NUMBER column) comes as it is stored.
template <class Out>
void readCell(sqlite3_stmt* st, int i, DataType type, Out& out) {
    sqlite3_value* v = sqlite3_column_value(st, i);
    int stored = sqlite3_value_type(v);
    if (stored == SQLITE_NULL) return out.null();
    bool number = stored == SQLITE_INTEGER || stored == SQLITE_FLOAT;
    switch (type) {
    case DataType::Float:
        if (number) return out.number(sqlite3_value_double(v));
        break;
    case DataType::DateTime:
        if (number) return out.date(sqlite3_value_double(v));
        if (stored == SQLITE_TEXT) {
            const std::string_view s = valueText(v);
            if (auto d = DateTime::parse(std::string(s))) return out.date(d->days());
            return out.text(s);
        }
        break;
    case DataType::String:
    case DataType::Memo:
        if (stored != SQLITE_BLOB) return out.text(valueText(v));
        break;
    case DataType::Blob: return out.bytes(valueBytes(v));
    default: break;
    }
    if (number) return out.number(sqlite3_value_double(v));
    if (stored == SQLITE_TEXT) return out.text(valueText(v));
    return out.bytes(valueBytes(v));
}

// One value as readCell hands it.
struct ValueCell {
    Value& v;
    void null() { v = Value(); }
    void number(double d) { v = Value(d); }
    void date(double days) { v = Value(DateTime(days)); }
    void text(std::string_view s) { v = Value(std::string(s)); }
    void bytes(std::string_view s) { v = Value(Bytes{std::string(s)}); }
};

// The type a column without a declared one takes from a value of kind K
// (Value's storage numbers); Unknown for Null.
DataType typeOfKind(std::size_t kind) {
    switch (kind) {
    case Value::kNull: return DataType::Unknown;
    case Value::kInt:
    case Value::kDouble: return DataType::Float;
    case Value::kDate: return DataType::DateTime;
    case Value::kBytes: return DataType::Blob;
    default: return DataType::String;
    }
}

// Oracle upper-cases unquoted names and aliases; a name written in double
// quotes in the statement keeps its case.
std::string oracleColumnName(const char* sqliteName, const std::vector<std::string>& quoted) {
    std::string name = sqliteName ? sqliteName : "";
    if (std::find(quoted.begin(), quoted.end(), name) != quoted.end()) return name;
    return utf8::upperAscii(name);
}

std::vector<std::string> quotedNames(const std::vector<SqlToken>& tokens) {
    std::vector<std::string> out;
    for (const SqlToken& t : tokens) {
        if (t.kind != K::QuotedIdent || t.text.size() < 2) continue;
        std::string inner;
        for (std::size_t i = 1; i + 1 < t.text.size(); ++i) {
            inner += t.text[i];
            if (t.text[i] == '"') ++i;
        }
        out.push_back(std::move(inner));
    }
    return out;
}

bool filler(const SqlToken& t) { return t.kind == K::Space || t.kind == K::LineComment || t.kind == K::BlockComment; }

// SELECT V.* FROM (...) V WHERE V.A = :P AND V.B IS NULL ...: the statement
// before WHERE and the filters, when the inner select is ordered (so that
// its rows come in one order whatever the filters) and the filters are no
// more than these.
std::shared_ptr<const StatementNarrowing> narrowingOf(const std::vector<SqlToken>& tokens) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (!filler(tokens[i])) at.push_back(i);
    auto is = [&](std::size_t k, K kind, const char* text = nullptr) {
        if (k >= at.size() || tokens[at[k]].kind != kind) return false;
        return !text || (kind == K::Word ? utf8::upperAscii(tokens[at[k]].text) == text : tokens[at[k]].text == text);
    };
    if (!(is(0, K::Word, "SELECT") && is(1, K::Word) && is(2, K::Punct, ".") && is(3, K::Punct, "*") &&
          is(4, K::Word, "FROM") && is(5, K::Punct, "(")))
        return nullptr;
    const std::string alias = utf8::upperAscii(tokens[at[1]].text);
    std::size_t k = 5;
    int depth = 0;
    bool ordered = false;
    for (; k < at.size(); ++k) {
        if (is(k, K::Punct, "(")) {
            ++depth;
        } else if (is(k, K::Punct, ")")) {
            if (--depth == 0) break;
        } else if (depth == 1 && is(k, K::Word, "ORDER")) {
            ordered = true;
        }
    }
    if (k >= at.size() || !ordered || !is(k + 1, K::Word, alias.c_str())) return nullptr;
    const std::size_t baseEnd = at[k + 1] + 1;
    k += 2;
    if (!is(k++, K::Word, "WHERE")) return nullptr;
    auto n = std::make_shared<StatementNarrowing>();
    for (;;) {
        if (!(is(k, K::Word, alias.c_str()) && is(k + 1, K::Punct, ".") && is(k + 2, K::Word))) return nullptr;
        StatementNarrowing::Filter f;
        f.column = utf8::upperAscii(tokens[at[k + 2]].text);
        k += 3;
        if (is(k, K::Punct, "=") && is(k + 1, K::Param)) {
            f.param = tokens[at[k + 1]].text.substr(1);
        } else if (!(is(k, K::Word, "IS") && is(k + 1, K::Word, "NULL"))) {
            return nullptr;
        }
        k += 2;
        n->filters.push_back(std::move(f));
        if (is(k, K::Word, "AND")) {
            ++k;
            continue;
        }
        if (is(k, K::Punct, ";")) ++k;
        if (k != at.size()) return nullptr;
        break;
    }
    n->baseSql = joinSql(std::vector<SqlToken>(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(baseEnd)));
    return n;
}

// Whether SQLite gives a column of this declared type text affinity.
bool textAffinity(const char* decl) {
    if (!decl) return false;
    const std::string d = utf8::upperAscii(decl);
    if (d.find("INT") != std::string::npos) return false;
    return d.find("CHAR") != std::string::npos || d.find("CLOB") != std::string::npos ||
           d.find("TEXT") != std::string::npos;
}

void addOnce(std::vector<std::string>& names, const char* name) {
    if (!name) return;
    const std::string n = utf8::upperAscii(name);
    if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
}

bool changesSchema(int action) {
    switch (action) {
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_TEMP_INDEX:
    case SQLITE_CREATE_TEMP_TABLE:
    case SQLITE_CREATE_TEMP_TRIGGER:
    case SQLITE_CREATE_TEMP_VIEW:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_VIEW:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TEMP_INDEX:
    case SQLITE_DROP_TEMP_TABLE:
    case SQLITE_DROP_TEMP_TRIGGER:
    case SQLITE_DROP_TEMP_VIEW:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_VIEW:
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
    case SQLITE_ALTER_TABLE:
    case SQLITE_REINDEX:
    case SQLITE_ANALYZE:
    case SQLITE_CREATE_VTABLE:
    case SQLITE_DROP_VTABLE: return true;
    default: return false;
    }
}

// SQLite's own functions whose result depends on their arguments alone.
bool pureBuiltIn(const std::string& upper) {
    static const char* const names[] = {
        "ABS",       "AVG",          "CHAR",         "COALESCE", "CONCAT",     "CONCAT_WS",    "COUNT",
        "CUME_DIST", "DENSE_RANK",   "FIRST_VALUE",  "FORMAT",   "GLOB",       "GROUP_CONCAT", "HEX",
        "IFNULL",    "IIF",          "INSTR",        "LAG",      "LAST_VALUE", "LEAD",         "LENGTH",
        "LIKE",      "LOWER",        "LTRIM",        "MAX",      "MIN",        "NTH_VALUE",    "NTILE",
        "NULLIF",    "OCTET_LENGTH", "PERCENT_RANK", "PRINTF",   "QUOTE",      "RANK",         "REPLACE",
        "ROUND",     "ROW_NUMBER",   "RTRIM",        "SIGN",     "STRING_AGG", "SUBSTR",       "SUBSTRING",
        "SUM",       "TOTAL",        "TRIM",         "TYPEOF",   "UNICODE",    "UPPER",        "ZEROBLOB"};
    for (const char* n : names)
        if (upper == n) return true;
    return false;
}

// PRAGMA NAME = VALUE or NAME(VALUE), save those that only describe a table.
bool settingPragma(const char* name, const char* value) {
    if (!name || !value) return false;
    const std::string n = utf8::upperAscii(name);
    return n != "TABLE_INFO" && n != "TABLE_XINFO" && n != "INDEX_LIST" && n != "INDEX_INFO" && n != "INDEX_XINFO" &&
           n != "FOREIGN_KEY_LIST";
}

// A PRAGMA's one number; -1 when it gives none.
std::int64_t pragmaValue(sqlite3_stmt* st) {
    std::int64_t v = -1;
    if (st && sqlite3_step(st) == SQLITE_ROW) v = sqlite3_column_int64(st, 0);
    if (st) sqlite3_reset(st);
    return v;
}

// Whether the statement changes data: its first word.
bool writes(const std::vector<SqlToken>& tokens) {
    for (const SqlToken& t : tokens) {
        if (t.kind == K::Space || t.kind == K::LineComment || t.kind == K::BlockComment) continue;
        if (t.kind != K::Word) return false;
        const std::string w = utf8::upperAscii(t.text);
        return w == "INSERT" || w == "UPDATE" || w == "DELETE" || w == "MERGE";
    }
    return false;
}

// Thrown before a reading hands over anything: the main schema is no longer
// the one its rewrite was made for.
struct SchemaMoved {};

struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};

}  // namespace

EmbeddedConnection::EmbeddedConnection(std::shared_ptr<EmbeddedDatabase> database, std::string userName,
                                       std::int64_t userId)
    : database_(std::move(database)), userName_(std::move(userName)), userId_(userId) {
    configureEngine();
    // A session is used by one thread at a time (the library serves one call
    // at a time), so its handle needs no lock of its own around every call.
    int rc = sqlite3_open_v2(database_->path().c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw oracleError(rc, msg, "", *database_);
    }
    sqlite3_extended_result_codes(db_, 1);
    // A file the process may not write opens read-only without a word; said
    // at once, it is not taken for a failure of the first update.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw DatabaseError(16000, "ORA-16000: database open for read-only access: o banco de dados " +
                                       database_->path() + " só permite leitura");
    }
    sqlite3_busy_timeout(db_, 5000);
    // A list reads, row by row, a title, its payments and its items from all
    // over the file: its pages stay in the session's own cache (up to 64 MB,
    // taken only as read) rather than being asked of the system again.
    sqlite3_exec(db_, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
    // What each statement reads and writes, and every row this connection
    // changes: what a kept result depends on.
    sqlite3_set_authorizer(db_, &EmbeddedConnection::authorize, this);
    sqlite3_update_hook(
        db_,
        [](void* self, int, const char*, const char* table, sqlite3_int64) {
            static_cast<EmbeddedConnection*>(self)->cache_.tableChanged(table);
        },
        this);
    sqlite3_rollback_hook(
        db_,
        [](void* self) {
            auto& c = *static_cast<EmbeddedConnection*>(self);
            c.cache_.clear();
            ++c.ownSchemaChanges_;
        },
        this);
    sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &dataVersion_, nullptr);
    sqlite3_prepare_v2(db_, "PRAGMA schema_version", -1, &schemaVersion_, nullptr);
    lastDataVersion_ = pragmaValue(dataVersion_);
    lastSchemaVersion_ = pragmaValue(schemaVersion_);
    try {
        for (const ConnectionHook& hook : database_->dialect().connectionHooks) hook(db_, *this);
        for (const SessionObject& object : database_->sessionObjects()) execRaw(object.ddl);
    } catch (...) {
        sqlite3_finalize(dataVersion_);
        sqlite3_finalize(schemaVersion_);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw;
    }
}

EmbeddedConnection::~EmbeddedConnection() {
    endReadingView();
    for (auto& [text, kept] : kept_)
        if (kept.statement) sqlite3_finalize(kept.statement);
    sqlite3_finalize(dataVersion_);
    sqlite3_finalize(schemaVersion_);
    // Closing with a transaction open rolls it back, as a lost session does.
    if (db_) sqlite3_close_v2(db_);
}

sqlite3_stmt* EmbeddedConnection::takeStatement(const std::string& text, const char** tail,
                                                std::shared_ptr<const StatementFacts>& facts, Kept*& slot,
                                                Kept* known) {
    // The text is looked up once: the slot found goes back with the statement.
    slot = nullptr;
    Kept* found = known;
    if (!found) {
        auto it = kept_.find(text);
        if (it != kept_.end()) found = &it->second;
    }
    if (found && !found->inUse) {
        Kept& kept = *found;
        if (kept.statement && kept.facts->schemaEpoch == cache_.schemaEpoch()) {
            if (tail) *tail = nullptr;
            kept.inUse = true;
            slot = &kept;
            facts = kept.facts;
            return kept.statement;
        }
        // Prepared before a change of the schema: what it reads may differ now.
        sqlite3_finalize(kept.statement);
        kept.statement = nullptr;
        kept.facts.reset();
    }
    auto learnt = std::make_shared<StatementFacts>();
    learnt->cacheable = true;
    learnt->schemaEpoch = cache_.schemaEpoch();
    sqlite3_stmt* st = nullptr;
    StatementFacts* outer = collecting_;
    collecting_ = learnt.get();
    int rc = sqlite3_prepare_v2(db_, text.c_str(), static_cast<int>(text.size()), &st, tail);
    collecting_ = outer;
    if (st) {
        learnt->readonly = sqlite3_stmt_readonly(st) != 0;
        if (!learnt->readonly || sqlite3_column_count(st) == 0 || learnt->changesSchema) learnt->cacheable = false;
    }
    facts = std::move(learnt);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(st);
        throw oracleError(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_), firstWord(tokenizeSql(text)), *database_);
    }
    // A statement run from inside itself gets one of its own, not kept.
    if (found && !found->inUse) {
        slot = found;
    } else if (!found && kept_.size() < kKeptStatementLimit) {
        slot = &kept_.emplace(text, Kept{}).first->second;
    }
    if (slot) {
        slot->statement = st;
        slot->facts = facts;
        slot->inUse = true;
        slot->described = false;
    }
    return st;
}

void EmbeddedConnection::giveBack(Kept* slot, sqlite3_stmt* st) {
    if (slot) slot->inUse = false;
    if (!st) return;
    // Reset, it holds no lock and no bound value.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (!slot) {
        sqlite3_finalize(st);
        return;
    }
    if (slot->facts->schemaEpoch != cache_.schemaEpoch()) {
        sqlite3_finalize(st);
        slot->statement = nullptr;
        slot->facts.reset();
    }
}

void EmbeddedConnection::afterRun(const StatementFacts& facts) {
    if (facts.readonly) return;
    for (const std::string& table : facts.writes) cache_.tableChanged(table);
    if (facts.changesSchema) cache_.schemaChanged();
    if (facts.rollsBack) cache_.clear();
    if (facts.changesSchema || facts.rollsBack) ++ownSchemaChanges_;
}

std::int64_t EmbeddedConnection::dataVersion() {
    const std::int64_t v = pragmaValue(dataVersion_);
    if (v != lastDataVersion_ || v < 0) {
        // Another connection committed: nothing kept is known to be current.
        cache_.clear();
        const std::int64_t schema = pragmaValue(schemaVersion_);
        if (schema != lastSchemaVersion_ || schema < 0) cache_.schemaChanged();
        lastDataVersion_ = v;
        lastSchemaVersion_ = schema;
    }
    return v;
}

std::int64_t EmbeddedConnection::fileVersion() {
    unsigned int v = 0;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_DATA_VERSION, &v) != SQLITE_OK) return -1;
    return v;
}

std::int64_t EmbeddedConnection::mainSchemaVersion() {
    if (takeSeenSchema_ && seenSchema_ >= 0 && seenFile_ >= 0) return seenSchema_;
    seenSchema_ = pragmaValue(schemaVersion_);
    // Read after the version: the file's version is that of the reading
    // the version came from.
    seenFile_ = fileVersion();
    return seenSchema_;
}

bool EmbeddedConnection::schemaStillSeen() {
    // The file's version is taken when a reading starts: the same as when
    // the schema's version was read, nothing was committed in between.
    const std::int64_t file = fileVersion();
    if (file >= 0 && file == seenFile_) return true;
    // Something was: a version read now that is the same was the same
    // during this statement's reading too, as it only grows.
    const std::int64_t before = seenSchema_;
    seenSchema_ = pragmaValue(schemaVersion_);
    seenFile_ = fileVersion();
    return seenSchema_ >= 0 && seenSchema_ == before;
}

const ResultCache::Entry* EmbeddedConnection::cachedResult(const std::string& key) {
    if (!cache_.has(key)) return nullptr;
    const std::int64_t version = dataVersion();
    return version < 0 ? nullptr : cache_.find(key, version);
}

bool EmbeddedConnection::pureFunction(const char* name) const {
    if (!name) return false;
    const std::string upper = utf8::upperAscii(name);
    if (pureBuiltIn(upper)) return true;
    const Dialect& dialect = database_->dialect();
    return dialect.pureFunction && dialect.pureFunction(upper);
}

int EmbeddedConnection::authorize(void* self, int action, const char* a, const char* b, const char* db, const char*) {
    auto& c = *static_cast<EmbeddedConnection*>(self);
    StatementFacts* f = c.collecting_;
    switch (action) {
    case SQLITE_READ:
        if (f) {
            addOnce(f->reads, a);
            if (db && std::strcmp(db, "main") == 0) f->readsMain = true;
        }
        break;
    case SQLITE_SELECT:
    case SQLITE_RECURSIVE: break;
    case SQLITE_FUNCTION:
        if (f && !c.pureFunction(b)) f->cacheable = false;
        break;
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        // A statement prepared outside takeStatement runs at once.
        if (f) {
            f->cacheable = false;
            addOnce(f->writes, a);
        } else if (a) {
            c.cache_.tableChanged(a);
        }
        break;
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
        if (f) f->cacheable = false;
        if (a && utf8::upperAscii(a) == "ROLLBACK") {
            if (f) {
                f->rollsBack = true;
            } else {
                c.cache_.clear();
                ++c.ownSchemaChanges_;
            }
        }
        break;
    default:
        // A pragma that sets a value may change what a statement reads.
        if (f) {
            f->cacheable = false;
            if (action == SQLITE_PRAGMA && settingPragma(a, b)) f->rollsBack = true;
        } else if (action == SQLITE_PRAGMA && settingPragma(a, b)) {
            c.cache_.clear();
        }
        if (changesSchema(action)) {
            if (f) {
                f->changesSchema = true;
            } else {
                c.cache_.schemaChanged();
                ++c.ownSchemaChanges_;
            }
        }
        break;
    }
    return SQLITE_OK;
}

const char* EmbeddedConnection::Translation::declaredType(sqlite3_stmt* st, int i) const {
    if (declared.size() != static_cast<std::size_t>(sqlite3_column_count(st))) return sqlite3_column_decltype(st, i);
    const std::optional<std::string>& d = declared[static_cast<std::size_t>(i)];
    return d ? d->c_str() : nullptr;
}

void EmbeddedConnection::execKept(const std::string& text) {
    std::shared_ptr<const StatementFacts> facts;
    Kept* slot = nullptr;
    sqlite3_stmt* st = takeStatement(text, nullptr, facts, slot);
    int rc = sqlite3_step(st);
    while (rc == SQLITE_ROW) rc = sqlite3_step(st);
    afterRun(*facts);
    if (rc != SQLITE_DONE) {
        const int code = sqlite3_extended_errcode(db_);
        std::string msg = sqlite3_errmsg(db_);
        giveBack(slot, st);
        throw oracleError(code, msg, firstWord(tokenizeSql(text)), *database_);
    }
    giveBack(slot, st);
}

void EmbeddedConnection::execRaw(const std::string& sqliteSql) {
    // Raw text may write: never inside the shared readings' view.
    endReadingView();
    char* err = nullptr;
    int rc = sqlite3_exec(db_, sqliteSql.c_str(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        std::string msg = err ? err : sqlite3_errstr(rc);
        sqlite3_free(err);
        throw oracleError(sqlite3_extended_errcode(db_), msg, firstWord(tokenizeSql(sqliteSql)), *database_);
    }
}

void EmbeddedConnection::logStatement(const Parsed& text, const Binds& binds) {
    // The log is for tests and diagnostics: a long-lived host connection keeps
    // only the latest statements.
    if (log_.size() >= kStatementLogLimit) log_.erase(log_.begin(), log_.begin() + kStatementLogLimit / 2);
    log_.push_back(LogEntry{text.loggedSql, text.hideAllBinds, binds});
}

std::vector<LoggedStatement> EmbeddedConnection::statementLog() const {
    std::vector<LoggedStatement> out;
    out.reserve(log_.size());
    for (const LogEntry& e : log_) out.push_back(redactStatement(*e.sql, e.hideAllBinds, e.binds));
    return out;
}

ResultSet EmbeddedConnection::run(const std::string& sql, const Binds& binds) {
    return runTopLevel(sql, binds, nullptr);
}

ResultSet EmbeddedConnection::runInto(const std::string& sql, const Binds& binds, const RowSink& sink) {
    return runTopLevel(sql, binds, &sink);
}

ResultSet EmbeddedConnection::runPacked(const std::string& sql, const Binds& binds, const PackedRowSink& sink) {
    // A path that has only a row's values (a statement run from inside
    // another) packs them for Sink; the row loop and the cache hand theirs on.
    const RowSink values = [&](std::vector<Value>& row) {
        PackedRow p(row);
        sink(p);
    };
    struct Restore {
        PackedTarget& target;
        PackedTarget saved;
        ~Restore() { target = saved; }
    } restore{packedTarget_, packedTarget_};
    packedTarget_ = {&values, &sink};
    return runTopLevel(sql, binds, &values);
}

std::shared_ptr<const EmbeddedConnection::Parsed> EmbeddedConnection::parsed(const std::string& sql) {
    for (const RecentText& r : recent_)
        if (r.data == sql.data() && r.key->size() == sql.size() &&
            std::memcmp(r.key->data(), sql.data(), sql.size()) == 0)
            return r.parsed;
    auto remember = [&](const std::string& key, const std::shared_ptr<const Parsed>& p) {
        recent_[nextRecent_] = RecentText{sql.data(), &key, p};
        nextRecent_ = (nextRecent_ + 1) % recent_.size();
    };
    if (auto it = parsed_.find(sql); it != parsed_.end()) {
        remember(it->first, it->second);
        return it->second;
    }
    auto p = std::make_shared<Parsed>();
    p->tokens = tokenizeSql(sql);
    p->control = transactionControl(p->tokens);
    p->block = isAnonymousBlock(p->tokens);
    p->writes = writes(p->tokens);
    const Dialect& dialect = database_->dialect();
    p->keepsRewrite = !dialect.textKeepsRewrite || dialect.textKeepsRewrite(p->tokens);
    RedactedText logged = redactText(p->tokens);
    p->loggedSql = std::make_shared<const std::string>(std::move(logged.sql));
    p->hideAllBinds = logged.hideAllBinds;
    p->narrowing = narrowingOf(p->tokens);
    if (parsed_.size() >= kKeptTextLimit) {
        parsed_.clear();
        recent_.fill(RecentText{});
    }
    remember(parsed_.emplace(sql, p).first->first, p);
    return p;
}

ResultSet EmbeddedConnection::runTopLevel(const std::string& sql, const Binds& binds, const RowSink* sink) {
    // Held here: a statement run from inside this one may empty the map.
    const std::shared_ptr<const Parsed> text = parsed(sql);
    const std::vector<SqlToken>& tokens = text->tokens;
    logStatement(*text, binds);
    if (depth_ > 0) {
        // From inside a statement (an SQL function, once per row of the
        // statement that calls it): its kept rewrite, where the dialect
        // allows keeping one, as at the top level; the passes otherwise.
        if (!text->block && text->control.empty())
            if (const std::shared_ptr<const Translation> kept = keptTranslation(sql, *text, binds))
                return runTranslation(*kept, binds, sink);
        ResultSet rs = runInBlock(tokens, binds);
        if (sink) {
            for (auto& row : rs.rows) (*sink)(row);
            rs.rows.clear();
        }
        return rs;
    }

    if (!text->control.empty() && runTransactionControl(text->control)) return {};
    try {
        return runLogged(sql, *text, binds, sink, true);
    } catch (const SchemaMoved&) {
        // The main schema changed since its version was last read: the
        // statement runs again, rewritten for the schema as it is now.
        return runLogged(sql, *text, binds, sink, false);
    }
}

ResultSet EmbeddedConnection::runLogged(const std::string& sql, const Parsed& text, const Binds& binds,
                                        const RowSink* sink, bool schemaSeen) {
    const std::vector<SqlToken>& tokens = text.tokens;
    DepthGuard guard(depth_);
    // Only a reading known to read tables only runs in the shared view:
    // what may write ends it first, so its work commits as it always did.
    if (text.block || text.writes) endReadingView();
    ensureTransaction();
    // A statement that writes, outside a transaction, takes the write lock
    // first: the busy timeout then waits for another session's work, where
    // a lock taken after the statement has read fails at once.
    const bool immediate = sqlite3_get_autocommit(db_) && (text.block || text.writes);
    if (immediate) execKept("BEGIN IMMEDIATE");
    auto endImmediate = [&](const char* how) {
        if (immediate && !sqlite3_get_autocommit(db_) && !needsOpenTransaction())
            sqlite3_exec(db_, how, nullptr, nullptr, nullptr);
    };
    // A text already found to read tables only, through functions without
    // effects, has nothing of its own to undo: it needs no savepoint.
    std::shared_ptr<const Translation> kept;
    bool confirmSchema = false;
    if (!text.block && !immediate) {
        // One that read the main schema when it last ran reads it again:
        // the schema's version it is rewritten for is confirmed within
        // that reading, not read before it.
        const std::uint64_t epoch = cache_.schemaEpoch();
        auto readsMain = [epoch](const Translation* t) { return t && t->readsOnly(epoch) && t->facts->readsMain; };
        confirmSchema = schemaSeen && readsMain(text.lastTranslation.get());
        {
            takeSeenSchema_ = confirmSchema;
            struct Reset {
                bool& flag;
                ~Reset() { flag = false; }
            } reset{takeSeenSchema_};
            kept = keptTranslation(sql, text, binds);
        }
        if (confirmSchema && !readsMain(kept.get())) {
            confirmSchema = false;
            kept = keptTranslation(sql, text, binds);
        }
    }
    if (kept && kept->readsOnly(cache_.schemaEpoch())) {
        if (readingsHeld_ > 0) openReadingView();
        try {
            return runTopStatement(sql, text, binds, sink, kept, confirmSchema);
        } catch (...) {
            if (needsOpenTransaction() && sqlite3_get_autocommit(db_))
                sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
            throw;
        }
    }
    endReadingView();
    // Every statement is atomic, an anonymous block included: a failure
    // undoes its own work and nothing before it.
    execKept(std::string("SAVEPOINT ") + kStatementSavepoint);
    statementSavepoint_ = true;
    try {
        ResultSet result;
        if (text.block)
            database_->dialect().blockRunner->run(*this, tokens, binds);
        else
            result = runTopStatement(sql, text, binds, sink, kept);
        execKept(std::string("RELEASE ") + kStatementSavepoint);
        statementSavepoint_ = false;
        if (immediate && !sqlite3_get_autocommit(db_) && !needsOpenTransaction()) execKept("COMMIT");
        return result;
    } catch (...) {
        statementSavepoint_ = false;
        if (!sqlite3_get_autocommit(db_)) {
            sqlite3_exec(db_, "ROLLBACK TO torvo_statement; RELEASE torvo_statement", nullptr, nullptr, nullptr);
        }
        endImmediate("ROLLBACK");
        if (needsOpenTransaction() && sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
        throw;
    }
}

ResultSet EmbeddedConnection::runTopStatement(const std::string& sql, const Parsed& text, const Binds& binds,
                                              const RowSink* sink, std::shared_ptr<const Translation> kept,
                                              bool confirmSchema) {
    if (!kept) kept = keptTranslation(sql, text, binds);
    if (!kept) return runStatement(text.tokens, binds, sink);
    ResultSet served;
    if (text.narrowing && cache_.enabled() && serveNarrowed(*text.narrowing, *kept, binds, sink, served)) return served;
    return runTranslation(*kept, binds, sink, confirmSchema);
}

std::shared_ptr<const EmbeddedConnection::Translation> EmbeddedConnection::keptTranslation(const std::string& sql,
                                                                                           const Parsed& text,
                                                                                           const Binds& binds) {
    const Dialect& dialect = database_->dialect();
    StatementContext ctx{*database_, this, {}, &binds};
    std::string version;
    if (!text.keepsRewrite || !dialect.translationVersion || !dialect.translationVersion(text.tokens, ctx, version))
        return nullptr;
    // The text's last rewrite, when made for the same version: no look-up.
    if (text.lastTranslation && text.lastVersion == version) return text.lastTranslation;
    std::string key = sql;
    key += '\0';
    key += version;
    std::shared_ptr<const Translation> kept;
    if (auto it = translations_.find(key); it != translations_.end()) {
        kept = it->second;
    } else {
        std::vector<SqlToken> translated = text.tokens;
        for (const SqlPass& pass : dialect.passes) pass(translated, ctx);
        kept = std::make_shared<const Translation>(translation(std::move(translated), ctx));
        if (translations_.size() >= kKeptTextLimit) translations_.clear();
        translations_.emplace(std::move(key), kept);
    }
    text.lastVersion = std::move(version);
    text.lastTranslation = kept;
    return kept;
}

namespace {

// Slots: the bind of each parameter in order; emptied when one is missing.
void bindSlots(const std::vector<std::string>& params, const Binds& binds, std::vector<const Bind*>& slots) {
    slots.clear();
    slots.reserve(params.size());
    for (const std::string& name : params) {
        const Bind* bind = findBind(binds, name);
        if (!bind) return slots.clear();
        slots.push_back(bind);
    }
}

std::vector<const Bind*> bindSlots(const std::vector<std::string>& params, const Binds& binds) {
    std::vector<const Bind*> slots;
    bindSlots(params, binds, slots);
    return slots;
}

// The rows of a kept result (those of Rows, or all), as SQLite would have
// given them: a column typed by its values takes the type of the first
// value it gives. Packed, they go as kept, shared.
ResultSet serveKept(const ResultCache::Entry& e, const std::vector<std::size_t>* rows, const IConnection::RowSink* sink,
                    const IConnection::PackedRowSink* packed) {
    ResultSet result;
    result.columns = e.columns;
    const std::size_t count = rows ? rows->size() : e.rowCount();
    std::vector<std::size_t> untyped;
    if (rows)
        for (std::size_t i = 0; i < e.columns.size(); ++i)
            if (e.typedByValue[i]) {
                untyped.push_back(i);
                result.columns[i].type = DataType::Unknown;
            }
    std::vector<Value> values;
    if (!sink && !packed) result.rows.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        const PackedRow& row = e.rows[rows ? (*rows)[k] : k];
        for (std::size_t u = 0; u < untyped.size();) {
            const std::size_t i = untyped[u];
            const DataType type = typeOfKind(row.kind(i));
            if (type == DataType::Unknown) {
                ++u;
                continue;
            }
            result.columns[i].type = type;
            untyped[u] = untyped.back();
            untyped.pop_back();
        }
        if (packed) {
            PackedRow shared = row;
            (*packed)(shared);
            continue;
        }
        row.unpackInto(values);
        if (sink)
            (*sink)(values);
        else
            result.rows.push_back(std::move(values));
    }
    for (std::size_t i : untyped) result.columns[i].type = DataType::String;
    return result;
}

}  // namespace

bool EmbeddedConnection::serveNarrowed(const StatementNarrowing& n, const Translation& t, const Binds& binds,
                                       const RowSink* sink, ResultSet& out) {
    const std::shared_ptr<const Parsed> base = parsed(n.baseSql);
    const std::shared_ptr<const Translation> whole = keptTranslation(n.baseSql, *base, binds);
    if (!whole || whole->columnTypes != t.columnTypes) return false;
    const std::vector<const Bind*> slots = bindSlots(whole->params, binds);
    if (slots.size() != whole->params.size()) return false;
    const ResultCache::Entry* e = cachedResult(resultCacheKey(cache_.textId(whole->text, &whole->cacheSlot), slots));
    if (!e) return false;

    // Each filter as SQLite would judge it, or the statement runs: equal
    // texts, a column of texts with a text affinity against a text that is
    // not empty (Oracle's empty text is NULL); IS NULL where no empty text
    // could stand for a NULL.
    struct Test {
        std::size_t column;
        const std::string* text;  // null: IS NULL
    };
    std::vector<Test> tests;
    for (const StatementNarrowing::Filter& f : n.filters) {
        std::size_t column = e->columns.size();
        for (std::size_t i = 0; i < e->columns.size(); ++i) {
            if (e->columns[i].name != f.column) continue;
            if (column != e->columns.size()) return false;  // two columns of that name
            column = i;
        }
        if (column == e->columns.size()) return false;
        if (f.param.empty()) {
            if (e->textFacts(column).emptyText) return false;
            tests.push_back({column, nullptr});
            continue;
        }
        const Bind* b = findBind(binds, f.param);
        if (!b || !b->value.isText() || b->value.text().empty() || b->type == DataType::Blob) return false;
        if (!e->textAffinity[column] || !e->textFacts(column).textOrNull) return false;
        tests.push_back({column, &b->value.text()});
    }
    std::vector<std::size_t> rows;
    for (std::size_t r = 0; r < e->rowCount(); ++r) {
        const PackedRow& row = e->rows[r];
        bool pass = true;
        for (const Test& test : tests) {
            const std::size_t kind = row.kind(test.column);
            pass = test.text ? kind == Value::kText && row.bytesAt(test.column) == *test.text : kind == Value::kNull;
            if (!pass) break;
        }
        if (pass) rows.push_back(r);
    }
    cache_.served(whole->text, &whole->cacheSlot);
    out = serveKept(*e, &rows, sink, packedSink(sink));
    return true;
}

ResultSet EmbeddedConnection::runInBlock(const std::string& sql, const Binds& binds) {
    // A block run for every title of a list sends the same few texts each
    // time: their tokens and rewrite are kept as a top-level text's are.
    const std::shared_ptr<const Parsed> text = parsed(sql);
    if (!text->control.empty() && runTransactionControl(text->control)) return {};
    if (!text->block)
        if (const std::shared_ptr<const Translation> kept = keptTranslation(sql, *text, binds))
            return runTranslation(*kept, binds, nullptr);
    return runStatement(text->tokens, binds);
}

ResultSet EmbeddedConnection::runInBlock(const std::vector<SqlToken>& tokens, const Binds& binds) {
    if (runTransactionControl(tokens)) return {};
    return runStatement(tokens, binds);
}

bool EmbeddedConnection::runTransactionControl(const std::vector<SqlToken>& tokens) {
    return runTransactionControl(transactionControl(tokens));
}

bool EmbeddedConnection::runTransactionControl(const std::string& control) {
    if (control == "COMMIT")
        sqlCommit();
    else if (control == "ROLLBACK")
        sqlRollback();
    else
        return false;
    return true;
}

std::string EmbeddedConnection::translate(const std::string& sql, StatementContext& ctx) {
    std::vector<SqlToken> tokens = tokenizeSql(sql);
    for (const SqlPass& pass : database_->dialect().passes) pass(tokens, ctx);
    std::string text = joinSql(tokens);
    std::vector<std::optional<std::string>> declared;
    unwrapSelect(tokens, text, declared);
    return text;
}

void EmbeddedConnection::setUnwrappedSelects(bool on) {
    if (on == unwrapSelects_) return;
    unwrapSelects_ = on;
    // Kept rewrites were made under the other setting.
    parsed_.clear();
    recent_.fill(RecentText{});
    translations_.clear();
}

namespace {

// Ends the inner select run in place of a wrapped one whose columns SQLite
// declares otherwise: kept statements and kept rows are found by their text,
// and the inner select sent as it is declares its own.
constexpr const char* kDeclaredAsWrapped = " /* declared as wrapped */";

}  // namespace

void EmbeddedConnection::unwrapSelect(const std::vector<SqlToken>& tokens, std::string& text,
                                      std::vector<std::optional<std::string>>& declared) {
    if (!unwrapSelects_) return;
    const std::optional<TokenRange> inner = wrappedSelect(tokens);
    if (!inner) return;
    std::string flat = joinSql(std::vector<SqlToken>(tokens.begin() + static_cast<std::ptrdiff_t>(inner->begin),
                                                     tokens.begin() + static_cast<std::ptrdiff_t>(inner->end)));
    std::vector<std::optional<std::string>> wrapped;
    if (!describedAlike(text, flat, quotedNames(tokens), wrapped)) return;
    text = std::move(flat);
    if (!wrapped.empty()) {
        text += kDeclaredAsWrapped;
        declared = std::move(wrapped);
    }
}

// Whether both texts give the same columns: their number and their names as
// Oracle reports them (a column reference sent alone takes the case of the
// table's declaration, in a sub-select the case it is written in). Declared
// gets the first text's declared types where the second's differ: a
// compound wrapped in a select takes a column's declared type from its last
// branch, sent alone from its first. Either failing to prepare is no
// likeness: the text as written then tells why.
bool EmbeddedConnection::describedAlike(const std::string& a, const std::string& b,
                                        const std::vector<std::string>& quoted,
                                        std::vector<std::optional<std::string>>& declared) {
    // Prepared only to be described: what they read is not this connection's.
    StatementFacts scratch;
    StatementFacts* outer = collecting_;
    collecting_ = &scratch;
    sqlite3_stmt* sa = nullptr;
    sqlite3_stmt* sb = nullptr;
    const bool prepared = sqlite3_prepare_v2(db_, a.c_str(), static_cast<int>(a.size()), &sa, nullptr) == SQLITE_OK &&
                          sqlite3_prepare_v2(db_, b.c_str(), static_cast<int>(b.size()), &sb, nullptr) == SQLITE_OK;
    collecting_ = outer;
    Statement holdA(sa), holdB(sb);
    if (!prepared || !sa || !sb) return false;
    const int n = sqlite3_column_count(sa);
    if (n == 0 || n != sqlite3_column_count(sb)) return false;
    bool sameTypes = true;
    for (int i = 0; i < n; ++i) {
        if (oracleColumnName(sqlite3_column_name(sa, i), quoted) !=
            oracleColumnName(sqlite3_column_name(sb, i), quoted))
            return false;
        const char* x = sqlite3_column_decltype(sa, i);
        const char* y = sqlite3_column_decltype(sb, i);
        sameTypes = sameTypes && ((!x && !y) || (x && y && std::string_view(x) == y));
    }
    declared.clear();
    if (!sameTypes)
        for (int i = 0; i < n; ++i) {
            const char* x = sqlite3_column_decltype(sa, i);
            declared.push_back(x ? std::optional<std::string>(x) : std::nullopt);
        }
    return true;
}

ResultSet EmbeddedConnection::runStatement(const std::vector<SqlToken>& tokens, const Binds& binds,
                                           const RowSink* sink) {
    StatementContext ctx{*database_, this, {}, &binds};
    std::vector<SqlToken> translated = tokens;
    for (const SqlPass& pass : database_->dialect().passes) pass(translated, ctx);
    return runTranslated(std::move(translated), binds, ctx, sink);
}

ResultSet EmbeddedConnection::runTranslated(std::vector<SqlToken> tokens, const Binds& binds, StatementContext& ctx,
                                            const RowSink* sink) {
    const Translation t = translation(std::move(tokens), ctx);
    return runTranslation(t, binds, sink);
}

EmbeddedConnection::Translation EmbeddedConnection::translation(std::vector<SqlToken> tokens, StatementContext& ctx) {
    // Named parameters become SQLite's numbered ones: one number per name,
    // so a repeated name binds the same value.
    static std::atomic<std::uint64_t> serials{0};
    Translation out;
    out.serial = ++serials;
    for (SqlToken& t : tokens) {
        if (t.kind == K::Param) {
            std::string name = t.text.substr(1);
            auto it = std::find_if(out.params.begin(), out.params.end(),
                                   [&](const std::string& n) { return sameText(n, name); });
            std::size_t index = static_cast<std::size_t>(it - out.params.begin());
            if (it == out.params.end()) out.params.push_back(name);
            t.text = std::to_string(index + 1);
            t.text.insert(t.text.begin(), '?');
        } else if (t.kind == K::Punct && t.text == "::") {
            t.text = ":";
        }
    }
    out.verb = firstWord(tokens);
    out.quoted = quotedNames(tokens);
    out.text = joinSql(tokens);
    if (out.verb == "SELECT") unwrapSelect(tokens, out.text, out.declared);
    out.columnTypes = ctx.columnTypes;
    return out;
}

ResultSet EmbeddedConnection::runTranslation(const Translation& t, const Binds& binds, const RowSink* sink,
                                             bool confirmSchema) {
    // The slots' room is taken from the last run and given back after this
    // one (a statement run from inside this one takes room of its own).
    struct Slots {
        std::vector<const Bind*>& spare;
        std::vector<const Bind*> held;
        ~Slots() { spare = std::move(held); }
    } room{spareSlots_, std::move(spareSlots_)};
    const std::vector<const Bind*>& slots = room.held;
    bindSlots(t.params, binds, room.held);
    if (slots.size() != t.params.size()) throw DatabaseError(1008, "ORA-01008: not all variables bound");
    const std::string& verb = t.verb;
    const std::string& text = t.text;

    // The same reading with the same values as before, nothing it reads
    // changed since: its rows are those of the first reading.
    std::string key;
    std::int64_t version = -1;
    if (cache_.worthFilling(text, &t.cacheSlot)) {
        // Read first: a change by another connection found here drops what
        // was kept before this statement is prepared.
        version = dataVersion();
        key = resultCacheKey(cache_.textId(text, &t.cacheSlot), slots);
        if (const ResultCache::Entry* e = version < 0 ? nullptr : cache_.find(key, version)) {
            cache_.served(text, &t.cacheSlot);
            return serveKept(*e, nullptr, sink, packedSink(sink));
        }
    }

    const char* tail = nullptr;
    std::shared_ptr<const StatementFacts> facts;
    Kept* slot = nullptr;
    Statement st(takeStatement(text, &tail, facts, slot, t.kept));
    if (slot) t.kept = slot;
    // Kept for the next run of the same text once this one is over, whatever
    // its outcome.
    struct GiveBack {
        EmbeddedConnection& c;
        Kept* slot;
        Statement& st;
        ~GiveBack() { c.giveBack(slot, st.release()); }
    } giveBack{*this, slot, st};
    if (!st) throw DatabaseError(900, "ORA-00900: invalid SQL statement");
    if (tail && !onlyFiller(tail)) throw DatabaseError(911, "ORA-00911: invalid character");
    t.facts = facts;
    int rc = SQLITE_OK;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        rc = bindValue(st.get(), static_cast<int>(i + 1), *slots[i]);
        if (rc != SQLITE_OK) throw oracleError(rc, sqlite3_errmsg(db_), verb, *database_);
    }

    // The columns are read after the first step: a kept statement whose
    // tables have changed since it was prepared is prepared again by it.
    const sqlite3_int64 changesBefore = sqlite3_total_changes64(db_);
    std::unique_ptr<ResultCache::Filling> filling;
    if (!key.empty() && !facts->cacheable) cache_.neverFill(text);
    if (!key.empty() && facts->cacheable && facts->schemaEpoch == cache_.schemaEpoch() && version >= 0) {
        filling = std::make_unique<ResultCache::Filling>();
        cache_.snapshot(*filling->entry, *facts, version);
    }
    rc = sqlite3_step(st.get());
    // Before a row or an error is taken from it: run against another
    // schema than the one it was rewritten for, it runs again.
    if (confirmSchema && !schemaStillSeen()) throw SchemaMoved{};

    ResultSet result;
    const int n = sqlite3_column_count(st.get());
    // Described once per prepared statement: the same until SQLite prepares
    // it again (a table changed), or the rewrite's types change.
    const int reprepared = sqlite3_stmt_status(st.get(), SQLITE_STMTSTATUS_REPREPARE, 0);
    // The rewrite it was last described for is compared by its serial first.
    const auto sameTypes = [&] {
        if (slot->describedFor == t.serial) return true;
        if (slot->describedTypes != t.columnTypes) return false;
        slot->describedFor = t.serial;
        return true;
    };
    if (slot && slot->described && slot->reprepared == reprepared &&
        slot->columns.size() == static_cast<std::size_t>(n) && sameTypes()) {
        result.columns = slot->columns;
    } else {
        const std::vector<std::string>& quoted = t.quoted;
        for (int i = 0; i < n; ++i) {
            Column c;
            c.name = oracleColumnName(sqlite3_column_name(st.get(), i), quoted);
            DeclaredType d = declaredType(t.declaredType(st.get(), i));
            c.type = d.type;
            c.size = d.size;
            if (auto hint = t.columnTypes.find(c.name); hint != t.columnTypes.end()) c.type = hint->second;
            result.columns.push_back(std::move(c));
        }
        if (slot) {
            slot->columns = result.columns;
            slot->described = true;
            slot->reprepared = reprepared;
            slot->describedTypes = t.columnTypes;
            slot->describedFor = t.serial;
        }
    }

    // Columns SQLite knows no declared type for take the type of their
    // first value, found while the rows are read; a column of Nulls only is
    // text.
    std::vector<int> untyped;
    for (int i = 0; i < n; ++i)
        if (result.columns[i].type == DataType::Unknown) untyped.push_back(i);
    const std::vector<int> typedByValue = untyped;
    // Only a column without a type looks at its first value (most small
    // readings have none).
    std::vector<DataType> firstTypes(untyped.empty() ? 0 : static_cast<std::size_t>(n), DataType::Unknown);

    // Rows kept or handed over packed are packed once as read, and the
    // kept ones shared; rows handed over as values reuse one row's values.
    const PackedRowSink* packed = packedSink(sink);
    const bool packing = filling || packed;
    PackedRowWriter writer;
    PackedRow packedRow;
    std::vector<Value> row;
    for (; rc == SQLITE_ROW; rc = sqlite3_step(st.get())) {
        if (packing) {
            writer.begin(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i) readCell(st.get(), i, result.columns[i].type, writer);
            packedRow = writer.finish();
        } else {
            row.resize(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i) {
                ValueCell cell{row[static_cast<std::size_t>(i)]};
                readCell(st.get(), i, result.columns[i].type, cell);
            }
        }
        for (std::size_t k = 0; k < untyped.size();) {
            const auto i = static_cast<std::size_t>(untyped[k]);
            const DataType type = typeOfKind(packing ? packedRow.kind(i) : row[i].storage().index());
            if (type == DataType::Unknown) {
                ++k;
                continue;
            }
            firstTypes[i] = type;
            untyped[k] = untyped.back();
            untyped.pop_back();
        }
        if (filling) filling->add(packedRow);
        if (packed) {
            (*packed)(packedRow);
            continue;
        }
        if (packing) packedRow.unpackInto(row);
        if (sink)
            (*sink)(row);
        else
            result.rows.push_back(std::move(row));
    }
    afterRun(*facts);
    if (rc != SQLITE_DONE) throw oracleError(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_), verb, *database_);
    if (n == 0) result.rowsAffected = sqlite3_total_changes64(db_) - changesBefore;

    for (int i = 0; i < n; ++i) {
        Column& c = result.columns[i];
        if (c.type != DataType::Unknown) continue;
        const DataType first = firstTypes[static_cast<std::size_t>(i)];
        c.type = first == DataType::Unknown ? DataType::String : first;
    }
    if (filling && !filling->overLimit() && facts->schemaEpoch == cache_.schemaEpoch()) {
        ResultCache::Entry& e = *filling->entry;
        e.columns = result.columns;
        e.typedByValue.assign(static_cast<std::size_t>(n), false);
        e.textAffinity.assign(static_cast<std::size_t>(n), false);
        for (int i : typedByValue) e.typedByValue[static_cast<std::size_t>(i)] = true;
        for (int i = 0; i < n; ++i)
            e.textAffinity[static_cast<std::size_t>(i)] = textAffinity(t.declaredType(st.get(), i));
        cache_.store(text, std::move(key), std::move(filling->entry));
    }
    return result;
}

void EmbeddedConnection::releaseReadings() {
    if (readingsHeld_ > 0 && --readingsHeld_ == 0) endReadingView();
}

void EmbeddedConnection::openReadingView() {
    // A failed reading may have ended it on SQLite's side.
    if (readingView_ && sqlite3_get_autocommit(db_)) readingView_ = false;
    if (readingView_ || needsOpenTransaction() || !sqlite3_get_autocommit(db_)) return;
    // Deferred: the read lock is taken by the first reading and held.
    execKept("BEGIN");
    readingView_ = true;
}

void EmbeddedConnection::endReadingView() {
    if (!readingView_) return;
    readingView_ = false;
    if (sqlite3_get_autocommit(db_)) return;
    // Nothing was written in it; a COMMIT refused (a reading still stepping)
    // leaves nothing to lose by rolling back.
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void EmbeddedConnection::ensureTransaction() {
    if (needsOpenTransaction() && sqlite3_get_autocommit(db_)) execRaw("BEGIN");
}

void EmbeddedConnection::reopenAfterEnd() {
    ensureTransaction();
    if (statementSavepoint_) execRaw(std::string("SAVEPOINT ") + kStatementSavepoint);
}

void EmbeddedConnection::sqlCommit() {
    endReadingView();
    if (!sqlite3_get_autocommit(db_)) execRaw("COMMIT");
    reopenAfterEnd();
}

void EmbeddedConnection::sqlRollback() {
    endReadingView();
    if (!sqlite3_get_autocommit(db_)) execRaw("ROLLBACK");
    reopenAfterEnd();
}

void EmbeddedConnection::startTransaction() {
    endReadingView();
    explicitTransaction_ = true;
    ensureTransaction();
}

void EmbeddedConnection::commit() {
    endReadingView();
    if (!sqlite3_get_autocommit(db_)) execRaw("COMMIT");
    explicitTransaction_ = false;
    ensureTransaction();
}

void EmbeddedConnection::rollback() {
    endReadingView();
    if (!sqlite3_get_autocommit(db_)) execRaw("ROLLBACK");
    explicitTransaction_ = false;
    ensureTransaction();
}

void EmbeddedConnection::setAutoCommit(bool on) {
    endReadingView();
    autoCommit_ = on;
    // Work left pending under the manual mode is committed when each
    // statement starts committing on its own again.
    if (on && !explicitTransaction_ && !sqlite3_get_autocommit(db_)) execRaw("COMMIT");
    ensureTransaction();
}

}  // namespace platform::db::embedded

#include "platform/oracle/dialect/OracleDialect.h"

#include <sqlite3.h>

#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "platform/base/Strings.h"
#include "platform/base/Utf8.h"

#include "platform/oracle/dialect/ColumnNaming.h"
#include "platform/oracle/dialect/DialectPasses.h"
#include "platform/oracle/dialect/EngineExpressions.h"
#include "platform/oracle/dialect/SessionStatements.h"
#include "platform/oracle/functions/OracleContext.h"
#include "platform/oracle/functions/SettlementStandIns.h"
#include "platform/oracle/functions/OracleFunctions.h"
#include "platform/oracle/functions/StandIns.h"
#include "platform/oracle/plsql/BlockInterpreter.h"

namespace platform::oracle {

using db::DatabaseError;
using db::SqlToken;
using db::embedded::EmbeddedConnection;
using db::embedded::StatementContext;

DateTime ServerClock::now() const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (fixed_) return *fixed_;
    return DateTime(localClock().days() + offset_);
}

void ServerClock::setFixed(DateTime moment) {
    std::lock_guard<std::mutex> lock(mutex_);
    fixed_ = moment;
}

void ServerClock::setOffset(double days) {
    std::lock_guard<std::mutex> lock(mutex_);
    fixed_.reset();
    offset_ = days;
}

void ServerClock::useLocal() { setOffset(0.0); }

namespace {

constexpr const char* kSessionKey = "oracle.session";

// What runs in place of a statement the dialect carried out itself.
constexpr const char* kDone = "PRAGMA torvo_oracle_statement_done";  // SQLite ignores unknown pragmas

constexpr const char* kSequencesDdl =
    "CREATE TABLE IF NOT EXISTS main.ORA_SEQUENCES (NAME TEXT PRIMARY KEY, LAST_VALUE INTEGER, "
    "INCREMENT_BY INTEGER, CREATED INTEGER)";

// Second names of sequences (CREATE SYNONYM ... FOR a sequence).
constexpr const char* kSynonymsDdl =
    "CREATE TABLE IF NOT EXISTS main.ORA_SEQUENCE_SYNONYMS (NAME TEXT PRIMARY KEY, TARGET TEXT)";

// The dictionary view over every table and view of the product's schemas,
// the session's private ones included (mapped names are SCHEMA__NAME).
constexpr const char* kAllTabColumnsDdl =
    "CREATE TEMP VIEW ALL_TAB_COLUMNS AS "
    "SELECT substr(m.name, 1, instr(m.name, '__') - 1) AS OWNER, "
    "       substr(m.name, instr(m.name, '__') + 2) AS TABLE_NAME, "
    "       upper(p.name) AS COLUMN_NAME, "
    "       CASE WHEN instr(p.type, '(') > 0 THEN upper(trim(substr(p.type, 1, instr(p.type, '(') - 1))) "
    "            ELSE upper(p.type) END AS DATA_TYPE, "
    "       CASE WHEN upper(p.type) GLOB 'NUMBER*' OR upper(p.type) GLOB 'INTEGER*' THEN 22 "
    "            WHEN upper(p.type) = 'DATE' THEN 7 "
    "            WHEN instr(p.type, '(') > 0 THEN CAST(substr(p.type, instr(p.type, '(') + 1) AS INTEGER) "
    "            ELSE NULL END AS DATA_LENGTH, "
    "       p.cid + 1 AS COLUMN_ID "
    "FROM (SELECT name FROM main.sqlite_master WHERE type IN ('table', 'view') "
    "      UNION ALL SELECT name FROM temp.sqlite_master WHERE type IN ('table', 'view')) m, "
    "     pragma_table_info(m.name) p "
    "WHERE instr(m.name, '__') > 1";

// The dialect's rewrite of the statements a session has run. A generation
// runs the same few statements once per item; rewriting one costs more than
// SQLite's own preparing. What the rewrite reads besides the text is part of
// the key (the binds holding dates) or empties the cache when it changes
// (the tables' columns, the stand-ins' names).
class RewriteCache {
public:
    struct Entry {
        std::vector<SqlToken> tokens;
        std::unordered_map<std::string, platform::DataType> columnTypes;
    };

    explicit RewriteCache(EmbeddedConnection& connection) : connection_(connection) {}

    static std::string key(const std::vector<SqlToken>& tokens, const db::Binds* binds) {
        std::string k = db::joinSql(tokens);
        if (binds)
            for (const db::Bind& b : *binds)
                if (b.value.isDate()) k += '\0' + utf8::upperAscii(b.name);
        return k;
    }

    // Empties the cache when what the rewrite read may have changed; false
    // when that cannot be told, and the cache is not to be used. The main
    // schema's version is the connection's, as any connection may change
    // it; the private one only this connection changes, and it counts its
    // own changes (OwnChanges).
    bool current(std::size_t standIns, std::uint64_t ownChanges) {
        const std::int64_t m = connection_.mainSchemaVersion();
        if (m < 0) return false;
        if (m != mainVersion_ || ownChanges != ownChanges_ || standIns != standIns_) {
            entries_.clear();
            ++generation_;
            mainVersion_ = m;
            ownChanges_ = ownChanges;
            standIns_ = standIns;
        }
        return true;
    }

    // Changes whenever the cache is emptied for a change of what the
    // rewrite reads.
    std::uint64_t generation() const { return generation_; }

    const Entry* find(const std::string& k) const {
        auto it = entries_.find(k);
        return it == entries_.end() ? nullptr : &it->second;
    }

    void store(std::string k, Entry e) {
        // Statements with their values written in (one text per row) would
        // grow it without end.
        if (entries_.size() >= kLimit) entries_.clear();
        entries_.emplace(std::move(k), std::move(e));
    }

private:
    static constexpr std::size_t kLimit = 512;
    EmbeddedConnection& connection_;
    std::int64_t mainVersion_ = -1;
    std::uint64_t ownChanges_ = 0;
    std::size_t standIns_ = 0;
    std::uint64_t generation_ = 0;
    std::unordered_map<std::string, Entry> entries_;
};

struct OracleSession {
    SessionState state;
    OracleContext context;
    std::unique_ptr<RewriteCache> rewrites;
};

// The connection's session, which lives as long as the connection: every
// statement asks for it, so it is neither copied nor counted.
OracleSession& sessionOf(EmbeddedConnection& c) {
    auto it = c.state().find(kSessionKey);
    if (it == c.state().end()) throw std::logic_error("connection without the Oracle dialect");
    return **std::any_cast<std::shared_ptr<OracleSession>>(&it->second);
}

std::string quoted(const std::string& s) { return db::joinSql({sql::stringLiteral(s)}); }

bool sequenceExists(sqlite3* handle, const std::string& name) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(handle, "SELECT 1 FROM ORA_SEQUENCES WHERE NAME = ?1", -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return false;
    }
    sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    bool found = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    return found;
}

struct StatementSettings {
    std::map<std::string, std::string> roleSecrets;
    std::string defaultSchema;
};

// Oracle commits the session's work before and after a DDL statement; the
// statement itself cannot be undone by a later ROLLBACK.
void runWithImplicitCommit(EmbeddedConnection& c, const std::string& sqliteText) {
    c.sqlCommit();
    c.execRaw(sqliteText);
    c.sqlCommit();
}

// SET ROLE, CREATE/DROP SEQUENCE and DDL, carried out here; the engine then
// runs a statement that does nothing. While the schema files load (no
// connection) a CREATE SEQUENCE becomes the insert of its row.
void runSessionStatements(std::vector<SqlToken>& tokens, StatementContext& ctx, const StatementSettings& settings) {
    if (auto role = sql::parseSetRole(tokens)) {
        if (!ctx.connection) return;
        auto it = settings.roleSecrets.find(role->role);
        if (it == settings.roleSecrets.end())
            throw DatabaseError(1924, "ORA-01924: role '" + role->role + "' not granted or does not exist");
        if (!role->secret || *role->secret != it->second)
            throw DatabaseError(1979, "ORA-01979: missing or invalid password for role '" + role->role + "'");
        sessionOf(*ctx.connection).state.extra["ROLE:" + role->role] = Value(1);
        tokens = db::tokenizeSql(kDone);
        return;
    }
    if (auto seq = sql::parseSequenceStatement(tokens, settings.defaultSchema)) {
        std::string insert = "INSERT INTO ORA_SEQUENCES (NAME, LAST_VALUE, INCREMENT_BY, CREATED) VALUES (" +
                             quoted(seq->name) + ", " + std::to_string(seq->start - seq->increment) + ", " +
                             std::to_string(seq->increment) + ", (SELECT COUNT(*) + 1 FROM ORA_SEQUENCES))";
        if (!ctx.connection) {
            if (seq->create) tokens = db::tokenizeSql(insert);
            return;
        }
        bool exists = sequenceExists(ctx.connection->handle(), seq->name);
        if (seq->create && exists) throw DatabaseError(955, "ORA-00955: name is already used by an existing object");
        if (!seq->create && !exists) throw DatabaseError(2289, "ORA-02289: sequence does not exist");
        runWithImplicitCommit(*ctx.connection,
                              seq->create ? insert : "DELETE FROM ORA_SEQUENCES WHERE NAME = " + quoted(seq->name));
        tokens = db::tokenizeSql(kDone);
        return;
    }
    if (auto syn = sql::parseSynonymStatement(tokens, settings.defaultSchema)) {
        std::string insert = "INSERT OR REPLACE INTO ORA_SEQUENCE_SYNONYMS (NAME, TARGET) VALUES (" +
                             quoted(syn->name) + ", " + quoted(syn->target) + ")";
        if (!ctx.connection) {
            tokens = db::tokenizeSql(insert);
            return;
        }
        runWithImplicitCommit(*ctx.connection, insert);
        tokens = db::tokenizeSql(kDone);
        return;
    }
    if (ctx.connection && sql::isDdl(tokens)) {
        std::vector<SqlToken> t = sql::truncateAsDelete(tokens);
        // The passes after this one (the dialect's rewrite, the schema names).
        const auto& passes = ctx.database.dialect().passes;
        for (std::size_t k = 1; k < passes.size(); ++k) passes[k](t, ctx);
        runWithImplicitCommit(*ctx.connection, db::joinSql(t));
        tokens = db::tokenizeSql(kDone);
    }
}

// The declared columns of a table, from the file's catalog (private tables included).
sql::ColumnTypes tableColumns(EmbeddedConnection& c, const std::string& oracleName) {
    std::string name = oracleName;
    if (auto dot = name.find('.'); dot != std::string::npos && c.database().isSchema(name.substr(0, dot)))
        name = db::embedded::mappedName(name.substr(0, dot), name.substr(dot + 1));
    sql::ColumnTypes out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(c.handle(), "SELECT name, type FROM pragma_table_info(?1)", -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const char* n = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
            out.emplace_back(sql::upper(n ? n : ""), db::embedded::declaredType(t).type);
        }
    }
    sqlite3_finalize(st);
    return out;
}

void rewriteUncached(std::vector<SqlToken>& tokens, StatementContext& ctx, const ServerRegistry& registry) {
    sql::DialectOptions o;
    o.isStandIn = [&registry](const std::string& name) { return registry.hasFunction(name); };
    sql::ColumnLookup columnsOf;
    if (EmbeddedConnection* c = ctx.connection)
        columnsOf = [c](const std::string& table) { return tableColumns(*c, table); };
    sql::refuseDeepNesting(tokens);
    tokens = sql::nameExpressionColumns(std::move(tokens));
    o.columns = sql::columnResolver(tokens, columnsOf);
    if (const db::Binds* binds = ctx.binds)
        o.isDateBind = [binds](const std::string& name) {
            for (const db::Bind& b : *binds)
                if (sameText(b.name, name)) return b.value.isDate();
            return false;
        };
    // A bind in the select list has the type of its value; only a date is
    // told apart (part of the cache key), the others type themselves.
    sql::ColumnResolver withBinds = [&o](const std::string& qualifier, const std::string& name) {
        if (qualifier == ":") return o.isDateBind && o.isDateBind(name) ? DataType::DateTime : DataType::Unknown;
        return o.columns ? o.columns(qualifier, name) : DataType::Unknown;
    };
    for (auto& [name, type] : sql::selectListTypes(tokens, withBinds)) ctx.columnTypes[name] = type;
    tokens = sql::applyOracleDialect(std::move(tokens), o);
    if (columnsOf) tokens = sql::convertEveryAssignedValue(std::move(tokens), columnsOf, o.isDateBind);
}

void rewriteOracleSql(std::vector<SqlToken>& tokens, StatementContext& ctx, const ServerRegistry& registry) {
    RewriteCache* cache = nullptr;
    if (ctx.connection) {
        cache = sessionOf(*ctx.connection).rewrites.get();
        if (cache && !cache->current(registry.functionCount(), ctx.connection->ownSchemaChanges())) cache = nullptr;
    }
    if (!cache) return rewriteUncached(tokens, ctx, registry);
    std::string key = RewriteCache::key(tokens, ctx.binds);
    if (const RewriteCache::Entry* hit = cache->find(key)) {
        tokens = hit->tokens;
        for (const auto& [name, type] : hit->columnTypes) ctx.columnTypes[name] = type;
        return;
    }
    std::unordered_map<std::string, platform::DataType> before = std::move(ctx.columnTypes);
    ctx.columnTypes.clear();
    rewriteUncached(tokens, ctx, registry);
    cache->store(std::move(key), {tokens, ctx.columnTypes});
    for (auto& [name, type] : before) ctx.columnTypes.emplace(name, type);
}

// A statement's rewrite may be kept by the connection unless the session
// pass carries it out itself (SET ROLE, sequences, DDL). It read the
// schema, the stand-ins' names and which binds hold dates.
bool keptRewriteText(const std::vector<SqlToken>& tokens, const StatementSettings& settings) {
    return !sql::parseSetRole(tokens) && !sql::parseSequenceStatement(tokens, settings.defaultSchema) &&
           !sql::isDdl(tokens);
}

bool keptRewriteVersion(StatementContext& ctx, const ServerRegistry& registry, std::size_t passCount,
                        std::string& version) {
    if (!ctx.connection || ctx.database.dialect().passes.size() != passCount) return false;
    RewriteCache* cache = sessionOf(*ctx.connection).rewrites.get();
    if (!cache || !cache->current(registry.functionCount(), ctx.connection->ownSchemaChanges())) return false;
    version = std::to_string(cache->generation());
    if (ctx.binds)
        for (const db::Bind& b : *ctx.binds)
            if (b.value.isDate()) version += '\0' + utf8::upperAscii(b.name);
    return true;
}

// A block's view of its connection: statements through the dialect, COMMIT
// and ROLLBACK as SQL, procedures from the registry.
class ConnectionBlockSession : public plsql::BlockSession {
public:
    ConnectionBlockSession(EmbeddedConnection& c, const ServerRegistry& registry) : c_(c), registry_(registry) {}

    db::ResultSet execute(const std::string& sql, const db::Binds& binds) override { return c_.runInBlock(sql, binds); }
    void commit() override { c_.sqlCommit(); }
    void rollback() override { c_.sqlRollback(); }

    void callProcedure(const std::string& name, std::vector<Value>& args) override {
        const ServerProcedure* proc = registry_.findProcedure(name);
        if (!proc) {
            if (registry_.hasFunction(name))
                throw DatabaseError(6550, "ORA-06550: PLS-00221: '" + name + "' is not a procedure or is undefined");
            throw DatabaseError(6550, "ORA-06550: PLS-00201: identifier '" + name + "' must be declared");
        }
        CallContext cc{c_, sessionOf(c_).state};
        (*proc)(cc, args);
    }

private:
    EmbeddedConnection& c_;
    const ServerRegistry& registry_;
};

class OracleBlockRunner : public db::embedded::BlockRunner {
public:
    explicit OracleBlockRunner(std::shared_ptr<ServerRegistry> registry) : registry_(std::move(registry)) {}

    void run(EmbeddedConnection& connection, const std::vector<SqlToken>& block, const db::Binds& binds) override {
        const std::shared_ptr<const plsql::Block> parsed = parse(block);
        ConnectionBlockSession session(connection, *registry_);
        plsql::runBlock(*parsed, session, binds);
    }

private:
    // Parsed whole before anything runs: a construct outside the subset is
    // refused without a partial effect. A screen sends the same block for
    // every row of a list, so the parse of a text is kept (a block's tree
    // is never changed by running it); only texts that parsed are kept.
    std::shared_ptr<const plsql::Block> parse(const std::vector<SqlToken>& block) {
        std::string key;
        for (const SqlToken& t : block) {
            key += static_cast<char>('0' + static_cast<int>(t.kind));
            key += t.text;
            key += '\0';
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (auto it = parsed_.find(key); it != parsed_.end()) return it->second;
        }
        sql::refuseOldStyleOuterJoin(block);
        auto parsed = std::make_shared<const plsql::Block>(plsql::parseBlock(block));
        std::lock_guard<std::mutex> lock(mutex_);
        if (parsed_.size() >= kKeptBlocks) parsed_.clear();
        parsed_.emplace(std::move(key), parsed);
        return parsed;
    }

    static constexpr std::size_t kKeptBlocks = 512;
    std::shared_ptr<ServerRegistry> registry_;
    std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<const plsql::Block>> parsed_;
};

}  // namespace

void installOracleDialect(db::embedded::Dialect& dialect, OracleDialectOptions& options) {
    if (!options.registry) {
        options.registry = std::make_shared<ServerRegistry>();
        registerCoreStandIns(*options.registry);
    }
    if (!options.clock) options.clock = std::make_shared<ServerClock>();
    std::shared_ptr<ServerRegistry> registry = options.registry;
    std::shared_ptr<ServerClock> clock = options.clock;
    StatementSettings settings{options.roleSecrets, options.defaultSchema};

    // Before the engine's schema-name mapping: SCHEMA.PKG.FUNC and SCHEMA.FUNC(
    // must become ORA_CALL before SCHEMA.NAME is taken for a table.
    dialect.passes.insert(
        dialect.passes.begin(),
        {[settings](std::vector<SqlToken>& t, StatementContext& ctx) { runSessionStatements(t, ctx, settings); },
         [registry](std::vector<SqlToken>& t, StatementContext& ctx) { rewriteOracleSql(t, ctx, *registry); }});
    // Last: NVL, NVL2 and DECODE over plain operands as the engine's own
    // expressions, once every other pass has put its operands in place.
    dialect.passes.push_back([](std::vector<SqlToken>& t, StatementContext&) { sql::useEngineExpressions(t); });
    // Passes added after these may have effects of their own: nothing is
    // kept then.
    const std::size_t passCount = dialect.passes.size();
    dialect.textKeepsRewrite = [settings](const std::vector<SqlToken>& t) { return keptRewriteText(t, settings); };
    dialect.translationVersion = [registry, passCount](const std::vector<SqlToken>&, StatementContext& ctx,
                                                       std::string& version) {
        return keptRewriteVersion(ctx, *registry, passCount, version);
    };
    dialect.blockRunner = std::make_shared<OracleBlockRunner>(registry);
    dialect.pureFunction = [](std::string_view name) { return isPureOracleFunction(name); };
    dialect.connectionHooks.push_back([registry, clock](sqlite3* handle, EmbeddedConnection& c) {
        auto session = std::make_shared<OracleSession>();
        session->state.userName = c.userName();
        session->state.userId = c.userId();
        session->context.registry = registry.get();
        session->context.session = &session->state;
        session->context.serverClock = [clock] { return clock->now(); };
        session->context.connection = &c;
        session->rewrites = std::make_unique<RewriteCache>(c);
        c.state()[kSessionKey] = session;
        registerOracleFunctions(handle, &session->context);
        c.execRaw("PRAGMA case_sensitive_like = ON");
        c.execRaw(kSequencesDdl);
        c.execRaw(kSynonymsDdl);
        c.execRaw(kAllTabColumnsDdl);
        installSettlementTriggers(handle);
    });
    // The schema files' sequences take the default schema, and a two-part
    // call becomes a stand-in's only when the registry has that name.
    const std::size_t hookCount = dialect.connectionHooks.size();
    dialect.schemaKey = [registry, passCount, hookCount,
                         schema = options.defaultSchema](const db::embedded::Dialect& self) {
        if (self.passes.size() != passCount || self.connectionHooks.size() != hookCount) return std::string();
        std::string key = "oracle\n" + schema;
        for (const std::string& name : registry->functionNames()) key += "\n" + name;
        return key;
    };
}

std::shared_ptr<db::embedded::Dialect> makeOracleDialect(OracleDialectOptions& options) {
    auto dialect = db::embedded::Dialect::standard();
    installOracleDialect(*dialect, options);
    return dialect;
}

std::shared_ptr<db::embedded::EmbeddedDatabase> openOracleDatabase(const std::string& path,
                                                                   OracleDialectOptions options,
                                                                   const std::string& schemaDir) {
    db::embedded::EmbeddedDatabase::Options o;
    o.schemaDir = schemaDir;
    o.dialect = makeOracleDialect(options);
    return db::embedded::EmbeddedDatabase::open(path, o);
}

void useOracleDialectByDefault(OracleDialectOptions options) {
    db::embedded::Dialect::setDefaultFactory([options] {
        OracleDialectOptions o = options;
        return makeOracleDialect(o);
    });
}

SessionState& oracleSession(EmbeddedConnection& connection) { return sessionOf(connection).state; }

}  // namespace platform::oracle

#pragma once
// What the embedded engine does to the product's SQL before SQLite sees it:
// an ordered list of token passes, the runner of anonymous blocks and the
// set-up run on every new SQLite handle. The engine's own passes come first;
// the Oracle dialect appends (or inserts) its own without touching them.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/SqlTokenizer.h"

struct sqlite3;

namespace platform::db::embedded {

class EmbeddedConnection;
class EmbeddedDatabase;

// What a pass knows about the statement it rewrites.
struct StatementContext {
    const EmbeddedDatabase& database;
    EmbeddedConnection* connection;  // null while the schema files are loaded
    // Result column types a pass knows better than SQLite (an expression
    // such as SYSDATE "Data"), keyed by the column's name as reported.
    std::unordered_map<std::string, DataType> columnTypes;
    // The values bound to the statement; null while the schema files load.
    const Binds* binds = nullptr;
};

using SqlPass = std::function<void(std::vector<SqlToken>& tokens, StatementContext& ctx)>;

// Runs the text of an anonymous block (BEGIN ... END; or DECLARE ...). It
// sends the block's statements back through EmbeddedConnection::runInBlock
// and turns COMMIT and ROLLBACK into EmbeddedConnection::sqlCommit and
// sqlRollback. The connection has already opened a savepoint around the
// block, so a failure undoes the block's uncommitted work.
class BlockRunner {
public:
    virtual ~BlockRunner() = default;
    virtual void run(EmbeddedConnection& connection, const std::vector<SqlToken>& block, const Binds& binds) = 0;
};

// The plain runner: BEGIN stmt; stmt; ... END; with nested BEGIN/END and
// NULL; but no declarations, control flow or exception handlers.
class SimpleBlockRunner : public BlockRunner {
public:
    void run(EmbeddedConnection& connection, const std::vector<SqlToken>& block, const Binds& binds) override;
};

// Set-up of each new SQLite handle (SQL functions, collations), run before
// the connection's private tables and views are made.
using ConnectionHook = std::function<void(sqlite3* handle, EmbeddedConnection& connection)>;

// Whether the passes' rewrite of a statement may be kept by the connection
// and used again for the same text, which skips the tokenizing and every
// pass on later runs. Only for a statement on which the passes have no
// effect besides the rewrite; Version gets what else the rewrite read (the
// schema's version, which binds hold dates...): a kept rewrite serves only
// while that is the same. False: the passes run each time.
using TranslationVersion =
    std::function<bool(const std::vector<SqlToken>& tokens, StatementContext& ctx, std::string& version)>;

struct Dialect {
    std::vector<SqlPass> passes;
    // None (the engine's own set): the passes run on every statement.
    TranslationVersion translationVersion;
    // Whether a text's rewrite may be kept at all, as far as its text alone
    // tells: asked once per text, and TranslationVersion only for the texts
    // it allows. None: any text may be.
    std::function<bool(const std::vector<SqlToken>& tokens)> textKeepsRewrite;
    std::shared_ptr<BlockRunner> blockRunner;
    std::vector<ConnectionHook> connectionHooks;
    // SQL functions the connections' handles know besides SQLite's own whose
    // result depends on their arguments alone: a statement calling only these
    // may be answered from the rows of an earlier opening. None: no such function.
    std::function<bool(std::string_view name)> pureFunction;
    // What a file made from the schema files depends on besides them (the
    // dialect's name and settings, given what it has become), so that one
    // made once may be copied for the next new file of the same key. None,
    // or an empty key: every new file runs the schema files itself.
    std::function<std::string(const Dialect& self)> schemaKey;

    // The engine's own set: schema-qualified names mapped to single names,
    // and the simple block runner.
    static std::shared_ptr<Dialect> standard();

    // The dialect of a database opened without one: standard() unless a layer
    // above (the Oracle dialect) set its own factory at start-up.
    static std::shared_ptr<Dialect> makeDefault();
    static void setDefaultFactory(std::function<std::shared_ptr<Dialect>()> factory);
};

// SCHEMA.NAME (a known schema, any case, the schema word quoted or not) becomes
// the single name SCHEMA__NAME; three-part names are left as they are.
void mapSchemaNames(std::vector<SqlToken>& tokens, StatementContext& ctx);
std::string mappedName(const std::string& schema, const std::string& name);

// The field type and text size that a declared column type gives (NUMBER,
// VARCHAR2(n), DATE, BLOB, CLOB...); Unknown when the declaration says
// nothing the engine knows.
struct DeclaredType {
    DataType type = DataType::Unknown;
    int size = 0;
};
DeclaredType declaredType(const char* decl);

// True for text whose first word (after blanks and comments) is BEGIN or DECLARE.
bool isAnonymousBlock(const std::vector<SqlToken>& tokens);

// The first word of a statement, upper-cased; "" when there is none.
std::string firstWord(const std::vector<SqlToken>& tokens);

}  // namespace platform::db::embedded

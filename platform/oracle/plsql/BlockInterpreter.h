#pragma once
// Runs a parsed anonymous block: variables, cursors, IF, cursor FOR loops,
// SELECT INTO, DML, COMMIT/ROLLBACK, exception handlers and calls of server
// procedures. Expressions and conditions are evaluated by the database
// ("SELECT <expr> FROM DUAL") with the variables bound, so they mean exactly
// what they mean in the block's SQL.
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/oracle/plsql/BlockAst.h"

namespace platform::oracle::plsql {

// What a block needs from the session it runs in.
class BlockSession {
public:
    virtual ~BlockSession() = default;
    // One SQL statement, through the dialect.
    virtual db::ResultSet execute(const std::string& sql, const db::Binds& binds) = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    // A registered server procedure; arguments in order, OUT ones written back.
    // Unknown names raise PLS-00201.
    virtual void callProcedure(const std::string& name, std::vector<Value>& args) = 0;
};

// The block's binds (":form") are passed to its statements as they are.
void runBlock(const Block& block, BlockSession& session, const db::Binds& binds);

}  // namespace platform::oracle::plsql

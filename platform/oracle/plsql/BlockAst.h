#pragma once
// The anonymous blocks the library sends, parsed into the subset the
// interpreter runs. SQL and expressions stay as tokens; they are run on the
// database with the block's variables bound.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Value.h"
#include "platform/db/SqlTokenizer.h"

namespace platform::oracle::plsql {

using Tokens = std::vector<db::SqlToken>;

struct Statement;
using StatementList = std::vector<Statement>;

struct Declaration {
    std::string name;  // upper-cased
    bool cursor = false;
    DataType type = DataType::Unknown;  // Unknown: %TYPE, the value keeps its own type
    int size = 0;                       // VARCHAR2(n), CHAR(n)
    Tokens init;                        // := or DEFAULT expression; empty: NULL
    Tokens query;                       // cursor query
    bool record = false;                // name%ROWTYPE: fields from the rows fetched into it
};

struct Handler {
    std::vector<std::string> names;  // OTHERS, NO_DATA_FOUND, ...
    StatementList body;
};

struct Block {
    std::vector<Declaration> declarations;
    StatementList body;
    std::vector<Handler> handlers;
};

struct Statement {
    enum class Kind {
        // clang-format off
        Null, Assign, Sql, SelectInto, If, ForLoop, Block, Commit, Rollback, Call, RaiseError, Reraise,
        Open, Fetch, Close, Loop, Exit
        // clang-format on
    };
    Kind kind = Kind::Null;
    std::string name;               // Assign: variable; Call: procedure; ForLoop: record
    Tokens sql;                     // Assign: expression; Sql; SelectInto: query without INTO; ForLoop: query;
                                    // Exit: the WHEN condition (empty: always)
    std::vector<std::string> into;  // SelectInto and Fetch targets, upper-cased
    std::vector<Tokens> args;       // Call arguments; RaiseError: code and message
    std::vector<std::pair<Tokens, StatementList>> branches;  // If: condition, statements
    StatementList body;                                      // If: ELSE part; ForLoop, Loop: loop body
    std::string cursor;  // ForLoop over a declared cursor; Open, Fetch, Close; upper-cased
    std::shared_ptr<plsql::Block> block;
};

// Parses BEGIN ... END; or DECLARE ... BEGIN ... END;. A construct outside
// the subset raises a DatabaseError "Construção PL/SQL não suportada: <name>".
Block parseBlock(const Tokens& tokens);

}  // namespace platform::oracle::plsql

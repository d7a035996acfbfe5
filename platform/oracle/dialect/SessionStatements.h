#pragma once
// Oracle statements that SQLite has no form for, read from their tokens.
// Running them is the installer's (OracleDialect.cpp).
#include <cstdint>
#include <optional>
#include <string>

#include "platform/oracle/dialect/TokenTools.h"

namespace platform::oracle::sql {

// SET ROLE name [IDENTIFIED BY secret].
struct RoleRequest {
    std::string role;                   // upper-cased
    std::optional<std::string> secret;  // as written (a quoted one without its quotes)
};
std::optional<RoleRequest> parseSetRole(const Tokens& ts);

// CREATE SEQUENCE name [INCREMENT BY n] [START WITH n] ... / DROP SEQUENCE name.
struct SequenceStatement {
    bool create = true;
    std::string name;  // SCHEMA.NAME
    std::int64_t start = 1;
    std::int64_t increment = 1;
};
std::optional<SequenceStatement> parseSequenceStatement(const Tokens& ts, const std::string& defaultSchema);

// CREATE [OR REPLACE] [PUBLIC] SYNONYM name FOR sequence: a second name of
// a sequence, drawing from the same counter.
struct SynonymStatement {
    std::string name;    // SCHEMA.NAME
    std::string target;  // SCHEMA.NAME
};
std::optional<SynonymStatement> parseSynonymStatement(const Tokens& ts, const std::string& defaultSchema);

// CREATE, DROP, ALTER, TRUNCATE, RENAME: statements Oracle commits around.
bool isDdl(const Tokens& ts);

// TRUNCATE TABLE x -> DELETE FROM x (SQLite has no TRUNCATE).
Tokens truncateAsDelete(Tokens ts);

}  // namespace platform::oracle::sql

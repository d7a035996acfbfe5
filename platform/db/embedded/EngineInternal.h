#pragma once
// Pieces of the embedded engine shared by its own sources only.
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/db/embedded/Dialect.h"

namespace platform::db::embedded {

class EmbeddedDatabase;

// The engine's process-wide settings, made once before its first handle.
void configureEngine();

// A SQLite failure in Oracle's words, where the mapping is plain; otherwise
// SQLite's own text after a generic code. Mapped names are shown as the
// product writes them (SCHEMA.NAME).
DatabaseError oracleError(int sqliteCode, const std::string& sqliteMessage, const std::string& firstWord,
                          const EmbeddedDatabase& database);

// The statement as the log keeps it: secrets after IDENTIFIED BY, the values
// of the session hand-over table and binds named like secrets become "***".
LoggedStatement redactStatement(const std::string& sql, const Binds& binds);
// The same from the statement's tokens.
LoggedStatement redactStatement(const std::vector<SqlToken>& tokens, const Binds& binds);
// The text part alone, which the tokens decide: a text run again is
// redacted once. HideAllBinds: every bind value becomes "***".
struct RedactedText {
    std::string sql;
    bool hideAllBinds = false;
};
RedactedText redactText(const std::vector<SqlToken>& tokens);
LoggedStatement redactStatement(const std::string& redactedSql, bool hideAllBinds, const Binds& binds);

}  // namespace platform::db::embedded

#pragma once
// Oracle refuses a text longer than its column's declared size and a number
// with more integer digits than its column's precision; SQLite stores
// whatever it is given. Triggers made from the declared types give the
// engine Oracle's refusals, so a value that Oracle would refuse fails here
// too instead of reaching a bank file or a report cut or overflowed.
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace platform::db::embedded {

// What a declared column type limits: text length in characters, or a
// number's precision and scale.
struct DeclaredLimit {
    enum Kind { Text, Number } kind = Text;
    int size = 0;  // Text: characters
    int precision = 0;
    int scale = 0;  // Number
};
// The limit of a declared type ("VARCHAR2(40)", "CHAR(1)", "NUMBER(15,2)",
// "NUMBER(10)"); none for types without one ("NUMBER", "DATE", "CLOB").
std::optional<DeclaredLimit> declaredLimit(const std::string& declaredType);

// The statements that make the triggers of one table (SQLite name,
// SCHEMA__TABLE), one for inserts and one for updates of the limited
// columns; empty when no column is limited. Columns: name and declared type.
std::vector<std::string> columnSizeTriggers(const std::string& table,
                                            const std::vector<std::pair<std::string, std::string>>& columns);

// Makes the triggers of every table of the file (not the engine's catalog).
void enforceDeclaredSizes(sqlite3* db);

}  // namespace platform::db::embedded

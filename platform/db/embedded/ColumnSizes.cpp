/*
 * Reads the declared column types of an SQLite database and creates triggers that abort a write
 * whose text is too long or whose number has too many integer digits. enforceDeclaredSizes lists
 * the tables and passes each one's columns to columnSizeTriggers, which asks declaredLimit about
 * each type and builds the statements to run. They are plain CREATE TRIGGER statements, so a
 * second run on the same database fails once it meets a table that already has them.
 */
#include "platform/db/embedded/ColumnSizes.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdlib>
#include <stdexcept>

#include "platform/base/Utf8.h"

namespace platform::db::embedded {

namespace {

// Text between quotes, a quote inside doubled: an identifier between '"',
// a literal between "'".
std::string quoted(const std::string& s, char q) {
    std::string out(1, q);
    for (char c : s) {
        out += c;
        if (c == q) out += q;
    }
    return out + q;
}
std::string quotedIdent(const std::string& name) { return quoted(name, '"'); }
std::string sqlText(const std::string& s) { return quoted(s, '\''); }

// "SCHEMA__TABLE" and a column as Oracle names them in its messages:
// "SCHEMA"."TABLE"."COLUMN".
std::string oraclePath(const std::string& table, const std::string& column) {
    // The split is at the first double underscore, so S__T__X gives "S"."T__X"; a name without one
    // is shown as the table alone.
    std::string out;
    const auto at = table.find("__");
    if (at != std::string::npos)
        out = "\"" + table.substr(0, at) + "\".\"" + table.substr(at + 2) + "\".";
    else
        out = "\"" + table + "\".";
    return out + "\"" + column + "\"";
}

// Reads an optionally signed number at i, skipping spaces on both sides, and leaves i on the next
// character for the caller to check. It returns false when no digit is found. Reading stops once
// the value reaches 100000, so it stays below a million and fits an int.
bool readInt(const std::string& s, std::size_t& i, int& out) {
    while (i < s.size() && s[i] == ' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    long v = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && v < 100000) v = v * 10 + (s[i++] - '0');
    while (i < s.size() && s[i] == ' ') ++i;
    out = static_cast<int>(negative ? -v : v);
    return true;
}

// The number 10^n written as SQLite reads it.
std::string powerOfTen(int n) {
    // The ".0" makes SQLite read a floating-point number whatever its size: 3 gives 1000.0, and -2
    // gives 1e-2.
    if (n >= 0) return "1" + std::string(static_cast<std::size_t>(n), '0') + ".0";
    return "1e" + std::to_string(n);
}

}  // namespace

std::optional<DeclaredLimit> declaredLimit(const std::string& declaredType) {
    const std::string d = utf8::upperAscii(declaredType);
    const auto open = d.find('(');
    if (open == std::string::npos) return std::nullopt;
    std::string base = d.substr(0, open);
    while (!base.empty() && base.back() == ' ') base.pop_back();
    std::size_t i = open + 1;
    DeclaredLimit limit;
    if (base == "VARCHAR2" || base == "VARCHAR" || base == "NVARCHAR2" || base == "CHAR" || base == "NCHAR") {
        // "(40)", "(40 CHAR)", "(40 BYTE)": the system counts characters.
        if (!readInt(d, i, limit.size) || limit.size <= 0) return std::nullopt;
        limit.kind = DeclaredLimit::Text;
        return limit;
    }
    if (base == "NUMBER" || base == "NUMERIC" || base == "DECIMAL") {
        // A precision that is not a number from 1 to 38, such as the star in NUMBER(*,2), means
        // that no limit is enforced.
        if (!readInt(d, i, limit.precision) || limit.precision <= 0 || limit.precision > 38) return std::nullopt;
        // Without a comma the scale stays 0, so NUMBER(10) allows ten integer digits.
        if (i < d.size() && d[i] == ',') {
            ++i;
            if (!readInt(d, i, limit.scale)) return std::nullopt;
        }
        if (i >= d.size() || d[i] != ')') return std::nullopt;
        limit.kind = DeclaredLimit::Number;
        return limit;
    }
    return std::nullopt;
}

std::vector<std::string> columnSizeTriggers(const std::string& table,
                                            const std::vector<std::pair<std::string, std::string>>& columns) {
    std::string checks, names;
    for (const auto& [column, type] : columns) {
        const auto limit = declaredLimit(type);
        if (!limit) continue;
        // The SQL uses the column name as the table has it; only the path shown in the message is
        // upper-cased.
        const std::string value = "NEW." + quotedIdent(column);
        const std::string path = oraclePath(table, utf8::upperAscii(column));
        if (limit->kind == DeclaredLimit::Text) {
            // Blobs are left out because length() counts their bytes, not characters. A NULL
            // passes: its length is NULL, so the WHERE condition is not true and nothing is
            // raised.
            checks += " SELECT RAISE(ABORT, " + sqlText("ORA-12899: valor muito grande para a coluna " + path) +
                      ") WHERE typeof(" + value + ") <> 'blob' AND length(" + value + ") > " +
                      std::to_string(limit->size) + ";";
        } else {
            // Oracle rounds to the scale first and then counts the digits
            // left of the point.
            const std::string rounded = limit->scale > 0 ? "round(" + value + ", " + std::to_string(limit->scale) + ")"
                                                         : "round(" + value + ")";
            // NUMBER(5,2) compares round(value, 2) with 10^(5-2) = 1000.0: 999.99 passes, while
            // 999.996 rounds to 1000 and is refused. Only values stored as numbers are tested, so
            // NULL and text pass this check.
            checks += " SELECT RAISE(ABORT, " +
                      sqlText("ORA-01438: valor maior que a precisão especificada para a coluna " + path) +
                      ") WHERE typeof(" + value + ") IN ('integer', 'real') AND abs(" + rounded +
                      ") >= " + powerOfTen(limit->precision - limit->scale) + ";";
        }
        // These names decide when the update trigger fires; once fired, it tests the table's
        // limited columns together, not just the one being set.
        names += (names.empty() ? "" : ", ") + quotedIdent(column);
    }
    // SQLite does not accept a trigger with an empty body, so a table without limits gets none.
    if (checks.empty()) return {};
    const std::string t = quotedIdent(table);
    return {
        "CREATE TRIGGER " + quotedIdent(table + "__SIZES_I") + " BEFORE INSERT ON " + t + " BEGIN" + checks + " END",
        "CREATE TRIGGER " + quotedIdent(table + "__SIZES_U") + " BEFORE UPDATE OF " + names + " ON " + t + " BEGIN" +
            checks + " END",
    };
}

void enforceDeclaredSizes(sqlite3* db) {
    // sqlite3_errmsg describes the latest call on the connection, so this has to be called right
    // after the failure, before db is used again.
    auto fail = [&](const std::string& what) {
        throw std::runtime_error("column sizes: " + what + ": " + sqlite3_errmsg(db));
    };
    // The names are gathered and the statement finalized before any trigger is made, so no catalog
    // read is still open while the schema changes.
    std::vector<std::string> tables;
    {
        sqlite3_stmt* st = nullptr;
        // An underscore is a wildcard in LIKE, so it is escaped to match only itself.
        if (sqlite3_prepare_v2(db,
                               "SELECT NAME FROM SQLITE_MASTER WHERE TYPE = 'table' AND NAME NOT LIKE 'sqlite\\_%' "
                               "ESCAPE '\\' AND NAME NOT LIKE 'TORVO\\_ENGINE\\_%' ESCAPE '\\' ORDER BY NAME",
                               -1, &st, nullptr) != SQLITE_OK)
            fail("table list");
        while (sqlite3_step(st) == SQLITE_ROW)
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    for (const std::string& table : tables) {
        std::vector<std::pair<std::string, std::string>> columns;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, ("PRAGMA table_info(" + quotedIdent(table) + ")").c_str(), -1, &st, nullptr) !=
            SQLITE_OK)
            fail(table);
        while (sqlite3_step(st) == SQLITE_ROW) {
            // Column 1 of table_info is the name and column 2 the declared type. A missing type
            // becomes an empty text, which declaredLimit answers with no limit.
            const unsigned char* type = sqlite3_column_text(st, 2);
            columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                                 type ? reinterpret_cast<const char*>(type) : "");
        }
        sqlite3_finalize(st);
        for (const std::string& ddl : columnSizeTriggers(table, columns)) {
            char* err = nullptr;
            if (sqlite3_exec(db, ddl.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
                // The message belongs to SQLite and is copied before it is freed, because the
                // exception needs it afterwards.
                std::string msg = err ? err : "";
                sqlite3_free(err);
                throw std::runtime_error("column sizes: " + table + ": " + msg);
            }
        }
    }
}

}  // namespace platform::db::embedded

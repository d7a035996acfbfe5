/*
 * Puts the engine's raw results into the platform's terms: SQLite failures become Oracle-numbered
 * errors, declared column types become data types, and statements become log records with their
 * secrets masked. Error mapping restores the product's table names first, then tries message
 * texts, then result codes, and ends in a general error. Redaction works on tokens: the text is
 * masked from them alone, and the bind values are masked separately with each run. Apart from the
 * flag that limits the process-wide setting to one attempt, nothing here keeps state between
 * calls.
 */
#include "platform/db/embedded/EngineInternal.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "platform/base/Strings.h"
#include "platform/base/Utf8.h"
#include "platform/db/embedded/EmbeddedDatabase.h"

namespace platform::db::embedded {

namespace {

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// "TORVO__X" back to "TORVO.X" for every mapped word of a message.
std::string productNames(const std::string& text, const EmbeddedDatabase& database) {
    std::vector<SqlToken> tokens = tokenizeSql(text);
    for (SqlToken& t : tokens) {
        if (t.kind != SqlToken::Kind::Word) continue;
        auto at = t.text.find("__");
        // The schema check spares ordinary names that contain a double underscore, and a name that
        // begins with one has no schema part. The first pair splits: A__B__C becomes A.B__C when A
        // is a schema.
        if (at != std::string::npos && at > 0 && database.isSchema(t.text.substr(0, at)))
            t.text = t.text.substr(0, at) + "." + t.text.substr(at + 2);
    }
    return joinSql(tokens);
}

// "T.C" as Oracle quotes a column path: "T"."C".
std::string quotedPath(const std::string& path) {
    std::string out = "\"";
    // Each dot closes one quoted part and opens the next, so torvo.item.id comes out as
    // "TORVO"."ITEM"."ID".
    for (char c : utf8::upperAscii(path)) out += c == '.' ? std::string("\".\"") : std::string(1, c);
    return out + "\"";
}

std::string after(const std::string& msg, std::string_view prefix) {
    auto at = msg.find(prefix);
    return at == std::string::npos ? std::string() : msg.substr(at + prefix.size());
}

// The comparison is exact, so the word has to arrive in upper case.
bool isSqlVerb(const std::string& word) {
    static constexpr const char* verbs[] = {"SELECT", "INSERT", "UPDATE", "DELETE", "CREATE",
                                            "DROP",   "ALTER",  "WITH",   "MERGE"};
    for (const char* v : verbs)
        if (word == v) return true;
    return false;
}

// A mark anywhere in the name is enough: p_user_password_new is hidden as well as PASSWORD.
bool nameLooksSecret(const std::string& name) {
    std::string up = utf8::upperAscii(name);
    static constexpr const char* marks[] = {"SENHA", "PASSWORD", "PASSWD", "PWD", "SECRET", "TOKEN"};
    for (const char* m : marks)
        if (up.find(m) != std::string::npos) return true;
    return false;
}

bool isWord(const SqlToken& t, std::string_view upper) {
    return t.kind == SqlToken::Kind::Word && sameText(t.text, upper);
}

// The next token that is not a blank or a comment, from index i on.
std::size_t nextSolid(const std::vector<SqlToken>& tokens, std::size_t i) {
    while (i < tokens.size() &&
           (tokens[i].kind == SqlToken::Kind::Space || tokens[i].kind == SqlToken::Kind::LineComment ||
            tokens[i].kind == SqlToken::Kind::BlockComment))
        ++i;
    return i;
}

bool namesSessionTable(const std::vector<SqlToken>& tokens) {
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
        const SqlToken& s = tokens[i];
        std::string schema = s.kind == SqlToken::Kind::QuotedIdent ? s.text.substr(1, s.text.size() - 2) : s.text;
        if ((s.kind == SqlToken::Kind::Word || s.kind == SqlToken::Kind::QuotedIdent) && sameText(schema, "TORVO") &&
            tokens[i + 1].text == "." && isWord(tokens[i + 2], "TORVO_SESSION"))
            return true;
    }
    return false;
}

}  // namespace

// sqlite3_config is not thread-safe and must precede the library's initialization; call_once makes
// concurrent first callers wait until the setting has been tried.
void configureEngine() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Nothing reads SQLite's memory statistics; keeping them takes a
        // global lock around every allocation the engine makes. Refused
        // (and harmless) when something in the process started SQLite first.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    });
}

// FirstWord matters only for syntax errors, where it chooses between two codes. The order of the
// tests is part of the mapping: the first match wins.
DatabaseError oracleError(int sqliteCode, const std::string& sqliteMessage, const std::string& firstWord,
                          const EmbeddedDatabase& database) {
    // Names are restored before any test, so the texts built below show TORVO.ITEM and not
    // TORVO__ITEM.
    std::string msg = productNames(sqliteMessage, database);
    // Extended codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT, 517, gives 5,
    // which is SQLITE_BUSY.
    int primary = sqliteCode & 0xff;
    // Raised by an SQL function of the dialect already in Oracle's words.
    if (msg.size() > 10 && startsWith(msg, "ORA-") && msg[9] == ':' &&
        std::all_of(msg.begin() + 4, msg.begin() + 9, [](char c) { return c >= '0' && c <= '9'; }))
        return DatabaseError(std::atoi(msg.c_str() + 4), msg);
    if (startsWith(msg, "no such table") || startsWith(msg, "no such view") || startsWith(msg, "unknown database"))
        return DatabaseError(942, "ORA-00942: table or view does not exist");
    // SQLite names the columns here, not the constraint, so TORVO__ITEM.ID ends up between the
    // parentheses as TORVO.ITEM.ID.
    if (startsWith(msg, "UNIQUE constraint failed: ") || startsWith(msg, "PRIMARY KEY constraint failed"))
        return DatabaseError(1, "ORA-00001: unique constraint (" + after(msg, "failed: ") + ") violated");
    if (startsWith(msg, "NOT NULL constraint failed: "))
        return DatabaseError(1400, "ORA-01400: cannot insert NULL into (" + quotedPath(after(msg, "failed: ")) + ")");
    if (startsWith(msg, "CHECK constraint failed: "))
        return DatabaseError(2290, "ORA-02290: check constraint (" + after(msg, "failed: ") + ") violated");
    if (startsWith(msg, "FOREIGN KEY constraint failed"))
        return DatabaseError(2291, "ORA-02291: integrity constraint violated - parent key not found");
    if (startsWith(msg, "no such column: "))
        return DatabaseError(904, "ORA-00904: " + quotedPath(after(msg, "no such column: ")) + ": invalid identifier");
    if (startsWith(msg, "no such function: "))
        return DatabaseError(904,
                             "ORA-00904: " + quotedPath(after(msg, "no such function: ")) + ": invalid identifier");
    if (msg.find("already exists") != std::string::npos)
        return DatabaseError(955, "ORA-00955: name is already used by an existing object");
    if (msg.find("syntax error") != std::string::npos || msg.find("incomplete input") != std::string::npos) {
        // A statement that opens with a known verb is taken as badly continued; SELEC, say, falls
        // through to ORA-00900.
        if (isSqlVerb(firstWord)) return DatabaseError(933, "ORA-00933: SQL command not properly ended");
        return DatabaseError(900, "ORA-00900: invalid SQL statement");
    }
    // The engine's parser holds a few dozen levels of nested calls; Oracle
    // holds more, so the statement is refused as the engine's limit.
    if (msg.find("parser stack overflow") != std::string::npos ||
        msg.find("Expression tree is too large") != std::string::npos)
        return DatabaseError(0,
                             "Construção SQL não suportada: a expressão tem mais níveis de aninhamento do que o "
                             "banco embutido comporta; o limite dele é de cerca de 20 chamadas de função "
                             "aninhadas (" +
                                 msg + ")");
    // From here on the result code decides, reached only when no message text matched.
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return DatabaseError(54,
                             "ORA-00054: recurso ocupado: "
                             "outra sessão está usando o banco de dados e o tempo de espera terminou");
    if (primary == SQLITE_READONLY)
        return DatabaseError(16000,
                             "ORA-16000: database open for read-only access: o banco de dados só permite "
                             "leitura (" +
                                 msg + ")");
    return DatabaseError(20000, "ORA-20000: " + msg);
}

// SQLite gives a null declaration for a column that is an expression; such a column, like one of
// an unrecognized type, gets a default-constructed result.
DeclaredType declaredType(const char* decl) {
    if (decl == nullptr) return {};
    std::string d = utf8::upperAscii(decl);
    auto has = [&](std::string_view w) { return startsWith(d, w); };
    int size = 0;
    // atoi stops at the first character that is no digit: VARCHAR2(30 CHAR) gives 30, and a
    // declaration without a length leaves 0.
    if (auto open = d.find('('); open != std::string::npos) size = std::atoi(d.c_str() + open + 1);
    if (has("VARCHAR") || has("NVARCHAR") || has("CHAR") || has("NCHAR")) return {DataType::String, size};
    if (has("NUMBER") || has("INTEGER") || has("INT") || has("FLOAT") || has("DECIMAL") || has("NUMERIC") ||
        has("REAL") || has("DOUBLE") || has("SMALLINT"))
        return {DataType::Float, 0};
    if (has("DATE") || has("TIMESTAMP")) return {DataType::DateTime, 0};
    // LONG RAW has to be tested before the bare LONG below, whose prefix it shares; otherwise raw
    // data would be taken for text.
    if (has("BLOB") || has("RAW") || has("LONG RAW")) return {DataType::Blob, 0};
    if (has("CLOB") || has("NCLOB") || has("LONG")) return {DataType::Memo, 0};
    return {};
}

LoggedStatement redactStatement(const std::string& sql, const Binds& binds) {
    return redactStatement(tokenizeSql(sql), binds);
}

RedactedText redactText(const std::vector<SqlToken>& tokens) {
    const bool session = namesSessionTable(tokens);
    const bool identified =
        std::any_of(tokens.begin(), tokens.end(), [](const SqlToken& t) { return isWord(t, "IDENTIFIED"); });
    RedactedText out;
    out.hideAllBinds = session;
    if (!session && !identified) {
        out.sql = joinSql(tokens);
    } else {
        std::vector<SqlToken> redacted = tokens;
        for (std::size_t i = 0; i < redacted.size(); ++i) {
            if (isWord(redacted[i], "IDENTIFIED")) {
                std::size_t by = nextSolid(redacted, i + 1);
                if (by < redacted.size() && isWord(redacted[by], "BY")) {
                    // Everything after BY is cut, since the secret's extent is not parsed:
                    // IDENTIFIED BY abc ACCOUNT UNLOCK is logged as IDENTIFIED BY ***. The loop
                    // must stop here, as no original token follows.
                    redacted.resize(by + 1);
                    redacted.push_back({SqlToken::Kind::Space, " "});
                    redacted.push_back({SqlToken::Kind::Word, "***"});
                    break;
                }
            }
            // The quotes stay, so the logged text still reads as a statement with a string literal
            // in that place.
            if (session && redacted[i].kind == SqlToken::Kind::String) redacted[i].text = "'***'";
        }
        out.sql = joinSql(redacted);
    }
    return out;
}

// The text is taken as already redacted and is copied unchanged; only bind values are masked here.
// Their names and order are kept.
LoggedStatement redactStatement(const std::string& redactedSql, bool hideAllBinds, const Binds& binds) {
    LoggedStatement out;
    out.sql = redactedSql;
    out.binds.reserve(binds.size());
    for (const Bind& b : binds)
        out.binds.emplace_back(b.name,
                               hideAllBinds || nameLooksSecret(b.name) ? std::string("***") : b.value.toString());
    return out;
}

LoggedStatement redactStatement(const std::vector<SqlToken>& tokens, const Binds& binds) {
    RedactedText text = redactText(tokens);
    return redactStatement(text.sql, text.hideAllBinds, binds);
}

}  // namespace platform::db::embedded

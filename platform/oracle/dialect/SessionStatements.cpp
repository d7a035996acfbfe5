/*
 * Recognizes from a statement's tokens the Oracle statements that the session pass carries out
 * itself, and takes their parts out. Each parser returns nullopt when the statement is not its
 * kind, so the caller can try them in turn and then ask isDdl. That order matters, because isDdl
 * also accepts CREATE SEQUENCE and CREATE SYNONYM by their first word. Nothing here runs SQL or
 * keeps state; the caller checks secrets and existence, and executes.
 */
#include "platform/oracle/dialect/SessionStatements.h"

#include <vector>

#include "platform/oracle/dialect/DialectPasses.h"

namespace platform::oracle::sql {

using Kind = db::SqlToken::Kind;

namespace {

// Drops semicolons along with the insignificant tokens, so the parsers can address words by fixed
// position and a trailing semicolon never counts as an operand.
std::vector<Token> significantTokens(const Tokens& ts) {
    std::vector<Token> out;
    for (const auto& t : ts)
        if (isSignificant(t) && !isPunct(t, ";")) out.push_back(t);
    return out;
}

// The first token significantTokens would give; null when there is none.
const Token* firstOfSignificant(const Tokens& ts) {
    for (const auto& t : ts)
        if (isSignificant(t) && !isPunct(t, ";")) return &t;
    return nullptr;
}

// Leaves i on the number, not after it: the caller's loop steps over it. A sign moves i even when
// no number follows, and the result is then nullopt.
std::optional<std::int64_t> signedNumber(const std::vector<Token>& s, std::size_t& i) {
    bool negative = false;
    if (i < s.size() && (isPunct(s[i], "-") || isPunct(s[i], "+"))) negative = isPunct(s[i++], "-");
    if (i >= s.size() || s[i].kind != Kind::Number) return std::nullopt;
    std::int64_t n = std::stoll(s[i].text);
    return negative ? -n : n;
}

}  // namespace

std::optional<RoleRequest> parseSetRole(const Tokens& ts) {
    // Every statement comes this way: most are told apart by their first word.
    const Token* first = firstOfSignificant(ts);
    if (!first || !isWord(*first, "SET")) return std::nullopt;
    std::vector<Token> s = significantTokens(ts);
    if (s.size() < 3 || !isWord(s[0], "SET") || !isWord(s[1], "ROLE")) return std::nullopt;
    RoleRequest r;
    r.role = identifierName(s[2]);
    if (s.size() >= 6 && isWord(s[3], "IDENTIFIED") && isWord(s[4], "BY")) {
        // Everything after BY, as the library wrote it; a quoted secret without its quotes.
        if (s.size() == 6 && s[5].kind == Kind::QuotedIdent) {
            r.secret = identifierName(s[5]);
        } else {
            // The tokens are joined without the whitespace between them, so a secret the tokenizer
            // split, such as abc#1, comes back as one string.
            std::string text;
            for (std::size_t i = 5; i < s.size(); ++i) text += s[i].text;
            r.secret = text;
        }
    }
    return r;
}

std::optional<SequenceStatement> parseSequenceStatement(const Tokens& ts, const std::string& defaultSchema) {
    const Token* first = firstOfSignificant(ts);
    if (!first || !isAnyWord(*first, {"CREATE", "DROP"})) return std::nullopt;
    std::vector<Token> s = significantTokens(ts);
    if (s.size() < 3 || !isWord(s[1], "SEQUENCE") || !isAnyWord(s[0], {"CREATE", "DROP"})) return std::nullopt;
    SequenceStatement q;
    q.create = isWord(s[0], "CREATE");
    std::size_t i = 2;
    std::string name = identifierName(s[i++]);
    if (i + 1 < s.size() && isPunct(s[i], ".")) {
        name += "." + identifierName(s[i + 1]);
        i += 2;
    }
    q.name = qualifiedSequenceName(name, defaultSchema);
    bool startGiven = false;
    std::optional<std::int64_t> minValue, maxValue;
    // Clauses may come in any order. A word that matches none of them is stepped over singly, so
    // options not handled here are ignored rather than refused.
    while (i < s.size()) {
        if (isWord(s[i], "INCREMENT") && i + 1 < s.size() && isWord(s[i + 1], "BY")) {
            i += 2;
            if (auto n = signedNumber(s, i)) q.increment = *n;
        } else if (isWord(s[i], "START") && i + 1 < s.size() && isWord(s[i + 1], "WITH")) {
            i += 2;
            if (auto n = signedNumber(s, i)) q.start = *n, startGiven = true;
        } else if (isWord(s[i], "MINVALUE")) {
            ++i;
            minValue = signedNumber(s, i);
        } else if (isWord(s[i], "MAXVALUE")) {
            ++i;
            maxValue = signedNumber(s, i);
        }
        ++i;
    }
    // Oracle starts an ascending sequence at its MINVALUE, a descending one at its MAXVALUE.
    if (!startGiven) q.start = q.increment > 0 ? minValue.value_or(1) : maxValue.value_or(-1);
    return q;
}

std::optional<SynonymStatement> parseSynonymStatement(const Tokens& ts, const std::string& defaultSchema) {
    std::vector<Token> s = significantTokens(ts);
    std::size_t i = 0;
    if (s.empty() || !isWord(s[i++], "CREATE")) return std::nullopt;
    if (i + 1 < s.size() && isWord(s[i], "OR") && isWord(s[i + 1], "REPLACE")) i += 2;
    if (i < s.size() && isWord(s[i], "PUBLIC")) ++i;
    if (i >= s.size() || !isWord(s[i++], "SYNONYM")) return std::nullopt;
    // Reads NAME or SCHEMA.NAME at i and moves i past it, so the two calls below must stay in the
    // order of the text: name, FOR, target.
    auto dotted = [&]() {
        std::string name = i < s.size() ? identifierName(s[i++]) : std::string();
        if (i + 1 < s.size() && isPunct(s[i], ".")) {
            name += "." + identifierName(s[i + 1]);
            i += 2;
        }
        return qualifiedSequenceName(name, defaultSchema);
    };
    SynonymStatement q;
    q.name = dotted();
    if (i >= s.size() || !isWord(s[i++], "FOR")) return std::nullopt;
    q.target = dotted();
    return q;
}

bool isDdl(const Tokens& ts) {
    std::size_t first = firstSignificant(ts);
    return first != npos && isAnyWord(ts[first], {"CREATE", "DROP", "ALTER", "TRUNCATE", "RENAME"});
}

// TRUNCATE TABLE T becomes DELETE FROM T by replacing two tokens in place; the rest of the
// statement is kept, and other statements come back unchanged.
Tokens truncateAsDelete(Tokens ts) {
    std::size_t first = firstSignificant(ts);
    if (first == npos || !isWord(ts[first], "TRUNCATE")) return ts;
    std::size_t table = nextSignificant(ts, first);
    if (table == npos || !isWord(ts[table], "TABLE")) return ts;
    ts[first] = word("DELETE");
    ts[table] = word("FROM");
    return ts;
}

}  // namespace platform::oracle::sql

#include "platform/db/embedded/WrappedSelect.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/base/Utf8.h"

namespace platform::db::embedded {

namespace {

using K = SqlToken::Kind;

bool filler(const SqlToken& t) { return t.kind == K::Space || t.kind == K::LineComment || t.kind == K::BlockComment; }

bool isName(const SqlToken& t) { return t.kind == K::Word || t.kind == K::QuotedIdent; }

bool isPunct(const SqlToken& t, std::string_view p) { return t.kind == K::Punct && t.text == p; }

bool isWordIn(const SqlToken& t, std::initializer_list<std::string_view> words) {
    if (t.kind != K::Word) return false;
    const std::string w = utf8::upperAscii(t.text);
    return std::find(words.begin(), words.end(), w) != words.end();
}

// Words that end a select list at its own level.
bool endsSelectList(const SqlToken& t) {
    return isWordIn(
        t, {"FROM", "UNION", "INTERSECT", "EXCEPT", "MINUS", "WHERE", "GROUP", "HAVING", "ORDER", "LIMIT", "WINDOW"});
}

// Words that read as a name but are a value or the end of an expression.
bool valueWord(const SqlToken& t) {
    return isWordIn(t, {"NULL", "END", "TRUE", "FALSE", "ISNULL", "NOTNULL", "CURRENT_DATE", "CURRENT_TIME",
                        "CURRENT_TIMESTAMP", "DISTINCT", "ALL"});
}

// Words after which a name is an operand, not an alias.
bool operatorWord(const SqlToken& t) {
    return isWordIn(
        t, {"AND",     "OR",   "NOT",  "IS",   "IN",   "LIKE", "GLOB",   "REGEXP",   "MATCH", "BETWEEN", "ESCAPE",
            "COLLATE", "CASE", "WHEN", "THEN", "ELSE", "AS",   "SELECT", "DISTINCT", "ALL",   "EXISTS"});
}

bool columnName(const SqlToken& t) { return t.kind == K::QuotedIdent || (t.kind == K::Word && !valueWord(t)); }

// A name compared as SQLite compares column names: without regard to case.
std::string nameKey(const SqlToken& t) {
    if (t.kind == K::QuotedIdent) {
        std::string inner;
        for (std::size_t i = 1; i + 1 < t.text.size(); ++i) {
            inner += t.text[i];
            if (t.text[i] == '"') ++i;
        }
        return utf8::upperAscii(inner);
    }
    return utf8::upperAscii(t.text);
}

// The name a select-list item reports, read off its tokens: its alias, or
// the last part of a plain column reference; empty when it cannot be told.
std::string itemName(const std::vector<const SqlToken*>& item) {
    const std::size_t n = item.size();
    if (n == 0) return {};
    const SqlToken& last = *item[n - 1];
    if (!columnName(last)) return {};
    // Q.NAME, S.Q.NAME or NAME.
    bool reference = n % 2 == 1 && n <= 5;
    for (std::size_t k = 0; reference && k < n; ++k)
        reference = k % 2 == 0 ? columnName(*item[k]) : isPunct(*item[k], ".");
    if (reference) return nameKey(last);
    if (n < 2) return {};
    const SqlToken& before = *item[n - 2];
    if (isPunct(before, ".")) return {};
    if (before.kind == K::Word && utf8::upperAscii(before.text) == "AS") return n >= 3 ? nameKey(last) : std::string();
    // expression ALIAS: the expression ends in a value, a name or ")".
    const bool endsExpression = isPunct(before, ")") || before.kind == K::String || before.kind == K::Number ||
                                before.kind == K::Param || before.kind == K::QuotedIdent ||
                                (before.kind == K::Word && !operatorWord(before));
    return endsExpression ? nameKey(last) : std::string();
}

}  // namespace

std::optional<TokenRange> wrappedSelect(const std::vector<SqlToken>& tokens) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (!filler(tokens[i])) at.push_back(i);
    auto tok = [&](std::size_t k) -> const SqlToken& { return tokens[at[k]]; };
    if (at.size() < 10 || !isWordIn(tok(0), {"SELECT"}) || !isName(tok(1)) || !isPunct(tok(2), ".") ||
        !isPunct(tok(3), "*") || !isWordIn(tok(4), {"FROM"}) || !isPunct(tok(5), "("))
        return std::nullopt;
    std::size_t close = 5;
    for (int depth = 0; close < at.size(); ++close) {
        if (isPunct(tok(close), "(")) ++depth;
        if (isPunct(tok(close), ")") && --depth == 0) break;
    }
    if (close + 1 >= at.size()) return std::nullopt;
    const SqlToken& alias = tok(1);
    const SqlToken& after = tok(close + 1);
    if (after.kind != alias.kind || nameKey(after) != nameKey(alias)) return std::nullopt;
    if (alias.kind == K::QuotedIdent && after.text != alias.text) return std::nullopt;
    std::size_t end = close + 2;
    if (end < at.size() && isPunct(tok(end), ";")) ++end;
    if (end != at.size()) return std::nullopt;

    // The leftmost select list of the inner select.
    std::size_t k = 6;
    if (!isWordIn(tok(k), {"SELECT"})) return std::nullopt;
    ++k;
    if (k < close && isWordIn(tok(k), {"DISTINCT", "ALL"})) ++k;
    std::vector<std::string> names;
    std::vector<const SqlToken*> item;
    int depth = 0;
    for (;; ++k) {
        const bool atEnd = k == close || (depth == 0 && endsSelectList(tok(k)));
        if (atEnd || (depth == 0 && isPunct(tok(k), ","))) {
            if (item.size() == 1 && isPunct(*item[0], "*")) return std::nullopt;
            std::string name = itemName(item);
            if (name.empty() || std::find(names.begin(), names.end(), name) != names.end()) return std::nullopt;
            names.push_back(std::move(name));
            item.clear();
            if (atEnd) break;
            continue;
        }
        if (isPunct(tok(k), "(")) ++depth;
        if (isPunct(tok(k), ")")) --depth;
        if (depth < 0) return std::nullopt;
        item.push_back(&tok(k));
    }
    return TokenRange{at[5] + 1, at[close]};
}

}  // namespace platform::db::embedded

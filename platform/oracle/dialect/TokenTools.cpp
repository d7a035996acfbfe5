/*
 * Searches and edits a flat vector of SQL tokens. The search functions return indexes into that
 * vector, and the builders make tokens that replaceRange can splice in. An index at or past a
 * splice goes stale when the token count changes, so a caller that edits while walking must work
 * it out again.
 */
#include "platform/oracle/dialect/TokenTools.h"

#include "platform/base/Utf8.h"

namespace platform::oracle::sql {

using Kind = db::SqlToken::Kind;

bool isSignificant(const Token& t) {
    return t.kind != Kind::Space && t.kind != Kind::LineComment && t.kind != Kind::BlockComment;
}

std::string upper(std::string_view s) { return utf8::upperAscii(s); }

bool isWord(const Token& t) { return t.kind == Kind::Word; }

// Only the token's side is folded, and only for ASCII letters, so a lower-case letter in upperName
// can never match.
bool isWord(const Token& t, std::string_view upperName) {
    if (t.kind != Kind::Word || t.text.size() != upperName.size()) return false;
    for (std::size_t i = 0; i < upperName.size(); ++i) {
        char c = t.text[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != upperName[i]) return false;
    }
    return true;
}

bool isAnyWord(const Token& t, std::initializer_list<std::string_view> upperNames) {
    for (auto n : upperNames)
        if (isWord(t, n)) return true;
    return false;
}

bool isPunct(const Token& t, std::string_view text) { return t.kind == Kind::Punct && t.text == text; }

// Check for npos before passing a result back in: npos + 1 wraps to 0 and the search would restart
// at the front.
std::size_t nextSignificant(const Tokens& ts, std::size_t i) {
    for (std::size_t j = i + 1; j < ts.size(); ++j)
        if (isSignificant(ts[j])) return j;
    return npos;
}

std::size_t prevSignificant(const Tokens& ts, std::size_t i) {
    // The test runs before the decrement, so i itself is left out and i = 0 gives npos without
    // underflow.
    for (std::size_t j = i; j-- > 0;)
        if (isSignificant(ts[j])) return j;
    return npos;
}

std::size_t firstSignificant(const Tokens& ts) {
    for (std::size_t j = 0; j < ts.size(); ++j)
        if (isSignificant(ts[j])) return j;
    return npos;
}

// The token at open must be the "(" itself, as it brings depth to 1. For ( a ( b ) ) the depth
// goes 1, 2, 1, 0 and index 5 is returned.
std::size_t matchingClose(const Tokens& ts, std::size_t open) {
    int depth = 0;
    for (std::size_t j = open; j < ts.size(); ++j) {
        if (isPunct(ts[j], "("))
            ++depth;
        else if (isPunct(ts[j], ")") && --depth == 0)
            return j;
    }
    return npos;
}

std::size_t matchingOpen(const Tokens& ts, std::size_t close) {
    int depth = 0;
    // Starting at close + 1 makes close the first token visited, so it is counted.
    for (std::size_t j = close + 1; j-- > 0;) {
        if (isPunct(ts[j], ")"))
            ++depth;
        else if (isPunct(ts[j], "(") && --depth == 0)
            return j;
    }
    return npos;
}

Token word(std::string text) { return Token{Kind::Word, std::move(text)}; }
Token punct(std::string text) { return Token{Kind::Punct, std::move(text)}; }
Token space() { return Token{Kind::Space, " "}; }
Token param(std::string nameWithoutColon) { return Token{Kind::Param, ":" + nameWithoutColon}; }

Token stringLiteral(std::string_view value) {
    std::string s = "'";
    for (char c : value) {
        s += c;
        if (c == '\'') s += '\'';
    }
    s += '\'';
    return Token{Kind::String, s};
}

std::string identifierName(const Token& t) {
    if (t.kind == Kind::QuotedIdent && t.text.size() >= 2) {
        std::string inner = t.text.substr(1, t.text.size() - 2);
        std::string out;
        for (std::size_t i = 0; i < inner.size(); ++i) {
            out += inner[i];
            // A doubled quote stands for one: "a""b" becomes a"b, with its case kept.
            if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"') ++i;
        }
        return out;
    }
    return upper(t.text);
}

// With from == to this is a pure insertion. The new tokens must not be ts itself, since the erase
// changes ts before they are copied.
void replaceRange(Tokens& ts, std::size_t from, std::size_t to, const Tokens& with) {
    ts.erase(ts.begin() + static_cast<std::ptrdiff_t>(from), ts.begin() + static_cast<std::ptrdiff_t>(to));
    ts.insert(ts.begin() + static_cast<std::ptrdiff_t>(from), with.begin(), with.end());
}

Tokens slice(const Tokens& ts, std::size_t from, std::size_t to) {
    return Tokens(ts.begin() + static_cast<std::ptrdiff_t>(from), ts.begin() + static_cast<std::ptrdiff_t>(to));
}

}  // namespace platform::oracle::sql

#include "platform/db/SqlTokenizer.h"

#include <unordered_map>

#include <algorithm>

#include "platform/base/Strings.h"
#include "platform/db/DbCommon.h"

namespace platform::db {

namespace {

bool isWordStart(unsigned char c) {
    // Bytes of multi-byte UTF-8 characters count as letters, so accented
    // identifiers stay one word.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isWordChar(unsigned char c) { return isWordStart(c) || isDigit(c) || c == '$' || c == '#'; }
bool isSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// Index just past a quoted run opened at i; a doubled quote stays inside,
// an unclosed one runs to the end.
std::size_t skipQuoted(std::string_view s, std::size_t i, char quote) {
    ++i;
    while (i < s.size()) {
        if (s[i] == quote) {
            if (i + 1 < s.size() && s[i + 1] == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return i;
}

std::size_t skipNumber(std::string_view s, std::size_t i) {
    while (i < s.size() && isDigit(s[i])) ++i;
    if (i < s.size() && s[i] == '.' && i + 1 < s.size() && isDigit(s[i + 1])) {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i;
    } else if (i < s.size() && s[i] == '.' && !(i + 1 < s.size() && s[i + 1] == '.')) {
        ++i;  // "1." is a number too
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && isDigit(s[j])) {
            i = j;
            while (i < s.size() && isDigit(s[i])) ++i;
        }
    }
    return i;
}

bool isPair(char a, char b) {
    static constexpr const char* pairs[] = {"||", ":=", "::", "<=", ">=", "<>", "!="};
    for (const char* p : pairs)
        if (p[0] == a && p[1] == b) return true;
    return false;
}

// Parameters inside comments count too (a commented block can be switched
// on by the text's owner). The comment's body is scanned again as text, one
// level of nesting at a time; the levels come from the text, so they are
// limited rather than left to the stack or to time.
constexpr int kMaxCommentNesting = 20;

void collectParams(std::string_view sql, std::vector<std::string>& names) {
    // Depth first, in text order, with a stack of our own.
    struct Level {
        std::vector<SqlToken> tokens;
        std::size_t next = 0;
    };
    std::vector<Level> levels;
    levels.push_back({tokenizeSql(sql)});
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next == level.tokens.size()) {
            levels.pop_back();
            continue;
        }
        const SqlToken& t = level.tokens[level.next++];
        if (t.kind == SqlToken::Kind::Param) {
            std::string name = t.text.substr(1);
            bool seen =
                std::any_of(names.begin(), names.end(), [&](const std::string& n) { return sameText(n, name); });
            if (!seen) names.push_back(std::move(name));
        } else if (t.kind == SqlToken::Kind::LineComment || t.kind == SqlToken::Kind::BlockComment) {
            if (static_cast<int>(levels.size()) > kMaxCommentNesting)
                throw EDatabaseError("O texto do comando tem mais de " + std::to_string(kMaxCommentNesting) +
                                     " níveis de comentários aninhados.");
            std::string_view inner = t.text;
            inner.remove_prefix(2);
            if (t.kind == SqlToken::Kind::BlockComment && inner.size() >= 2 && inner.substr(inner.size() - 2) == "*/")
                inner.remove_suffix(2);
            levels.push_back({tokenizeSql(inner)});
        }
    }
}

}  // namespace

std::vector<SqlToken> tokenizeSql(std::string_view s) {
    using K = SqlToken::Kind;
    std::vector<SqlToken> out;
    // About one token in four characters: room for most texts at once.
    out.reserve(s.size() / 4 + 4);
    std::size_t i = 0;
    auto emit = [&](K kind, std::size_t end) {
        out.push_back({kind, std::string(s.substr(i, end - i))});
        i = end;
    };
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char next = i + 1 < s.size() ? s[i + 1] : '\0';
        if (isSpace(c)) {
            std::size_t j = i;
            while (j < s.size() && isSpace(static_cast<unsigned char>(s[j]))) ++j;
            emit(K::Space, j);
        } else if (c == '-' && next == '-') {
            std::size_t j = s.find_first_of("\r\n", i);
            emit(K::LineComment, j == std::string_view::npos ? s.size() : j);
        } else if (c == '/' && next == '*') {
            std::size_t j = s.find("*/", i + 2);
            emit(K::BlockComment, j == std::string_view::npos ? s.size() : j + 2);
        } else if (c == '\'') {
            emit(K::String, skipQuoted(s, i, '\''));
        } else if (c == '"') {
            emit(K::QuotedIdent, skipQuoted(s, i, '"'));
        } else if (isWordStart(c)) {
            std::size_t j = i;
            while (j < s.size() && isWordChar(static_cast<unsigned char>(s[j]))) ++j;
            emit(K::Word, j);
        } else if (isDigit(c) || (c == '.' && isDigit(static_cast<unsigned char>(next)) &&
                                  (out.empty() || out.back().kind == K::Space || out.back().kind == K::Punct))) {
            emit(K::Number, skipNumber(s, c == '.' ? i + 1 : i));
        } else if (c == ':' && next != '\0' && isWordChar(static_cast<unsigned char>(next))) {
            std::size_t j = i + 1;
            while (j < s.size() && isWordChar(static_cast<unsigned char>(s[j]))) ++j;
            emit(K::Param, j);
        } else if (next != '\0' && isPair(static_cast<char>(c), next)) {
            emit(K::Punct, i + 2);
        } else {
            emit(K::Punct, i + 1);
        }
    }
    return out;
}

std::string joinSql(const std::vector<SqlToken>& tokens) {
    std::size_t n = 0;
    for (const SqlToken& t : tokens) n += t.text.size();
    std::string out;
    out.reserve(n);
    for (const SqlToken& t : tokens) out += t.text;
    return out;
}

std::vector<std::string> sqlParameterNames(std::string_view sql) {
    // A check run once per item builds the same few texts again and again:
    // their names are kept rather than found anew. The library serves one
    // call at a time; a thread-local here would keep the library from being
    // unloaded (its destructor pins the shared object).
    static std::unordered_map<std::string, std::vector<std::string>> known;
    if (auto it = known.find(std::string(sql)); it != known.end()) return it->second;
    std::vector<std::string> names;
    collectParams(sql, names);
    // Texts with their values written in would grow it without end.
    if (known.size() >= 256) known.clear();
    known.emplace(std::string(sql), names);
    return names;
}

}  // namespace platform::db

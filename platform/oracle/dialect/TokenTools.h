#pragma once
// Small helpers for walking SQL tokens: the passes look at significant tokens
// (no blanks, no comments) but keep everything else where it was written.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/SqlTokenizer.h"

namespace platform::oracle::sql {

using Token = db::SqlToken;
using Tokens = std::vector<db::SqlToken>;
inline constexpr std::size_t npos = static_cast<std::size_t>(-1);

bool isSignificant(const Token& t);
// Word compared without regard to case against an upper-case name.
bool isWord(const Token& t, std::string_view upperName);
bool isWord(const Token& t);
bool isPunct(const Token& t, std::string_view text);
bool isAnyWord(const Token& t, std::initializer_list<std::string_view> upperNames);

// Index of the next / previous significant token, npos when there is none.
std::size_t nextSignificant(const Tokens& ts, std::size_t i);
std::size_t prevSignificant(const Tokens& ts, std::size_t i);
std::size_t firstSignificant(const Tokens& ts);
// The matching ")" of the "(" at i (npos when unbalanced) and the reverse.
std::size_t matchingClose(const Tokens& ts, std::size_t open);
std::size_t matchingOpen(const Tokens& ts, std::size_t close);

Token word(std::string text);
Token punct(std::string text);
Token space();
Token stringLiteral(std::string_view value);  // quotes added, ' doubled
Token param(std::string nameWithoutColon);

// An identifier as Oracle reads it: unquoted upper-cased, quoted as written.
std::string identifierName(const Token& t);
std::string upper(std::string_view s);

// Splices: replaces [from, to) with the given tokens.
void replaceRange(Tokens& ts, std::size_t from, std::size_t to, const Tokens& with);
Tokens slice(const Tokens& ts, std::size_t from, std::size_t to);

}  // namespace platform::oracle::sql

#pragma once
// SELECT V.* FROM ( <select> ) V, as the product wraps a compound select to
// filter it later by V's columns. SQLite cannot flatten a compound with
// ORDER BY into the outer select: it runs it as a co-routine and copies every
// value of every row once more. Sent alone, the inner select gives the same
// rows; whether it also gives the same description of them (names, declared
// types) only SQLite can tell, so the connection compares both before it
// runs the inner one.
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/db/SqlTokenizer.h"

namespace platform::db::embedded {

// The tokens [begin, end) of the inner select of a statement that is exactly
// SELECT A.* FROM ( <select> ) A, with an optional final ";", when the
// leftmost select list of the inner one names each column readably (an
// alias, or a plain column reference: no *, no X.*, no bare expression) and
// no two alike without regard to case. Nothing otherwise.
struct TokenRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};
std::optional<TokenRange> wrappedSelect(const std::vector<SqlToken>& tokens);

}  // namespace platform::db::embedded

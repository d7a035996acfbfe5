#pragma once
// Result columns named and typed as Oracle gives them. SQLite names an
// expression column after its (rewritten) text and types it by its first
// value; Oracle names it after the expression as written, upper-cased
// without blanks ("COUNT(*)", "SYSDATE"), and knows its type from the
// expression (a TO_DATE is a DATE even when it is stored as a day number).
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/Value.h"
#include "platform/oracle/dialect/TokenTools.h"

namespace platform::oracle::sql {

// Adds to every select-list expression that has no alias and is not a plain
// column the alias Oracle would report for it, quoted. Run before any other
// pass rewrites the expressions.
Tokens nameExpressionColumns(Tokens ts);

// The declared type of a column named in a statement (QUALIFIER.NAME, or
// NAME with an empty qualifier); Unknown when it is not known.
using ColumnResolver = std::function<DataType(const std::string& qualifier, const std::string& name)>;

// The type an expression has on Oracle, Unknown when the expression alone
// does not tell; columns in it are typed by resolve when one is given.
DataType expressionType(const Tokens& expression, const ColumnResolver& resolve = {});

// The columns of the query whose SELECT is at index s, in order: the name
// the engine reports (alias or column name, "" for neither) and the type;
// a column of a UNION, INTERSECT or MINUS takes the type of the first
// branch that tells it (a NULL does not). Empty for a query of "*".
std::vector<std::pair<std::string, DataType>> queryColumnTypes(const Tokens& ts, std::size_t s,
                                                               const ColumnResolver& resolve = {});

// Types of the outer select list's columns that their expressions tell,
// keyed by the column's name as the engine reports it.
std::unordered_map<std::string, DataType> selectListTypes(const Tokens& ts, const ColumnResolver& resolve = {});

}  // namespace platform::oracle::sql

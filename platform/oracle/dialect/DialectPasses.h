#pragma once
// The token passes that make Oracle SQL run on the embedded engine. Each takes
// the tokens of one statement and returns them rewritten; text inside string
// literals, quoted identifiers and comments is never touched. They run in the
// order of applyOracleDialect, before the engine's own schema-name mapping.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Value.h"

#include "platform/oracle/dialect/ColumnNaming.h"
#include "platform/oracle/dialect/TokenTools.h"

namespace platform::oracle::sql {

// "DELETE T WHERE ..." -> "DELETE FROM T WHERE ...".
Tokens addFromToDelete(Tokens ts);

// Bare SYSDATE, USER, UID -> ORA_SYSDATE(), ORA_USER(), ORA_UID(); a column
// of an alias (T.USER), a quoted name or an alias after AS stays as written.
Tokens rewritePseudoColumns(Tokens ts);

// seq.NEXTVAL, schema.seq.CURRVAL -> ORA_NEXTVAL('SEQ'), ORA_CURRVAL('SCHEMA.SEQ').
// A name without schema stays so: ORA_NEXTVAL finds it in whichever schema
// holds it.
Tokens rewriteSequenceReferences(Tokens ts);
// The name a sequence is stored under: written without schema, it belongs to
// defaultSchema (CREATE SEQUENCE X on the product's owner account).
std::string qualifiedSequenceName(const std::string& written, const std::string& defaultSchema);

// Every bind :X -> NULLIF(:X, ''): a zero-length text bound is NULL, as on Oracle.
Tokens emptyBindsToNull(Tokens ts);

// SCHEMA.PKG.FUNC, with or without an argument list, and SCHEMA.FUNC( when
// isStandIn says a stand-in of that two-part name exists ->
// ORA_CALL('SCHEMA.PKG.FUNC', args...).
Tokens rewritePackageCalls(Tokens ts, const std::function<bool(const std::string&)>& isStandIn);

// a || b || c -> ORA_CONCAT(a, b, c). Operands are primary expressions
// (literals, names, calls, parentheses, CASE..END, binds, unary minus).
Tokens rewriteConcatenation(Tokens ts);

// CAST(x AS NUMBER / DATE / VARCHAR2(n)) -> ORA_NUM(x) / ORA_DATE(x) /
// ORA_TEXT(x): Oracle's conversions, with the session's national settings.
Tokens rewriteCasts(Tokens ts);

// '' is NULL in Oracle.
Tokens emptyLiteralsToNull(Tokens ts);

// ROWNUM in a select list -> row_number() OVER (); "ROWNUM = 1",
// "ROWNUM < n" and "ROWNUM <= n" as a top-level AND condition of a WHERE ->
// a LIMIT applied before grouping and ordering, as Oracle does. Other forms
// raise a DatabaseError naming the form.
Tokens rewriteRownum(Tokens ts);

// ORDER BY terms without NULLS FIRST/LAST get Oracle's order: NULLS LAST
// ascending, NULLS FIRST descending.
Tokens addNullOrdering(Tokens ts);

// The columns of a table by its Oracle name (SCHEMA.NAME or NAME), in order,
// with the type their declaration gives; empty when the table is unknown.
using ColumnTypes = std::vector<std::pair<std::string, DataType>>;
using ColumnLookup = std::function<ColumnTypes(const std::string& table)>;

// Values put into columns by INSERT ... VALUES and UPDATE ... SET get Oracle's
// implicit conversion to the column's type: ORA_NUM for NUMBER, ORA_DATE for
// DATE, ORA_TEXT for VARCHAR2 ('12,5' into a NUMBER is 12.5, '15/03/2024'
// into a DATE is that day).
Tokens convertAssignedValues(Tokens ts, const ColumnLookup& columnsOf);
// As convertAssignedValues, and as Oracle does it on every way a value
// reaches a column: also the select list of each branch of INSERT ...
// SELECT, and a bind put into a DATE column refuses a number (ORA-00932)
// unless isDateBind says it holds a date.
Tokens convertEveryAssignedValue(Tokens ts, const ColumnLookup& columnsOf,
                                 const std::function<bool(const std::string&)>& isDateBind = {});

// a / b -> a / ORA_DIVISOR(b): Oracle's division never truncates, SQLite's
// does between two integers (10/4 is 2.5, not 2); and a zero divisor raises
// ORA-01476 where SQLite answers NULL.
Tokens divideAsReal(Tokens ts);

// The declared types of the columns of the tables a statement names (after
// FROM, JOIN, UPDATE, DELETE), found by alias or table name; a column that
// is unknown or that two tables declare differently is Unknown.
ColumnResolver columnResolver(const Tokens& ts, const ColumnLookup& columnsOf);

// A bind compared with a NUMBER or DATE column (=, <>, <, <=, >, >=,
// BETWEEN) gets Oracle's implicit conversion to the column's type: ORA_NUM
// or ORA_DATE, so that '12,5' finds 12.5 and '15/03/2024' finds that day.
// A text literal compared with a NUMBER column (also in an IN list) gets
// ORA_NUM, so that 'abc' raises ORA-01722 as on Oracle.
Tokens convertComparedBinds(Tokens ts, const ColumnResolver& resolve);

// A DATE column written as an operand of || or as the value of TO_CHAR ->
// ORA_DATE(column): stored as a day number, it would otherwise turn into
// the number's text instead of the date's.
Tokens markDateColumns(Tokens ts, const ColumnResolver& resolve);

// :X bound to a date -> ORA_DATE(:X): bound as a day number, it would
// otherwise turn into the number's text in || and TO_CHAR.
Tokens markDateBinds(Tokens ts, const std::function<bool(const std::string&)>& isDateBind);

// a + b * c -> ORA_ADD(a, ORA_MUL(b, c)), with SQL's precedence, for + - *
// and / between operands: Oracle's decimal NUMBER arithmetic (0.29 * 100 is
// 29) and its division (real, ORA-01476 on a zero divisor). A chain of three
// or more terms (or factors) is one ORA_ARITH('+-', a, b, c) call.
Tokens rewriteArithmetic(Tokens ts);

// LISTAGG(x, d) WITHIN GROUP (ORDER BY k1 [ASC|DESC], ...) ->
// ORA_LISTAGG(x, d, 'A'|'D', k1, ...); LISTAGG(DISTINCT x, ...) ->
// ORA_LISTAGG_DISTINCT(x, ...). Other forms are refused by name.
Tokens rewriteListagg(Tokens ts);

// COUNT(DISTINCT x) OVER (...) and SUM(DISTINCT x) OVER (...), which SQLite
// refuses -> ORA_COUNT_DISTINCT(x) OVER (...), ORA_SUM_DISTINCT(x) OVER (...).
Tokens rewriteDistinctWindows(Tokens ts);

// The deepest nesting of parentheses (calls, sub-selects) and CASE that a
// statement may have: Oracle's limit of nested sub-queries. The passes walk
// a statement's nesting recursively, so a deeper one is refused at once
// (a DatabaseError naming the depth) instead of exhausting memory.
inline constexpr int kMaxNestingDepth = 255;
void refuseDeepNesting(const Tokens& ts);

// The old outer join "(+)" raises a DatabaseError saying to use LEFT JOIN:
// the engine cannot run it and SQLite's own error would not tell why.
void refuseOldStyleOuterJoin(const Tokens& ts);

struct DialectOptions {
    std::function<bool(const std::string&)> isStandIn;   // two-part stand-in names
    ColumnResolver columns;                              // empty: columns of unknown type
    std::function<bool(const std::string&)> isDateBind;  // empty: no bind is known to hold a date
};

// Every pass above, in the order they must run (column naming first, see
// ColumnNaming.h).
Tokens applyOracleDialect(Tokens ts, const DialectOptions& options);

}  // namespace platform::oracle::sql

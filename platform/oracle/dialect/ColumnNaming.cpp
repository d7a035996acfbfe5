/*
 * Works out the heading and the type of select-list columns from the statement's tokens. A select
 * list is cut into items, each item is stripped of blanks, and its alias, heading or type is read
 * from what is left. Typing is recursive: typeOf splits an expression at its top-level operators
 * and hands single operands to primaryType, which goes back to typeOf for parentheses, CASE
 * results and function arguments, and to queryColumnTypes for a sub-select. Columns and binds are
 * asked of the caller's resolver, and Unknown stands for whatever cannot be told.
 */
#include "platform/oracle/dialect/ColumnNaming.h"

#include <algorithm>
#include <optional>
#include <set>
#include <span>

namespace platform::oracle::sql {

using Kind = db::SqlToken::Kind;

using Span = std::span<const Token>;

namespace {

bool isName(const Token& t) { return t.kind == Kind::Word || t.kind == Kind::QuotedIdent; }

// Words that look like names but are taken neither for a column nor for an alias. END is among
// them so that CASE ... END is not read as an item with the alias END, and SYSDATE so that it
// still gets a heading.
bool isReserved(const Token& t) {
    return isAnyWord(t, {"END",  "NULL", "AND",  "OR",       "NOT", "IS",    "IN",      "LIKE", "BETWEEN", "THEN",
                         "ELSE", "WHEN", "CASE", "DISTINCT", "ALL", "PRIOR", "SYSDATE", "USER", "UID",     "ROWNUM"});
}

struct SelectItem {
    std::size_t first, last;  // significant tokens, inclusive
};

// The items of the select list opened by the SELECT at index s.
std::vector<SelectItem> selectItems(const Tokens& ts, std::size_t s) {
    std::vector<SelectItem> items;
    std::size_t i = nextSignificant(ts, s);
    if (i != npos && isAnyWord(ts[i], {"DISTINCT", "UNIQUE", "ALL"})) i = nextSignificant(ts, i);
    std::size_t first = i, last = npos;
    // Only tokens at depth 0 end an item or the list: the FROM in EXTRACT(DAY FROM D) stands at
    // depth 1 and is passed over. A closing parenthesis that brings depth below 0 belongs to the
    // sub-select around this list and ends it too.
    int depth = 0;
    for (; i != npos; i = nextSignificant(ts, i)) {
        const Token& t = ts[i];
        if (isPunct(t, "("))
            ++depth;
        else if (isPunct(t, ")") && --depth < 0)
            break;
        if (depth == 0) {
            if (isAnyWord(t, {"FROM", "INTO", "WHERE", "GROUP", "HAVING", "ORDER", "UNION", "INTERSECT", "MINUS",
                              "EXCEPT"}) ||
                isPunct(t, ";"))
                break;
            if (isPunct(t, ",")) {
                if (last != npos) items.push_back({first, last});
                first = nextSignificant(ts, i);
                last = npos;
                continue;
            }
        }
        last = i;
    }
    if (last != npos && first != npos && first <= last) items.push_back({first, last});
    return items;
}

std::vector<Token> significant(const Tokens& ts, std::size_t first, std::size_t last) {
    std::vector<Token> out;
    for (std::size_t i = first; i <= last && i < ts.size(); ++i)
        if (isSignificant(ts[i])) out.push_back(ts[i]);
    return out;
}

bool isDottedChain(std::span<const Token> e) {
    if (e.size() % 2 == 0) return false;
    for (std::size_t i = 0; i < e.size(); ++i)
        if (i % 2 == 0 ? !isName(e[i]) : !isPunct(e[i], ".")) return false;
    return true;
}

// The item's alias as the engine will report it; "" when it has none.
std::string aliasOf(const std::vector<Token>& e) {
    // An alias needs something before it to name. In COUNT(*) N the token before N closes a call,
    // so N is the alias; in T.N a dot stands there and in A + N an operator, so N is part of the
    // expression.
    if (e.size() < 2) return {};
    const Token& last = e.back();
    const Token& prev = e[e.size() - 2];
    if (!isName(last) || isPunct(prev, ".") || isReserved(last)) return {};
    if (isWord(prev, "AS") || isPunct(prev, ")") || isName(prev) || prev.kind == Kind::String ||
        prev.kind == Kind::Number || prev.kind == Kind::Param)
        return identifierName(last);
    return {};
}

std::string oracleHeading(const std::vector<Token>& e) {
    std::string name;
    for (const auto& t : e) name += t.kind == Kind::QuotedIdent ? t.text : upper(t.text);
    return name;
}

// Whether the engine names the item itself as Oracle would: a plain column.
bool namedByEngine(const std::vector<Token>& e) {
    // SYSDATE is one word but reserved, and S.NEXTVAL has the shape of T.COLUMN but is a sequence,
    // so both return false and get an alias. So does a name of three parts, which has five tokens.
    if (e.size() == 1) return isName(e[0]) && !isReserved(e[0]);
    if (!isDottedChain(e)) return false;
    return e.size() == 3 && !isAnyWord(e.back(), {"NEXTVAL", "CURRVAL"});
}

Token quotedIdent(const std::string& name) {
    std::string s = "\"";
    for (char c : name) s += c == '"' ? std::string("\"\"") : std::string(1, c);
    return Token{Kind::QuotedIdent, s + "\""};
}

// The arguments of the call whose parentheses are at open and close, as
// views of e: typing a nested call copies nothing.
std::vector<Span> splitArgs(Span e, std::size_t open, std::size_t close) {
    std::vector<Span> args;
    int depth = 0;
    std::size_t from = open + 1;
    for (std::size_t i = open + 1; i < close; ++i) {
        if (isPunct(e[i], "("))
            ++depth;
        else if (isPunct(e[i], ")"))
            --depth;
        if (depth == 0 && isPunct(e[i], ",")) {
            args.push_back(e.subspan(from, i - from));
            from = i + 1;
        }
    }
    if (!args.empty() || close > open + 1) args.push_back(e.subspan(from, close - from));
    return args;
}

std::size_t closeOf(Span e, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < e.size(); ++i) {
        if (isPunct(e[i], "("))
            ++depth;
        else if (isPunct(e[i], ")") && --depth == 0)
            return i;
    }
    return npos;
}

DataType typeOf(Span e, const ColumnResolver& r);

}  // namespace

std::vector<std::pair<std::string, DataType>> queryColumnTypes(const Tokens& ts, std::size_t s,
                                                               const ColumnResolver& resolve);

namespace {

// Gets the tokens between the parentheses of a CAST and reads the word after AS; a length or
// precision behind it plays no part. A type outside the three lists, TIMESTAMP for one, gives
// Unknown.
DataType castType(Span args) {
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (isWord(args[i], "AS")) {
            const Token& t = args[i + 1];
            if (isWord(t, "DATE")) return DataType::DateTime;
            if (isAnyWord(t, {"NUMBER", "INTEGER", "INT", "FLOAT", "DECIMAL", "NUMERIC", "SMALLINT", "REAL"}))
                return DataType::Float;
            if (isAnyWord(t, {"VARCHAR2", "VARCHAR", "CHAR", "NVARCHAR2", "NCHAR", "TEXT"})) return DataType::String;
        }
    return DataType::Unknown;
}

// Knows functions under their Oracle names and under several ORA_ names that the rewriting passes
// put in, so it can answer for a statement before and after those passes. The name must come in
// upper case, since the sets are searched for an exact match. A function in none of the lists is
// Unknown.
DataType functionType(const std::string& fn, const std::vector<Span>& args, const ColumnResolver& r) {
    static const std::set<std::string> dates{"TO_DATE",  "ADD_MONTHS", "LAST_DAY",
                                             "NEXT_DAY", "ORA_DATE",   "ORA_SYSDATE"};
    static const std::set<std::string> texts{"TO_CHAR",    "SUBSTR",   "UPPER",     "LOWER",        "LPAD",
                                             "RPAD",       "TRIM",     "LTRIM",     "RTRIM",        "REPLACE",
                                             "WM_CONCAT",  "LISTAGG",  "INITCAP",   "CHR",          "CONCAT",
                                             "ORA_CONCAT", "ORA_TEXT", "TRANSLATE", "GROUP_CONCAT", "ORA_USER"};
    static const std::set<std::string> numbers{
        "TO_NUMBER", "COUNT",   "SUM",         "AVG",         "INSTR",      "LENGTH", "ABS",
        "FLOOR",     "CEIL",    "MOD",         "SIGN",        "POWER",      "SQRT",   "MONTHS_BETWEEN",
        "ORA_NUM",   "ORA_UID", "ORA_NEXTVAL", "ORA_CURRVAL", "ROW_NUMBER", "RANK",   "DENSE_RANK"};
    static const std::set<std::string> firstArg{"NVL", "COALESCE", "GREATEST", "LEAST", "MAX", "MIN", "NULLIF"};
    // Each argument is typed once: asked again at every level of a nested
    // NVL(NVL(...)), the work would double with each level.
    std::vector<std::optional<DataType>> typed(args.size());
    auto arg = [&](std::size_t i) {
        if (i >= args.size()) return DataType::Unknown;
        if (!typed[i]) typed[i] = typeOf(args[i], r);
        return *typed[i];
    };
    if (dates.count(fn)) return DataType::DateTime;
    if (texts.count(fn)) return DataType::String;
    if (numbers.count(fn)) return DataType::Float;
    // TRUNC and ROUND take a date or a number. When the first argument is not known to be a date,
    // a lone text literal as the second settles it: in TRUNC(X, 'MM') it is a date format.
    // TRUNC(X) with X unknown stays Unknown and is not guessed to be a number.
    if (fn == "TRUNC" || fn == "ROUND") {
        if (arg(0) == DataType::DateTime) return DataType::DateTime;
        if (args.size() > 1 && args[1].size() == 1 && args[1][0].kind == Kind::String) return DataType::DateTime;
        return arg(0) == DataType::Float ? DataType::Float : DataType::Unknown;
    }
    // Asks the second argument only when the first tells nothing: NVL(NULL, 0) is a Float. For a
    // call with one argument, such as MAX(X), arg(1) is out of range and gives Unknown.
    if (firstArg.count(fn)) return arg(0) != DataType::Unknown ? arg(0) : arg(1);
    if (fn == "NVL2") return arg(1) != DataType::Unknown ? arg(1) : arg(2);
    if (fn == "DECODE") return arg(2);
    return DataType::Unknown;
}

DataType primaryType(Span e, const ColumnResolver& r) {
    if (e.empty()) return DataType::Unknown;
    const Token& t = e[0];
    if (isPunct(t, "(")) {
        std::size_t close = closeOf(e, 0);
        if (close != e.size() - 1) return DataType::Unknown;
        Span inner = e.subspan(1, e.size() - 2);
        // A scalar sub-select has the type of its column.
        if (!inner.empty() && isWord(inner[0], "SELECT")) {
            auto columns = queryColumnTypes(Tokens(inner.begin(), inner.end()), 0, r);
            return columns.empty() ? DataType::Unknown : columns[0].second;
        }
        return typeOf(inner, r);
    }
    if (isWord(t, "CASE")) {
        int depth = 0;
        for (std::size_t i = 0; i < e.size(); ++i) {
            if (isWord(e[i], "CASE"))
                ++depth;
            else if (isWord(e[i], "END"))
                --depth;
            else if (depth == 1 && isAnyWord(e[i], {"THEN", "ELSE"})) {
                std::size_t j = i + 1;
                int d = 0;
                // The result runs to the WHEN, ELSE or END of this CASE. d counts the CASEs nested
                // in the result, and the stop is tested before d goes down: in THEN CASE WHEN A
                // THEN 1 END END the first END is met with d at 1 and only closes the inner CASE,
                // the second is met with d at 0 and ends the result.
                for (; j < e.size(); ++j) {
                    if (isWord(e[j], "CASE")) ++d;
                    if (d == 0 && isAnyWord(e[j], {"WHEN", "ELSE", "END"})) break;
                    if (isWord(e[j], "END")) --d;
                }
                Span result = e.subspan(i + 1, j - i - 1);
                // The first result that is not a bare NULL gives the type.
                if (DataType type = typeOf(result, r); type != DataType::Unknown) return type;
            }
        }
        return DataType::Unknown;
    }
    if (e.size() == 1) {
        // A bind has the type of the value bound (asked as qualifier ":").
        if (t.kind == Kind::Param) return r ? r(":", t.text.substr(1)) : DataType::Unknown;
        if (isWord(t, "SYSDATE")) return DataType::DateTime;
        if (isWord(t, "USER")) return DataType::String;
        if (isAnyWord(t, {"UID", "ROWNUM"}) || t.kind == Kind::Number) return DataType::Float;
        if (t.kind == Kind::String) return DataType::String;
        // A column: its declared type, from the tables the statement names.
        if (isName(t) && r) return r("", identifierName(t));
        return DataType::Unknown;
    }
    // Asked before the column lookup below, which would take S.NEXTVAL for the column NEXTVAL of a
    // table S.
    if (isDottedChain(e) && isAnyWord(e.back(), {"NEXTVAL", "CURRVAL"})) return DataType::Float;
    if (isDottedChain(e) && e.size() == 3 && r) return r(identifierName(e[0]), identifierName(e[2]));
    if (t.kind == Kind::Word && isPunct(e[1], "(")) {
        std::size_t close = closeOf(e, 1);
        if (close == npos) return DataType::Unknown;
        // SUM(N) OVER (...) has the type of SUM(N), so what follows OVER is not read. Anything
        // else after the closing parenthesis means that this is not a single call.
        bool windowed = close + 1 < e.size() && isWord(e[close + 1], "OVER");
        if (close != e.size() - 1 && !windowed) return DataType::Unknown;
        std::string fn = upper(t.text);
        if (fn == "CAST") return castType(e.subspan(2, close - 2));
        return functionType(fn, splitArgs(e, 1, close), r);
    }
    return DataType::Unknown;
}

bool isOperand(const Token& t) {
    return isName(t) || t.kind == Kind::Number || t.kind == Kind::String || t.kind == Kind::Param || isPunct(t, ")");
}

DataType typeOf(Span e, const ColumnResolver& r) {
    // Operators at depth 0: || makes text; + and - follow Oracle's date rules.
    std::vector<Span> operands;
    std::vector<std::string> ops;
    int depth = 0, cases = 0;
    bool arithmetic = false;
    std::size_t from = 0;
    // A || answers at once and so wins over a * or / seen before it. A + or - splits only when an
    // operand stands before it; in A * -1 the minus follows a * and is a sign. Operators inside
    // parentheses or a CASE are left to the recursion on that part.
    for (std::size_t i = 0; i < e.size(); ++i) {
        const Token& t = e[i];
        if (isPunct(t, "("))
            ++depth;
        else if (isPunct(t, ")"))
            --depth;
        else if (isWord(t, "CASE"))
            ++cases;
        else if (isWord(t, "END"))
            --cases;
        if (depth == 0 && cases == 0 && t.kind == Kind::Punct) {
            if (t.text == "||") return DataType::String;
            bool binary = i > 0 && isOperand(e[i - 1]);
            if ((t.text == "+" || t.text == "-") && binary) {
                ops.push_back(t.text);
                operands.push_back(e.subspan(from, i - from));
                from = i + 1;
                continue;
            }
            if ((t.text == "*" || t.text == "/") && binary) arithmetic = true;
        }
    }
    operands.push_back(e.subspan(from));
    if (arithmetic) return DataType::Float;
    if (operands.size() == 1) return primaryType(operands[0], r);
    DataType acc = typeOf(operands[0], r);
    // Folded from left to right. SYSDATE - TO_DATE('...') + 1 starts as a date, becomes a Float at
    // the minus and stays one at the + 1. The operands hold no further binary + or - at depth 0,
    // so typeOf on each of them ends in primaryType.
    for (std::size_t k = 0; k < ops.size(); ++k) {
        DataType rhs = typeOf(operands[k + 1], r);
        // date - date is days; date +/- a number is a date; date - unknown may be either.
        if (acc == DataType::DateTime && rhs == DataType::DateTime && ops[k] == "-")
            acc = DataType::Float;
        else if (acc == DataType::DateTime && rhs == DataType::Unknown && ops[k] == "-")
            acc = DataType::Unknown;
        else if (acc == DataType::DateTime || (rhs == DataType::DateTime && ops[k] == "+"))
            acc = DataType::DateTime;
        else if (acc == DataType::Unknown || rhs == DataType::Unknown)
            acc = DataType::Unknown;
        else
            acc = DataType::Float;
    }
    return acc;
}

}  // namespace

DataType expressionType(const Tokens& expression, const ColumnResolver& resolve) {
    std::vector<Token> e;
    for (const auto& t : expression)
        if (isSignificant(t)) e.push_back(t);
    return typeOf(e, resolve);
}

// Takes the SELECTs of sub-selects as well as the outer one, and only notes where an alias goes;
// the tokens are changed after the walk. SELECT COUNT(*) FROM T becomes SELECT COUNT(*) AS
// "COUNT(*)" FROM T.
Tokens nameExpressionColumns(Tokens ts) {
    std::vector<std::pair<std::size_t, std::string>> inserts;
    for (std::size_t s = 0; s < ts.size(); ++s) {
        if (!isWord(ts[s], "SELECT")) continue;
        for (const auto& item : selectItems(ts, s)) {
            std::vector<Token> e = significant(ts, item.first, item.last);
            if (e.empty() || isPunct(e.back(), "*") || !aliasOf(e).empty() || namedByEngine(e)) continue;
            std::string heading = isDottedChain(e) && e.size() == 3 ? identifierName(e.back()) : oracleHeading(e);
            inserts.emplace_back(item.last, heading);
        }
    }
    // From the last place backwards, so the places before stay where they
    // are: the item of an outer select list ends after those of a scalar
    // sub-select inside it, though its SELECT comes first.
    std::sort(inserts.begin(), inserts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto it = inserts.rbegin(); it != inserts.rend(); ++it)
        ts.insert(ts.begin() + static_cast<std::ptrdiff_t>(it->first) + 1,
                  {space(), word("AS"), space(), quotedIdent(it->second)});
    return ts;
}

namespace {

// The SELECT of the next branch after a UNION, INTERSECT or MINUS of the
// query whose SELECT is at s; npos when there is none.
std::size_t nextBranch(const Tokens& ts, std::size_t s) {
    int depth = 0;
    bool setOperator = false;
    for (std::size_t i = s + 1; i < ts.size(); ++i) {
        const Token& t = ts[i];
        if (isPunct(t, "("))
            ++depth;
        else if (isPunct(t, ")") && --depth < 0)
            return npos;
        else if (depth == 0 && isPunct(t, ";"))
            return npos;
        else if (depth == 0 && isAnyWord(t, {"UNION", "INTERSECT", "MINUS", "EXCEPT"}))
            setOperator = true;
        else if (depth == 0 && setOperator && isWord(t, "SELECT"))
            return i;
    }
    return npos;
}

}  // namespace

std::vector<std::pair<std::string, DataType>> queryColumnTypes(const Tokens& ts, std::size_t s,
                                                               const ColumnResolver& resolve) {
    std::vector<std::pair<std::string, DataType>> columns;
    for (std::size_t branch = s, n = 0; branch != npos; branch = nextBranch(ts, branch), ++n) {
        auto items = selectItems(ts, branch);
        for (std::size_t k = 0; k < items.size(); ++k) {
            std::vector<Token> e = significant(ts, items[k].first, items[k].last);
            // A * stands for an unknown number of columns, so positions after it mean nothing. In
            // the first branch that leaves no answer; in a later one the types found so far are
            // kept.
            if (e.empty() || isPunct(e.back(), "*")) return n == 0 ? decltype(columns){} : columns;
            std::string name = aliasOf(e);
            // The alias, and the AS before it, are cut off before typing: TO_CHAR(D) AS X has six
            // tokens, of which the first four are typed.
            std::size_t cut = e.size();
            if (!name.empty()) {
                --cut;
                if (cut > 0 && isWord(e[cut - 1], "AS")) --cut;
            } else if (namedByEngine(e)) {
                name = identifierName(e.back());
            }
            // Names and the number of columns come from the first branch. A later one only fills
            // types still Unknown: SELECT NULL ... UNION SELECT 1 ... makes the column a Float.
            if (n > 0 && (k >= columns.size() || columns[k].second != DataType::Unknown)) continue;
            // A column of a UNION takes the type of the first branch that is not NULL.
            DataType t = typeOf(Span(e).first(cut), resolve);
            if (n == 0)
                columns.emplace_back(name, t);
            else
                columns[k].second = t;
        }
    }
    return columns;
}

std::unordered_map<std::string, DataType> selectListTypes(const Tokens& ts, const ColumnResolver& resolve) {
    std::unordered_map<std::string, DataType> types;
    // The outer SELECT is the first at depth 0, so the sub-selects of a WITH and the column list
    // in INSERT INTO T (A) SELECT, which stand in parentheses, are passed over.
    std::size_t s = npos;
    int depth = 0;
    for (std::size_t i = 0; i < ts.size() && s == npos; ++i) {
        if (isPunct(ts[i], "("))
            ++depth;
        else if (isPunct(ts[i], ")"))
            --depth;
        else if (depth == 0 && isWord(ts[i], "SELECT"))
            s = i;
    }
    if (s == npos) return types;
    auto columns = queryColumnTypes(ts, s, resolve);
    std::unordered_map<std::string, int> uses;
    // The result is keyed by name alone, so a name that two columns share gets no type: which of
    // them was meant could not be told.
    for (const auto& [name, type] : columns) ++uses[name];
    // Expressions were named by nameExpressionColumns, which ran first; a
    // plain column is typed here only when its name is its own (the engine
    // gives the declared types of table columns, not those of a sub-select).
    for (const auto& [name, type] : columns)
        if (!name.empty() && type != DataType::Unknown && uses[name] == 1) types[name] = type;
    return types;
}

}  // namespace platform::oracle::sql

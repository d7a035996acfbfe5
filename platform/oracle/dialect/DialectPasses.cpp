/*
 * Rewrites a statement written for Oracle into one SQLite can run, working on the token list
 * without building a syntax tree. Helpers find where the operand next to an operator begins and
 * ends, so that a pass can put an ORA_ function call around it. applyOracleDialect runs its passes
 * in a fixed order, because some look for tokens that others replace. Column types reach them
 * through a resolver built from the tables the statement names. The conversion of values assigned
 * by INSERT and UPDATE has entry points of its own. Constructs recognised as having no counterpart
 * raise DatabaseError.
 */
#include "platform/oracle/dialect/DialectPasses.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include "platform/db/Connection.h"
#include "platform/oracle/dialect/ColumnNaming.h"

namespace platform::oracle::sql {

using Kind = db::SqlToken::Kind;

namespace {

bool isName(const Token& t) { return t.kind == Kind::Word || t.kind == Kind::QuotedIdent; }

Tokens call(const std::string& function, const Tokens& args = {}) {
    Tokens out{word(function), punct("(")};
    out.insert(out.end(), args.begin(), args.end());
    out.push_back(punct(")"));
    return out;
}

[[noreturn]] void unsupported(const std::string& what) {
    throw db::DatabaseError(0, "Construção SQL não suportada: " + what);
}

// Words after which a "(" opens a parenthesized expression, not an argument list.
bool isKeywordBeforeParen(const Token& t) {
    return isAnyWord(
        t, {"SELECT", "WHERE",  "AND",    "OR",    "NOT",   "IN",   "ON",      "FROM",     "THEN", "ELSE",
            "WHEN",   "VALUES", "BY",     "AS",    "IS",    "LIKE", "BETWEEN", "SET",      "INTO", "RETURN",
            "EXISTS", "CASE",   "HAVING", "JOIN",  "UNION", "ALL",  "ANY",     "DISTINCT", "END",  "INTERSECT",
            "MINUS",  "EXCEPT", "SOME",   "USING", "ELSIF", "IF",   "WHILE"});
}

// Tells whether a + or - right after this token is a sign and not an operator; operandStart asks
// it of the token before the sign. After = or a comma the minus of -1 is a sign, after a column
// name or a number it subtracts.
bool endsOperandContext(const Token& t) {
    if (t.kind == Kind::Punct)
        return t.text == "(" || t.text == "," || t.text == "=" || t.text == "<" || t.text == ">" || t.text == "<=" ||
               t.text == ">=" || t.text == "<>" || t.text == "!=" || t.text == "||" || t.text == "*" || t.text == "/" ||
               t.text == "+" || t.text == "-" || t.text == ":=";
    return t.kind == Kind::Word && (isKeywordBeforeParen(t) || isWord(t, "RETURNING"));
}

// Start of the dotted name ending at i (a.b.c): the index of its first part.
std::size_t dottedStart(const Tokens& ts, std::size_t i) {
    std::size_t start = i;
    for (;;) {
        std::size_t dot = prevSignificant(ts, start);
        if (dot == npos || !isPunct(ts[dot], ".")) return start;
        std::size_t part = prevSignificant(ts, dot);
        if (part == npos || !isName(ts[part])) return start;
        start = part;
    }
}

// End (inclusive) of the dotted name starting at i.
std::size_t dottedEnd(const Tokens& ts, std::size_t i) {
    std::size_t end = i;
    for (;;) {
        std::size_t dot = nextSignificant(ts, end);
        if (dot == npos || !isPunct(ts[dot], ".")) return end;
        std::size_t part = nextSignificant(ts, dot);
        if (part == npos || !isName(ts[part])) return end;
        end = part;
    }
}

std::size_t caseStartOf(const Tokens& ts, std::size_t endIdx) {
    int depth = 0;
    // Starts at the END itself, which takes depth to 1, and goes back; each inner END raises it
    // and each inner CASE lowers it. Counting j down in the test keeps the unsigned index from
    // wrapping at 0.
    for (std::size_t j = endIdx + 1; j-- > 0;) {
        if (isWord(ts[j], "END"))
            ++depth;
        else if (isWord(ts[j], "CASE") && --depth == 0)
            return j;
    }
    return npos;
}

std::size_t caseEndOf(const Tokens& ts, std::size_t caseIdx) {
    int depth = 0;
    for (std::size_t j = caseIdx; j < ts.size(); ++j) {
        if (isWord(ts[j], "CASE"))
            ++depth;
        else if (isWord(ts[j], "END") && --depth == 0)
            return j;
    }
    return npos;
}

// First token of the primary expression that ends at i, npos when there is none.
std::size_t operandStart(const Tokens& ts, std::size_t i) {
    const Token& t = ts[i];
    std::size_t start = npos;
    if (isPunct(t, ")")) {
        // A name before the parenthesis makes it a call and belongs to the operand: PKG.F(A)
        // starts at PKG. A keyword does not: in X IN (1) the operand is (1) alone.
        std::size_t open = matchingOpen(ts, i);
        if (open == npos) return npos;
        start = open;
        std::size_t fn = prevSignificant(ts, open);
        if (fn != npos && isName(ts[fn]) && !isKeywordBeforeParen(ts[fn])) start = dottedStart(ts, fn);
    } else if (isWord(t, "END")) {
        start = caseStartOf(ts, i);
    } else if (isName(t)) {
        start = dottedStart(ts, i);
    } else if (t.kind == Kind::String || t.kind == Kind::Number || t.kind == Kind::Param) {
        start = i;
    }
    if (start == npos) return npos;
    // A sign belongs to the operand only when no operand stands before it: in X = -1 the operand
    // starts at the minus, in X - 1 it starts at the 1.
    std::size_t sign = prevSignificant(ts, start);
    if (sign != npos && (isPunct(ts[sign], "-") || isPunct(ts[sign], "+"))) {
        std::size_t before = prevSignificant(ts, sign);
        if (before == npos || endsOperandContext(ts[before])) start = sign;
    }
    return start;
}

// Last token of the primary expression that starts at i, npos when there is none.
std::size_t operandEnd(const Tokens& ts, std::size_t i) {
    // A sign is skipped and the operand after it measured, so -F(A) ends at the closing
    // parenthesis. Callers must be ready for npos: a sign at the end of the statement has no
    // operand, and a parenthesis or CASE may not be closed.
    if (isPunct(ts[i], "-") || isPunct(ts[i], "+")) {
        std::size_t next = nextSignificant(ts, i);
        return next == npos ? npos : operandEnd(ts, next);
    }
    const Token& t = ts[i];
    if (isPunct(t, "(")) return matchingClose(ts, i);
    if (isWord(t, "CASE")) return caseEndOf(ts, i);
    if (isName(t)) {
        std::size_t end = dottedEnd(ts, i);
        std::size_t open = nextSignificant(ts, end);
        if (open != npos && isPunct(ts[open], "(") && !isKeywordBeforeParen(ts[end])) return matchingClose(ts, open);
        return end;
    }
    if (t.kind == Kind::String || t.kind == Kind::Number || t.kind == Kind::Param) return i;
    return npos;
}

// A parenthesis carries the depth outside it: for A(B) the depths are 0, 0, 1, 0. A scan at one
// level therefore sees both parentheses but nothing between them, and meets a smaller depth at the
// parenthesis that closes its own level.
std::vector<int> parenDepths(const Tokens& ts) {
    std::vector<int> depth(ts.size());
    int d = 0;
    for (std::size_t i = 0; i < ts.size(); ++i) {
        if (isPunct(ts[i], ")")) --d;
        depth[i] = d;
        if (isPunct(ts[i], "(")) ++d;
    }
    return depth;
}

}  // namespace

// Oracle takes DELETE T, SQLite wants DELETE FROM T. Only a DELETE that is the first word of the
// statement is looked at.
Tokens addFromToDelete(Tokens ts) {
    std::size_t first = firstSignificant(ts);
    if (first == npos || !isWord(ts[first], "DELETE")) return ts;
    std::size_t next = nextSignificant(ts, first);
    if (next == npos || isWord(ts[next], "FROM")) return ts;
    ts.insert(ts.begin() + static_cast<std::ptrdiff_t>(first) + 1, {space(), word("FROM")});
    return ts;
}

Tokens rewritePseudoColumns(Tokens ts) {
    for (std::size_t i = 0; i < ts.size(); ++i) {
        const char* fn = isWord(ts[i], "SYSDATE") ? "ORA_SYSDATE"
                         : isWord(ts[i], "USER")  ? "ORA_USER"
                         : isWord(ts[i], "UID")   ? "ORA_UID"
                                                  : nullptr;
        if (!fn) continue;
        std::size_t prev = prevSignificant(ts, i), next = nextSignificant(ts, i);
        // A SYSDATE, USER or UID after a dot is a column of that name, after AS an alias, and
        // before a dot or a parenthesis the name of a table or function. These stay as they are.
        if (prev != npos && (isPunct(ts[prev], ".") || isWord(ts[prev], "AS"))) continue;
        if (next != npos && (isPunct(ts[next], ".") || isPunct(ts[next], "("))) continue;
        Tokens with = call(fn);
        replaceRange(ts, i, i + 1, with);
        i += with.size() - 1;
    }
    return ts;
}

// Completes a name without a dot with the schema: seq_a and TORVO give TORVO.SEQ_A. Only the
// written name is upper-cased, so the default schema must already come in the case wanted.
std::string qualifiedSequenceName(const std::string& written, const std::string& defaultSchema) {
    std::string name = upper(written);
    return name.find('.') == std::string::npos ? defaultSchema + "." + name : name;
}

// Only a NEXTVAL or CURRVAL behind a dot and a name is a reference. S.Q.NEXTVAL becomes
// ORA_NEXTVAL('S.Q') and Q.NEXTVAL becomes ORA_NEXTVAL('Q'): the schema is passed on when written
// and not filled in here.
Tokens rewriteSequenceReferences(Tokens ts) {
    for (std::size_t i = 0; i < ts.size(); ++i) {
        bool next = isWord(ts[i], "NEXTVAL");
        if (!next && !isWord(ts[i], "CURRVAL")) continue;
        std::size_t dot = prevSignificant(ts, i);
        if (dot == npos || !isPunct(ts[dot], ".")) continue;
        std::size_t seq = prevSignificant(ts, dot);
        if (seq == npos || !isName(ts[seq])) continue;
        std::size_t start = seq;
        std::string name = identifierName(ts[seq]);
        std::size_t dot2 = prevSignificant(ts, seq);
        if (dot2 != npos && isPunct(ts[dot2], ".")) {
            std::size_t schema = prevSignificant(ts, dot2);
            if (schema != npos && isName(ts[schema])) {
                name = identifierName(ts[schema]) + "." + name;
                start = schema;
            }
        }
        Tokens with = call(next ? "ORA_NEXTVAL" : "ORA_CURRVAL", {stringLiteral(name)});
        replaceRange(ts, start, i + 1, with);
        // The replaced range began before i, at the first part of the name, so i is set from start
        // and not moved on from where it was.
        i = start + with.size() - 1;
    }
    return ts;
}

Tokens rewritePackageCalls(Tokens ts, const std::function<bool(const std::string&)>& isStandIn) {
    for (std::size_t i = 0; i < ts.size(); ++i) {
        if (!isName(ts[i])) continue;
        std::size_t before = prevSignificant(ts, i);
        if (before != npos && isPunct(ts[before], ".")) continue;
        std::vector<std::size_t> parts{i};
        for (std::size_t j = i;;) {
            std::size_t dot = nextSignificant(ts, j);
            if (dot == npos || !isPunct(ts[dot], ".")) break;
            std::size_t part = nextSignificant(ts, dot);
            if (part == npos || !isName(ts[part])) break;
            parts.push_back(j = part);
        }
        if (parts.size() < 2 || parts.size() > 3) {
            i = parts.back();
            continue;
        }
        std::string name;
        for (std::size_t p : parts) name += (name.empty() ? "" : ".") + identifierName(ts[p]);
        std::size_t open = nextSignificant(ts, parts.back());
        bool hasArgs = open != npos && isPunct(ts[open], "(");
        bool targetOfStatement = before != npos && isAnyWord(ts[before], {"INTO", "FROM", "JOIN", "UPDATE", "TABLE"});
        bool isCall =
            parts.size() == 3 ? !targetOfStatement : hasArgs && !targetOfStatement && isStandIn && isStandIn(name);
        if (!isCall) {
            i = parts.back();
            continue;
        }
        Tokens args{stringLiteral(name)};
        std::size_t end = parts.back() + 1;
        if (hasArgs) {
            std::size_t close = matchingClose(ts, open);
            if (close == npos) return ts;
            Tokens inner = slice(ts, open + 1, close);
            if (firstSignificant(inner) != npos) {
                args.push_back(punct(","));
                args.push_back(space());
                args.insert(args.end(), inner.begin(), inner.end());
            }
            end = close + 1;
        }
        Tokens with = call("ORA_CALL", args);
        replaceRange(ts, i, end, with);
        // The arguments may hold further calls: go on from inside the new call.
        i += 2;
    }
    return ts;
}

// Oracle gives || the precedence of binary + and -, below * and /, all left
// to right: so the left operand of a || takes the whole arithmetic before it
// ("2 - 1 || 'y'" is '1y') and the right one only a product ("a || b * c").
std::size_t arithmeticStart(const Tokens& ts, std::size_t start, bool sumsToo) {
    for (;;) {
        // For 2 - 1 || 'y' start comes in at the 1; the minus and the 2 before it are taken in,
        // and start ends at the 2. operandStart can include a sign, so A * -B is followed back to
        // A.
        std::size_t op = prevSignificant(ts, start);
        if (op == npos || !(isPunct(ts[op], "*") || isPunct(ts[op], "/") ||
                            (sumsToo && (isPunct(ts[op], "+") || isPunct(ts[op], "-")))))
            return start;
        std::size_t prev = prevSignificant(ts, op);
        std::size_t prevStart = prev == npos ? npos : operandStart(ts, prev);
        if (prevStart == npos) return start;
        start = prevStart;
    }
}

std::size_t productEnd(const Tokens& ts, std::size_t end) {
    // The counterpart of arithmeticStart for the right side: from A in A * B + C it goes on to B
    // and stops at the +.
    for (;;) {
        std::size_t op = nextSignificant(ts, end);
        if (op == npos || !(isPunct(ts[op], "*") || isPunct(ts[op], "/"))) return end;
        std::size_t next = nextSignificant(ts, op);
        std::size_t nextEnd = next == npos ? npos : operandEnd(ts, next);
        if (nextEnd == npos) return end;
        end = nextEnd;
    }
}

// Gathers a whole chain into one call: A || B || C becomes ORA_CONCAT(A, B, C), not a call within
// a call. A || without an operand on its left is left alone.
Tokens rewriteConcatenation(Tokens ts) {
    for (std::size_t k = 0; k < ts.size(); ++k) {
        if (!isPunct(ts[k], "||")) continue;
        std::size_t leftEnd = prevSignificant(ts, k);
        std::size_t leftStart = leftEnd == npos ? npos : operandStart(ts, leftEnd);
        if (leftStart == npos) continue;
        leftStart = arithmeticStart(ts, leftStart, true);
        // The left operand needs no recursion: a || inside it stands before k, so the walk has
        // already dealt with it. The right ones lie ahead of the walk and are rewritten as they
        // are taken.
        std::vector<Tokens> operands{slice(ts, leftStart, leftEnd + 1)};
        std::size_t op = k, chainEnd = npos;
        while (op != npos && isPunct(ts[op], "||")) {
            std::size_t s = nextSignificant(ts, op);
            std::size_t e = s == npos ? npos : operandEnd(ts, s);
            if (e == npos) break;
            e = productEnd(ts, e);
            operands.push_back(rewriteConcatenation(slice(ts, s, e + 1)));
            chainEnd = e;
            op = nextSignificant(ts, e);
        }
        if (chainEnd == npos) continue;
        Tokens args;
        for (std::size_t n = 0; n < operands.size(); ++n) {
            if (n) args.insert(args.end(), {punct(","), space()});
            args.insert(args.end(), operands[n].begin(), operands[n].end());
        }
        Tokens with = call("ORA_CONCAT", args);
        replaceRange(ts, leftStart, chainEnd + 1, with);
        k = leftStart + with.size() - 1;
    }
    return ts;
}

// CAST(X AS NUMBER(10, 2)) becomes ORA_NUM(X): the length or precision is dropped. A type outside
// the lists keeps its CAST, as AS INTEGER does. i stays at the new function name, so a CAST nested
// in X is met next.
Tokens rewriteCasts(Tokens ts) {
    for (std::size_t i = 0; i < ts.size(); ++i) {
        if (!isWord(ts[i], "CAST")) continue;
        std::size_t open = nextSignificant(ts, i);
        if (open == npos || !isPunct(ts[open], "(")) continue;
        std::size_t close = matchingClose(ts, open);
        if (close == npos) return ts;
        std::size_t as = npos;
        int depth = 0;
        // Looks for the AS of this CAST and not for that of one nested in its value, which stands
        // at a greater depth.
        for (std::size_t j = open + 1; j < close && as == npos; ++j) {
            if (isPunct(ts[j], "("))
                ++depth;
            else if (isPunct(ts[j], ")"))
                --depth;
            else if (depth == 0 && isWord(ts[j], "AS"))
                as = j;
        }
        std::size_t type = as == npos ? npos : nextSignificant(ts, as);
        if (type == npos) continue;
        const char* fn = isAnyWord(ts[type], {"NUMBER", "NUMERIC", "DECIMAL", "FLOAT"})      ? "ORA_NUM"
                         : isWord(ts[type], "DATE")                                          ? "ORA_DATE"
                         : isAnyWord(ts[type], {"VARCHAR2", "VARCHAR", "CHAR", "NVARCHAR2"}) ? "ORA_TEXT"
                                                                                             : nullptr;
        if (!fn) continue;
        Tokens with = call(fn, slice(ts, open + 1, prevSignificant(ts, as) + 1));
        replaceRange(ts, i, close + 1, with);
    }
    return ts;
}

// Oracle holds an empty text for NULL, so a bind, which may carry one, becomes NULLIF(:X, '').
// Stepping past the new tokens matters here: they hold the bind itself, and the walk would wrap it
// again without end.
Tokens emptyBindsToNull(Tokens ts) {
    for (std::size_t i = 0; i < ts.size(); ++i) {
        if (ts[i].kind != Kind::Param) continue;
        Tokens with{word("NULLIF"), punct("("), ts[i], punct(","), space(), Token{Kind::String, "''"}, punct(")")};
        replaceRange(ts, i, i + 1, with);
        i += with.size() - 1;
    }
    return ts;
}

// isDateBind is asked with the bind's name without its leading character. With no predicate the
// statement passes unchanged.
Tokens markDateBinds(Tokens ts, const std::function<bool(const std::string&)>& isDateBind) {
    if (!isDateBind) return ts;
    for (std::size_t i = 0; i < ts.size(); ++i) {
        if (ts[i].kind != Kind::Param || !isDateBind(ts[i].text.substr(1))) continue;
        Tokens with = call("ORA_DATE", {ts[i]});
        replaceRange(ts, i, i + 1, with);
        i += with.size() - 1;
    }
    return ts;
}

// On Oracle '' is NULL, so X = '' is never true there; written as X = NULL it is not true on
// SQLite either.
Tokens emptyLiteralsToNull(Tokens ts) {
    for (auto& t : ts)
        if (t.kind == Kind::String && t.text == "''") t = word("NULL");
    return ts;
}

namespace {

// Positions are indexes into the token list the block was read from and hold only until that list
// is edited. whereEnd and end are one past the last token; npos marks a clause that is not there.
struct QueryBlock {
    std::size_t select = npos, from = npos, where = npos, whereEnd = npos, end = npos;
    bool grouped = false, ordered = false, distinct = false;
};

bool endsBlock(const Token& t) { return isPunct(t, ";") || isAnyWord(t, {"UNION", "INTERSECT", "MINUS", "EXCEPT"}); }

QueryBlock describeBlock(const Tokens& ts, const std::vector<int>& depth, std::size_t select) {
    QueryBlock b;
    b.select = select;
    // Only tokens at the depth of the SELECT are read, so clauses of a nested sub-select are not
    // taken for this block's. A smaller depth means the closing parenthesis around the block,
    // which ends it just as a set operator or a semicolon does.
    int d = depth[select];
    std::size_t firstAfter = nextSignificant(ts, select);
    b.distinct = firstAfter != npos && isAnyWord(ts[firstAfter], {"DISTINCT", "UNIQUE"});
    std::size_t j = select + 1;
    for (; j < ts.size(); ++j) {
        if (depth[j] < d) break;
        if (depth[j] > d || !isSignificant(ts[j])) continue;
        if (endsBlock(ts[j])) break;
        if (isWord(ts[j], "FROM") && b.from == npos)
            b.from = j;
        else if (isWord(ts[j], "WHERE") && b.where == npos)
            b.where = j;
        else if (isAnyWord(ts[j], {"GROUP", "HAVING", "ORDER", "CONNECT", "START", "LIMIT"})) {
            if (b.where != npos && b.whereEnd == npos) b.whereEnd = j;
            if (isAnyWord(ts[j], {"GROUP", "HAVING"})) b.grouped = true;
            if (isWord(ts[j], "ORDER")) b.ordered = true;
        }
    }
    b.end = j;
    if (b.where != npos && b.whereEnd == npos) b.whereEnd = j;
    return b;
}

std::size_t owningSelect(const Tokens& ts, const std::vector<int>& depth, std::size_t i) {
    // Goes back at the depth of the token itself. Reaching a smaller depth first means that it
    // stands inside a parenthesis with no SELECT of its own before it, so ROWNUM in WHERE (ROWNUM
    // <= 5) finds none and is refused.
    for (std::size_t j = i; j-- > 0;) {
        if (depth[j] < depth[i]) return npos;
        if (depth[j] == depth[i] && isWord(ts[j], "SELECT")) return j;
    }
    return npos;
}

// Strips blanks at both ends of a token run.
Tokens trimmed(Tokens ts) {
    while (!ts.empty() && !isSignificant(ts.back())) ts.pop_back();
    std::size_t first = firstSignificant(ts);
    if (first == npos) return {};
    ts.erase(ts.begin(), ts.begin() + static_cast<std::ptrdiff_t>(first));
    return ts;
}

void rewriteWhereRownum(Tokens& ts, const QueryBlock& b, std::size_t at) {
    std::size_t before = prevSignificant(ts, at);
    std::size_t op = nextSignificant(ts, at);
    std::size_t value = op == npos ? npos : nextSignificant(ts, op);
    // A limit cuts the whole result, so the condition must hold for the whole WHERE: it has to
    // stand right after WHERE or AND, with an AND or the end of the clause behind it. Beside an
    // OR, or with a value such as 5 + 1, it is refused.
    if (before == npos || !(before == b.where || isWord(ts[before], "AND")) || value == npos)
        unsupported("ROWNUM fora de uma condição simples do WHERE");
    std::size_t valueEnd = operandEnd(ts, value);
    std::size_t after = valueEnd == npos ? npos : nextSignificant(ts, valueEnd);
    if (valueEnd == npos || (after != npos && after < b.whereEnd && !isWord(ts[after], "AND")))
        unsupported("ROWNUM fora de uma condição simples do WHERE");
    Tokens v{punct("(")};
    Tokens raw = slice(ts, value, valueEnd + 1);
    v.insert(v.end(), raw.begin(), raw.end());
    v.push_back(punct(")"));
    Tokens limit{space(), word("LIMIT"), space()};
    // SQLite takes a negative or NULL limit for no limit at all; on Oracle
    // ROWNUM < 1 and ROWNUM <= NULL keep no row.
    auto asCount = [&](bool lessThan) {
        // Builds MAX(0, COALESCE(CAST((v) AS INTEGER), 0)), with - 1 after the CAST for a <.
        // ROWNUM < 6 gives 5, ROWNUM < 1 gives 0, and a NULL value stays NULL through the
        // subtraction and becomes 0.
        Tokens c{word("MAX"),  punct("("), Token{Kind::Number, "0"}, punct(","), space(), word("COALESCE"), punct("("),
                 word("CAST"), punct("(")};
        c.insert(c.end(), v.begin(), v.end());
        c.insert(c.end(), {space(), word("AS"), space(), word("INTEGER"), punct(")")});
        if (lessThan) c.insert(c.end(), {space(), punct("-"), space(), Token{Kind::Number, "1"}});
        c.insert(c.end(), {punct(","), space(), Token{Kind::Number, "0"}, punct(")"), punct(")")});
        return c;
    };
    // Oracle numbers the next row only once the one before is kept, so ROWNUM = 1 keeps one row
    // and ROWNUM = 2 none. The CASE gives just these two limits, 1 and 0.
    if (isPunct(ts[op], "=")) {
        limit.insert(limit.end(), {word("CASE"), space(), word("WHEN"), space()});
        limit.insert(limit.end(), v.begin(), v.end());
        limit.insert(limit.end(), {space(), punct("="), space(), Token{Kind::Number, "1"}, space(), word("THEN"),
                                   space(), Token{Kind::Number, "1"}, space(), word("ELSE"), space(),
                                   Token{Kind::Number, "0"}, space(), word("END")});
    } else if (isPunct(ts[op], "<=") || isPunct(ts[op], "<")) {
        Tokens c = asCount(isPunct(ts[op], "<"));
        limit.insert(limit.end(), c.begin(), c.end());
    } else {
        unsupported("ROWNUM " + ts[op].text);
    }

    // 1 = 1 takes the place of the condition so that the ANDs around it stay well formed: A = 1
    // AND ROWNUM <= 5 AND B = 2 becomes A = 1 AND 1 = 1 AND B = 2.
    Tokens cond{Token{Kind::Number, "1"}, space(), punct("="), space(), Token{Kind::Number, "1"}};
    // The tail of the block (GROUP BY, ORDER BY, ...) stays outside the limit.
    Tokens whereClause = slice(ts, b.where, at);
    whereClause.insert(whereClause.end(), cond.begin(), cond.end());
    Tokens restOfWhere = slice(ts, valueEnd + 1, b.whereEnd);
    whereClause.insert(whereClause.end(), restOfWhere.begin(), restOfWhere.end());
    whereClause = trimmed(whereClause);

    Tokens source = trimmed(slice(ts, b.from + 1, b.where));
    // Commas are looked for at any depth, so a single sub-select with two columns in its list
    // counts as a join here and takes the path at the end.
    bool singleSource = true;
    for (const auto& t : source)
        if (isPunct(t, ",") || isWord(t, "JOIN")) singleSource = false;
    // A single source is limited in a sub-select, so that grouping and ordering
    // apply to the limited rows; a join can only take the limit at the end.
    if (singleSource && !source.empty()) {
        // The sub-select takes over the name the outer query uses: X for T X, and T for a plain T
        // or for S.T, so that T.COL outside still resolves. A sub-select without an alias gets
        // ORA_ROWNUM_SOURCE.
        std::size_t last = prevSignificant(source, source.size());
        std::size_t prev = prevSignificant(source, last);
        Token alias = source[last];
        bool hasAlias = prev != npos && (isName(source[prev]) || isPunct(source[prev], ")")) && isName(alias);
        if (!hasAlias && isPunct(alias, ")")) alias = word("ORA_ROWNUM_SOURCE");
        Tokens with{space(), punct("("), word("SELECT"), space(), punct("*"), space(), word("FROM"), space()};
        with.insert(with.end(), source.begin(), source.end());
        with.push_back(space());
        with.insert(with.end(), whereClause.begin(), whereClause.end());
        with.insert(with.end(), limit.begin(), limit.end());
        // OFFSET 0 keeps SQLite from flattening the sub-select into the outer
        // query, which would take the limit after the outer ORDER BY.
        with.insert(with.end(),
                    {space(), word("OFFSET"), space(), Token{Kind::Number, "0"}, punct(")"), space(), alias, space()});
        // SELECT A FROM T WHERE ROWNUM <= 5 ORDER BY A now reads FROM (SELECT * FROM T WHERE 1 = 1
        // LIMIT ... OFFSET 0) T ORDER BY A: five rows are taken and then sorted, as on Oracle.
        replaceRange(ts, b.from + 1, b.whereEnd, with);
        return;
    }
    // A join gets its LIMIT at the end of the block, which acts after grouping, sorting and
    // DISTINCT, while ROWNUM counts the rows before them. With one of these the result would
    // differ, so the statement is refused.
    if (b.grouped || b.ordered || b.distinct) unsupported("ROWNUM com junção e GROUP BY, ORDER BY ou DISTINCT");
    Tokens with = whereClause;
    with.insert(with.end(), limit.begin(), limit.end());
    with.push_back(space());
    replaceRange(ts, b.where, b.whereEnd, with);
}

}  // namespace

// Rewrites one ROWNUM per round and reads depths and block afresh, as each edit moves the tokens.
// The rounds come to an end because a rewritten ROWNUM is gone, and one written back as an alias
// stands after AS and is skipped.
Tokens rewriteRownum(Tokens ts) {
    for (;;) {
        std::size_t at = npos;
        for (std::size_t i = 0; i < ts.size() && at == npos; ++i) {
            if (!isWord(ts[i], "ROWNUM")) continue;
            std::size_t prev = prevSignificant(ts, i);
            if (prev != npos && (isPunct(ts[prev], ".") || isWord(ts[prev], "AS"))) continue;
            at = i;
        }
        if (at == npos) return ts;
        std::vector<int> depth = parenDepths(ts);
        std::size_t select = owningSelect(ts, depth, at);
        if (select == npos) unsupported("ROWNUM fora de um SELECT");
        QueryBlock b = describeBlock(ts, depth, select);
        if (b.from == npos || at < b.from) {
            std::size_t prev = prevSignificant(ts, at), next = nextSignificant(ts, at);
            // Only an item that is ROWNUM alone needs the name given back, as the engine would
            // otherwise name it after its new text. With an alias already behind it, or inside a
            // larger expression, it gets none.
            bool wholeItem = (isPunct(ts[prev], ",") || prev == select || isAnyWord(ts[prev], {"DISTINCT", "ALL"})) &&
                             next != npos && (isPunct(ts[next], ",") || next == b.from);
            Tokens with{word("row_number"), punct("("), punct(")"), space(),
                        word("OVER"),       space(),    punct("("), punct(")")};
            if (wholeItem) with.insert(with.end(), {space(), word("AS"), space(), word("ROWNUM")});
            replaceRange(ts, at, at + 1, with);
        } else if (b.where != npos && at > b.where && at < b.whereEnd) {
            rewriteWhereRownum(ts, b, at);
        } else {
            unsupported("ROWNUM fora da lista de colunas e do WHERE");
        }
    }
}

// Oracle sorts NULL as the largest value, SQLite as the smallest. Writing NULLS LAST for ascending
// terms and NULLS FIRST for DESC ones gives Oracle's order; a term with its own NULLS keeps it.
Tokens addNullOrdering(Tokens ts) {
    std::vector<std::pair<std::size_t, bool>> inserts;  // after index, descending
    for (std::size_t i = 0; i < ts.size(); ++i) {
        if (!isWord(ts[i], "ORDER")) continue;
        std::size_t by = nextSignificant(ts, i);
        if (by == npos || !isWord(ts[by], "BY")) continue;
        int depth = 0;
        std::size_t lastSig = npos;
        bool hasNulls = false;
        auto endTerm = [&] {
            if (lastSig != npos && !hasNulls) inserts.emplace_back(lastSig, isWord(ts[lastSig], "DESC"));
            lastSig = npos;
            hasNulls = false;
        };
        std::size_t j = by + 1;
        // A sort term ends at a comma at depth 0. The list ends at the words of a following clause
        // or of a window frame, or at the parenthesis that closes the OVER (...) or sub-select
        // around it.
        for (; j < ts.size(); ++j) {
            const Token& t = ts[j];
            if (!isSignificant(t)) continue;
            if (isPunct(t, "("))
                ++depth;
            else if (isPunct(t, ")") && --depth < 0)
                break;
            if (depth == 0) {
                if (isPunct(t, ",")) {
                    endTerm();
                    continue;
                }
                if (isPunct(t, ";") || isAnyWord(t, {"LIMIT", "OFFSET", "FETCH", "FOR", "UNION", "INTERSECT", "MINUS",
                                                     "EXCEPT", "ROWS", "RANGE", "GROUPS"}))
                    break;
                if (isWord(t, "NULLS")) hasNulls = true;
            }
            lastSig = j;
        }
        endTerm();
        // Moves only past the BY, not past the list: a term may hold a sub-select with an ORDER BY
        // of its own. Its places are then noted after the outer ones, hence the sort before
        // inserting.
        i = by;
    }
    std::sort(inserts.begin(), inserts.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (auto& [after, desc] : inserts)
        ts.insert(ts.begin() + static_cast<std::ptrdiff_t>(after) + 1,
                  {space(), word("NULLS"), space(), word(desc ? "FIRST" : "LAST")});
    return ts;
}

namespace {

const char* conversionFor(DataType t) {
    switch (t) {
    case DataType::Float: return "ORA_NUM";
    case DataType::DateTime: return "ORA_DATE";
    case DataType::String: return "ORA_TEXT";
    default: return nullptr;
    }
}

// Oracle's refusals of a list with an empty item ("A,,B", "SET , X = 1",
// "VALUES (1, )"): a value list misses an expression; a column list that
// cannot be read as one is taken for a subquery without its SELECT.
[[noreturn]] void missingExpression() { throw db::DatabaseError(936, "ORA-00936: missing expression"); }
[[noreturn]] void missingSelectKeyword() { throw db::DatabaseError(928, "ORA-00928: missing SELECT keyword"); }

// [first, last] of each comma-separated part between from and to, at depth
// 0. An empty part, between two commas or after the last, is refused with
// `emptyItem`: no pass reads a part that is not there.
std::vector<std::pair<std::size_t, std::size_t>> commaParts(const Tokens& ts, std::size_t from, std::size_t to,
                                                            void (*emptyItem)() = missingExpression) {
    std::vector<std::pair<std::size_t, std::size_t>> parts;
    std::size_t first = npos, last = npos;
    int depth = 0;
    for (std::size_t i = from; i < to; ++i) {
        if (!isSignificant(ts[i])) continue;
        if (isPunct(ts[i], "("))
            ++depth;
        else if (isPunct(ts[i], ")"))
            --depth;
        if (depth == 0 && isPunct(ts[i], ",")) {
            // emptyItem must not return: first is npos here and would go into the list as a
            // position. Both functions passed for it throw.
            if (first == npos) emptyItem();
            parts.emplace_back(first, last);
            first = last = npos;
            continue;
        }
        if (first == npos) first = i;
        last = i;
    }
    // A range with nothing in it, as in VALUES (), gives no parts and no error; only after a comma
    // is the missing last part refused.
    if (first != npos)
        parts.emplace_back(first, last);
    else if (!parts.empty())
        emptyItem();
    return parts;
}

DataType typeOfColumn(const ColumnTypes& columns, const std::string& name) {
    for (const auto& [n, t] : columns)
        if (n == name) return t;
    return DataType::Unknown;
}

// The table named at i (NAME or SCHEMA.NAME) and the index of its last token.
std::pair<std::string, std::size_t> tableNameAt(const Tokens& ts, std::size_t i) {
    std::string name = identifierName(ts[i]);
    std::size_t dot = nextSignificant(ts, i);
    if (dot != npos && isPunct(ts[dot], ".")) {
        std::size_t second = nextSignificant(ts, dot);
        if (second != npos && isName(ts[second])) return {name + "." + identifierName(ts[second]), second};
    }
    return {name, i};
}

}  // namespace

namespace {

using Wraps = std::vector<std::pair<std::pair<std::size_t, std::size_t>, const char*>>;

// The bind that [first, last] is and nothing else (the passes before have
// wrapped it in NULLIF(:X, '') and in ORA_DATE(...)); npos when it is more.
std::size_t loneBind(const Tokens& ts, std::size_t first, std::size_t last) {
    // Accepts the bind in the wrappings named above and nothing more: ORA_DATE(NULLIF(:X, ''))
    // gives the place of :X, while :X + 1 or two binds give npos.
    std::size_t bind = npos;
    for (std::size_t i = first; i <= last; ++i) {
        const Token& t = ts[i];
        if (!isSignificant(t) || isPunct(t, "(") || isPunct(t, ")") || isPunct(t, ",") ||
            isAnyWord(t, {"NULLIF", "ORA_DATE"}) || (t.kind == Kind::String && t.text == "''"))
            continue;
        if (t.kind != Kind::Param || bind != npos) return npos;
        bind = i;
    }
    return bind;
}

// Values are wrapped from the last backwards, so earlier indexes stay valid.
// With isDateBind, a bind put into a DATE column must hold a date or a
// date's text: Oracle refuses a number there (ORA-00932).
Tokens finishWraps(Tokens ts, Wraps wraps, const std::function<bool(const std::string&)>* isDateBind) {
    std::sort(wraps.begin(), wraps.end(), [](const auto& a, const auto& b) { return a.first.first < b.first.first; });
    for (auto it = wraps.rbegin(); it != wraps.rend(); ++it) {
        auto [range, fn] = *it;
        Tokens value = slice(ts, range.first, range.second + 1);
        // For a DATE column whose value is one bind not known to hold a date, the call becomes
        // ORA_DATE_BIND(NULLIF(:X, '')), built anew from the bare bind. An empty predicate behind
        // the pointer knows no date binds, so lone binds for DATE columns then take this way.
        if (std::size_t bind; isDateBind && std::string(fn) == "ORA_DATE" &&
                              (bind = loneBind(ts, range.first, range.second)) != npos &&
                              !(*isDateBind && (*isDateBind)(ts[bind].text.substr(1)))) {
            fn = "ORA_DATE_BIND";
            value = {word("NULLIF"), punct("("), ts[bind], punct(","), space(), Token{Kind::String, "''"}, punct(")")};
        }
        replaceRange(ts, range.first, range.second + 1, call(fn, value));
    }
    return ts;
}

bool isClauseWordForAlias(const Token& t) {
    return isAnyWord(t, {"END", "NULL", "FROM", "WHERE", "AND", "OR", "NOT", "SYSDATE", "USER", "UID", "ROWNUM", "ELSE",
                         "THEN", "DISTINCT", "ALL"});
}

bool endsAliasedValue(const Token& t) {
    return isPunct(t, ")") || t.kind == Kind::String || t.kind == Kind::Number || t.kind == Kind::Param ||
           (isName(t) && !isClauseWordForAlias(t));
}

// The value expressions of every branch of the query starting at the
// SELECT at s, by position in the select list, without their aliases; a
// branch that selects * gives none.
std::vector<std::pair<std::size_t, std::pair<std::size_t, std::size_t>>> selectedValues(const Tokens& ts,
                                                                                        std::size_t s) {
    std::vector<std::pair<std::size_t, std::pair<std::size_t, std::size_t>>> out;
    const std::vector<int> depth = parenDepths(ts);
    const int level = depth[s];
    for (std::size_t select = s; select != npos;) {
        std::size_t from = nextSignificant(ts, select);
        if (from != npos && isAnyWord(ts[from], {"DISTINCT", "UNIQUE", "ALL"})) from = nextSignificant(ts, from);
        std::size_t stop = from;
        while (stop != npos && stop < ts.size() &&
               !(depth[stop] < level ||
                 (depth[stop] == level &&
                  (isAnyWord(ts[stop], {"FROM", "UNION", "INTERSECT", "MINUS", "EXCEPT"}) || isPunct(ts[stop], ";")))))
            stop = nextSignificant(ts, stop);
        if (from == npos) break;
        auto parts = commaParts(ts, from, stop == npos ? ts.size() : stop);
        bool star = false;
        // After a * the position in the list no longer tells the target column, so the branch is
        // left out as a whole.
        for (auto [a, b] : parts) star = star || isPunct(ts[b], "*");
        for (std::size_t k = 0; k < parts.size() && !star; ++k) {
            auto [a, b] = parts[k];
            // Cuts the alias off, since the conversion must go around the value alone: A + B AS C
            // ends at B, A C ends at A, and T.A keeps its last part because a dot stands before
            // it.
            std::size_t before = b == a ? npos : prevSignificant(ts, b);
            if (before != npos && before >= a && isName(ts[b]) && !isClauseWordForAlias(ts[b])) {
                if (isWord(ts[before], "AS"))
                    b = prevSignificant(ts, before);
                else if (!isPunct(ts[before], ".") && endsAliasedValue(ts[before]))
                    b = before;
            }
            if (b >= a && b != npos) out.push_back({k, {a, b}});
        }
        // The next branch of a UNION, INTERSECT or MINUS.
        select = npos;
        for (std::size_t i = stop; i != npos && i < ts.size(); i = nextSignificant(ts, i)) {
            if (depth[i] < level || isPunct(ts[i], ";")) break;
            if (depth[i] == level && isWord(ts[i], "SELECT")) {
                select = i;
                break;
            }
        }
    }
    return out;
}

Tokens convertAssigned(Tokens ts, const ColumnLookup& columnsOf,
                       const std::function<bool(const std::string&)>* isDateBind) {
    // Without the predicate's pointer only the parts of VALUES and SET are converted. With it the
    // select list of INSERT ... SELECT is converted too, and finishWraps looks at lone binds for
    // DATE columns.
    const bool fully = isDateBind != nullptr;
    std::size_t first = firstSignificant(ts);
    if (first == npos || !columnsOf) return ts;
    Wraps wraps;
    if (isWord(ts[first], "INSERT")) {
        std::size_t into = nextSignificant(ts, first);
        std::size_t table = into == npos ? npos : nextSignificant(ts, into);
        if (table == npos || !isWord(ts[into], "INTO") || !isName(ts[table])) return ts;
        auto [name, end] = tableNameAt(ts, table);
        ColumnTypes columns = columnsOf(name);
        if (columns.empty()) return ts;
        std::size_t open = nextSignificant(ts, end);
        std::vector<std::string> targets;
        if (open != npos && isPunct(ts[open], "(")) {
            std::size_t close = matchingClose(ts, open);
            if (close == npos) return ts;
            // A part of more than one token is no plain column name; its empty entry keeps the
            // positions in step with the values.
            for (auto [a, b] : commaParts(ts, open + 1, close, missingSelectKeyword))
                targets.push_back(a == b ? identifierName(ts[a]) : "");
            open = nextSignificant(ts, close);
        } else {
            // Without a column list the values go to the table's columns in order, so columnsOf
            // has to return them in the order of the table.
            for (const auto& c : columns) targets.push_back(c.first);
        }
        if (fully && open != npos && isWord(ts[open], "SELECT")) {
            for (auto [k, part] : selectedValues(ts, open))
                if (k < targets.size())
                    if (const char* fn = conversionFor(typeOfColumn(columns, targets[k]))) wraps.push_back({part, fn});
        }
        if (open == npos || !isWord(ts[open], "VALUES")) return finishWraps(std::move(ts), wraps, isDateBind);
        std::size_t values = nextSignificant(ts, open);
        if (values == npos || !isPunct(ts[values], "(")) return ts;
        std::size_t close = matchingClose(ts, values);
        if (close == npos) return ts;
        auto parts = commaParts(ts, values + 1, close);
        for (std::size_t k = 0; k < parts.size() && k < targets.size(); ++k)
            if (const char* fn = conversionFor(typeOfColumn(columns, targets[k]))) wraps.push_back({parts[k], fn});
    } else if (isWord(ts[first], "UPDATE")) {
        std::size_t table = nextSignificant(ts, first);
        if (table == npos || !isName(ts[table])) return ts;
        auto [name, end] = tableNameAt(ts, table);
        ColumnTypes columns = columnsOf(name);
        if (columns.empty()) return ts;
        std::size_t set = end;
        while ((set = nextSignificant(ts, set)) != npos && !isWord(ts[set], "SET")) {}
        if (set == npos) return ts;
        std::size_t stop = set + 1;
        // The assignments end at the WHERE at depth 0; one inside a sub-select, as in SET A =
        // (SELECT ... WHERE ...), is passed over.
        for (int depth = 0; stop < ts.size(); ++stop) {
            if (isPunct(ts[stop], "("))
                ++depth;
            else if (isPunct(ts[stop], ")"))
                --depth;
            else if (depth == 0 && (isWord(ts[stop], "WHERE") || isPunct(ts[stop], ";")))
                break;
        }
        for (auto [a, b] : commaParts(ts, set + 1, stop)) {
            // column = expression, the column possibly qualified by the table's alias
            std::size_t eq = a;
            while (eq <= b && !isPunct(ts[eq], "=")) ++eq;
            std::size_t value = eq > b ? npos : nextSignificant(ts, eq);
            // An assignment to a list, (A, B) = (SELECT ...), has no single target column and is
            // left as it is. Otherwise the token before the = is the column's own name, with or
            // without a qualifier in front: T.COL = '5' on a NUMBER column becomes T.COL =
            // ORA_NUM('5').
            if (value == npos || value > b || isPunct(ts[a], "(")) continue;
            std::size_t col = prevSignificant(ts, eq);
            if (const char* fn = conversionFor(typeOfColumn(columns, identifierName(ts[col]))))
                wraps.push_back({{value, b}, fn});
        }
    }
    return finishWraps(std::move(ts), wraps, isDateBind);
}

}  // namespace

Tokens convertAssignedValues(Tokens ts, const ColumnLookup& columnsOf) {
    return convertAssigned(std::move(ts), columnsOf, nullptr);
}

// Passing the address, even of an empty predicate, is what turns the full conversion on; the
// pointer is used only during the call.
Tokens convertEveryAssignedValue(Tokens ts, const ColumnLookup& columnsOf,
                                 const std::function<bool(const std::string&)>& isDateBind) {
    return convertAssigned(std::move(ts), columnsOf, &isDateBind);
}

// In SQLite two integers divide to an integer, 7 / 2 to 3, where Oracle gives 3.5. Only the
// divisor is wrapped: A / B + 1 becomes A / ORA_DIVISOR(B) + 1, as operandEnd stops before the +.
Tokens divideAsReal(Tokens ts) {
    for (std::size_t i = 0; i < ts.size(); ++i) {
        if (!isPunct(ts[i], "/")) continue;
        std::size_t first = nextSignificant(ts, i);
        std::size_t last = first == npos ? npos : operandEnd(ts, first);
        if (last == npos) continue;
        Tokens with = call("ORA_DIVISOR", slice(ts, first, last + 1));
        replaceRange(ts, first, last + 1, with);
        i = first + with.size() - 1;
    }
    return ts;
}

namespace {

// A table the statement reads or writes, with the names a column may be
// qualified by (its alias, or its own name).
struct TableRef {
    std::string table;      // NAME or SCHEMA.NAME, as columnsOf takes it
    std::string qualifier;  // alias, or the table's last name part
    ColumnTypes columns = {};
    bool read = false;                      // columns looked up
    bool derived = false;                   // a sub-select: its columns are those of its select list
    std::size_t open = npos, close = npos;  // a sub-select's parentheses
};

// Keeps a keyword after a table from being read as its alias, like WHERE in FROM T WHERE, and a
// keyword beside a comparison from being read as a column.
bool isClauseWord(const Token& t) {
    return isAnyWord(
        t, {"WHERE", "JOIN",  "ON",      "LEFT",   "RIGHT",     "INNER", "OUTER",     "FULL",    "CROSS", "SET",
            "GROUP", "ORDER", "HAVING",  "UNION",  "INTERSECT", "MINUS", "EXCEPT",    "CONNECT", "START", "LIMIT",
            "WITH",  "USING", "NATURAL", "VALUES", "SELECT",    "FOR",   "RETURNING", "FROM",    "INTO"});
}

std::vector<TableRef> statementTables(const Tokens& ts) {
    std::vector<TableRef> refs;
    for (std::size_t i = 0; i < ts.size(); ++i) {
        // Commas lead to further tables only after FROM; JOIN, UPDATE and DELETE take one. DELETE
        // FROM T is found through its FROM, as FROM is not accepted as a table name. The walk goes
        // on inside sub-selects, so their tables end up in the same list.
        const bool list = isWord(ts[i], "FROM");
        if (!list && !isAnyWord(ts[i], {"JOIN", "UPDATE", "DELETE"})) continue;
        for (std::size_t j = nextSignificant(ts, i); j != npos;) {
            std::size_t last = j;
            std::string name;
            std::size_t open = npos;
            if (isPunct(ts[j], "(")) {
                open = j;
                last = matchingClose(ts, j);
                if (last == npos) return refs;
            } else if (isName(ts[j]) && !isClauseWord(ts[j])) {
                std::tie(name, last) = tableNameAt(ts, j);
            } else {
                break;
            }
            // Without a dot find returns npos, and npos + 1 wraps to 0, so the whole name is the
            // qualifier; S.T gives T. An alias found below replaces it, since the table's own name
            // no longer qualifies columns once there is an alias.
            std::string qualifier = name.empty() ? std::string() : name.substr(name.find('.') + 1);
            std::size_t alias = nextSignificant(ts, last);
            if (alias != npos && isWord(ts[alias], "AS")) alias = nextSignificant(ts, alias);
            if (alias != npos && isName(ts[alias]) && !isClauseWord(ts[alias])) {
                qualifier = identifierName(ts[alias]);
                last = alias;
            }
            refs.push_back(
                {name, qualifier, {}, false, name.empty(), open, open == npos ? npos : matchingClose(ts, open)});
            std::size_t comma = nextSignificant(ts, last);
            if (!list || comma == npos || !isPunct(ts[comma], ",")) break;
            j = nextSignificant(ts, comma);
        }
    }
    return refs;
}

bool isComparison(const Token& t) {
    return t.kind == Kind::Punct && (t.text == "=" || t.text == "<>" || t.text == "!=" || t.text == "<" ||
                                     t.text == ">" || t.text == "<=" || t.text == ">=");
}

// The column reference (QUALIFIER.NAME or NAME) whose last token is at i.
std::pair<std::string, std::string> columnEndingAt(const Tokens& ts, std::size_t i) {
    if (i == npos || !isName(ts[i]) || isClauseWord(ts[i])) return {};
    std::size_t dot = prevSignificant(ts, i);
    if (dot != npos && isPunct(ts[dot], ".")) {
        std::size_t q = prevSignificant(ts, dot);
        return q != npos && isName(ts[q]) ? std::pair{identifierName(ts[q]), identifierName(ts[i])}
                                          : std::pair<std::string, std::string>{};
    }
    return {"", identifierName(ts[i])};
}

// The column reference starting at i, when nothing but an operator follows it.
std::pair<std::string, std::string> columnStartingAt(const Tokens& ts, std::size_t i) {
    if (i == npos || !isName(ts[i]) || isClauseWord(ts[i])) return {};
    // Takes NAME and QUALIFIER.NAME. A call, or a name of three parts, gives an empty name, so no
    // type is looked up for it.
    std::size_t end = dottedEnd(ts, i);
    std::size_t after = nextSignificant(ts, end);
    if (after != npos && (isPunct(ts[after], "(") || isPunct(ts[after], "."))) return {};
    if (end == i) return {"", identifierName(ts[i])};
    std::size_t dot = nextSignificant(ts, i);
    return nextSignificant(ts, dot) == end ? std::pair{identifierName(ts[i]), identifierName(ts[end])}
                                           : std::pair<std::string, std::string>{};
}

// The column a bind or literal at p is compared with; an empty name when there is none.
std::pair<std::string, std::string> comparedColumn(const Tokens& ts, std::size_t p) {
    std::size_t before = prevSignificant(ts, p);
    if (before == npos) return {};
    if (isComparison(ts[before]) || isWord(ts[before], "BETWEEN"))
        return columnEndingAt(ts, prevSignificant(ts, before));
    // The upper bound of BETWEEN :a AND :b.
    if (isWord(ts[before], "AND")) {
        // D BETWEEN :A AND :B is looked at from :B: back over AND, then one token for the lower
        // bound, then BETWEEN, then D. The lower bound must be a single bind or text literal.
        std::size_t low = prevSignificant(ts, before);
        std::size_t between = low == npos ? npos : prevSignificant(ts, low);
        if (between != npos && (ts[low].kind == Kind::Param || ts[low].kind == Kind::String) &&
            isWord(ts[between], "BETWEEN"))
            return columnEndingAt(ts, prevSignificant(ts, between));
        return {};
    }
    std::size_t op = nextSignificant(ts, p);
    if (op != npos && isComparison(ts[op]) && !isPunct(ts[before], ".") && !isComparison(ts[before]))
        return columnStartingAt(ts, nextSignificant(ts, op));
    return {};
}

// The column an IN list of plain values holding the value at p belongs to
// ("COL IN (1, 'x')", "COL NOT IN (...)"); an empty name when there is none.
std::pair<std::string, std::string> inListColumn(const Tokens& ts, std::size_t p) {
    // Goes back value by value to the opening parenthesis. From 'x' in N IN (1, 'x') it passes the
    // comma and the 1, finds the parenthesis and the IN, and answers N. An earlier value that is
    // more than a single literal or bind gives no column.
    std::size_t at = p;
    for (;;) {
        std::size_t before = prevSignificant(ts, at);
        if (before == npos) return {};
        if (isPunct(ts[before], ",")) {
            at = prevSignificant(ts, before);
            if (at == npos ||
                !(ts[at].kind == Kind::String || ts[at].kind == Kind::Number || ts[at].kind == Kind::Param))
                return {};
            continue;
        }
        if (!isPunct(ts[before], "(")) return {};
        std::size_t in = prevSignificant(ts, before);
        if (in == npos || !isWord(ts[in], "IN")) return {};
        std::size_t column = prevSignificant(ts, in);
        if (column != npos && isWord(ts[column], "NOT")) column = prevSignificant(ts, column);
        return columnEndingAt(ts, column);
    }
}

}  // namespace

ColumnResolver columnResolver(const Tokens& ts, const ColumnLookup& columnsOf) {
    if (!columnsOf) return {};
    // The resolver outlives this call and may be copied as a std::function, so it keeps its own
    // copy of the tokens, and the shared list lets its copies share the column lookups already
    // made. It answers for the statement as it was here, whatever the passes do to the tokens
    // later.
    auto refs = std::make_shared<std::vector<TableRef>>(statementTables(ts));
    auto tokens = std::make_shared<Tokens>(ts);
    return [refs, tokens, columnsOf](const std::string& qualifier, const std::string& name) {
        DataType found = DataType::Unknown;
        for (TableRef& r : *refs) {
            if (!qualifier.empty() && qualifier != r.qualifier) continue;
            // Looked up at the first question that reaches this table and only once, even when the
            // lookup finds nothing.
            if (!r.read) {
                r.read = true;
                if (!r.derived) {
                    r.columns = columnsOf(r.table);
                } else {
                    // A sub-select's columns have the types of its select list.
                    Tokens inner = slice(*tokens, r.open + 1, r.close);
                    std::size_t select = firstSignificant(inner);
                    if (select != npos && isWord(inner[select], "SELECT"))
                        r.columns = queryColumnTypes(inner, select, columnResolver(inner, columnsOf));
                }
            }
            DataType t = typeOfColumn(r.columns, name);
            if (t == DataType::Unknown) continue;
            // Tables that do not know the column are passed over, but two that give it different
            // types make it Unknown: an unqualified A that is a NUMBER in one table and a DATE in
            // another gets no conversion.
            if (found != DataType::Unknown && found != t) return DataType::Unknown;
            found = t;
        }
        return found;
    };
}

Tokens convertComparedBinds(Tokens ts, const ColumnResolver& resolve) {
    if (!resolve) return ts;
    std::vector<std::pair<std::size_t, const char*>> wraps;
    for (std::size_t p = 0; p < ts.size(); ++p) {
        // A text literal compared with a NUMBER column is converted as
        // Oracle does, so a text that is no number raises ORA-01722 instead
        // of comparing above every number.
        const bool literal = ts[p].kind == Kind::String;
        if (ts[p].kind != Kind::Param && !literal) continue;
        auto [qualifier, name] = comparedColumn(ts, p);
        if (name.empty() && literal) std::tie(qualifier, name) = inListColumn(ts, p);
        if (name.empty()) continue;
        DataType t = resolve(qualifier, name);
        // A bind is converted for NUMBER and DATE columns, a text literal only for NUMBER ones;
        // beside a text column neither is.
        if (t == DataType::Float || (t == DataType::DateTime && !literal)) wraps.emplace_back(p, conversionFor(t));
    }
    // Done after the walk, so that comparedColumn saw the raw neighbours: the :A of BETWEEN :A AND
    // :B must still be a bare bind when :B is looked at. Going from the back keeps the noted
    // places right.
    for (auto it = wraps.rbegin(); it != wraps.rend(); ++it)
        replaceRange(ts, it->first, it->first + 1, call(it->second, {ts[it->first]}));
    return ts;
}

Tokens markDateColumns(Tokens ts, const ColumnResolver& resolve) {
    if (!resolve) return ts;
    std::vector<std::pair<std::size_t, std::size_t>> wraps;
    for (std::size_t i = 0; i < ts.size(); ++i) {
        if (!isName(ts[i]) || isClauseWord(ts[i])) continue;
        std::size_t before = prevSignificant(ts, i);
        if (before != npos && isPunct(ts[before], ".")) continue;  // inside a dotted name
        auto [qualifier, name] = columnStartingAt(ts, i);
        if (name.empty()) continue;
        std::size_t last = dottedEnd(ts, i);
        std::size_t after = nextSignificant(ts, last);
        std::size_t fn = before == npos ? npos : prevSignificant(ts, before);
        // Two uses are marked: D || 'x' becomes ORA_DATE(D) || 'x', and TO_CHAR(D, 'MM') becomes
        // TO_CHAR(ORA_DATE(D), 'MM'). In TO_CHAR(D + 1) an operator follows the column, so it is
        // not wrapped.
        bool concatenated =
            (before != npos && isPunct(ts[before], "||")) || (after != npos && isPunct(ts[after], "||"));
        bool formatted = fn != npos && isPunct(ts[before], "(") && isWord(ts[fn], "TO_CHAR") && after != npos &&
                         (isPunct(ts[after], ",") || isPunct(ts[after], ")"));
        if ((concatenated || formatted) && resolve(qualifier, name) == DataType::DateTime) wraps.emplace_back(i, last);
        i = last;
    }
    for (auto it = wraps.rbegin(); it != wraps.rend(); ++it)
        replaceRange(ts, it->first, it->second + 1, call("ORA_DATE", slice(ts, it->first, it->second + 1)));
    return ts;
}

namespace {

// Words that end or join expressions: never an operand of + - * /.
bool isExpressionKeyword(const Token& t) {
    return isKeywordBeforeParen(t) ||
           isAnyWord(t, {"ORDER",   "GROUP",     "LIMIT",     "OFFSET", "DESC",      "ASC",       "PRIOR",
                         "ESCAPE",  "OVER",      "PARTITION", "ROWS",   "RANGE",     "PRECEDING", "FOLLOWING",
                         "CURRENT", "UNBOUNDED", "WITH",      "TABLE",  "UPDATE",    "DELETE",    "INSERT",
                         "DEFAULT", "LEFT",      "RIGHT",     "INNER",  "OUTER",     "CROSS",     "FULL",
                         "NULLS",   "FIRST",     "LAST",      "WITHIN", "RETURNING", "LOOP"});
}

bool isArithmeticOperator(const Token& t) {
    return t.kind == Kind::Punct && (t.text == "+" || t.text == "-" || t.text == "*" || t.text == "/");
}

// Whether the token at i ends an operand (so that an operator after it is binary).
bool endsOperand(const Tokens& ts, std::size_t i) {
    const Token& t = ts[i];
    if (t.kind == Kind::Number || t.kind == Kind::String || t.kind == Kind::Param || t.kind == Kind::QuotedIdent)
        return true;
    if (isPunct(t, ")")) return true;
    // END closes an operand only when it matches a CASE before it; an END with no CASE, such as
    // that of a block, does not.
    if (isWord(t, "END")) return caseStartOf(ts, i) != npos;
    return t.kind == Kind::Word && !isExpressionKeyword(t);
}

// Whether an operand starts at i.
bool startsOperand(const Tokens& ts, std::size_t i) {
    const Token& t = ts[i];
    if (isPunct(t, "-") || isPunct(t, "+")) {
        std::size_t next = nextSignificant(ts, i);
        return next != npos && startsOperand(ts, next);
    }
    if (t.kind == Kind::Number || t.kind == Kind::String || t.kind == Kind::Param || t.kind == Kind::QuotedIdent)
        return true;
    if (isPunct(t, "(")) return true;
    return t.kind == Kind::Word && (isWord(t, "CASE") || !isExpressionKeyword(t));
}

}  // namespace

namespace {

// The rewrite of arithmetic as edits of the statement's own tokens, made in
// one pass at the end: the calls are put around the operands where they
// stand, so a nested operand is never copied again for each level around
// it and the work grows with the statement, not with its square.
struct ArithmeticEdits {
    // One slot per token: what goes before it, what goes after it, and whether an operator is
    // replaced by a comma. Indexes stay those of the original tokens until apply.
    explicit ArithmeticEdits(std::size_t n) : before(n), after(n), comma(n, false) {}
    std::vector<Tokens> before, after;
    std::vector<bool> comma;  // the operator becomes the call's ","

    struct Operand {
        std::size_t first, last;
    };

    // A call over operands[0] ops[0] operands[1] ...; opAt[i] is where
    // ops[i] stands. Made after the calls inside its operands, so its
    // opening goes in front of theirs and its closing after.
    void chain(const std::vector<Operand>& operands, const std::string& ops, const std::vector<std::size_t>& opAt) {
        if (operands.size() < 2) return;
        for (std::size_t at : opAt) comma[at] = true;
        Tokens& open = before[operands.front().first];
        // Two operands get a function of their own, A + B giving ORA_ADD(A, B). More go to
        // ORA_ARITH with the operators as text: A + B - C gives ORA_ARITH('+-', A, B, C).
        if (operands.size() == 2) {
            const char o = ops[0];
            const char* fn = o == '+' ? "ORA_ADD" : o == '-' ? "ORA_SUB" : o == '*' ? "ORA_MUL" : "ORA_DIV";
            open.insert(open.begin(), {word(fn), punct("(")});
            after[operands.back().last].push_back(punct(")"));
            return;
        }
        // The engine takes at most 127 arguments in a call: a longer chain
        // is a chain of calls, each the first operand of the next.
        constexpr std::size_t kOperandsPerCall = 100;
        // The next call starts at the last operand of the one before, whose result stands in its
        // place, hence the step of 99. With 150 operands the inner call takes 0 to 99 with 99
        // operators, and the outer one takes that call and 100 to 149 with 50 operators.
        for (std::size_t from = 0; from + 1 < operands.size(); from += kOperandsPerCall - 1) {
            const std::size_t to = std::min(operands.size(), from + kOperandsPerCall);
            open.insert(open.begin(), {word("ORA_ARITH"), punct("("), stringLiteral(ops.substr(from, to - from - 1)),
                                       punct(","), space()});
            after[operands[to - 1].last].push_back(punct(")"));
        }
    }

    Tokens apply(const Tokens& ts) const {
        Tokens out;
        out.reserve(ts.size() * 2);
        for (std::size_t i = 0; i < ts.size(); ++i) {
            out.insert(out.end(), before[i].begin(), before[i].end());
            out.push_back(comma[i] ? punct(",") : ts[i]);
            out.insert(out.end(), after[i].begin(), after[i].end());
        }
        return out;
    }
};

}  // namespace

Tokens rewriteArithmetic(Tokens ts) {
    ArithmeticEdits edits(ts.size());
    std::vector<bool> inChain(ts.size(), false);
    bool any = false;
    for (std::size_t k = 0; k < ts.size(); ++k) {
        if (!isArithmeticOperator(ts[k]) || inChain[k]) continue;
        std::size_t leftEnd = prevSignificant(ts, k);
        std::size_t right = nextSignificant(ts, k);
        // This drops what is not a binary operator: the * of COUNT(*) or of T.*, and a sign after
        // a comparison or an opening parenthesis.
        if (leftEnd == npos || right == npos || !endsOperand(ts, leftEnd) || !startsOperand(ts, right)) continue;
        std::size_t start = operandStart(ts, leftEnd);
        if (start == npos) continue;
        // The chain operand (op operand)* from start; the operators inside
        // an operand (a call's arguments, a parenthesis) make chains of
        // their own as the walk reaches them.
        std::vector<ArithmeticEdits::Operand> operands;
        std::vector<std::size_t> opAt;
        std::string ops;
        std::size_t pos = start;
        // Walks operands and operators in turn. It stops at the first token that is not
        // arithmetic, so in A + B = C the chain is A + B.
        for (;;) {
            std::size_t end = operandEnd(ts, pos);
            if (end == npos) break;
            operands.push_back({pos, end});
            std::size_t op = nextSignificant(ts, end);
            std::size_t next = op == npos ? npos : nextSignificant(ts, op);
            if (op == npos || next == npos || !isArithmeticOperator(ts[op]) || !startsOperand(ts, next)) break;
            opAt.push_back(op);
            ops += ts[op].text;
            pos = next;
        }
        if (ops.empty() || operands.size() != ops.size() + 1) continue;
        for (std::size_t at : opAt) inChain[at] = true;
        any = true;
        // Products before sums, each level left to right.
        std::vector<ArithmeticEdits::Operand> terms, factors{operands[0]};
        std::vector<std::size_t> termOpAt, factorOpAt;
        std::string termOps, factorOps;
        // For A + B * C - D the walk closes the one-factor term A at the +, ORA_MUL(B, C) at the
        // -, and D after the loop; the terms then become ORA_ARITH('+-', A, ORA_MUL(B, C), D). A
        // term is the range from its first to its last factor, so the call around it needs only
        // the outer tokens.
        for (std::size_t n = 0; n < ops.size(); ++n) {
            if (ops[n] == '*' || ops[n] == '/') {
                factors.push_back(operands[n + 1]);
                factorOps += ops[n];
                factorOpAt.push_back(opAt[n]);
                continue;
            }
            edits.chain(factors, factorOps, factorOpAt);
            terms.push_back({factors.front().first, factors.back().last});
            termOps += ops[n];
            termOpAt.push_back(opAt[n]);
            factors = {operands[n + 1]};
            factorOps.clear();
            factorOpAt.clear();
        }
        edits.chain(factors, factorOps, factorOpAt);
        terms.push_back({factors.front().first, factors.back().last});
        // Comes last, because chain puts its opening in front of those already there: in A * B + C
        // the ORA_ADD( must stand before the ORA_MUL( at A.
        edits.chain(terms, termOps, termOpAt);
    }
    return any ? edits.apply(ts) : ts;
}

// LISTAGG(N, ',') WITHIN GROUP (ORDER BY D DESC, E) becomes ORA_LISTAGG(N, ',', 'D', D, 'A', E):
// the value, the separator or NULL, then a direction and a key for each sort term.
Tokens rewriteListagg(Tokens ts) {
    for (std::size_t i = 0; i < ts.size(); ++i) {
        if (!isWord(ts[i], "LISTAGG")) continue;
        std::size_t open = nextSignificant(ts, i);
        if (open == npos || !isPunct(ts[open], "(")) continue;
        std::size_t close = matchingClose(ts, open);
        std::size_t within = close == npos ? npos : nextSignificant(ts, close);
        std::size_t group = within == npos ? npos : nextSignificant(ts, within);
        std::size_t open2 = group == npos ? npos : nextSignificant(ts, group);
        if (open2 == npos || !isWord(ts[within], "WITHIN") || !isWord(ts[group], "GROUP") || !isPunct(ts[open2], "("))
            unsupported("LISTAGG sem WITHIN GROUP (ORDER BY ...)");
        std::size_t close2 = matchingClose(ts, open2);
        std::size_t order = nextSignificant(ts, open2);
        std::size_t by = order == npos ? npos : nextSignificant(ts, order);
        if (close2 == npos || by == npos || !isWord(ts[order], "ORDER") || !isWord(ts[by], "BY"))
            unsupported("LISTAGG sem WITHIN GROUP (ORDER BY ...)");
        std::size_t after = nextSignificant(ts, close2);
        if (after != npos && isWord(ts[after], "OVER")) unsupported("LISTAGG ... OVER");
        auto args = commaParts(ts, open + 1, close);
        if (args.empty() || args.size() > 2) unsupported("LISTAGG com " + std::to_string(args.size()) + " argumentos");
        // LISTAGG(DISTINCT x, ...) lists each value once.
        const bool distinct = isWord(ts[args[0].first], "DISTINCT");
        std::size_t valueStart = distinct ? nextSignificant(ts, args[0].first) : args[0].first;
        // DISTINCT as the only token of the argument leaves no value: the next token then lies
        // beyond the argument.
        if (valueStart == npos || valueStart > args[0].second) unsupported("LISTAGG(DISTINCT)");
        Tokens with{word(distinct ? "ORA_LISTAGG_DISTINCT" : "ORA_LISTAGG"), punct("(")};
        auto append = [&](const Tokens& part) { with.insert(with.end(), part.begin(), part.end()); };
        append(slice(ts, valueStart, args[0].second + 1));
        with.insert(with.end(), {punct(","), space()});
        if (args.size() == 2)
            append(slice(ts, args[1].first, args[1].second + 1));
        else
            with.push_back(word("NULL"));
        for (auto [a, b] : commaParts(ts, by + 1, close2)) {
            bool descending = false;
            if (isAnyWord(ts[b], {"ASC", "DESC"})) {
                descending = isWord(ts[b], "DESC");
                b = prevSignificant(ts, b);
            }
            with.insert(with.end(), {punct(","), space(), stringLiteral(descending ? "D" : "A"), punct(","), space()});
            append(slice(ts, a, b + 1));
        }
        with.push_back(punct(")"));
        replaceRange(ts, i, close2 + 1, with);
        // Stays inside the new call, so that a LISTAGG in its arguments is met as well.
        i += 1;
    }
    return ts;
}

// SQLite refuses DISTINCT in a window function, so COUNT(DISTINCT X) OVER (...) becomes
// ORA_COUNT_DISTINCT(X) OVER (...). Without OVER the engine's own COUNT and SUM take a DISTINCT,
// and the call stays.
Tokens rewriteDistinctWindows(Tokens ts) {
    for (std::size_t i = 0; i < ts.size(); ++i) {
        const char* fn = isWord(ts[i], "COUNT") ? "ORA_COUNT_DISTINCT"
                         : isWord(ts[i], "SUM") ? "ORA_SUM_DISTINCT"
                                                : nullptr;
        if (!fn) continue;
        std::size_t open = nextSignificant(ts, i);
        std::size_t distinct = open == npos ? npos : nextSignificant(ts, open);
        if (distinct == npos || !isPunct(ts[open], "(") || !isWord(ts[distinct], "DISTINCT")) continue;
        std::size_t close = matchingClose(ts, open);
        std::size_t over = close == npos ? npos : nextSignificant(ts, close);
        if (over == npos || !isWord(ts[over], "OVER")) continue;
        // Drop the DISTINCT: the function counts distinct values itself.
        ts.erase(ts.begin() + static_cast<std::ptrdiff_t>(distinct));
        ts[i] = word(fn);
    }
    return ts;
}

// Parentheses and CASE count on one scale: (CASE WHEN (A = 1) ... END) reaches 3. The limit itself
// is allowed, one more is refused. The deepest level goes into the message, so the whole statement
// is read before the throw.
void refuseDeepNesting(const Tokens& ts) {
    int depth = 0, deepest = 0;
    for (const Token& t : ts) {
        if (isPunct(t, "(") || isWord(t, "CASE"))
            deepest = std::max(deepest, ++depth);
        else if (isPunct(t, ")") || isWord(t, "END"))
            --depth;
    }
    if (deepest > kMaxNestingDepth)
        throw db::DatabaseError(0,
                                "Construção SQL não suportada: " + std::to_string(deepest) +
                                    " níveis de aninhamento de parênteses, funções, sub-selects ou CASE; o limite é " +
                                    std::to_string(kMaxNestingDepth));
}

void refuseOldStyleOuterJoin(const Tokens& ts) {
    for (std::size_t i = 0; i < ts.size(); ++i) {
        if (!isPunct(ts[i], "(")) continue;
        std::size_t plus = nextSignificant(ts, i);
        std::size_t close = plus == npos ? npos : nextSignificant(ts, plus);
        if (close != npos && isPunct(ts[plus], "+") && isPunct(ts[close], ")"))
            throw db::DatabaseError(0, "Junção externa (+) não suportada pelo banco embutido; use LEFT JOIN");
    }
}

namespace {

// A table's DDL keeps its default values as SQLite reads them.
bool createsTable(const Tokens& ts) {
    std::size_t first = firstSignificant(ts);
    if (first == npos || !isAnyWord(ts[first], {"CREATE", "ALTER"})) return false;
    // Passes the words that may stand between CREATE and TABLE. CREATE VIEW or CREATE INDEX stops
    // at its second word, so arithmetic in it is still rewritten.
    for (std::size_t i = nextSignificant(ts, first); i != npos; i = nextSignificant(ts, i)) {
        if (isWord(ts[i], "TABLE")) return true;
        if (!isAnyWord(ts[i], {"GLOBAL", "TEMPORARY", "TEMP"})) return false;
    }
    return false;
}

}  // namespace

Tokens applyOracleDialect(Tokens ts, const DialectOptions& options) {
    refuseOldStyleOuterJoin(ts);
    ts = nameExpressionColumns(std::move(ts));
    // Looks for a || beside the column, so it runs before rewriteConcatenation replaces the
    // operator with a call.
    ts = markDateColumns(std::move(ts), options.columns);
    ts = addFromToDelete(std::move(ts));
    // Has to run before emptyBindsToNull, whose NULLIF(:X, '') holds an empty literal that must
    // stay one.
    ts = emptyLiteralsToNull(std::move(ts));
    // Comes before rewritePackageCalls, which would take the three parts of S.Q.NEXTVAL for a call
    // of a package function.
    ts = rewriteSequenceReferences(std::move(ts));
    ts = rewritePackageCalls(std::move(ts), options.isStandIn);
    ts = rewritePseudoColumns(std::move(ts));
    ts = rewriteCasts(std::move(ts));
    ts = rewriteRownum(std::move(ts));
    ts = rewriteConcatenation(std::move(ts));
    // Comes before addNullOrdering, so that the sort terms inside WITHIN GROUP are taken without a
    // NULLS LAST behind them.
    ts = rewriteListagg(std::move(ts));
    ts = rewriteDistinctWindows(std::move(ts));
    ts = addNullOrdering(std::move(ts));
    // Reads the tokens next to a bind, so it comes before ORA_DATE( and NULLIF( are put around the
    // binds.
    ts = convertComparedBinds(std::move(ts), options.columns);
    if (!createsTable(ts)) ts = rewriteArithmetic(std::move(ts));
    ts = markDateBinds(std::move(ts), options.isDateBind);
    // Runs last, as passes before it look for the bare bind. A date bind ends up as
    // ORA_DATE(NULLIF(:X, '')).
    ts = emptyBindsToNull(std::move(ts));
    return ts;
}

}  // namespace platform::oracle::sql

#include "platform/oracle/dialect/EngineExpressions.h"

#include <optional>

namespace platform::oracle::sql {

namespace {

using Kind = Token::Kind;

// An operand the rewrite may evaluate more than once or not at all: it has
// no effect, raises nothing and carries no date mark of a function's result.
struct Operand {
    enum Sort { Null, Number, Text, Other } sort = Other;  // Text: a literal that is not empty
    std::string sql;
};

// Names that read as a column but are not one.
bool pseudoColumn(const Token& t) {
    return isAnyWord(t, {"SYSDATE", "SYSTIMESTAMP", "USER", "UID", "ROWNUM", "LEVEL", "ROWID", "CURRENT_DATE",
                         "CURRENT_TIME", "CURRENT_TIMESTAMP", "NEXTVAL", "CURRVAL", "TRUE", "FALSE"});
}

// The operand in [from, to): a column (qualified or not), a number, a text
// literal, NULL or a bind; nothing else.
std::optional<Operand> operandIn(const Tokens& ts, std::size_t from, std::size_t to) {
    std::vector<std::size_t> at;
    for (std::size_t i = from; i < to; ++i)
        if (isSignificant(ts[i])) at.push_back(i);
    if (at.empty()) return std::nullopt;
    Operand o;
    for (std::size_t i = from; i < to; ++i) o.sql += ts[i].text;
    const Token& first = ts[at[0]];
    if (at.size() == 1) {
        if (isWord(first, "NULL")) return Operand{Operand::Null, "NULL"};
        if (first.kind == Kind::Number) return Operand{Operand::Number, o.sql};
        if (first.kind == Kind::String) {
            if (first.text == "''") return Operand{Operand::Null, "NULL"};
            return Operand{Operand::Text, o.sql};
        }
        if (first.kind == Kind::Param) return o;
    }
    if (at.size() == 2 && isPunct(first, "-") && ts[at[1]].kind == Kind::Number) return Operand{Operand::Number, o.sql};
    // NAME or Q.NAME or S.Q.NAME.
    for (std::size_t k = 0; k < at.size(); ++k) {
        const Token& t = ts[at[k]];
        const bool name = k % 2 == 0;
        if (name && !(t.kind == Kind::QuotedIdent || (t.kind == Kind::Word && !pseudoColumn(t)))) return std::nullopt;
        if (!name && !isPunct(t, ".")) return std::nullopt;
    }
    if (at.size() % 2 == 0 || at.size() > 5) return std::nullopt;
    return o;
}

// The operand as the function receives and returns it: an empty text is NULL.
std::string asOracleValue(const Operand& o) {
    if (o.sort != Operand::Other) return o.sql;
    return "nullif(" + o.sql + ", '')";
}

// The operands of the call whose "(" is at open: npos-free only when every
// argument is a plain operand.
std::optional<std::vector<Operand>> plainArguments(const Tokens& ts, std::size_t open, std::size_t close) {
    std::vector<Operand> args;
    std::size_t start = open + 1;
    for (std::size_t i = open + 1; i <= close; ++i) {
        if (i < close && !isPunct(ts[i], ",")) {
            if (isPunct(ts[i], "(")) return std::nullopt;
            continue;
        }
        auto o = operandIn(ts, start, i);
        if (!o) return std::nullopt;
        args.push_back(std::move(*o));
        start = i + 1;
    }
    return args;
}

std::string nvl(const std::vector<Operand>& a) {
    return "coalesce(" + asOracleValue(a[0]) + ", " + asOracleValue(a[1]) + ")";
}

std::string nvl2(const std::vector<Operand>& a) {
    return "CASE WHEN " + asOracleValue(a[0]) + " IS NULL THEN " + asOracleValue(a[2]) + " ELSE " +
           asOracleValue(a[1]) + " END";
}

// DECODE compares as text when its first search is a text, as numbers when
// it is a number: the value of that kind (or NULL) is decided here, any
// other goes to the function, which converts it as Oracle does.
std::optional<std::string> decode(const std::vector<Operand>& a, const std::string& original) {
    if (a.size() < 3) return std::nullopt;
    const Operand::Sort mode = a[1].sort;
    if (mode != Operand::Text && mode != Operand::Number) return std::nullopt;
    const Operand& x = a[0];
    std::string onValue = "CASE +" + x.sql;
    std::optional<std::string> onNull;
    std::size_t i = 1;
    for (; i + 1 < a.size(); i += 2) {
        if (a[i].sort == Operand::Null) {
            if (!onNull) onNull = asOracleValue(a[i + 1]);
            continue;
        }
        if (a[i].sort != mode) return std::nullopt;
        onValue += " WHEN " + a[i].sql + " THEN " + asOracleValue(a[i + 1]);
    }
    const std::string otherwise = i < a.size() ? asOracleValue(a[i]) : "NULL";
    onValue += " ELSE " + otherwise + " END";
    const std::string kind = mode == Operand::Text ? "typeof(" + asOracleValue(x) + ") = 'text'"
                                                   : "typeof(" + x.sql + ") IN ('integer', 'real')";
    return "CASE WHEN " + kind + " THEN " + onValue + " WHEN " + asOracleValue(x) + " IS NULL THEN " +
           onNull.value_or(otherwise) + " ELSE " + original + " END";
}

}  // namespace

void useEngineExpressions(Tokens& ts) {
    Tokens out;
    out.reserve(ts.size());
    for (std::size_t i = 0; i < ts.size(); ++i) {
        const Token& t = ts[i];
        const bool candidate = isAnyWord(t, {"NVL", "NVL2", "DECODE"});
        const std::size_t before = candidate ? prevSignificant(ts, i) : npos;
        const std::size_t open = candidate ? nextSignificant(ts, i) : npos;
        // Not a member (X.NVL) and a call.
        if (!candidate || open == npos || !isPunct(ts[open], "(") || (before != npos && isPunct(ts[before], "."))) {
            out.push_back(t);
            continue;
        }
        std::size_t close = open + 1;
        while (close < ts.size() && !isPunct(ts[close], ")") && !isPunct(ts[close], "(")) ++close;
        if (close >= ts.size() || !isPunct(ts[close], ")")) {
            out.push_back(t);
            continue;
        }
        const auto args = plainArguments(ts, open, close);
        std::optional<std::string> with;
        if (args && isWord(t, "NVL") && args->size() == 2) with = nvl(*args);
        if (args && isWord(t, "NVL2") && args->size() == 3) with = nvl2(*args);
        if (args && isWord(t, "DECODE")) {
            std::string original;
            for (std::size_t k = i; k <= close; ++k) original += ts[k].text;
            with = decode(*args, original);
        }
        if (!with) {
            out.push_back(t);
            continue;
        }
        out.push_back(punct("("));
        for (Token& r : db::tokenizeSql(*with)) out.push_back(std::move(r));
        out.push_back(punct(")"));
        i = close;
    }
    ts = std::move(out);
}

}  // namespace platform::oracle::sql

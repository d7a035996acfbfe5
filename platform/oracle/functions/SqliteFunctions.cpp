// The Oracle functions on a sqlite3 handle. Dates travel as REAL day
// numbers; those a function returns carry the subtype 'D', so that a date
// handed straight to TO_CHAR, TRUNC or || is still known to be a date.
#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Utf8.h"
#include "platform/db/Connection.h"
#include "platform/oracle/functions/DecimalArithmetic.h"
#include "platform/oracle/functions/OracleContext.h"
#include "platform/oracle/functions/OracleFunctions.h"

namespace platform::oracle {

namespace {

constexpr unsigned kDateSubtype = 'D';

Value fromSqlite(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        if (sqlite3_value_subtype(v) == kDateSubtype) return DateTime(static_cast<double>(sqlite3_value_int64(v)));
        return static_cast<std::int64_t>(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        if (sqlite3_value_subtype(v) == kDateSubtype) return DateTime(sqlite3_value_double(v));
        return sqlite3_value_double(v);
    case SQLITE_TEXT: {
        const char* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
        int n = sqlite3_value_bytes(v);
        if (n == 0) return Value();
        return std::string(t, static_cast<std::size_t>(n));
    }
    case SQLITE_BLOB: {
        const char* b = static_cast<const char*>(sqlite3_value_blob(v));
        int n = sqlite3_value_bytes(v);
        return Bytes{std::string(b ? b : "", static_cast<std::size_t>(n))};
    }
    default: return Value();
    }
}

void toSqlite(sqlite3_context* c, const Value& v) {
    if (v.isNull()) {
        sqlite3_result_null(c);
    } else if (v.isBool()) {
        sqlite3_result_int(c, v.asBool() ? 1 : 0);
    } else if (v.isInt()) {
        sqlite3_result_int64(c, v.asInt());
    } else if (v.isDouble()) {
        sqlite3_result_double(c, v.asDouble());
    } else if (v.isDate()) {
        sqlite3_result_double(c, v.asDate().days());
        sqlite3_result_subtype(c, kDateSubtype);
    } else if (v.isText()) {
        if (v.text().empty())
            sqlite3_result_null(c);
        else
            sqlite3_result_text(c, v.text().data(), static_cast<int>(v.text().size()), SQLITE_TRANSIENT);
    } else {
        const std::string& b = v.bytes().data;
        sqlite3_result_blob(c, b.data(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
    }
}

struct Call {
    sqlite3_context* sqlite;
    OracleContext* ctx;
    std::vector<Value> args;

    const Value& arg(std::size_t i) const { return args[i]; }
    bool has(std::size_t i) const { return i < args.size(); }
    const NlsSettings& nls() const { return defaultNls(); }
    DateTime now() const { return ctx && ctx->serverClock ? ctx->serverClock() : localClock(); }
};

using Impl = Value (*)(Call&);

void reportError(sqlite3_context* c, const char* message) { sqlite3_result_error(c, message, -1); }

template <Impl F>
void trampoline(sqlite3_context* c, int argc, sqlite3_value** argv) {
    try {
        Call call{c, static_cast<OracleContext*>(sqlite3_user_data(c)), {}};
        call.args.reserve(static_cast<std::size_t>(argc));
        for (int i = 0; i < argc; ++i) call.args.push_back(fromSqlite(argv[i]));
        toSqlite(c, F(call));
    } catch (const std::exception& e) {
        reportError(c, e.what());
    }
}

std::int64_t wholeArg(const Value& v) { return truncNumber(toNumberValue(v)).asInt(); }

// The scale of ROUND and TRUNC: beyond NUMBER's digits on either side every
// scale gives the same result, so an absurd one (1E300) is held there
// instead of overflowing an integer.
std::int64_t scaleArg(const Value& v) {
    const Value n = toNumberValue(v);
    constexpr double kBeyondEveryDigit = 1000;
    const double d = n.isInt() ? static_cast<double>(n.asInt()) : n.asDouble();
    if (std::isnan(d)) raiseOracleError(1722, "invalid number");
    return static_cast<std::int64_t>(std::trunc(std::clamp(d, -kBeyondEveryDigit, kBeyondEveryDigit)));
}

// ---- numbers and dates -------------------------------------------------------

// TRUNC and ROUND work on a date when given a unit text or a value known to
// be a date; otherwise on a number (without a unit both agree on day numbers).
template <Value (*OnNumber)(const Value&, std::int64_t), DateTime (*OnDate)(DateTime, const std::string&)>
Value truncOrRound(Call& c) {
    const Value& x = c.arg(0);
    if (x.isNull() || (c.has(1) && c.arg(1).isNull())) return Value();
    bool unitGiven = c.has(1) && c.arg(1).isText();
    if (unitGiven || (x.isDate() && !c.has(1)))
        return OnDate(*toDateValue(x, c.nls()), unitGiven ? c.arg(1).text() : "DD");
    return OnNumber(toNumberValue(x, c.nls()), c.has(1) ? scaleArg(c.arg(1)) : 0);
}

Value fnToChar(Call& c) {
    const Value& x = c.arg(0);
    if (x.isNull()) return Value();
    if (!c.has(1)) return toTextValue(x, c.nls());
    if (c.arg(1).isNull()) return Value();
    const std::string& format = c.arg(1).text();
    if (x.isDate() || !isNumberFormat(format)) return nullIfEmpty(formatDate(*toDateValue(x, c.nls()), format));
    return nullIfEmpty(formatNumber(toNumberValue(x, c.nls()), format, c.nls()));
}

Value fnToDate(Call& c) {
    const Value& x = c.arg(0);
    if (x.isNull() || (c.has(1) && c.arg(1).isNull())) return Value();
    if (!x.isText()) return *toDateValue(x, c.nls());
    return parseDate(x.text(), c.has(1) ? c.arg(1).text() : c.nls().dateFormat, c.now());
}

Value fnToNumber(Call& c) { return toNumberValue(c.arg(0), c.nls()); }
Value fnFloor(Call& c) { return floorNumber(toNumberValue(c.arg(0), c.nls())); }
Value fnCeil(Call& c) { return ceilNumber(toNumberValue(c.arg(0), c.nls())); }
Value fnAbs(Call& c) { return absNumber(toNumberValue(c.arg(0), c.nls())); }
Value fnMod(Call& c) { return modNumber(toNumberValue(c.arg(0), c.nls()), toNumberValue(c.arg(1), c.nls())); }

// The right side of a division: a real, so that whole numbers do not divide
// as integers, and zero refused as Oracle refuses it (SQLite answers NULL).
Value fnDivisor(Call& c) {
    Value n = toNumberValue(c.arg(0), c.nls());
    if (n.isNull()) return n;
    if (n.asDouble() == 0.0) raiseOracleError(1476, "divisor is equal to zero");
    return n.asDouble();
}

Value fnAddMonths(Call& c) {
    auto d = toDateValue(c.arg(0), c.nls());
    if (!d || c.arg(1).isNull()) return Value();
    return addMonths(*d, wholeArg(c.arg(1)));
}

Value fnLastDay(Call& c) {
    auto d = toDateValue(c.arg(0), c.nls());
    return d ? Value(lastDay(*d)) : Value();
}

// ---- text ----------------------------------------------------------------------

Value fnSubstr(Call& c) {
    return substrText(c.arg(0), c.arg(1), c.has(2) ? std::optional<Value>(c.arg(2)) : std::nullopt);
}
Value fnInstr(Call& c) {
    return instrText(c.arg(0), c.arg(1), c.has(2) ? c.arg(2) : Value(1), c.has(3) ? c.arg(3) : Value(1));
}
Value fnLpad(Call& c) { return padText(c.arg(0), c.arg(1), c.has(2) ? c.arg(2) : Value(" "), true); }
Value fnRpad(Call& c) { return padText(c.arg(0), c.arg(1), c.has(2) ? c.arg(2) : Value(" "), false); }
Value fnUpper(Call& c) { return upperText(c.arg(0)); }
Value fnLower(Call& c) { return lowerText(c.arg(0)); }
Value fnLength(Call& c) { return lengthText(c.arg(0)); }
Value fnTrim(Call& c) { return trimText(c.arg(0), c.has(1) ? c.arg(1) : Value(" "), true, true); }
Value fnLtrim(Call& c) { return trimText(c.arg(0), c.has(1) ? c.arg(1) : Value(" "), true, false); }
Value fnRtrim(Call& c) { return trimText(c.arg(0), c.has(1) ? c.arg(1) : Value(" "), false, true); }
Value fnReplace(Call& c) { return replaceText(c.arg(0), c.arg(1), c.has(2) ? c.arg(2) : Value()); }
Value fnConcat(Call& c) { return concatValues(c.args, c.nls()); }
Value fnNvl(Call& c) { return nvl(c.arg(0), c.arg(1)); }
Value fnNvl2(Call& c) { return nvl2(c.arg(0), c.arg(1), c.arg(2)); }
Value fnDecode(Call& c) { return decode(c.args, c.nls()); }

// ---- implicit conversions --------------------------------------------------------

Value fnText(Call& c) { return toTextValue(c.arg(0), c.nls()); }
Value fnNum(Call& c) { return toNumberValue(c.arg(0), c.nls()); }
Value fnDate(Call& c) {
    auto d = toDateValue(c.arg(0), c.nls());
    return d ? Value(*d) : Value();
}

// A bind put into a DATE column: a date or a date's text; Oracle refuses a number.
Value fnDateBind(Call& c) {
    if (c.arg(0).isNumber()) raiseOracleError(932, "inconsistent datatypes: expected DATE got NUMBER");
    return fnDate(c);
}

// ---- session ---------------------------------------------------------------------

SessionState& sessionOf(Call& c) {
    if (!c.ctx || !c.ctx->session) raiseOracleError(3114, "not connected to ORACLE");
    return *c.ctx->session;
}

Value fnSysdate(Call& c) { return c.now(); }
Value fnUser(Call& c) { return sessionOf(c).userName; }
Value fnUid(Call& c) { return sessionOf(c).userId; }

Value fnCall(Call& c) {
    if (c.args.empty() || !c.arg(0).isText()) raiseOracleError(900, "invalid SQL statement");
    std::string name = utf8::upperAscii(c.arg(0).text());
    const ServerFunction* fn = c.ctx && c.ctx->registry ? c.ctx->registry->findFunction(name) : nullptr;
    if (!fn) raiseOracleError(904, "\"" + name + "\": invalid identifier");
    if (!c.ctx->connection) raiseOracleError(3114, "not connected to ORACLE");
    CallContext call{*c.ctx->connection, sessionOf(c)};
    std::vector<Value> args(c.args.begin() + 1, c.args.end());
    return nullIfEmpty((*fn)(call, args));
}

// ---- sequences --------------------------------------------------------------------

class Statement {
public:
    Statement(sqlite3* db, const char* sql) { ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK; }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return ok_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
};

[[noreturn]] void noSuchSequence() { raiseOracleError(2289, "sequence does not exist"); }

// The sequence's name as stored. A name without schema matches the one
// stored sequence of that name in any schema.
std::string storedSequenceName(sqlite3* db, const std::string& wanted) {
    Statement exact(db, "SELECT NAME FROM ORA_SEQUENCES WHERE NAME = ?1 COLLATE NOCASE");
    if (!exact.ok()) noSuchSequence();
    sqlite3_bind_text(exact.get(), 1, wanted.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(exact.get()) == SQLITE_ROW)
        return reinterpret_cast<const char*>(sqlite3_column_text(exact.get(), 0));
    // A second name of a sequence draws from the sequence it names.
    Statement synonym(db, "SELECT TARGET FROM ORA_SEQUENCE_SYNONYMS WHERE NAME = ?1 COLLATE NOCASE");
    if (synonym.ok()) {
        sqlite3_bind_text(synonym.get(), 1, wanted.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(synonym.get()) == SQLITE_ROW) {
            std::string target = reinterpret_cast<const char*>(sqlite3_column_text(synonym.get(), 0));
            if (utf8::upperAscii(target) != utf8::upperAscii(wanted)) return storedSequenceName(db, target);
        }
    }
    if (wanted.find('.') != std::string::npos) noSuchSequence();
    Statement all(db, "SELECT NAME FROM ORA_SEQUENCES");
    std::string found;
    int matches = 0;
    while (all.ok() && sqlite3_step(all.get()) == SQLITE_ROW) {
        std::string name = utf8::upperAscii(reinterpret_cast<const char*>(sqlite3_column_text(all.get(), 0)));
        if (name.size() > wanted.size() && name.compare(name.size() - wanted.size(), wanted.size(), wanted) == 0 &&
            name[name.size() - wanted.size() - 1] == '.') {
            found = name;
            ++matches;
        }
    }
    if (matches != 1) noSuchSequence();
    return found;
}

std::string sequenceArg(Call& c) {
    if (c.args.size() != 1 || !c.arg(0).isText()) noSuchSequence();
    std::string name = c.arg(0).text();
    std::size_t b = name.find_first_not_of(' '), e = name.find_last_not_of(' ');
    if (b == std::string::npos) noSuchSequence();
    return utf8::upperAscii(name.substr(b, e - b + 1));
}

Value fnNextval(Call& c) {
    sqlite3* db = sqlite3_context_db_handle(c.sqlite);
    SessionState& session = sessionOf(c);
    std::string name = storedSequenceName(db, sequenceArg(c));
    Statement update(db,
                     "UPDATE ORA_SEQUENCES SET LAST_VALUE = LAST_VALUE + INCREMENT_BY WHERE NAME = ?1 "
                     "RETURNING LAST_VALUE");
    if (!update.ok()) raiseOracleError(2289, std::string("sequence does not exist: ") + sqlite3_errmsg(db));
    sqlite3_bind_text(update.get(), 1, name.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(update.get()) != SQLITE_ROW) noSuchSequence();
    std::int64_t value = sqlite3_column_int64(update.get(), 0);
    while (sqlite3_step(update.get()) == SQLITE_ROW) {}
    session.extra["CURRVAL:" + utf8::upperAscii(name)] = value;
    return value;
}

Value fnCurrval(Call& c) {
    sqlite3* db = sqlite3_context_db_handle(c.sqlite);
    std::string name = utf8::upperAscii(storedSequenceName(db, sequenceArg(c)));
    auto& extra = sessionOf(c).extra;
    auto it = extra.find("CURRVAL:" + name);
    if (it == extra.end()) raiseOracleError(8002, "sequence " + name + ".CURRVAL is not yet defined in this session");
    return it->second;
}

// ---- aggregates --------------------------------------------------------------------

void wmConcatStep(sqlite3_context* c, int, sqlite3_value** argv) {
    try {
        Value t = toTextValue(fromSqlite(argv[0]));
        auto** acc = static_cast<std::string**>(sqlite3_aggregate_context(c, sizeof(std::string*)));
        if (!acc) {
            sqlite3_result_error_nomem(c);
            return;
        }
        if (t.isNull()) return;
        if (!*acc)
            *acc = new std::string(t.text());
        else
            **acc += "," + t.text();
    } catch (const std::exception& e) {
        reportError(c, e.what());
    }
}

void wmConcatFinal(sqlite3_context* c) {
    auto** acc = static_cast<std::string**>(sqlite3_aggregate_context(c, 0));
    if (!acc || !*acc) {
        sqlite3_result_null(c);
        return;
    }
    sqlite3_result_text(c, (*acc)->data(), static_cast<int>((*acc)->size()), SQLITE_TRANSIENT);
    delete *acc;
    *acc = nullptr;
}

// ---- decimal arithmetic -----------------------------------------------------------

// The operators + - * / of the dialect's statements, on a hot path: no
// Value on the way. Integers stay integers while they fit; dates keep
// their mark through date + n and date - n.
struct Operand {
    bool null = false;
    bool integer = false;
    bool date = false;
    std::int64_t i = 0;
    double d = 0.0;
};

Operand operandOf(sqlite3_value* v) {
    Operand o;
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        o.integer = true;
        o.i = sqlite3_value_int64(v);
        o.d = static_cast<double>(o.i);
        o.date = sqlite3_value_subtype(v) == kDateSubtype;
        return o;
    case SQLITE_FLOAT:
        o.d = sqlite3_value_double(v);
        o.date = sqlite3_value_subtype(v) == kDateSubtype;
        return o;
    case SQLITE_NULL: o.null = true; return o;
    default: break;
    }
    // Text (or bytes) meets a number: Oracle's implicit TO_NUMBER.
    Value n = toNumberValue(fromSqlite(v));
    if (n.isNull())
        o.null = true;
    else if (n.isInt()) {
        o.integer = true;
        o.i = n.asInt();
        o.d = static_cast<double>(o.i);
    } else {
        o.d = n.asDouble();
    }
    return o;
}

enum class Op { Add, Subtract, Multiply, Divide };

// NUMBER holds magnitudes below 1E126: a result beyond is Oracle's numeric
// overflow, never an infinity or a double no column could keep; one below
// NUMBER's smallest magnitude is zero, as Oracle rounds it.
double withinNumberRange(double r) {
    if (!(std::fabs(r) < 1e126)) raiseOracleError(1426, "numeric overflow");
    return std::fabs(r) < 1e-130 ? 0.0 : r;
}

// a op b, as the operators of the dialect compute it; a.null or b.null
// gives NULL.
Operand combine(Op op, const Operand& a, const Operand& b) {
    Operand r;
    if (a.null || b.null) {
        r.null = true;
        return r;
    }
    if (op == Op::Divide) {
        if (b.d == 0.0) raiseOracleError(1476, "divisor is equal to zero");
        r.d = withinNumberRange(decimalQuotient(a.d, b.d));
        return r;
    }
    if (a.integer && b.integer && !a.date && !b.date) {
        bool overflow = op == Op::Add        ? __builtin_add_overflow(a.i, b.i, &r.i)
                        : op == Op::Subtract ? __builtin_sub_overflow(a.i, b.i, &r.i)
                                             : __builtin_mul_overflow(a.i, b.i, &r.i);
        if (!overflow) {
            r.integer = true;
            r.d = static_cast<double>(r.i);
            return r;
        }
        r.i = 0;
    }
    r.d = withinNumberRange(op == Op::Add        ? decimalSum(a.d, b.d)
                            : op == Op::Subtract ? decimalDifference(a.d, b.d)
                                                 : decimalProduct(a.d, b.d));
    // date + n, n + date and date - n are dates; date - date is days.
    r.date = op == Op::Add ? a.date != b.date : op == Op::Subtract && a.date && !b.date;
    return r;
}

void resultOf(sqlite3_context* c, const Operand& r) {
    if (r.null) return sqlite3_result_null(c);
    if (r.integer) return sqlite3_result_int64(c, r.i);
    sqlite3_result_double(c, r.d);
    if (r.date) sqlite3_result_subtype(c, kDateSubtype);
}

template <Op op>
void arithmetic(sqlite3_context* c, int, sqlite3_value** argv) {
    try {
        resultOf(c, combine(op, operandOf(argv[0]), operandOf(argv[1])));
    } catch (const std::exception& e) {
        reportError(c, e.what());
    }
}

// ORA_ARITH('+-+', a, b, c, d): a + b - c + d, left to right. A long chain
// of terms is one call, not one call nested in the next: the engine's
// parser holds only a few dozen levels.
void arithmeticChain(sqlite3_context* c, int argc, sqlite3_value** argv) {
    try {
        const unsigned char* opsText = sqlite3_value_text(argv[0]);
        const std::string ops = opsText ? reinterpret_cast<const char*>(opsText) : "";
        if (argc < 2 || ops.size() != static_cast<std::size_t>(argc - 2))
            raiseOracleError(909, "invalid number of arguments");
        Operand acc = operandOf(argv[1]);
        for (int k = 2; k < argc; ++k) {
            const char o = ops[static_cast<std::size_t>(k - 2)];
            const Op op = o == '+' ? Op::Add : o == '-' ? Op::Subtract : o == '*' ? Op::Multiply : Op::Divide;
            acc = combine(op, acc, operandOf(argv[k]));
        }
        resultOf(c, acc);
    } catch (const std::exception& e) {
        reportError(c, e.what());
    }
}

// SUM and AVG over decimals, exact as Oracle's; also as window functions.
DecimalAccumulator* accumulatorOf(sqlite3_context* c, bool create) {
    return static_cast<DecimalAccumulator*>(sqlite3_aggregate_context(c, create ? sizeof(DecimalAccumulator) : 0));
}

template <bool Remove>
void sumStep(sqlite3_context* c, int, sqlite3_value** argv) {
    try {
        const Operand x = operandOf(argv[0]);
        if (x.null) return;
        DecimalAccumulator* acc = accumulatorOf(c, true);
        if (!acc) return sqlite3_result_error_nomem(c);
        if (Remove)
            acc->remove(x.d, x.integer);
        else
            acc->add(x.d, x.integer);
    } catch (const std::exception& e) {
        reportError(c, e.what());
    }
}

void sumResult(sqlite3_context* c, const DecimalAccumulator* acc) {
    try {
        if (!acc || acc->count == 0) return sqlite3_result_null(c);
        double s = acc->sum();
        if (acc->integral() && std::fabs(s) < 9.2e18)
            return sqlite3_result_int64(c, static_cast<std::int64_t>(acc->scaled()));
        sqlite3_result_double(c, withinNumberRange(s));
    } catch (const std::exception& e) {
        reportError(c, e.what());
    }
}

void sumValue(sqlite3_context* c) { sumResult(c, accumulatorOf(c, false)); }

// The average of values near NUMBER's limit is within it even when their
// sum is not: the sum is divided in the double's wider range.
void avgValue(sqlite3_context* c) {
    try {
        const DecimalAccumulator* acc = accumulatorOf(c, false);
        if (!acc || acc->count == 0) return sqlite3_result_null(c);
        sqlite3_result_double(c, withinNumberRange(decimalQuotient(acc->sum(), static_cast<double>(acc->count))));
    } catch (const std::exception& e) {
        reportError(c, e.what());
    }
}

// COUNT(DISTINCT x) OVER (...) and SUM(DISTINCT x) OVER (...), which SQLite
// refuses: the distinct values of the frame with how often each occurs.
struct DistinctKey {
    bool text;
    double number;
    std::string chars;
    bool operator<(const DistinctKey& o) const {
        if (text != o.text) return !text;
        return text ? chars < o.chars : number < o.number;
    }
};

struct DistinctFrame {
    std::map<DistinctKey, std::int64_t> values;
    DecimalAccumulator sum{};
    bool integers = true;
};

DistinctFrame** distinctSlot(sqlite3_context* c, bool create) {
    return static_cast<DistinctFrame**>(sqlite3_aggregate_context(c, create ? sizeof(DistinctFrame*) : 0));
}

template <bool Remove>
void distinctStep(sqlite3_context* c, int, sqlite3_value** argv) {
    try {
        if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return;
        DistinctFrame** slot = distinctSlot(c, true);
        if (!slot) return sqlite3_result_error_nomem(c);
        if (!*slot) *slot = new DistinctFrame();
        DistinctFrame& f = **slot;
        const int type = sqlite3_value_type(argv[0]);
        DistinctKey key{false, 0.0, {}};
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
            key.number = sqlite3_value_double(argv[0]);
        } else {
            Value v = fromSqlite(argv[0]);
            if (v.isNull()) return;
            key.text = true;
            key.chars = v.isText() ? v.text() : v.bytes().data;
        }
        std::int64_t& n = f.values[key];
        const bool integer = type == SQLITE_INTEGER;
        if (!Remove && n++ == 0 && !key.text) {
            f.sum.add(key.number, integer);
            f.integers = f.integers && integer;
        }
        if (Remove && --n == 0) {
            if (!key.text) f.sum.remove(key.number, integer);
            f.values.erase(key);
        }
    } catch (const std::exception& e) {
        reportError(c, e.what());
    }
}

void distinctCountValue(sqlite3_context* c) {
    DistinctFrame** slot = distinctSlot(c, false);
    sqlite3_result_int64(c, slot && *slot ? static_cast<std::int64_t>((*slot)->values.size()) : 0);
}

void distinctSumValue(sqlite3_context* c) {
    DistinctFrame** slot = distinctSlot(c, false);
    sumResult(c, slot && *slot ? &(*slot)->sum : nullptr);
}

template <void (*Result)(sqlite3_context*)>
void distinctFinal(sqlite3_context* c) {
    Result(c);
    if (DistinctFrame** slot = distinctSlot(c, false)) {
        delete *slot;
        *slot = nullptr;
    }
}

// LISTAGG(x, delimiter) WITHIN GROUP (ORDER BY k1 [DESC], ...), rewritten
// as ORA_LISTAGG(x, delimiter, 'A' or 'D', k1, ...): the texts of the
// group's values in the order of the keys, NULLs last ascending and first
// descending.
constexpr std::size_t kMaxVarchar2Bytes = 4000;

struct ListaggEntry {
    std::vector<Value> keys;
    std::string text;
};

struct Listagg {
    std::string delimiter;
    std::vector<bool> descending;
    std::vector<ListaggEntry> entries;
};

int compareKeys(const Value& a, const Value& b, bool descending) {
    if (a.isNull() || b.isNull()) {
        if (a.isNull() && b.isNull()) return 0;
        // NULL is the highest value both ways.
        return (a.isNull() ? 1 : -1) * (descending ? -1 : 1);
    }
    int r = 0;
    if (a.isText() && b.isText())
        r = a.text().compare(b.text()) < 0 ? -1 : a.text() == b.text() ? 0 : 1;
    else if (a.isText() != b.isText())
        r = a.isText() ? 1 : -1;
    else
        r = a.asDouble() < b.asDouble() ? -1 : a.asDouble() > b.asDouble() ? 1 : 0;
    return descending ? -r : r;
}

Listagg** listaggSlot(sqlite3_context* c, bool create) {
    return static_cast<Listagg**>(sqlite3_aggregate_context(c, create ? sizeof(Listagg*) : 0));
}

void listaggStep(sqlite3_context* c, int argc, sqlite3_value** argv) {
    try {
        Listagg** slot = listaggSlot(c, true);
        if (!slot) return sqlite3_result_error_nomem(c);
        if (!*slot) {
            *slot = new Listagg();
            if (argc > 1) {
                Value d = toTextValue(fromSqlite(argv[1]));
                if (!d.isNull()) (*slot)->delimiter = d.text();
            }
            for (int k = 2; k + 1 < argc; k += 2) {
                Value dir = fromSqlite(argv[k]);
                (*slot)->descending.push_back(dir.isText() && dir.text() == "D");
            }
        }
        Value t = toTextValue(fromSqlite(argv[0]));
        if (t.isNull()) return;
        ListaggEntry e;
        for (int k = 3; k < argc; k += 2) e.keys.push_back(fromSqlite(argv[k]));
        e.text = t.text();
        (*slot)->entries.push_back(std::move(e));
    } catch (const std::exception& e) {
        reportError(c, e.what());
    }
}

template <bool Distinct>
void listaggFinal(sqlite3_context* c) {
    Listagg** slot = listaggSlot(c, false);
    if (!slot || !*slot) return sqlite3_result_null(c);
    Listagg& l = **slot;
    std::stable_sort(l.entries.begin(), l.entries.end(), [&](const ListaggEntry& a, const ListaggEntry& b) {
        for (std::size_t k = 0; k < a.keys.size() && k < b.keys.size(); ++k)
            if (int r = compareKeys(a.keys[k], b.keys[k], k < l.descending.size() && l.descending[k])) return r < 0;
        return false;
    });
    std::string out;
    std::vector<const std::string*> listed;
    for (const ListaggEntry& e : l.entries) {
        if (Distinct && std::any_of(listed.begin(), listed.end(), [&](const std::string* t) { return *t == e.text; }))
            continue;
        if (!listed.empty()) out += l.delimiter;
        out += e.text;
        listed.push_back(&e.text);
        if (out.size() > kMaxVarchar2Bytes) break;
    }
    // As VARCHAR2 in SQL, the list ends at 4,000 bytes: Oracle refuses a
    // longer one instead of cutting it.
    if (out.size() > kMaxVarchar2Bytes)
        reportError(c, "ORA-01489: result of string concatenation is too long");
    else if (out.empty())
        sqlite3_result_null(c);
    else
        sqlite3_result_text(c, out.data(), static_cast<int>(out.size()), SQLITE_TRANSIENT);
    delete *slot;
    *slot = nullptr;
}

// GREATEST and LEAST: any NULL gives NULL; the first argument's kind (text,
// date, number) decides how the others are converted and compared.
template <bool Greatest>
Value fnExtreme(Call& c) {
    for (const Value& v : c.args)
        if (v.isNull()) return Value();
    const Value& first = c.arg(0);
    Value best = first.isText()   ? first
                 : first.isDate() ? Value(*toDateValue(first, c.nls()))
                                  : toNumberValue(first, c.nls());
    for (std::size_t i = 1; i < c.args.size(); ++i) {
        Value v = first.isText()   ? toTextValue(c.arg(i), c.nls())
                  : first.isDate() ? Value(*toDateValue(c.arg(i), c.nls()))
                                   : toNumberValue(c.arg(i), c.nls());
        bool better = first.isText()   ? (Greatest ? v.text() > best.text() : v.text() < best.text())
                      : first.isDate() ? (Greatest ? v.asDate().days() > best.asDate().days()
                                                   : v.asDate().days() < best.asDate().days())
                                       : (Greatest ? v.asDouble() > best.asDouble() : v.asDouble() < best.asDouble());
        if (better) best = std::move(v);
    }
    return best;
}

// ---- the common cases, straight on SQLite's values -----------------------------
//
// A wide item query calls REPLACE, LPAD, || and TO_CHAR a few times per row.
// Where every argument is plain text (or NULL, or a whole number for a
// width), the answer is written from SQLite's own bytes with no Value and no
// copy per argument; any other case goes the general way above, which
// decides it as before.

// A text argument as SQLite holds it; false for anything but TEXT and NULL.
// Oracle has no empty text: "" reads as NULL (null set).
bool plainText(sqlite3_value* v, std::string_view& text, bool& null) {
    const int type = sqlite3_value_type(v);
    if (type == SQLITE_NULL) {
        null = true;
        return true;
    }
    if (type != SQLITE_TEXT) return false;
    const char* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
    text = std::string_view(t ? t : "", static_cast<std::size_t>(sqlite3_value_bytes(v)));
    null = text.empty();
    return true;
}

bool ascii(std::string_view s) {
    for (unsigned char ch : s)
        if (ch >= 0x80) return false;
    return true;
}

void textAnswer(sqlite3_context* c, std::string_view s) {
    if (s.empty())
        sqlite3_result_null(c);
    else
        sqlite3_result_text(c, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

// The work buffer of the answers built here: the connection's own, as one
// thread at a time runs a connection (a thread's own std::string would leave
// a clean-up for the thread's end that keeps the shared library loaded).
// None without the connection's context: the general way answers then.
std::string* scratch(sqlite3_context* c) {
    auto* ctx = static_cast<OracleContext*>(sqlite3_user_data(c));
    if (!ctx) return nullptr;
    ctx->scratch.clear();
    return &ctx->scratch;
}

// A whole number SQLite holds as such and not known as a date: what the
// general way reads as that number.
bool plainWhole(sqlite3_value* v, std::int64_t& n) {
    if (sqlite3_value_type(v) != SQLITE_INTEGER || sqlite3_value_subtype(v) == kDateSubtype) return false;
    n = sqlite3_value_int64(v);
    return true;
}

// A value the general way would hand back as SQLite holds it (an empty
// text aside, which is NULL): a number, a text or NULL without a subtype
// (a date's mark, or another extension's), no bytes.
bool passesAsItIs(sqlite3_value* v) { return sqlite3_value_type(v) != SQLITE_BLOB && sqlite3_value_subtype(v) == 0; }

bool fastLength(sqlite3_context* c, int, sqlite3_value** argv) {
    std::string_view text;
    bool null = false;
    if (!plainText(argv[0], text, null)) return false;
    if (null) return sqlite3_result_null(c), true;
    sqlite3_result_int64(c, static_cast<sqlite3_int64>(utf8::length(text)));
    return true;
}

// SUBSTR of a text by whole-number positions, as substrText counts them.
bool fastSubstr(sqlite3_context* c, int argc, sqlite3_value** argv) {
    std::string_view text;
    bool null = false;
    std::int64_t position = 0, count = 0;
    if (!plainText(argv[0], text, null) || !plainWhole(argv[1], position)) return false;
    if (argc > 2 && !plainWhole(argv[2], count)) return false;
    if (!ascii(text)) return false;
    if (null) return sqlite3_result_null(c), true;
    const std::int64_t length = static_cast<std::int64_t>(text.size());
    const std::int64_t start = position > 0 ? position - 1 : position == 0 ? 0 : length + position;
    if (start < 0 || start >= length || (argc > 2 && count < 1)) return sqlite3_result_null(c), true;
    const std::size_t n = argc > 2 ? static_cast<std::size_t>(std::min(count, length - start)) : std::string_view::npos;
    textAnswer(c, text.substr(static_cast<std::size_t>(start), n));
    return true;
}

// NVL whose answer passes as it came; a date or bytes go the general way.
bool fastNvl(sqlite3_context* c, int, sqlite3_value** argv) {
    if (!passesAsItIs(argv[0])) return false;
    auto empty = [](sqlite3_value* v) {
        const int type = sqlite3_value_type(v);
        return type == SQLITE_NULL || (type == SQLITE_TEXT && sqlite3_value_bytes(v) == 0);
    };
    sqlite3_value* answer = empty(argv[0]) ? argv[1] : argv[0];
    if (!passesAsItIs(answer)) return false;
    if (empty(answer)) return sqlite3_result_null(c), true;
    sqlite3_result_value(c, answer);
    return true;
}

// A number not known as a date is the number it is; NULL none.
bool fastNumber(sqlite3_context* c, int, sqlite3_value** argv) {
    const int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_NULL) return sqlite3_result_null(c), true;
    if ((type != SQLITE_INTEGER && type != SQLITE_FLOAT) || !passesAsItIs(argv[0])) return false;
    sqlite3_result_value(c, argv[0]);
    return true;
}

// A number (a date's day number or not) is that day; NULL none.
bool fastDate(sqlite3_context* c, int, sqlite3_value** argv) {
    const int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_NULL) return sqlite3_result_null(c), true;
    if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) return false;
    sqlite3_result_double(c, DateTime(sqlite3_value_double(argv[0])).days());
    sqlite3_result_subtype(c, kDateSubtype);
    return true;
}

bool fastReplace(sqlite3_context* c, int argc, sqlite3_value** argv) {
    std::string_view text, from, to;
    bool textNull = false, fromNull = false, toNull = false;
    if (!plainText(argv[0], text, textNull) || !plainText(argv[1], from, fromNull)) return false;
    if (argc > 2 && !plainText(argv[2], to, toNull)) return false;
    if (textNull) return sqlite3_result_null(c), true;
    if (fromNull || text.find(from) == std::string_view::npos) return textAnswer(c, text), true;
    std::string* buffer = scratch(c);
    if (!buffer) return false;
    std::string& out = *buffer;
    std::size_t at = 0;
    for (std::size_t hit; (hit = text.find(from, at)) != std::string_view::npos; at = hit + from.size()) {
        out.append(text, at, hit - at);
        out.append(to);
    }
    out.append(text, at);
    textAnswer(c, out);
    return true;
}

template <bool Left>
bool fastPad(sqlite3_context* c, int argc, sqlite3_value** argv) {
    std::string_view text, fill = " ";
    bool textNull = false, fillNull = false;
    if (!plainText(argv[0], text, textNull)) return false;
    const int widthType = sqlite3_value_type(argv[1]);
    if (widthType != SQLITE_INTEGER && widthType != SQLITE_NULL) return false;
    if (argc > 2 && !plainText(argv[2], fill, fillNull)) return false;
    if (!ascii(text) || !ascii(fill)) return false;
    if (textNull || fillNull || widthType == SQLITE_NULL) return sqlite3_result_null(c), true;
    const std::int64_t width = sqlite3_value_int64(argv[1]);
    if (width < 1) return sqlite3_result_null(c), true;
    const std::size_t target = static_cast<std::size_t>(std::min<std::int64_t>(width, 1 << 20));
    if (text.size() >= target) return textAnswer(c, text.substr(0, target)), true;
    std::string* buffer = scratch(c);
    if (!buffer) return false;
    std::string& out = *buffer;
    if (!Left) out.append(text);
    for (std::size_t i = 0, n = target - text.size(); i < n; ++i) out.push_back(fill[i % fill.size()]);
    if (Left) out.append(text);
    textAnswer(c, out);
    return true;
}

bool fastConcat(sqlite3_context* c, int argc, sqlite3_value** argv) {
    std::string* buffer = scratch(c);
    if (!buffer) return false;
    std::string& out = *buffer;
    for (int i = 0; i < argc; ++i) {
        std::string_view part;
        bool null = false;
        if (!plainText(argv[i], part, null)) return false;
        out.append(part);
    }
    textAnswer(c, out);
    return true;
}

// TO_CHAR of a whole number or a text without a format: the number's
// digits, the text as it is.
bool fastToCharPlain(sqlite3_context* c, sqlite3_value* v) {
    std::int64_t n = 0;
    if (plainWhole(v, n)) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        sqlite3_result_text(c, digits, static_cast<int>(end - digits), SQLITE_TRANSIENT);
        return true;
    }
    std::string_view text;
    bool null = false;
    if (!passesAsItIs(v) || !plainText(v, text, null)) return false;
    if (null) return sqlite3_result_null(c), true;
    sqlite3_result_value(c, v);
    return true;
}

// TO_CHAR of a day number in the two whole-date formats the files use; of
// NULL (a date left empty), NULL whatever the format.
bool fastToChar(sqlite3_context* c, int argc, sqlite3_value** argv) {
    const int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_NULL) return sqlite3_result_null(c), true;
    if (argc == 1) return fastToCharPlain(c, argv[0]);
    if (argc != 2) return false;
    if ((type != SQLITE_FLOAT && type != SQLITE_INTEGER) || sqlite3_value_type(argv[1]) != SQLITE_TEXT) return false;
    const std::string_view format(reinterpret_cast<const char*>(sqlite3_value_text(argv[1])),
                                  static_cast<std::size_t>(sqlite3_value_bytes(argv[1])));
    const bool yearFirst = format == "YYYYMMDD";
    if (!yearFirst && format != "DDMMYYYY") return false;
    const DateTime::Parts p = DateTime(sqlite3_value_double(argv[0])).parts();
    if (p.year < 1000 || p.year > 9999) return false;
    char out[8];
    auto put = [&out](int at, int value, int digits) {
        for (int k = digits - 1; k >= 0; --k, value /= 10) out[at + k] = static_cast<char>('0' + value % 10);
    };
    put(yearFirst ? 0 : 4, p.year, 4);
    put(yearFirst ? 4 : 2, p.month, 2);
    put(yearFirst ? 6 : 0, p.day, 2);
    sqlite3_result_text(c, out, 8, SQLITE_TRANSIENT);
    return true;
}

using Fast = bool (*)(sqlite3_context*, int, sqlite3_value**);

// A fast path that fails (a day number beyond the years a date may have)
// leaves the call to the general way, which reports it as the function's
// error: nothing is thrown through SQLite.
template <Fast F, Impl Slow>
void fastOr(sqlite3_context* c, int argc, sqlite3_value** argv) {
    bool answered = false;
    try {
        answered = F(c, argc, argv);
    } catch (const std::exception&) {
        answered = false;
    }
    if (!answered) trampoline<Slow>(c, argc, argv);
}

// ---- the table -------------------------------------------------------------------

#ifndef SQLITE_RESULT_SUBTYPE
#define SQLITE_RESULT_SUBTYPE 0
#endif

constexpr int kPure = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_SUBTYPE | SQLITE_RESULT_SUBTYPE;
constexpr int kVolatile = SQLITE_UTF8 | SQLITE_SUBTYPE | SQLITE_RESULT_SUBTYPE;

struct Registration {
    const char* name;
    int minArgs, maxArgs;  // maxArgs -1: any number
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
    int flags;
};

// POWER and EXP as NUMBER computes them: a result beyond its range is the
// numeric overflow, never the infinity of SQLite's own functions.
Value fnPower(Call& c) {
    const Value a = toNumberValue(c.arg(0), c.nls()), b = toNumberValue(c.arg(1), c.nls());
    if (a.isNull() || b.isNull()) return Value();
    const double r = std::pow(a.asDouble(), b.asDouble());
    if (std::isnan(r)) raiseOracleError(1428, "argument '" + b.toString() + "' is out of range");
    return withinNumberRange(r);
}
Value fnExp(Call& c) {
    const Value a = toNumberValue(c.arg(0), c.nls());
    if (a.isNull()) return Value();
    return withinNumberRange(std::exp(a.asDouble()));
}

const Registration kFunctions[] = {
    {"NVL", 2, 2, fastOr<fastNvl, fnNvl>, kPure},
    {"POWER", 2, 2, trampoline<fnPower>, kPure},
    {"EXP", 1, 1, trampoline<fnExp>, kPure},
    {"NVL2", 3, 3, trampoline<fnNvl2>, kPure},
    {"DECODE", 3, -1, trampoline<fnDecode>, kPure},
    {"TRUNC", 1, 2, trampoline<truncOrRound<truncNumber, truncDate>>, kPure},
    {"ROUND", 1, 2, trampoline<truncOrRound<roundNumber, roundDate>>, kPure},
    {"FLOOR", 1, 1, trampoline<fnFloor>, kPure},
    {"CEIL", 1, 1, trampoline<fnCeil>, kPure},
    {"ABS", 1, 1, trampoline<fnAbs>, kPure},
    {"MOD", 2, 2, trampoline<fnMod>, kPure},
    {"TO_CHAR", 1, 2, fastOr<fastToChar, fnToChar>, kPure},
    {"TO_NUMBER", 1, 1, fastOr<fastNumber, fnToNumber>, kPure},
    {"TO_DATE", 1, 2, trampoline<fnToDate>, kVolatile},
    {"ADD_MONTHS", 2, 2, trampoline<fnAddMonths>, kPure},
    {"LAST_DAY", 1, 1, trampoline<fnLastDay>, kPure},
    {"SUBSTR", 2, 3, fastOr<fastSubstr, fnSubstr>, kPure},
    {"INSTR", 2, 4, trampoline<fnInstr>, kPure},
    {"LPAD", 2, 3, fastOr<fastPad<true>, fnLpad>, kPure},
    {"RPAD", 2, 3, fastOr<fastPad<false>, fnRpad>, kPure},
    {"UPPER", 1, 1, trampoline<fnUpper>, kPure},
    {"LOWER", 1, 1, trampoline<fnLower>, kPure},
    {"LENGTH", 1, 1, fastOr<fastLength, fnLength>, kPure},
    {"TRIM", 1, 2, trampoline<fnTrim>, kPure},
    {"LTRIM", 1, 2, trampoline<fnLtrim>, kPure},
    {"RTRIM", 1, 2, trampoline<fnRtrim>, kPure},
    {"REPLACE", 2, 3, fastOr<fastReplace, fnReplace>, kPure},
    {"CONCAT", 2, 2, fastOr<fastConcat, fnConcat>, kPure},
    {"ORA_CONCAT", 0, -1, fastOr<fastConcat, fnConcat>, kPure},
    {"ORA_TEXT", 1, 1, trampoline<fnText>, kPure},
    {"ORA_NUM", 1, 1, fastOr<fastNumber, fnNum>, kPure},
    {"ORA_DIVISOR", 1, 1, trampoline<fnDivisor>, kPure},
    {"ORA_DATE", 1, 1, fastOr<fastDate, fnDate>, kVolatile},
    {"ORA_DATE_BIND", 1, 1, trampoline<fnDateBind>, kVolatile},
    {"ORA_SYSDATE", 0, 0, trampoline<fnSysdate>, kVolatile},
    {"ORA_USER", 0, 0, trampoline<fnUser>, kVolatile},
    {"ORA_UID", 0, 0, trampoline<fnUid>, kVolatile},
    {"ORA_CALL", 1, -1, trampoline<fnCall>, kVolatile},
    {"ORA_NEXTVAL", 1, 1, trampoline<fnNextval>, kVolatile},
    {"ORA_CURRVAL", 1, 1, trampoline<fnCurrval>, kVolatile},
    {"GREATEST", 1, -1, trampoline<fnExtreme<true>>, kPure},
    {"LEAST", 1, -1, trampoline<fnExtreme<false>>, kPure},
    {"ORA_ADD", 2, 2, arithmetic<Op::Add>, kPure},
    {"ORA_SUB", 2, 2, arithmetic<Op::Subtract>, kPure},
    {"ORA_MUL", 2, 2, arithmetic<Op::Multiply>, kPure},
    {"ORA_DIV", 2, 2, arithmetic<Op::Divide>, kPure},
    {"ORA_ARITH", 3, -1, arithmeticChain, kPure},
};

}  // namespace

bool isPureOracleFunction(std::string_view upperName) {
    // A date's conversions are registered as volatile so that SQLite never
    // computes them ahead of the rows (a refusal would come too early); their
    // value still depends on the argument alone.
    if (upperName == "ORA_DATE" || upperName == "ORA_DATE_BIND") return true;
    for (const Registration& r : kFunctions)
        if (r.flags == kPure && upperName == r.name) return true;
    return false;
}

void registerOracleFunctions(sqlite3* db, OracleContext* ctx) {
    for (const Registration& r : kFunctions) {
        if (r.maxArgs < 0) {
            sqlite3_create_function_v2(db, r.name, -1, r.flags, ctx, r.fn, nullptr, nullptr, nullptr);
            continue;
        }
        for (int n = r.minArgs; n <= r.maxArgs; ++n)
            sqlite3_create_function_v2(db, r.name, n, r.flags, ctx, r.fn, nullptr, nullptr, nullptr);
    }
    sqlite3_create_function_v2(db, "WM_CONCAT", 1, SQLITE_UTF8, ctx, nullptr, wmConcatStep, wmConcatFinal, nullptr);
    sqlite3_create_function_v2(db, "ORA_LISTAGG", -1, SQLITE_UTF8, ctx, nullptr, listaggStep, listaggFinal<false>,
                               nullptr);
    sqlite3_create_function_v2(db, "ORA_LISTAGG_DISTINCT", -1, SQLITE_UTF8, ctx, nullptr, listaggStep,
                               listaggFinal<true>, nullptr);
    // Oracle's SUM and AVG in place of SQLite's binary ones.
    sqlite3_create_window_function(db, "SUM", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, ctx, sumStep<false>, sumValue,
                                   sumValue, sumStep<true>, nullptr);
    sqlite3_create_window_function(db, "AVG", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, ctx, sumStep<false>, avgValue,
                                   avgValue, sumStep<true>, nullptr);
    sqlite3_create_window_function(db, "ORA_COUNT_DISTINCT", 1, SQLITE_UTF8, ctx, distinctStep<false>,
                                   distinctFinal<distinctCountValue>, distinctCountValue, distinctStep<true>, nullptr);
    sqlite3_create_window_function(db, "ORA_SUM_DISTINCT", 1, SQLITE_UTF8, ctx, distinctStep<false>,
                                   distinctFinal<distinctSumValue>, distinctSumValue, distinctStep<true>, nullptr);
}

}  // namespace platform::oracle

// LENGTH, SUBSTR, NVL, ORA_DATE, TO_CHAR, TO_NUMBER and ORA_NUM answer their
// common arguments straight from SQLite's values. Each call, on every
// argument of a table of inputs (NULL, empty text, texts with and without
// accented letters, whole and fractional numbers, the ends of the integers,
// a date, bytes, a text another extension marks), must give what the
// general functions give: the same kind, value and date mark, or the same
// error.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/oracle/functions/OracleContext.h"
#include "platform/oracle/functions/OracleFunctions.h"

using namespace platform;
using namespace platform::oracle;

namespace {

struct Input {
    const char* sql;
    Value value;  // as the general way reads it
};

const Input kInputs[] = {
    {"NULL", Value()},
    {"''", Value()},
    {"'abc'", Value("abc")},
    {"'ação'", Value("ação")},
    {"'12'", Value("12")},
    {"' 2,5'", Value(" 2,5")},
    {"0", Value(std::int64_t{0})},
    {"1", Value(std::int64_t{1})},
    {"2", Value(std::int64_t{2})},
    {"-2", Value(std::int64_t{-2})},
    {"100", Value(std::int64_t{100})},
    {"9223372036854775807", Value(std::int64_t{9223372036854775807})},
    {"-9223372036854775807 - 1", Value(std::int64_t{-9223372036854775807 - 1})},
    {"2.5", Value(2.5)},
    {"-0.5", Value(-0.5)},
    {"1e20", Value(1e20)},
    {"ORA_DATE(45366)", Value(DateTime(45366))},
    {"ORA_DATE(45366.75)", Value(DateTime(45366.75))},
    {"x'4142'", Value(Bytes{"AB"})},
    {"json('[1]')", Value("[1]")},
};

const Input kFormats[] = {
    // clang-format off
    {"'YYYYMMDD'", Value("YYYYMMDD")}, {"'DDMMYYYY'", Value("DDMMYYYY")}, {"'DD/MM/YYYY'", Value("DD/MM/YYYY")},
    {"'FM990D00'", Value("FM990D00")}, {"NULL", Value()},                  {"''", Value()},
    // clang-format on
};

constexpr unsigned kDateMark = 'D';

class FastPaths : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
        registerOracleFunctions(db_, &context_);
        // The mark a value carries, which no SQL of SQLite's own reads.
        sqlite3_create_function_v2(
            db_, "MARK_OF", 1, SQLITE_UTF8 | SQLITE_SUBTYPE, nullptr,
            [](sqlite3_context* c, int, sqlite3_value** v) { sqlite3_result_int(c, sqlite3_value_subtype(v[0])); },
            nullptr, nullptr, nullptr);
    }
    void TearDown() override { sqlite3_close(db_); }

    // The call's outcome as SQLite gives it.
    std::string outcome(const std::string& call) {
        const std::string sql = "SELECT " + call + ", MARK_OF(" + call + ")";
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            return std::string("prepare: ") + sqlite3_errmsg(db_);
        std::string out;
        if (sqlite3_step(st) == SQLITE_ROW) {
            const int type = sqlite3_column_type(st, 0);
            char real[40];
            std::snprintf(real, sizeof real, "%.17g", sqlite3_column_double(st, 0));
            const auto text = [&] {
                return std::string(static_cast<const char*>(sqlite3_column_blob(st, 0)),
                                   static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
            };
            out = type == SQLITE_NULL      ? std::string("null")
                  : type == SQLITE_INTEGER ? "integer " + std::to_string(sqlite3_column_int64(st, 0))
                  : type == SQLITE_FLOAT   ? std::string("real ") + real
                  : type == SQLITE_TEXT    ? "text " + text()
                                           : "blob " + text();
            if (type != SQLITE_NULL) out += " mark " + std::to_string(sqlite3_column_int(st, 1));
        } else {
            out = std::string("error ") + sqlite3_errmsg(db_);
        }
        sqlite3_finalize(st);
        return out;
    }

    // The general function's outcome, as SQLite would hold its answer.
    static std::string expected(const std::function<Value()>& general) {
        Value v;
        try {
            v = general();
        } catch (const std::exception& e) {
            return std::string("error ") + e.what();
        }
        char real[40];
        if (v.isDouble() || v.isDate())
            std::snprintf(real, sizeof real, "%.17g", v.isDate() ? v.asDate().days() : v.asDouble());
        if (v.isNull() || (v.isText() && v.text().empty())) return "null";
        if (v.isInt()) return "integer " + std::to_string(v.asInt()) + " mark 0";
        if (v.isDouble()) return std::string("real ") + real + " mark 0";
        if (v.isDate()) return std::string("real ") + real + " mark " + std::to_string(kDateMark);
        if (v.isText()) return "text " + v.text() + " mark 0";
        return "blob " + v.bytes().data + " mark 0";
    }

    sqlite3* db_ = nullptr;
    OracleContext context_;
};

}  // namespace

TEST_F(FastPaths, EachCallGivesWhatTheGeneralFunctionGives) {
    for (const Input& a : kInputs) {
        const Value& x = a.value;
        const std::string s = a.sql;
        EXPECT_EQ(outcome("LENGTH(" + s + ")"), expected([&] { return lengthText(x); })) << s;
        EXPECT_EQ(outcome("TO_CHAR(" + s + ")"), expected([&] { return toTextValue(x); })) << s;
        EXPECT_EQ(outcome("TO_NUMBER(" + s + ")"), expected([&] { return toNumberValue(x); })) << s;
        EXPECT_EQ(outcome("ORA_NUM(" + s + ")"), expected([&] { return toNumberValue(x); })) << s;
        // TO_CHAR with a format, as Oracle reads it: a date's or a number's.
        for (const Input& f : kFormats)
            EXPECT_EQ(outcome("TO_CHAR(" + s + ", " + f.sql + ")"), expected([&] {
                          if (x.isNull() || f.value.isNull()) return Value();
                          const std::string& format = f.value.text();
                          if (x.isDate() || !isNumberFormat(format))
                              return nullIfEmpty(formatDate(*toDateValue(x), format));
                          return nullIfEmpty(formatNumber(toNumberValue(x), format, defaultNls()));
                      }))
                << s << ", " << f.sql;
        EXPECT_EQ(outcome("ORA_DATE(" + s + ")"), expected([&] {
                      auto d = toDateValue(x);
                      return d ? Value(*d) : Value();
                  }))
            << s;
        for (const Input& b : kInputs) {
            const std::string sb = b.sql;
            EXPECT_EQ(outcome("NVL(" + s + ", " + sb + ")"), expected([&] { return nvl(x, b.value); }))
                << s << ", " << sb;
            EXPECT_EQ(outcome("SUBSTR(" + s + ", " + sb + ")"),
                      expected([&] { return substrText(x, b.value, std::nullopt); }))
                << s << ", " << sb;
            for (const Input& c : kInputs)
                EXPECT_EQ(outcome("SUBSTR(" + s + ", " + sb + ", " + c.sql + ")"),
                          expected([&] { return substrText(x, b.value, c.value); }))
                    << s << ", " << sb << ", " << c.sql;
        }
    }
}

// Texts longer than a position reaches and positions from the end, where
// a slice of the bytes must be a slice of the characters.
TEST_F(FastPaths, SubstrCountsCharactersFromEitherEnd) {
    struct Case {
        const char* call;
        Value expected;
    } cases[] = {
        // clang-format off
        {"SUBSTR('00123', 3)", Value("123")},        {"SUBSTR('00123', -2, 5)", Value("23")},
        {"SUBSTR('00123', 0, 2)", Value("00")},      {"SUBSTR('00123', 6)", Value()},
        {"SUBSTR('00123', -6)", Value()},            {"SUBSTR('00123', 5, 1)", Value("3")},
        {"SUBSTR('ação123', 3, 2)", Value("ão")},    {"SUBSTR('ação123', -3)", Value("123")},
        // clang-format on
        {"LENGTH('ação123')", Value(std::int64_t{7})},
    };
    for (const Case& c : cases) EXPECT_EQ(outcome(c.call), expected([&] { return c.expected; })) << c.call;
}

// The engine stays within Oracle's limits: numbers beyond what a 128-bit
// sum holds are still summed, results beyond NUMBER's range raise
// ORA-01426, text that is no number never compares with one, deep nesting
// rewrites in linear time or is refused, LISTAGG stops at 4,000 bytes.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/oracle/dialect/DialectPasses.h"
#include "platform/tests/oracle/OracleFixture.h"

namespace platform::oracle::testing {
namespace {

using sql::kMaxNestingDepth;

class OracleLimits : public OracleFixture {
protected:
    // The Oracle code the statement raises, 0 when it runs.
    int codeOf(const std::string& sql) {
        // Only database errors become a code. Any other exception passes through and fails the
        // test, so 0 does mean that the statement ran.
        try {
            run(sql);
        } catch (const db::DatabaseError& e) {
            lastError_ = e.what();
            return e.code();
        }
        return 0;
    }
    // Creates the table, so a second call in the same test needs a DROP first. The numbers are
    // pasted in as SQL literals, not bound, which lets a case write 1E39 or 39 digits exactly as a
    // statement would.
    void values(const std::vector<std::string>& numbers) {
        run("CREATE TABLE TORVO.VALORES (V NUMBER)");
        for (const std::string& n : numbers) run("INSERT INTO TORVO.VALORES VALUES (" + n + ")");
    }
    std::string lastError_;
};

// Exercises the aggregates where a running total leaves a 128-bit integer, where large values
// cancel out, and where the total leaves NUMBER's range although the average does not.
TEST_F(OracleLimits, SumsAndAveragesKeepEveryValue) {
    struct Case {
        std::vector<std::string> values;
        double sum, avg;
    };
    // Twenty times 1E37 is 2E38, above the signed 128-bit maximum of about 1.7E38, though no
    // single value is. The case with 170141183460469231731687303715884105727 starts at that
    // maximum and passes it by adding 1. In the cancelling case 0.5 must survive four values of
    // 1E38, and 0.5 / 5 rows gives 0.1.
    const std::vector<Case> cases = {
        {{"5", "1E39"}, 1e39 + 5, (1e39 + 5) / 2},
        {{"1E100", "1E100"}, 2e100, 1e100},
        {{"1E38", "-1E38", "1E38", "-1E38", "0.5"}, 0.5, 0.1},
        {std::vector<std::string>(20, "1E37"), 2e38, 1e37},
        {{"170141183460469231731687303715884105727", "1"}, 1.7014118346046923e38, 8.507059173023462e37},
        {{"9E125", "9E125"}, 0, 9e125},  // the sum is beyond NUMBER's range, the average is not
    };
    for (const Case& c : cases) {
        run("DROP TABLE IF EXISTS TORVO.VALORES");
        values(c.values);
        const std::string name = c.values[0] + ", " + c.values[1];
        // A sum of 0 in the table stands for "must raise ORA-01426", so a case whose true sum is
        // zero cannot be written this way.
        if (c.sum == 0) {
            EXPECT_EQ(codeOf("SELECT SUM(V) FROM TORVO.VALORES"), 1426) << name;
        } else {
            EXPECT_DOUBLE_EQ(scalar("SELECT SUM(V) FROM TORVO.VALORES").asDouble(), c.sum) << name;
        }
        // The average is checked even when the sum was refused: 9E125 + 9E125 is 1.8E126, too
        // large for SUM, but half of it is 9E125 again. AVG therefore must not apply the range
        // check to its intermediate total.
        EXPECT_DOUBLE_EQ(scalar("SELECT AVG(V) FROM TORVO.VALORES").asDouble(), c.avg) << name;
        // The same as a window over the rows, which also takes values out.
        EXPECT_DOUBLE_EQ(scalar("SELECT AVG(V) OVER () FROM TORVO.VALORES").asDouble(), c.avg) << name;
    }
}

TEST_F(OracleLimits, ResultsBeyondNumbersRangeRaiseNumericOverflow) {
    struct Case {
        const char* sql;
        int code;
    };
    // The border lies between 9E125, which passes as POWER(10, 125) * 9, and 1.8E126, which fails
    // as 9E125 + 9E125. A plain double would hold all of these results, so the error has to come
    // from a check on the result, not from the arithmetic.
    const std::vector<Case> cases = {
        {"SELECT POWER(10, 125) * 1000 FROM DUAL", 1426}, {"SELECT 9E125 + 9E125 FROM DUAL", 1426},
        {"SELECT -9E125 - 9E125 FROM DUAL", 1426},        {"SELECT 1E100 * 1E100 FROM DUAL", 1426},
        {"SELECT 1E125 / 0.001 FROM DUAL", 1426},         {"SELECT POWER(10, 125) * 9 FROM DUAL", 0},
        {"SELECT 1E-100 * 1E-100 FROM DUAL", 0},  // underflow is zero on Oracle too
    };
    for (const Case& c : cases) EXPECT_EQ(codeOf(c.sql), c.code) << c.sql << ": " << lastError_;
    // The table above shows only that the statement runs; this pins the value, 1E-200 brought down
    // to exactly zero.
    EXPECT_EQ(scalar("SELECT 1E-100 * 1E-100 FROM DUAL").asDouble(), 0.0);
}

TEST_F(OracleLimits, RoundAndTruncWithAnAbsurdScale) {
    struct Case {
        const char* sql;
        double result;
    };
    // A scale of 1E300 fits no integer type, so it has to be bounded before it is converted. Past
    // the digits on the right the number stays as it is; past those on the left nothing remains.
    // With scale -126 the unit is 1E126 and half of it 5E125, so 4E125 rounds down to 0, while
    // 1E125 at scale -125 is exactly one unit. A scale of 2.9 counts as 2: 123.456 becomes 123.46.
    const std::vector<Case> cases = {
        {"SELECT ROUND(1.5, 1E300) FROM DUAL", 1.5},      {"SELECT TRUNC(1.5, 1E300) FROM DUAL", 1.5},
        {"SELECT ROUND(1.5, -1E300) FROM DUAL", 0},       {"SELECT TRUNC(-123.5, -1E300) FROM DUAL", 0},
        {"SELECT ROUND(123.456, 2.9) FROM DUAL", 123.46},  // the scale is truncated to an integer
        {"SELECT ROUND(1E125, -125) FROM DUAL", 1e125},   {"SELECT ROUND(4E125, -126) FROM DUAL", 0},
    };
    for (const Case& c : cases) {
        Value v;
        // The fatal form ends the test when the call raises, so the default Value in v is never
        // compared as if it were a result.
        ASSERT_NO_THROW(v = scalar(c.sql)) << c.sql;
        EXPECT_DOUBLE_EQ(v.asDouble(), c.result) << c.sql;
    }
}

// The text is converted to the column's type, with a decimal comma, and a failed conversion is an
// error rather than a comparison that is merely false.
TEST_F(OracleLimits, ANumberComparedWithTextThatIsNoNumberRaisesInvalidNumber) {
    values({"1", "2000"});
    struct Case {
        const char* where;
        int code;
        std::int64_t rows;
    };
    // Against the rows 1 and 2000, '1000,5' is read as 1000.5 and keeps one row. In V IN ('1',
    // 'x') the row 2000 does not match '1', so it has to meet 'x' and raises. TO_CHAR(V) makes
    // both sides text, and '1' and '2000' both sort before 'abc', hence two rows.
    const std::vector<Case> cases = {
        {"V < 'abc'", 1722, 0},
        {"'abc' > V", 1722, 0},
        {"V < '1.000,00'", 1722, 0},  // group separators are no part of an implicit conversion
        {"V < '1000,5'", 0, 1},
        {"V >= '2000'", 0, 1},
        {"V BETWEEN '1' AND '1,5'", 0, 1},
        {"V IN ('1', '7')", 0, 1},
        {"V IN ('1', 'x')", 1722, 0},
        {"TO_CHAR(V) < 'abc'", 0, 2},  // text with text compares as text
    };
    for (const Case& c : cases) {
        const std::string sql = std::string("SELECT COUNT(*) FROM TORVO.VALORES WHERE ") + c.where;
        EXPECT_EQ(codeOf(sql), c.code) << c.where << ": " << lastError_;
        // The count is read only for statements expected to run; for the others scalar would raise
        // the same error again, outside codeOf.
        if (c.code == 0) {
            EXPECT_EQ(scalar(sql).asInt(), c.rows) << c.where;
        }
    }
}

// Wraps 1 from the inside out: nested("NVL", ", 2", 2) gives NVL(NVL(1, 2), 2). An empty function
// name leaves plain parentheses, ((1)).
std::string nested(const std::string& function, const std::string& extra, int depth) {
    std::string sql = "1";
    for (int i = 0; i < depth; ++i) sql = function + "(" + sql + extra + ")";
    return sql;
}

TEST_F(OracleLimits, NestingIsLinearUpToAFixedDepth) {
    using Clock = std::chrono::steady_clock;
    // Each level either gives the value or is refused as too deep, fast.
    // The engine's own parser holds a few dozen nested calls; Oracle more.
    for (int depth : {8, 16, 50, 200, 256, 1000}) {
        // Each of these leaves 1 unchanged at any depth, as in NVL(1, 2), GREATEST(1, 0) or
        // ROUND(1, 2), so one expected value serves the whole table. The last pair puts an
        // addition inside each call, NVL(1 + 0, 2), which nests operators as well as functions.
        for (const auto& [function, extra] : std::vector<std::pair<std::string, std::string>>{{"NVL", ", 2"},
                                                                                              {"COALESCE", ", 2"},
                                                                                              {"GREATEST", ", 0"},
                                                                                              {"ROUND", ", 2"},
                                                                                              {"TRUNC", ""},
                                                                                              {"", ""},
                                                                                              {"NVL", " + 0, 2"}}) {
            const std::string expression = nested(function, extra, depth);
            const std::string name = function + " x" + std::to_string(depth) + extra;
            const auto start = Clock::now();
            std::string refused;
            // An empty refused means the value came back; otherwise it holds the error text that
            // the checks below examine.
            try {
                EXPECT_EQ(scalar("SELECT " + expression + " X FROM DUAL").asDouble(), 1.0) << name;
            } catch (const db::DatabaseError& e) {
                refused = e.what();
            }
            // The bound is generous for linear work but out of reach for a rewrite that handles
            // its argument twice per level: at depth 50 that would be 2^50 steps. It applies to
            // refusals as well as to results.
            EXPECT_LT(Clock::now() - start, std::chrono::seconds(2)) << name;
            // Up to 16 levels, or 8 with the addition inside, a refusal is a failure. Between
            // there and the dialect's limit either outcome is accepted, so 50 and 200 are checked
            // for speed and for the wording of a refusal.
            if (depth <= (extra == " + 0, 2" ? 8 : 16)) {
                EXPECT_EQ(refused, "") << name;
            }
            // Depths 256 and 1000 must be stopped by the dialect's own limit, and the message must
            // name it.
            if (depth > kMaxNestingDepth) {
                EXPECT_NE(refused.find("o limite é 255"), std::string::npos) << name << refused;
            }
            if (!refused.empty()) {
                EXPECT_NE(refused.find("aninhamento"), std::string::npos) << name << ": " << refused;
                // Below the dialect's 255 the refusal names the engine's real limit.
                if (depth <= kMaxNestingDepth) {
                    EXPECT_NE(refused.find("cerca de 20 chamadas"), std::string::npos) << name << ": " << refused;
                }
            }
        }
    }
}

TEST_F(OracleLimits, ScalarSubSelectsAndLongSums) {
    // An unaliased scalar sub-select in a select list.
    EXPECT_EQ(scalar("SELECT (SELECT 7 FROM DUAL) FROM DUAL").asInt(), 7);
    db::ResultSet rs = run("SELECT 1 A, (SELECT COUNT(*) FROM DUAL), (SELECT 'x' FROM DUAL) B FROM DUAL");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][1].asInt(), 1);
    EXPECT_EQ(rs.rows[0][2].text(), "x");

    // Ten levels of sub-select have to work; the thousand built below have to be refused with the
    // dialect's message.
    std::string sub = "1";
    for (int i = 0; i < 10; ++i) sub = "(SELECT " + sub + " FROM DUAL)";
    EXPECT_EQ(scalar("SELECT " + sub + " X FROM DUAL").asInt(), 1);
    std::string deep = "1";
    for (int i = 0; i < 1000; ++i) deep = "(SELECT " + deep + " FROM DUAL)";
    // The inner handler checks the text and rethrows, because EXPECT_THROW sees only what leaves
    // the block. Without the rethrow it would report that nothing was raised.
    EXPECT_THROW(
        {
            try {
                run("SELECT " + deep + " X FROM DUAL");
            } catch (const db::DatabaseError& e) {
                EXPECT_NE(std::string(e.what()).find("o limite é 255"), std::string::npos) << e.what();
                throw;
            }
        },
        db::DatabaseError);

    // 200 terms of + and 200 of *, with their precedence.
    std::string sum = "0", product = "1";
    // A chain of 200 terms is long but not deep, so the nesting limit must not count it. The sum
    // is 200 x 0.5 = 100 and the product stays 1. Joined below they give 100 - 2 * 3 + 1 = 95;
    // reading strictly from left to right would start with 98 * 3 instead.
    for (int i = 1; i <= 200; ++i) {
        sum += " + 0.5";
        product += " * 1";
    }
    EXPECT_EQ(scalar("SELECT " + sum + " X FROM DUAL").asDouble(), 100.0);
    EXPECT_EQ(scalar("SELECT " + product + " X FROM DUAL").asDouble(), 1.0);
    EXPECT_EQ(scalar("SELECT " + sum + " - 2 * 3 + " + product + " X FROM DUAL").asDouble(), 95.0);
}

TEST_F(OracleLimits, ListaggStopsAtFourThousandBytes) {
    run("CREATE TABLE TORVO.PARTES (K NUMBER, T VARCHAR2(100))");
    // K runs from 0 to 49, so K < 40 selects exactly 40 rows: 40 x 99 bytes and 39 commas make
    // 3,999.
    for (int i = 0; i < 50; ++i)
        run("INSERT INTO TORVO.PARTES VALUES (" + std::to_string(i) + ", '" + std::string(99, 'a') + "')");
    // 50 x 99 bytes and 49 commas: 4,999 bytes.
    EXPECT_EQ(codeOf("SELECT LISTAGG(T, ',') WITHIN GROUP (ORDER BY K) FROM TORVO.PARTES"), 1489) << lastError_;
    // 40 of them (3,999 bytes) still fit; with accents, bytes count, not characters.
    EXPECT_EQ(scalar("SELECT LISTAGG(T, ',') WITHIN GROUP (ORDER BY K) FROM TORVO.PARTES WHERE K < 40").text().size(),
              3999u);
    // In UTF-8 ç takes two bytes, so each text is 60 characters but 120 bytes. Forty of them with
    // commas are 4,839 bytes and must fail, though their 2,439 characters would pass a limit
    // counted in characters.
    run("UPDATE TORVO.PARTES SET T = RPAD('ç', 60, 'ç')");
    EXPECT_EQ(codeOf("SELECT LISTAGG(T, ',') WITHIN GROUP (ORDER BY K) FROM TORVO.PARTES WHERE K < 40"), 1489);
    // All rows now hold the same text, so DISTINCT leaves one of 120 bytes. The limit applies to
    // what is joined, after duplicates are dropped.
    EXPECT_EQ(codeOf("SELECT LISTAGG(DISTINCT T, ',') WITHIN GROUP (ORDER BY T) FROM TORVO.PARTES"), 0);
}

}  // namespace
}  // namespace platform::oracle::testing

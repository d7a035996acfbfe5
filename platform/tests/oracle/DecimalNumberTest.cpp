// NUMBER arithmetic as Oracle's decimal NUMBER gives it: cost lines that
// add up to their title leave nothing to distribute, an amount times 100 is
// its cents, sums of tenths are exact.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/oracle/functions/DecimalArithmetic.h"
#include "platform/tests/oracle/OracleFixture.h"

namespace platform::oracle::testing {
namespace {

// The double itself is bound as a Float parameter, so a test can feed the engine what a program
// holds in memory instead of a literal in the SQL. The name goes without its colon: "V" fills :V.
db::Bind number(const char* name, double v) { return {name, DataType::Float, Value(v)}; }

class DecimalNumber : public OracleFixture {
protected:
    // One title row and its many cost lines are tied by SEQUENCIAL alone, with no key or
    // constraint. Call this before totals() or any insert; tests with tables of their own leave it
    // out.
    void makeTitles() {
        run("CREATE TABLE TORVO.TITULO_RATEIO (SEQUENCIAL NUMBER, VALOR NUMBER)");
        run("CREATE TABLE TORVO.CUSTO_RATEIO (SEQUENCIAL NUMBER, VALOR NUMBER)");
    }
    // The title's total and what is left to distribute, as the detail
    // screen's totals query computes them.
    db::ResultSet totals(std::int64_t title) {
        // The CASE subtracts again, so a positive residue of any size would turn 'OK' into
        // 'Faltam'. The inner join yields no row for a title without cost lines.
        return run(
            "SELECT SUM(C.VALOR) VALOR_DISTRIBUIDO, T.VALOR - SUM(C.VALOR) A_DISTRIBUIR, "
            "CASE WHEN T.VALOR - SUM(C.VALOR) > 0 THEN 'Faltam' ELSE 'OK' END SITUACAO "
            "FROM TORVO.TITULO_RATEIO T, TORVO.CUSTO_RATEIO C "
            "WHERE C.SEQUENCIAL = T.SEQUENCIAL AND T.SEQUENCIAL = :S GROUP BY T.VALOR",
            {{"S", DataType::Integer, Value(title)}});
    }
};

TEST_F(DecimalNumber, CostLinesThatAddUpLeaveNothingToDistribute) {
    makeTitles();
    run("INSERT INTO TORVO.TITULO_RATEIO VALUES (1, :V)", {number("V", 8591.27)});
    // 3099.35 + 4955.95 + 535.97 is exactly 8591.27.
    for (double line : {3099.35, 4955.95, 535.97})
        run("INSERT INTO TORVO.CUSTO_RATEIO VALUES (1, :V)", {number("V", line)});
    db::ResultSet rs = totals(1);
    ASSERT_EQ(rs.rows.size(), 1u);
    // Compared with EXPECT_EQ, not with a tolerance, because a tiny residue is just what must not
    // pass.
    EXPECT_EQ(rs.rows[0][0].asDouble(), 8591.27);
    EXPECT_EQ(rs.rows[0][1].asDouble(), 0.0);
    EXPECT_EQ(rs.rows[0][2].text(), "OK");
    // One cent short is one cent, not a cent and some residue.
    run("UPDATE TORVO.CUSTO_RATEIO SET VALOR = VALOR - 0.01 WHERE VALOR = 535.97");
    // The update finds its line by equality with 535.97 and leaves 535.96, so the lines now sum to
    // 8591.26.
    rs = totals(1);
    EXPECT_EQ(rs.rows[0][1].asDouble(), 0.01);
    EXPECT_EQ(rs.rows[0][2].text(), "Faltam");
}

// 100,000 titles of random amounts split into two to five random lines: with
// binary sums about one in eight would be left with a residue.
TEST_F(DecimalNumber, RandomSplitsLeaveNoResidue) {
    makeTitles();
    // A fixed seed, with plain remainders below instead of standard distributions, gives the same
    // splits with every standard library, so a failing title can be found again.
    std::mt19937_64 random(20241215);
    std::string titles, lines;
    std::size_t splits = 100000, binaryResidues = 0;
    // Sends the gathered tuples as one INSERT and empties the string for the next batch. An empty
    // batch is skipped, as VALUES with nothing after it is no valid statement. execRaw takes the
    // engine's table names, TORVO__X where run takes TORVO.X.
    auto flush = [&](std::string& values, const char* table) {
        if (values.empty()) return;
        conn_->execRaw(std::string("INSERT INTO ") + table + " VALUES " + values);
        values.clear();
    };
    char buf[64];
    for (std::size_t t = 1; t <= splits; ++t) {
        // From 2 to 10000001 cents. At least 2 are needed so that every title can be split into
        // two lines of one cent or more.
        std::int64_t cents = 2 + static_cast<std::int64_t>(random() % 10000000);
        int parts = 2 + static_cast<int>(random() % 4);
        std::vector<std::int64_t> shares;
        std::int64_t left = cents;
        // Each share is between 1 and left - 1, so something always remains for the last line. The
        // test left > 1 also keeps the divisor left - 1 from being zero. With 5 cents and four
        // parts, shares of 3 and 1 leave 1, and the loop stops early.
        for (int p = 1; p < parts && left > 1; ++p) {
            std::int64_t share = 1 + static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(left - 1));
            shares.push_back(share);
            left -= share;
        }
        // The last line takes the remainder, so the integer shares add up to cents exactly.
        shares.push_back(left);
        // The same subtraction in plain doubles, for comparison: 0.30 - 0.10 - 0.20 ends near
        // -2.8e-17 instead of 0.
        double binary = static_cast<double>(cents) / 100;
        for (std::int64_t s : shares) binary -= static_cast<double>(s) / 100;
        binaryResidues += binary != 0.0;
        // The literal is written from integer cents, so no binary division touches it: 10000001
        // becomes 100000.01, and %02lld keeps 5 cents as .05. The comma is left out for the first
        // tuple of a batch.
        std::snprintf(buf, sizeof buf, "%s(%zu, %lld.%02lld)", titles.empty() ? "" : ",", t,
                      static_cast<long long>(cents / 100), static_cast<long long>(cents % 100));
        titles += buf;
        for (std::int64_t s : shares) {
            std::snprintf(buf, sizeof buf, "%s(%zu, %lld.%02lld)", lines.empty() ? "" : ",", t,
                          static_cast<long long>(s / 100), static_cast<long long>(s % 100));
            lines += buf;
        }
        // Both strings are flushed together, which bounds a statement to 500 titles or 2500 lines.
        if (t % 500 == 0) {
            flush(titles, "TORVO__TITULO_RATEIO");
            flush(lines, "TORVO__CUSTO_RATEIO");
        }
    }
    // Picks up a last partial batch; with 100000 titles, a multiple of 500, there is none.
    flush(titles, "TORVO__TITULO_RATEIO");
    flush(lines, "TORVO__CUSTO_RATEIO");
    // Lets the correlated subquery below find a title's lines without scanning the whole table for
    // each title. Built after the inserts, it need not be maintained row by row.
    conn_->execRaw("CREATE INDEX IX_CUSTO_RATEIO ON TORVO__CUSTO_RATEIO (SEQUENCIAL)");
    EXPECT_GT(binaryResidues, splits / 20) << "the fixture must hold splits that binary sums get wrong";
    EXPECT_EQ(count("TORVO.TITULO_RATEIO"), static_cast<std::int64_t>(splits));
    // SEQUENCIAL is in the grouping because two titles may have the same VALOR and would otherwise
    // be merged.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM (SELECT T.VALOR - SUM(C.VALOR) A_DISTRIBUIR "
                     "FROM TORVO.TITULO_RATEIO T, TORVO.CUSTO_RATEIO C WHERE C.SEQUENCIAL = T.SEQUENCIAL "
                     "GROUP BY T.SEQUENCIAL, T.VALOR) WHERE A_DISTRIBUIR <> 0")
                  .asInt(),
              0);
    // Subtracted line by line, as a block or a caller would.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO.TITULO_RATEIO T WHERE T.VALOR - (SELECT SUM(C.VALOR) FROM "
                     "TORVO.CUSTO_RATEIO C WHERE C.SEQUENCIAL = T.SEQUENCIAL) <> 0")
                  .asInt(),
              0);
}

// The expected value is compared exactly, so it must be the double nearest to the decimal result.
struct NumberCase {
    const char* sql;
    double expected;
};

// Oracle's results, read back as the nearest double.
TEST_F(DecimalNumber, OperatorsGiveTheDecimalResult) {
    // Several cases differ in binary: 0.29 * 100 gives 28.999999999999996, which TRUNC would cut
    // to 28, and 0.3 / 0.1 gives 2.9999999999999996.
    const NumberCase cases[] = {
        {"SELECT 0.29 * 100 FROM DUAL", 29},
        {"SELECT 0.1 + 0.2 FROM DUAL", 0.3},
        {"SELECT 0.3 - 0.1 FROM DUAL", 0.2},
        {"SELECT 8591.27 - 3099.35 - 4955.95 - 535.97 FROM DUAL", 0},
        {"SELECT 1.1 * 1.1 FROM DUAL", 1.21},
        {"SELECT -(0.7 + 0.1) * 10 FROM DUAL", -8},
        {"SELECT 0.3 / 0.1 FROM DUAL", 3},
        {"SELECT 10 / 4 FROM DUAL", 2.5},
        // 10/3 has 40 digits on Oracle; it reads back as the double nearest to it.
        {"SELECT 10 / 3 FROM DUAL", 10.0 / 3.0},
        {"SELECT 1 / 3 FROM DUAL", 1.0 / 3.0},
        // Oracle's 1/3*3 is ,999...9 (40 digits), whose nearest double is 1.
        {"SELECT 1 / 3 * 3 FROM DUAL", 1},
        {"SELECT 2 + 3 * 4 - 6 / 2 FROM DUAL", 11},
        {"SELECT (2 + 3) * 4 FROM DUAL", 20},
        {"SELECT 100 - 2 - 3 FROM DUAL", 95},
        {"SELECT '12,5' + 1 FROM DUAL", 13.5},
        {"SELECT ROUND(8591.27 * 0.35, 2) FROM DUAL", 3006.94},
        {"SELECT TRUNC(0.29 * 100) FROM DUAL", 29},
        {"SELECT TRUNC(1 / 3 * 3) FROM DUAL", 1},
        {"SELECT ROUND(10 / 3, 2) FROM DUAL", 3.33},
        {"SELECT MOD(0.3 * 10, 2) FROM DUAL", 1},
    };
    for (const auto& c : cases) {
        // Caught per case, so one expression that raises does not hide the results of those after
        // it.
        try {
            EXPECT_EQ(scalar(c.sql).asDouble(), c.expected) << c.sql;
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.sql << " raised " << e.what();
        }
    }
    // Here the engine itself compares and formats the sum, so a residue that is lost on reading
    // back would still show.
    EXPECT_EQ(scalar("SELECT CASE WHEN 0.1 + 0.2 = 0.3 THEN 'S' ELSE 'N' END FROM DUAL").text(), "S");
    EXPECT_EQ(scalar("SELECT TO_CHAR(0.1 + 0.2) FROM DUAL").text(), ",3");
    try {
        scalar("SELECT 'abc' + 1 FROM DUAL");
        ADD_FAILURE() << "a text that is no number must be refused";
    } catch (const db::DatabaseError& e) {
        EXPECT_EQ(e.code(), 1722);
    }
    try {
        // The divisor becomes zero only when 2 - 2 is evaluated.
        scalar("SELECT 1 / (2 - 2) FROM DUAL");
        ADD_FAILURE() << "a zero divisor must be refused";
    } catch (const db::DatabaseError& e) {
        EXPECT_EQ(e.code(), 1476);
    }
}

// The cheque printers' amount in cents, from a movement of 0,29.
TEST_F(DecimalNumber, AmountInCentsForTheChequePrinters) {
    run("CREATE TABLE TORVO.MOVIMENTO_TESTE (ID NUMBER, VALOR NUMBER)");
    run("INSERT INTO TORVO.MOVIMENTO_TESTE VALUES (1, :V)", {number("V", 0.29)});
    db::ResultSet rs =
        run("SELECT (M.valor*100) valor, lpad((M.valor*100),14,0) valor_schalter, "
            "CASE WHEN (M.valor*100) = 29 THEN 1 ELSE 0 END exato "
            "FROM TORVO.MOVIMENTO_TESTE M WHERE M.ID = 1");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].asDouble(), 29.0);
    // The cast drops the fraction, so 28.999999999999996 would be printed as 28 cents.
    EXPECT_EQ(static_cast<std::int64_t>(rs.rows[0][0].asDouble()), 29) << "a caller that truncates";
    // LPAD works on the number's text, so any residue would put extra digits in the field; 29 gets
    // twelve zeros in front.
    EXPECT_EQ(rs.rows[0][1].text(), "00000000000029");
    EXPECT_EQ(rs.rows[0][2].asInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO.MOVIMENTO_TESTE WHERE VALOR * 100 = 29").asInt(), 1);
}

TEST_F(DecimalNumber, SumAndAverageAreDecimal) {
    run("CREATE TABLE TORVO.SOMA_TESTE (GRUPO NUMBER, VALOR NUMBER)");
    for (double v : {0.1, 0.2}) run("INSERT INTO TORVO.SOMA_TESTE VALUES (1, :V)", {number("V", v)});
    // Ten tenths added one by one in doubles give 0.9999999999999999.
    for (int i = 0; i < 10; ++i) run("INSERT INTO TORVO.SOMA_TESTE VALUES (2, 0.1)");
    run("INSERT INTO TORVO.SOMA_TESTE VALUES (3, 7)");
    run("INSERT INTO TORVO.SOMA_TESTE VALUES (3, 5)");
    run("INSERT INTO TORVO.SOMA_TESTE VALUES (3, NULL)");
    EXPECT_EQ(scalar("SELECT SUM(VALOR) FROM TORVO.SOMA_TESTE WHERE GRUPO = 1").asDouble(), 0.3);
    EXPECT_EQ(scalar("SELECT AVG(VALOR) FROM TORVO.SOMA_TESTE WHERE GRUPO = 1").asDouble(), 0.15);
    EXPECT_EQ(scalar("SELECT SUM(VALOR) FROM TORVO.SOMA_TESTE WHERE GRUPO = 2").asDouble(), 1.0);
    EXPECT_EQ(scalar("SELECT SUM(VALOR) FROM TORVO.SOMA_TESTE WHERE GRUPO = 3").asDouble(), 12.0);
    // The NULL counts neither in the sum nor in the divisor: 12 / 2 is 6, where three rows would
    // give 4.
    EXPECT_EQ(scalar("SELECT AVG(VALOR) FROM TORVO.SOMA_TESTE WHERE GRUPO = 3").asDouble(), 6.0);
    // No row has GRUPO 9, and a sum over no rows is NULL, not zero.
    EXPECT_TRUE(scalar("SELECT SUM(VALOR) FROM TORVO.SOMA_TESTE WHERE GRUPO = 9").isNull());
    // Only group 1 passes the HAVING, so the single count read is its two rows.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO.SOMA_TESTE GROUP BY GRUPO HAVING SUM(VALOR) = 0.3").asInt(), 2);
    // As a window function, also over a moving frame (values taken out again).
    db::ResultSet rs =
        run("SELECT VALOR, SUM(VALOR) OVER () TOTAL, SUM(VALOR) OVER (ORDER BY ROWID ROWS BETWEEN "
            "1 PRECEDING AND CURRENT ROW) PAR FROM TORVO.SOMA_TESTE WHERE GRUPO = 1 ORDER BY ROWID");
    ASSERT_EQ(rs.rows.size(), 2u);
    EXPECT_EQ(rs.rows[0][1].asDouble(), 0.3);
    // The first row has no predecessor, so its frame holds 0.1 alone; the second row's frame holds
    // both values.
    EXPECT_EQ(rs.rows[0][2].asDouble(), 0.1);
    EXPECT_EQ(rs.rows[1][2].asDouble(), 0.3);
}

TEST_F(DecimalNumber, DatesKeepTheirArithmetic) {
    db::ResultSet rs =
        run("SELECT TO_DATE('31/01/2024', 'DD/MM/YYYY') + 1 AMANHA, "
            "TO_CHAR(TO_DATE('31/01/2024', 'DD/MM/YYYY') + 1) TEXTO, "
            "TO_DATE('01/03/2024', 'DD/MM/YYYY') - TO_DATE('28/02/2024', 'DD/MM/YYYY') DIAS FROM DUAL");
    ASSERT_EQ(rs.rows.size(), 1u);
    // Adding a number must leave the column a date, not turn it into a plain day number.
    EXPECT_EQ(rs.columns[0].type, DataType::DateTime);
    EXPECT_EQ(rs.rows[0][0].asDate().days(), DateTime::fromDate(2024, 2, 1).days());
    EXPECT_EQ(rs.rows[0][1].text(), "01/02/2024");
    // 2024 is a leap year, so 29 February lies between the two dates.
    EXPECT_EQ(rs.rows[0][2].asDouble(), 2.0);
}

// The operations themselves, on the doubles the engine keeps.
TEST(DecimalArithmetic, DoublesOfDecimalsGiveDecimalResults) {
    EXPECT_EQ(decimalPlaces(0.29), 2);
    EXPECT_EQ(decimalPlaces(8591.27), 2);
    EXPECT_EQ(decimalPlaces(12.0), 0);
    EXPECT_EQ(decimalPlaces(1e-7), 7);
    // -1 says that no short decimal stands behind the double.
    EXPECT_EQ(decimalPlaces(1.0 / 3.0), -1);
    EXPECT_EQ(decimalPlaces(std::nextafter(0.3, 1.0)), 1) << "one unit off is still 0.3";
    EXPECT_EQ(decimalProduct(0.29, 100), 29.0);
    EXPECT_EQ(decimalSum(0.1, 0.2), 0.3);
    // In doubles this difference carries a residue, since both operands are far larger than the
    // cent left over.
    EXPECT_EQ(decimalDifference(8591.27, 8591.26), 0.01);
    EXPECT_EQ(decimalQuotient(0.3, 0.1), 3.0);
    EXPECT_EQ(decimalQuotient(10, 3), 10.0 / 3.0);
    EXPECT_EQ(decimalProduct(decimalQuotient(1, 3), 3), 1.0);
    // Past 15 digits the binary result stands.
    EXPECT_EQ(decimalProduct(1.23456789, 9.87654321), 1.23456789 * 9.87654321);
    // -0.0 equals 0.0 in a comparison, so only the sign bit can show a negative zero.
    EXPECT_FALSE(std::signbit(decimalDifference(0.1, 0.1)));
}

}  // namespace
}  // namespace platform::oracle::testing

// Oracle SQL texts run on the embedded engine, with the results Oracle gives.
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "platform/tests/oracle/OracleFixture.h"

namespace platform::oracle::testing {
namespace {

// Stands for SQL NULL in the expected column, so that a NULL result cannot be mistaken for a text
// such as 'nulo' that a query returns on purpose.
constexpr const char* kNull = "<NULL>";

struct SqlCase {
    const char* sql;
    db::Binds binds;
    const char* expected;  // the first column of the first row, as text; kNull for NULL
};

// Numbers come out in the session's form, with a decimal comma, which is why expected values read
// "2,5" and not "2.5".
std::string image(const Value& v) { return v.isNull() ? kNull : v.toString(); }

struct ErrorCase {
    const char* sql;
    int code;
};

// Both helpers work through a whole table of cases with non-fatal checks, so one wrong statement
// does not hide the ones after it. The statements share the test's database, and rows inserted
// earlier in a test are visible to its later tables.
class OracleSql : public OracleFixture {
protected:
    // Each statement fails with Oracle's code and a text that starts "ORA-nnnnn:".
    void expectErrors(const std::vector<ErrorCase>& cases) {
        for (const auto& c : cases) {
            try {
                run(c.sql);
                ADD_FAILURE() << c.sql << " did not fail";
            } catch (const db::DatabaseError& e) {
                EXPECT_EQ(e.code(), c.code) << c.sql << ": " << e.what();
                // The code is padded to five digits: 904 gives "ORA-00904:", ten characters and
                // the terminator, within the 16 of the buffer. rfind from position 0 matches only
                // at the start of the message.
                char prefix[16];
                std::snprintf(prefix, sizeof prefix, "ORA-%05d:", c.code);
                EXPECT_EQ(std::string(e.what()).rfind(prefix, 0), 0u) << e.what();
            }
        }
    }
    void expectResults(const std::vector<SqlCase>& cases) {
        for (const auto& c : cases) {
            // An exception is turned into a failure of this one case, with its SQL, and the loop
            // goes on to the next.
            try {
                EXPECT_EQ(image(scalar(c.sql, c.binds)), c.expected) << c.sql;
            } catch (const std::exception& e) {
                ADD_FAILURE() << c.sql << " raised " << e.what();
            }
        }
    }
};

// Covers the ways an empty text can arise: a literal, a bind, a function's result, a concatenation
// and a stored value. 'X' = '' compares with NULL, which is not true, so the count is 0;
// SUBSTR('abc', 4) starts behind the last character and so yields NULL too.
TEST_F(OracleSql, ZeroLengthTextIsNull) {
    expectResults({
        {"SELECT NVL('', 'vazio') FROM DUAL", {}, "vazio"},
        {"SELECT COUNT(*) FROM DUAL WHERE '' IS NULL", {}, "1"},
        {"SELECT COUNT(*) FROM DUAL WHERE 'X' = ''", {}, "0"},
        {"SELECT NVL(:palavra, 'nulo') FROM DUAL", {{"palavra", DataType::String, Value("")}}, "nulo"},
        {"SELECT NVL(SUBSTR('abc', 4), 'nulo') FROM DUAL", {}, "nulo"},
        {"SELECT NVL(TRIM('   '), 'nulo') FROM DUAL", {}, "nulo"},
        {"SELECT NVL(NULL || '', 'nulo') FROM DUAL", {}, "nulo"},
    });
    // Stored through a bind and through a literal: both rows hold NULL.
    run("INSERT INTO TORVO.CLAUSULA_IN (CHAVE, CARACTER) VALUES (1, :c)", {{"c", DataType::String, Value("")}});
    run("INSERT INTO TORVO.CLAUSULA_IN (CHAVE, CARACTER) VALUES (1, '')");
    // CARACTER IS NULL finds a row only if the empty text became NULL on its way in; a stored
    // zero-length string would be missed and the count would fall below 2.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO.CLAUSULA_IN WHERE CHAVE = 1 AND CARACTER IS NULL").asInt(), 2);
}

TEST_F(OracleSql, TextPutIntoNumberAndDateColumnsIsConverted) {
    // The scratch list's insert binds every value as text, in the session's formats.
    auto stage = [&](const std::string& column, const std::string& text) {
        // The column argument carries its own closing parenthesis, so "NUMERO ) " yields "( CHAVE
        // , \r\nNUMERO ) \r\nVALUES ( ...". The line breaks and loose spaces belong to the test:
        // the rewrite must still pair :DADOS with the second column to know which type to convert
        // to.
        std::string sql = "INSERT INTO TORVO.CLAUSULA_IN ( CHAVE , \r\n" + column + "\r\nVALUES ( :CHAVE , :DADOS )";
        run(sql, {{"CHAVE", DataType::Integer, Value(9)}, {"DADOS", DataType::String, Value(text)}});
    };
    stage("NUMERO ) ", "12,5");
    stage("DATA )", "15/03/2024");
    // Both staged rows have CHAVE 9, but the second fills only DATA; SUM skips its NULL NUMERO and
    // gives 12.5.
    EXPECT_EQ(scalar("SELECT SUM(NUMERO) FROM TORVO.CLAUSULA_IN WHERE CHAVE = 9").asDouble(), 12.5);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO.CLAUSULA_IN WHERE DATA BETWEEN :a AND :b",
                     {{"a", DataType::DateTime, Value(DateTime::fromDate(2024, 3, 1))},
                      {"b", DataType::DateTime, Value(DateTime::fromDate(2024, 3, 31))}})
                  .asInt(),
              1);
    // ADD_FAILURE records a failure and throws nothing, so the handler runs only for a real
    // database error. A statement that succeeds is therefore reported, not passed over.
    try {
        stage("NUMERO ) ", "doze");
        ADD_FAILURE() << "text that is no number was stored in a NUMBER column";
    } catch (const db::DatabaseError& e) {
        EXPECT_EQ(e.code(), 1722);
    }
}

TEST_F(OracleSql, TextBoundAgainstNumberAndDateColumnsIsConverted) {
    // Key lookups bind the key as text in the session's formats; Oracle turns
    // it into the column's type before comparing.
    run("INSERT INTO TORVO.CLAUSULA_IN (CHAVE, NUMERO, DATA, CARACTER) VALUES (12, 12.5, TO_DATE('15/03/2024', "
        "'DD/MM/YYYY'), '12')");
    // The bind is named "1" to match the :1 in the statements.
    auto text = [](const char* v) { return db::Binds{{"1", DataType::String, Value(v)}}; };
    // The column may stand on either side of the operator, behind an alias, in a BETWEEN or in a
    // join's ON; in each form it decides how the text is converted. NUMERO holds 12.5, so '12,5'
    // has to match as a number and 12.5 > '12' holds. An empty text becomes NULL and finds no row,
    // without raising ORA-01722.
    expectResults({
        {"SELECT CHAVE FROM TORVO.CLAUSULA_IN WHERE NUMERO = :1", text("12,5"), "12"},
        {"SELECT CHAVE FROM TORVO.CLAUSULA_IN WHERE DATA = :1", text("15/03/2024"), "12"},
        {"SELECT COUNT(*) FROM TORVO.CLAUSULA_IN WHERE DATA = :1", text("16/03/2024"), "0"},
        {"SELECT CHAVE FROM TORVO.CLAUSULA_IN C WHERE :1 <= C.DATA", text("14/03/2024"), "12"},
        {"SELECT CHAVE FROM TORVO.CLAUSULA_IN WHERE DATA BETWEEN :1 AND :2",
         {{"1", DataType::String, Value("01/03/2024")}, {"2", DataType::String, Value("31/03/2024")}},
         "12"},
        {"SELECT X.CHAVE FROM TORVO.DUAL D JOIN TORVO.CLAUSULA_IN X ON X.NUMERO > :1", text("12"), "12"},
        // a text column keeps the comparison as text
        {"SELECT CHAVE FROM TORVO.CLAUSULA_IN WHERE CARACTER = :1", text("12"), "12"},
        {"SELECT COUNT(*) FROM TORVO.CLAUSULA_IN WHERE NUMERO = :1", text(""), "0"},
    });
    // The WHERE of an UPDATE converts its bind in the same way; had the date not matched, CARACTER
    // would still be '12' in the check that follows.
    run("UPDATE TORVO.CLAUSULA_IN SET CARACTER = 'x' WHERE DATA = :1", text("15/03/2024"));
    EXPECT_EQ(scalar("SELECT CARACTER FROM TORVO.CLAUSULA_IN").text(), "x");
    try {
        scalar("SELECT COUNT(*) FROM TORVO.CLAUSULA_IN WHERE NUMERO = :1", text("doze"));
        ADD_FAILURE() << "text that is no number was compared with a NUMBER column";
    } catch (const db::DatabaseError& e) {
        EXPECT_EQ(e.code(), 1722);
    }
}

// Several of these differ from SQLite's own behaviour: there NULL || 'b' is NULL, LIKE ignores the
// case of ASCII letters, and the built-in UPPER and LOWER leave accented letters alone. A number
// joined to text takes the decimal comma, so 1.5 becomes "n1,5".
TEST_F(OracleSql, ConcatenationLikeAndCase) {
    expectResults({
        {"SELECT 'a' || NULL || 'b' FROM DUAL", {}, "ab"},
        {"SELECT '(' || trim(' 12 ') || ') ' || :d FROM DUAL", {{"d", DataType::String, Value("x")}}, "(12) x"},
        {"SELECT 'n' || 1.5 FROM DUAL", {}, "n1,5"},
        {"SELECT COUNT(*) FROM DUAL WHERE 'abc' LIKE 'A%'", {}, "0"},
        {"SELECT COUNT(*) FROM DUAL WHERE 'Abc' LIKE 'A%'", {}, "1"},
        {"SELECT COUNT(*) FROM DUAL WHERE '*BDE*USER NAME' LIKE '*BDE*%'", {}, "1"},
        {"SELECT UPPER('ação é') || LOWER('ÇÃ') FROM DUAL", {}, "AÇÃO Éçã"},
    });
}

TEST_F(OracleSql, NumbersAreDecimalWhereTheyBecomeText) {
    // Binary doubles would fail here: 0.30/0.10 comes out just below 3 and would truncate to 2,
    // and 1.005 is held slightly below its value and would round to 1. The control number is
    // (40900011234567890 + 10000) * 5 = 204500056172889450, more digits than a double keeps. The
    // zeros in its format are kept even for a product of 0, which prints as eighteen of them.
    expectResults({
        {"SELECT TRUNC(0.30/0.10) FROM DUAL", {}, "3"},
        {"SELECT TO_CHAR(1234.56*100) FROM DUAL", {}, "123456"},
        {"SELECT TO_CHAR(1234.5, 'FM99G999G990D00') FROM DUAL", {}, "1.234,50"},
        {"SELECT ROUND(1.005, 2) FROM DUAL", {}, "1,01"},
        // the remittance control number: beyond a double's exact range
        {"SELECT to_char((To_number(:dadosFavorecido) + To_number(:valor)) * To_number(:tipoOperacao), "
         "'FM999999999999000000000000000000') retorno FROM dual",
         {{"dadosFavorecido", DataType::String, Value("040900011234567890")},
          {"valor", DataType::String, Value("0000000010000")},
          {"tipoOperacao", DataType::String, Value("5")}},
         "204500056172889450"},
        {"SELECT to_char(To_number(:a) * To_number(:b), 'FM999999999999000000000000000000') FROM dual",
         {{"a", DataType::String, Value("040900011234567890")}, {"b", DataType::String, Value("0")}},
         "000000000000000000"},
        {"SELECT TO_CHAR(TO_NUMBER('9223372036854775807') - 1) FROM DUAL", {}, "9223372036854775806"},
        // division never truncates, not even between whole numbers
        {"SELECT 10/4 FROM DUAL", {}, "2,5"},
        {"SELECT 7 / 2 * 2 FROM DUAL", {}, "7"},
        // (TO_CHAR writes no zero before the decimal comma, as Oracle)
        {"SELECT TO_CHAR(1 / :d) FROM DUAL", {{"d", DataType::Integer, Value(8)}}, ",125"},
        // || stands with binary + and -, below * and /
        {"SELECT 2 - 1 || 'y' FROM DUAL", {}, "1y"},
        {"SELECT 'n' || 2 * 3 FROM DUAL", {}, "n6"},
    });
    // Both operands are whole numbers taken from columns, where SQLite would divide as integers
    // and answer 1; the expected result is 5/3.
    run("INSERT INTO TORVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (3, 5)");
    EXPECT_EQ(scalar("SELECT NUMERO / CHAVE FROM TORVO.CLAUSULA_IN WHERE CHAVE = 3").asDouble(), 5.0 / 3.0);
    // The empty text is NULL, and a NULL divisor gives NULL, not the zero-divide error tested
    // below.
    EXPECT_TRUE(scalar("SELECT 1 / :n FROM DUAL", {{"n", DataType::String, Value("")}}).isNull());
    // Errors SQLite would not raise: it answers a real, or NULL for a zero divisor.
    for (const auto& [sql, code] : std::vector<std::pair<const char*, int>>{
             {"SELECT TO_NUMBER('99999999999999999999999') FROM DUAL", 1426},
             {"SELECT TO_CHAR(5 / 0) FROM DUAL", 1476},
             {"SELECT NUMERO / (CHAVE - 3) FROM TORVO.CLAUSULA_IN WHERE CHAVE = 3", 1476}}) {
        // The last statement relies on the row with CHAVE 3 inserted above: CHAVE - 3 is zero only
        // when that row is read, so the check has to happen during execution.
        try {
            scalar(sql);
            ADD_FAILURE() << sql << " raised nothing";
        } catch (const db::DatabaseError& e) {
            EXPECT_EQ(e.code(), code) << sql;
            // "ORA-0" in front of the code fits because the codes here have four digits; 1426
            // gives the ten characters "ORA-01426:".
            EXPECT_EQ(std::string(e.what()).substr(0, 10), "ORA-0" + std::to_string(code) + ":") << sql;
        }
    }
}

TEST_F(OracleSql, DatesAndTheirFormats) {
    // Every SYSDATE below depends on this fixed moment, so it is set before the first statement
    // runs. The 10:30 matters as well: TRUNC has to remove it for the day difference to be whole.
    options_.clock->setFixed(DateTime::fromDateTime(2024, 3, 15, 10, 30, 0));
    db::Binds date{{"d", DataType::DateTime, Value(DateTime::fromDate(2024, 1, 31))}};
    // From 31/01 to 15/03/2024 there are 29 days of February and 15 of March, 44 in all.
    // ADD_MONTHS from 31 January lands on the last day of a leap February, the 29th. With Sunday
    // as day 1, Friday is 6. The first case also accepts slashes in the text where the mask has
    // hyphens.
    expectResults({
        {"SELECT TO_CHAR(TO_DATE('15/03/2024', 'DD-MM-YYYY'), 'YYYY-MM-DD') FROM DUAL", {}, "2024-03-15"},
        {"SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY HH24:MI:SS') FROM DUAL", {}, "15/03/2024 10:30:00"},
        {"SELECT TO_CHAR(ADD_MONTHS(:d, 1), 'DD/MM/YYYY') FROM DUAL", date, "29/02/2024"},
        {"SELECT TO_CHAR(LAST_DAY(TO_DATE('10/02/2023', 'DD/MM/YYYY')), 'DD') FROM DUAL", {}, "28"},
        {"SELECT TRUNC(SYSDATE) - TRUNC(:d) FROM DUAL", date, "44"},
        {"SELECT TO_CHAR(:d + 1, 'DD/MM/YYYY') FROM DUAL", date, "01/02/2024"},
        // week days count from Sunday: 15/03/2024 is a Friday
        {"SELECT TO_CHAR(SYSDATE, 'D') FROM DUAL", {}, "6"},
        {"SELECT COUNT(*) FROM DUAL WHERE TO_DATE('31/01/2024', 'DD/MM/YYYY') = :d", date, "1"},
    });
}

// The three rows are stored as b, a, b, so WM_CONCAT has to drop a duplicate and not merely repeat
// the order of storage.
TEST_F(OracleSql, FunctionsTheLibraryUses) {
    run("INSERT INTO TORVO.CLAUSULA_IN (CHAVE, NUMERO, CARACTER) VALUES (5, 1, 'b')");
    run("INSERT INTO TORVO.CLAUSULA_IN (CHAVE, NUMERO, CARACTER) VALUES (5, 3, 'a')");
    run("INSERT INTO TORVO.CLAUSULA_IN (CHAVE, NUMERO, CARACTER) VALUES (5, 2, 'b')");
    // DECODE treats two NULLs as equal, unlike the = operator. INSTR looks for the second 'an' in
    // 'banana', which starts at position 4, and SUBSTR with -3 counts from the end, so it starts
    // at 'd'. GET_NO_INSERT is called without parentheses and in mixed case, and must still be
    // found as a function. USER and UID return what SetUp passed to connect.
    expectResults({
        {"SELECT DECODE(NULL, NULL, 'sim', 'nao') FROM DUAL", {}, "sim"},
        {"SELECT NVL2(1, 'tem', 'falta') FROM DUAL", {}, "tem"},
        {"SELECT INSTR('banana', 'an', 1, 2) FROM DUAL", {}, "4"},
        {"SELECT LPAD(7, 3, 0) || RPAD('x', 3, '.') FROM DUAL", {}, "007x.."},
        {"SELECT SUBSTR('abcdef', -3, 2) FROM DUAL", {}, "de"},
        {"SELECT CAST('12,5' AS NUMBER) * 2 FROM DUAL", {}, "25"},
        {"SELECT MAX(NUMERO) OVER () FROM TORVO.CLAUSULA_IN WHERE CHAVE = 5", {}, "3"},
        {"SELECT WM_CONCAT(DISTINCT CARACTER) FROM (SELECT CARACTER FROM TORVO.CLAUSULA_IN ORDER BY CARACTER)",
         {},
         "a,b"},
        {"SELECT TORVO.PKG_TORVO.GET_NO_INSERT FROM DUAL", {}, kNull},
        {"SELECT NVL(torvo.pkg_torvo.get_NO_INSERT, 0) NO_INSERT FROM DUAL", {}, "0"},
        {"SELECT USER || '/' || UID FROM torvo.dual", {}, "APP/42"},
    });
}

TEST_F(OracleSql, RownumInTheFormsTheLibraryWrites) {
    // Stored out of order on purpose: the first two rows, 4 and 1, differ from the two smallest,
    // so a limit applied after the sort would give 1 and 2 and be noticed.
    for (int n : {4, 1, 3, 2})
        run("INSERT INTO TORVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (7, " + std::to_string(n) + ")");
    // The comment between Select and rownum must not hide the pseudo-column from the rewrite. The
    // name comes back in upper case although the statement writes it in lower case.
    db::ResultSet rs = run("Select /*PRG #8027*/ rownum, numero from torvo.clausula_in where chave = :c",
                           {{"c", DataType::Float, Value(7.0)}});
    // Fatal, because rows[3] is read below and would lie out of range in a shorter result.
    ASSERT_EQ(rs.rows.size(), 4u);
    EXPECT_EQ(rs.columns[0].name, "ROWNUM");
    EXPECT_EQ(rs.columns[0].type, DataType::Float);
    EXPECT_EQ(rs.rows[3][0].asInt(), 4);
    // The limit takes rows before the ORDER BY sorts them, as Oracle does: the
    // two rows first stored (4 and 1), then sorted.
    rs = run("SELECT NUMERO FROM TORVO.CLAUSULA_IN C WHERE CHAVE = 7 AND ROWNUM <= :n ORDER BY NUMERO",
             {{"n", DataType::Integer, Value(2)}});
    ASSERT_EQ(rs.rows.size(), 2u);
    EXPECT_EQ(rs.rows[0][0].asInt(), 1);
    EXPECT_EQ(rs.rows[1][0].asInt(), 4);
    // ROWNUM belongs to the inner query, so the outer COUNT sees a single row out of the four
    // stored.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM (SELECT NUMERO FROM TORVO.CLAUSULA_IN WHERE ROWNUM = 1)").asInt(), 1);
    // A bound that keeps no row on Oracle keeps none here, where SQLite would
    // take a negative or NULL limit for none at all.
    for (const auto& [condition, bound] : std::vector<std::pair<const char*, Value>>{{"ROWNUM < :n", Value(1)},
                                                                                     {"ROWNUM <= :n", Value(-1)},
                                                                                     {"ROWNUM <= :n", Value("")},
                                                                                     {"ROWNUM = :n", Value()}}) {
        // Counting from outside gives one row holding 0 when the limit keeps nothing, which scalar
        // can tell apart from a query that returned no row.
        std::string sql =
            std::string("SELECT COUNT(*) FROM (SELECT NUMERO FROM TORVO.CLAUSULA_IN WHERE CHAVE = 7 AND ") + condition +
            ")";
        try {
            EXPECT_EQ(scalar(sql, {{"n", DataType::Unknown, bound}}).asInt(), 0)
                << condition << " " << bound.toString();
        } catch (const std::exception& e) {
            ADD_FAILURE() << condition << " raised " << e.what();
        }
    }
    // Under OR the condition is no plain limit on rows: the rows with CHAVE 7 qualify whatever
    // their number. The statement has to be refused, and the message must name ROWNUM, rather than
    // run with the wrong rows.
    try {
        run("SELECT NUMERO FROM TORVO.CLAUSULA_IN WHERE CHAVE = 7 OR ROWNUM = 1");
        ADD_FAILURE() << "ROWNUM under OR was accepted";
    } catch (const db::DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("ROWNUM"), std::string::npos);
    }
}

// SQLite takes NULL as the smallest value, so left to itself it would give N12 and 21N for the
// first two orders.
TEST_F(OracleSql, NullsSortHighBothWays) {
    for (const char* v : {"2", "NULL", "1"})
        run(std::string("INSERT INTO TORVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (3, ") + v + ")");
    // Writes one character per row, N for NULL, so a whole ordering can be compared as a single
    // short string.
    auto order = [&](const std::string& by) {
        std::string out;
        for (const auto& row : run("SELECT NUMERO FROM TORVO.CLAUSULA_IN ORDER BY " + by).rows)
            out += row[0].isNull() ? "N" : row[0].toString();
        return out;
    };
    EXPECT_EQ(order("NUMERO"), "12N");
    EXPECT_EQ(order("NUMERO DESC"), "N21");
    EXPECT_EQ(order("NUMERO NULLS FIRST"), "N12");
}

TEST_F(OracleSql, ColumnsAreNamedAndTypedAsOracleGivesThem) {
    db::ResultSet rs =
        run("SELECT SYSDATE \"Data\", USER \"USER\", UID CODIGO_USER, dummy, d.dummy alias_x, count(*), "
            "TO_DATE('01/02/2024', 'DD/MM/YYYY') + 1 vence, to_char(1) t, NULL || NULL vazio, SUM(1) s "
            "FROM dual d GROUP BY dummy");
    // A quoted alias keeps its case and an unquoted one is folded to upper case; an expression
    // without an alias is named by its own text in upper case, as COUNT(*) is. Numeric results are
    // Float, even a count. NULL || NULL still has the type String although it has no value to show
    // it.
    std::vector<std::pair<std::string, DataType>> expected{
        {"Data", DataType::DateTime},  {"USER", DataType::String},    {"CODIGO_USER", DataType::Float},
        {"DUMMY", DataType::String},   {"ALIAS_X", DataType::String}, {"COUNT(*)", DataType::Float},
        {"VENCE", DataType::DateTime}, {"T", DataType::String},       {"VAZIO", DataType::String},
        {"S", DataType::Float}};
    // The sizes must agree before the loop uses one index for both lists.
    ASSERT_EQ(rs.columns.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(rs.columns[i].name, expected[i].first);
        EXPECT_EQ(rs.columns[i].type, expected[i].second) << expected[i].first;
    }
    EXPECT_TRUE(rs.rows[0][0].isDate());
    // Column 6 is VENCE: 1 February plus one day, returned as a date and not as a number.
    EXPECT_EQ(rs.rows[0][6].asDate(), DateTime::fromDate(2024, 2, 2));
}

// A date may reach the result through an aggregate, NVL, day arithmetic, DECODE or CASE and has to
// stay a date in each. The difference of two dates is a number of days, so DIAS must be Float.
TEST_F(OracleSql, ExpressionsOverDateColumnsAreDates) {
    // Stored as day numbers, DATE columns must still come out as dates when an
    // expression carries them: as the column's type and as text.
    run("INSERT INTO TORVO.CLAUSULA_IN (CHAVE, DATA) VALUES (1, TO_DATE('15/03/2024', 'DD/MM/YYYY'))");
    db::ResultSet rs = run(
        "SELECT MAX(DATA), NVL(C.DATA, SYSDATE) D2, C.DATA + 1 D3, DECODE(CHAVE, 1, DATA) D4, "
        "CASE WHEN CHAVE = 2 THEN NULL ELSE DATA END D5, DATA - DATA DIAS FROM TORVO.CLAUSULA_IN C GROUP BY CHAVE, DATA");
    std::vector<std::pair<std::string, DataType>> expected{
        {"MAX(DATA)", DataType::DateTime}, {"D2", DataType::DateTime}, {"D3", DataType::DateTime},
        {"D4", DataType::DateTime},        {"D5", DataType::DateTime}, {"DIAS", DataType::Float}};
    ASSERT_EQ(rs.columns.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(rs.columns[i].name, expected[i].first);
        EXPECT_EQ(rs.columns[i].type, expected[i].second) << expected[i].first;
    }
    // Column 2 is D3, DATA + 1: 15 March becomes 16 March.
    EXPECT_EQ(rs.rows.at(0).at(2).asDate(), DateTime::fromDate(2024, 3, 16));
    expectResults({
        {"SELECT 'vence ' || DATA FROM TORVO.CLAUSULA_IN", {}, "vence 15/03/2024"},
        {"SELECT TO_CHAR(C.DATA) FROM TORVO.CLAUSULA_IN C", {}, "15/03/2024"},
        {"SELECT CHAVE || '-' || C.DATA FROM TORVO.CLAUSULA_IN C", {}, "1-15/03/2024"},
        {"SELECT 'em ' || :d FROM DUAL",
         {{"d", DataType::DateTime, Value(DateTime::fromDate(2024, 3, 16))}},
         "em 16/03/2024"},
    });
    // A block's DATE variable reaches its statements as a bound date.
    run("DECLARE v DATE; BEGIN SELECT DATA INTO v FROM TORVO.CLAUSULA_IN WHERE CHAVE = 1; "
        "INSERT INTO TORVO.CLAUSULA_IN (CHAVE, CARACTER) VALUES (2, 'em ' || v); END;");
    // Inside the block v is joined to a text, so this shows that it arrived there as a date;
    // otherwise its internal number would follow 'em '.
    EXPECT_EQ(scalar("SELECT CARACTER FROM TORVO.CLAUSULA_IN WHERE CHAVE = 2").toString(), "em 15/03/2024");
    // A sub-select's column is not the table column of the same name.
    rs = run("SELECT DATA D FROM (SELECT 'sem data' DATA FROM TORVO.CLAUSULA_IN WHERE CHAVE = 1)");
    // The inner DATA is a text literal under the name of a DATE column. Resolving the name against
    // the table instead of the sub-select would give the type DateTime and try to read 'sem data'
    // as a date.
    EXPECT_EQ(rs.columns.at(0).type, DataType::String);
    EXPECT_EQ(rs.rows.at(0).at(0), Value("sem data"));
}

// Each part runs the same text again after something outside it has changed. A rewrite remembered
// by the text alone would pass the first run and fail a later one.
TEST_F(OracleSql, AStatementRunAgainIsRewrittenForWhatChanged) {
    // The rewrite of a text reads more than the text: the kinds of its
    // binds, the stand-ins and the tables' columns.
    const std::string concat = "SELECT 'em ' || :d FROM DUAL";
    const Value date(DateTime::fromDate(2024, 3, 16));
    struct BindCase {
        Value value;
        const char* expected;
    } binds[] = {{date, "em 16/03/2024"}, {Value(45367.0), "em 45367"}, {date, "em 16/03/2024"}};
    // The bind carries no declared type, so its kind follows from the value. The order date,
    // number, date catches a reused rewrite in both directions: the number must not be printed as
    // a date, nor the second date as a number.
    for (const BindCase& c : binds) EXPECT_EQ(image(scalar(concat, {{"d", {}, c.value}})), c.expected);

    const std::string call = "SELECT TORVO.VALOR_NOVO(1) FROM DUAL";
    // The call has to fail first, so that the run after registerFunction proves that the earlier
    // failure was not remembered. The function is added to the registry the open database already
    // uses.
    EXPECT_THROW(scalar(call), db::DatabaseError);
    options_.registry->registerFunction("TORVO.VALOR_NOVO",
                                        [](CallContext&, const std::vector<Value>&) { return Value(std::int64_t(7)); });
    EXPECT_EQ(scalar(call).asInt(), 7);

    // Text put into the column converts as the column is declared now, also
    // when another session replaced the table.
    const std::string insert = "INSERT INTO TORVO.T_REESCRITA (V) VALUES (:v)";
    const db::Binds text{{"v", DataType::String, Value("12,5")}};
    run("CREATE TABLE TORVO.T_REESCRITA (V NUMBER)");
    run(insert, text);
    EXPECT_EQ(scalar("SELECT V FROM TORVO.T_REESCRITA"), Value(12.5));
    // The table is replaced through a second session, so the first one gets no notice from its own
    // statements that the column changed from NUMBER to VARCHAR2.
    auto other = connect("OUTRO", 43);
    other->run("DROP TABLE TORVO.T_REESCRITA");
    other->run("CREATE TABLE TORVO.T_REESCRITA (V VARCHAR2(10))");
    // The same statement and bind as before: '12,5' was stored as the number 12.5 in the NUMBER
    // column and must now stay text, comma included.
    run(insert, text);
    EXPECT_EQ(scalar("SELECT V FROM TORVO.T_REESCRITA"), Value("12,5"));
}

TEST_F(OracleSql, ErrorsCarryOracleTexts) {
    // An unknown package function and an unknown column share 904, while a missing table and a
    // missing sequence have codes of their own. The engine's own errors must be translated into
    // these, since expectErrors checks both the code and the prefix.
    expectErrors({
        {"SELECT TORVO.PKG_NADA.FUNCAO FROM DUAL", 904},
        {"SELECT NADA FROM DUAL", 904},
        {"SELECT * FROM TORVO.NAO_EXISTE", 942},
        {"SELECT TO_NUMBER('12a') FROM DUAL", 1722},
        {"SELECT SQ_NAO_EXISTE.NEXTVAL FROM DUAL", 2289},
    });
}

// Lists with an empty item, as the fuzzing of the dialect found them: each
// is Oracle's refusal of the statement, the table left as it was.
TEST_F(OracleSql, AListWithAnEmptyItemIsOraclesRefusal) {
    run("CREATE TABLE TORVO.T_ITENS (A NUMBER, B DATE, C VARCHAR2(10))");
    // The place of the gap decides the code: in the column list of an INSERT it is 928, while in
    // VALUES, a select list, SET, or the argument or ORDER BY of LISTAGG it is 936. Gaps at the
    // start, in the middle and at the end are covered, because a reader of lists can lose each of
    // them in a different way.
    expectErrors({
        {"INSERT INTO TORVO.T_ITENS (A,,B) VALUES (1, SYSDATE)", 928},
        {"INSERT INTO TORVO.T_ITENS (,A) VALUES (1)", 928},
        {"INSERT INTO TORVO.T_ITENS (A, B,) VALUES (1, SYSDATE)", 928},
        {"INSERT INTO TORVO.T_ITENS (A, B) VALUES (1,,SYSDATE)", 936},
        {"INSERT INTO TORVO.T_ITENS (A, B) VALUES (1, )", 936},
        {"INSERT INTO TORVO.T_ITENS VALUES (, 1, 'x')", 936},
        {"INSERT INTO TORVO.T_ITENS (A, B) SELECT 1,, SYSDATE FROM DUAL", 936},
        {"UPDATE TORVO.T_ITENS SET , A = 1", 936},
        {"UPDATE TORVO.T_ITENS SET A = 1,, B = SYSDATE WHERE A = 2", 936},
        {"UPDATE TORVO.T_ITENS T SET T.A = 1, WHERE T.A = 2", 936},
        {"SELECT LISTAGG(, ',') WITHIN GROUP (ORDER BY A) FROM TORVO.T_ITENS", 936},
        {"SELECT LISTAGG(C, ',') WITHIN GROUP (ORDER BY A,, C) FROM TORVO.T_ITENS", 936},
    });
    // Here the whole message is compared, where expectErrors looks at the code and prefix only.
    for (const auto& [sql, text] :
         {std::pair{"INSERT INTO TORVO.T_ITENS (A,,B) VALUES (1, 2)", "ORA-00928: missing SELECT keyword"},
          std::pair{"UPDATE TORVO.T_ITENS SET , A = 1", "ORA-00936: missing expression"}}) {
        try {
            run(sql);
        } catch (const db::DatabaseError& e) {
            EXPECT_EQ(std::string(e.what()), text);
        }
    }
    // A dialect that dropped the empty item and ran the rest would have stored rows; zero shows
    // that no refused INSERT did.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO.T_ITENS").asInt(), 0);
    // The same lists without the empty item run.
    run("INSERT INTO TORVO.T_ITENS (A, B) VALUES (1, SYSDATE)");
    run("UPDATE TORVO.T_ITENS SET A = 2, C = 'x' WHERE A = 1");
    // One row with C = 'x' remains, so the list is just "x" without a separator. It also shows
    // that the two-column ORDER BY works once the extra comma is gone.
    EXPECT_EQ(scalar("SELECT LISTAGG(C, ',') WITHIN GROUP (ORDER BY A, C) FROM TORVO.T_ITENS"), Value("x"));
}

}  // namespace
}  // namespace platform::oracle::testing

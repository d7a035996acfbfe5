// The Oracle functions as the engine sees them: SQL texts on a plain
// in-memory sqlite3 handle with the functions registered.
#include <sqlite3.h>

#include <algorithm>
#include <sstream>

#include "OracleTestSupport.h"
#include "platform/oracle/functions/OracleContext.h"
#include "platform/oracle/functions/StandIns.h"

using namespace platform;
using namespace platform::oracle;

namespace {

// Stand-ins need a connection to run their own SQL; these tests' stand-ins run none.
class NoConnection : public db::IConnection {
public:
    std::string sessionName() const override { return "Default"; }
    // Yields no rows whatever the SQL, so nothing here reaches the fixture's database.
    db::ResultSet run(const std::string&, const db::Binds&) override { return {}; }
    bool inTransaction() const override { return false; }
    void startTransaction() override {}
    void commit() override {}
    void rollback() override {}
    bool autoCommit() const override { return true; }
    void setAutoCommit(bool) override {}
    std::vector<db::LoggedStatement> statementLog() const override { return {}; }
    void clearStatementLog() override {}
};

class OracleFunctions : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
        // The values that ORA_USER() and ORA_UID() are expected to return.
        session_.userName = "TORVO_USER";
        session_.userId = 42;
        registerCoreStandIns(registry_);
        context_ = {.registry = &registry_,
                    .session = &session_,
                    .serverClock = [this] { return clock_; },
                    .connection = &connection_};
        registerOracleFunctions(db_, &context_);
    }
    // Runs before the members are destroyed, so the handle is closed while context_ still exists.
    void TearDown() override { sqlite3_close(db_); }

    // An empty error means the statement ran to its end. Rows fetched before a failing step are
    // kept beside the error.
    struct Outcome {
        std::vector<std::vector<Value>> rows;
        std::string error;
    };

    // Runs one statement and collects its rows. Failures at prepare and at step both end up in
    // Outcome::error rather than failing the test, so that error tests can compare the message. A
    // setup statement whose result is ignored would therefore fail silently, and show up in the
    // checks after it.
    Outcome run(const std::string& sql, const std::vector<std::pair<std::string, Value>>& binds = {}) {
        Outcome out;
        sqlite3_stmt* stmt = nullptr;
        // SQLite sets stmt to null when preparing fails, so the early return has nothing to
        // finalize.
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            out.error = sqlite3_errmsg(db_);
            return out;
        }
        for (const auto& [name, value] : binds) {
            // Callers give the bare name, but SQLite's parameter names include the colon.
            int i = sqlite3_bind_parameter_index(stmt, (":" + name).c_str());
            // Text is bound as text, even when it holds digits, so TO_NUMBER has to do the
            // conversion. SQLITE_TRANSIENT makes SQLite take its own copy.
            if (value.isText())
                sqlite3_bind_text(stmt, i, value.text().c_str(), -1, SQLITE_TRANSIENT);
            else if (value.isInt())
                sqlite3_bind_int64(stmt, i, value.asInt());
            else if (value.isNull())
                sqlite3_bind_null(stmt, i);
            else
                sqlite3_bind_double(stmt, i, value.asDouble());
        }
        int rc;
        // The loop ends with rc holding the first code that isn't a row, which tells a normal end
        // from a failure below.
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            std::vector<Value> row;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                // The type is asked per value, because SQLite columns can change type from row to
                // row. A date arrives as a plain real, its day number, since the date mark isn't
                // read here. NULL ends in the default branch as an empty Value.
                switch (sqlite3_column_type(stmt, c)) {
                case SQLITE_INTEGER: row.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(stmt, c))); break;
                case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(stmt, c)); break;
                case SQLITE_TEXT: row.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))); break;
                default: row.emplace_back(); break;
                }
            }
            out.rows.push_back(std::move(row));
        }
        // Read before finalizing, because the message belongs to the most recent call on the
        // handle.
        if (rc != SQLITE_DONE) out.error = sqlite3_errmsg(db_);
        sqlite3_finalize(stmt);
        return out;
    }

    // First column of the first row, for queries that should succeed. An error is recorded with
    // EXPECT because ASSERT can't be used in a function that returns a value.
    Value one(const std::string& sql, const std::vector<std::pair<std::string, Value>>& binds = {}) {
        Outcome o = run(sql, binds);
        EXPECT_EQ(o.error, "") << sql;
        // A marker text rather than an empty Value, so that a missing row can't pass for an
        // expected NULL.
        if (o.rows.empty() || o.rows[0].empty()) return Value("<no row>");
        return o.rows[0][0];
    }

    std::string errorOf(const std::string& sql) { return run(sql).error; }

    sqlite3* db_ = nullptr;
    ServerRegistry registry_;
    SessionState session_;
    // A Friday afternoon: format D gives 6, and rounding to the day moves on to the 16th because
    // it is past noon.
    DateTime clock_ = DateTime::fromDateTime(2024, 3, 15, 14, 5, 9);
    NoConnection connection_;
    OracleContext context_;
};

// Midnight of the clock's day as a day number. It is the 45366 written out in several queries
// below.
const double kMarch15 = DateTime::fromDate(2024, 3, 15).days();

}  // namespace

TEST_F(OracleFunctions, FunctionResults) {
    struct Case {
        const char* sql;
        Value expected;
    };
    // TO_CHAR(45366) stays "45366" while TO_CHAR(ORA_SYSDATE()) is a date, so being a date depends
    // on a mark carried with the value, not on its size. A date plus 1 is still written as a date
    // when a date format says so. INSTR with a start of -1 searches backwards: the second 'an'
    // from the end of 'banana' is at position 2, after the one at 4.
    const Case cases[] = {
        // zero-length text is NULL
        {"SELECT NVL('', 'x')", "x"},
        {"SELECT NVL2('', 1, 2)", std::int64_t(2)},
        {"SELECT LENGTH('')", Value()},
        {"SELECT UPPER('')", Value()},
        {"SELECT SUBSTR('abc', 2, 0)", Value()},
        // || as Oracle has it
        {"SELECT ORA_CONCAT('a', NULL, 'b')", "ab"},
        {"SELECT ORA_CONCAT(NULL, '')", Value()},
        {"SELECT ORA_CONCAT('Valor: ', 1.5)", "Valor: 1,5"},
        {"SELECT ORA_CONCAT(TRUNC(ORA_SYSDATE()), ' - ', TO_CHAR(2.5, 'FM9990D000'))", "15/03/2024 - 2,500"},
        {"SELECT CONCAT('(', 7)", "(7"},
        // 15 significant digits before truncating, rounding and formatting
        {"SELECT TRUNC(0.30/0.10)", std::int64_t(3)},
        {"SELECT TO_CHAR(1234.56*100)", "123456"},
        {"SELECT TO_CHAR(1234.56*100, 'FM99999999')", "123456"},
        {"SELECT LPAD(1234.56*100, 14, 0)", "00000000123456"},
        {"SELECT ROUND(1.005, 2)", 1.01},
        {"SELECT ROUND(-2.5)", std::int64_t(-3)},
        {"SELECT TRUNC(15.79, -1)", std::int64_t(10)},
        {"SELECT FLOOR(-0.5)", std::int64_t(-1)},
        {"SELECT CEIL(2.1)", std::int64_t(3)},
        {"SELECT MOD(-11, 4)", std::int64_t(-3)},
        {"SELECT POWER(2, 10)", 1024.0},
        {"SELECT POWER(10, 125)", 1e125},
        {"SELECT EXP(0)", 1.0},
        {"SELECT ABS('-2,5')", 2.5},
        {"SELECT TO_NUMBER('1,5') * 2", 3.0},
        {"SELECT TO_NUMBER('9223372036854775807')", std::int64_t(9223372036854775807)},
        {"SELECT trim(to_char(7, '000'))", "007"},
        {"SELECT TO_CHAR(1234567.891, 'FM99G999G990D00')", "1.234.567,89"},
        {"SELECT TO_CHAR(0.5)", ",5"},
        // dates are day numbers; functions that make dates keep them known as dates
        {"SELECT TO_DATE('15/03/2024', 'DD-MM-YYYY')", kMarch15},
        {"SELECT TO_CHAR(TO_DATE('15.03.2024', 'DD/MM/YYYY'), 'DD/MM/YYYY')", "15/03/2024"},
        {"SELECT TO_DATE('15/03/2024', 'DD/MM/YYYY') - TO_DATE('10/03/2024', 'DD/MM/YYYY')", 5.0},
        {"SELECT TO_CHAR(TO_DATE('15/03/2024', 'DD/MM/YYYY') + 1, 'DD/MM/YYYY')", "16/03/2024"},
        {"SELECT TO_CHAR(ORA_SYSDATE())", "15/03/2024"},
        {"SELECT TO_CHAR(ORA_SYSDATE(), 'DD/MM/YYYY HH24:MI:SS')", "15/03/2024 14:05:09"},
        {"SELECT TO_CHAR(ORA_SYSDATE(), 'D')", "6"},
        {"SELECT TO_CHAR(45366)", "45366"},
        {"SELECT TRUNC(ORA_SYSDATE())", kMarch15},
        {"SELECT TO_CHAR(TRUNC(ORA_SYSDATE(), 'MM'), 'DD/MM/YYYY')", "01/03/2024"},
        {"SELECT TO_CHAR(ROUND(ORA_SYSDATE()), 'DD/MM/YYYY')", "16/03/2024"},
        {"SELECT TO_CHAR(ADD_MONTHS('31/01/2024', 1), 'DD/MM/YYYY')", "29/02/2024"},
        {"SELECT TO_CHAR(LAST_DAY(TO_DATE('10/02/2023', 'DD/MM/YYYY')), 'DD/MM/YYYY')", "28/02/2023"},
        {"SELECT ORA_DATE('15/03/2024')", kMarch15},
        {"SELECT ORA_TEXT(ORA_DATE(45366))", "15/03/2024"},
        {"SELECT ORA_TEXT(2.5)", "2,5"},
        {"SELECT ORA_NUM('2,5')", 2.5},
        // text in characters, Oracle's positions, accented letters folded
        {"SELECT UPPER('ação')", "AÇÃO"},
        {"SELECT LOWER('AÇÃO')", "ação"},
        {"SELECT SUBSTR('abcdef', 0, 2)", "ab"},
        {"SELECT SUBSTR('abcdef', -2)", "ef"},
        {"SELECT SUBSTR('abc', 5)", Value()},
        {"SELECT LENGTH('ação')", std::int64_t(4)},
        {"SELECT INSTR('banana', 'an', -1, 2)", std::int64_t(2)},
        {"SELECT RPAD('ab', 4, '.')", "ab.."},
        {"SELECT LTRIM('007', '0')", "7"},
        {"SELECT REPLACE('a-b', '-')", "ab"},
        {"SELECT DECODE(NULL, NULL, 'n', 'x')", "n"},
        {"SELECT DECODE('F', 'J', 'cnpj', 'F', 'cpf')", "cpf"},
        // the session
        {"SELECT ORA_USER()", "TORVO_USER"},
        {"SELECT ORA_UID()", std::int64_t(42)},
        {"SELECT ORA_CALL('torvo.pkg_torvo.get_empresa')", Value()},
        {"SELECT ORA_CALL('TORVO_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR', 1, 2, 'T1', 'U', 45366)",
         std::int64_t(1)},
        {"SELECT ORA_CALL('TORVO.PKG_ERRO.MENSAGEM_ERRO', 'ORA-20001: Título já liquidado')", "Título já liquidado"},
    };
    for (const auto& c : cases) EXPECT_EQ(one(c.sql), c.expected) << c.sql;
}

// The text functions answer plain texts straight from SQLite's values and
// everything else (numbers, dates, accented letters, fractional widths) the
// general way; both must give Oracle's answers.
TEST_F(OracleFunctions, TextFunctionsOnPlainAndOtherArguments) {
    struct Case {
        const char* sql;
        Value expected;
    };
    // Replacing with NULL removes the text, while an empty search text changes nothing; a result
    // with no characters is NULL. Widths count characters: 'ab' padded to 7 with 'xyz' takes five
    // characters, xyzxy, from the repeated pad. A width of 4.9 counts as 4, and a width below 1
    // gives NULL. Text longer than the width keeps its beginning even under LPAD. A number is
    // first turned into text, so 1.50 becomes '1,5' and the comma is there to replace.
    const Case cases[] = {
        {"SELECT REPLACE(REPLACE(REPLACE('12.345.678/0001-90', '.', NULL), '-', NULL), '/', NULL)", "12345678000190"},
        {"SELECT REPLACE('aaa', 'a', 'bb')", "bbbbbb"},
        {"SELECT REPLACE('abab', 'ab', '')", Value()},
        {"SELECT REPLACE('abc', '', 'x')", "abc"},
        {"SELECT REPLACE('abc', 'z', 'x')", "abc"},
        {"SELECT REPLACE('', 'a', 'x')", Value()},
        {"SELECT REPLACE(NULL, 'a', 'x')", Value()},
        {"SELECT REPLACE(1.50, ',', '.')", "1.5"},
        {"SELECT REPLACE('ação', 'ç', 'c')", "acão"},
        {"SELECT LPAD('123', 11, '0')", "00000000123"},
        {"SELECT LPAD('123456', 3, '0')", "123"},
        {"SELECT LPAD('ab', 7, 'xyz')", "xyzxyab"},
        {"SELECT RPAD('ab', 7, 'xyz')", "abxyzxy"},
        {"SELECT LPAD('ab', 4)", "  ab"},
        {"SELECT LPAD('ab', 0, '0')", Value()},
        {"SELECT LPAD('ab', -3, '0')", Value()},
        {"SELECT LPAD('ab', NULL, '0')", Value()},
        {"SELECT LPAD('ab', 4, NULL)", Value()},
        {"SELECT LPAD('ab', 4, '')", Value()},
        {"SELECT LPAD('', 4, '0')", Value()},
        {"SELECT LPAD('ab', 4.9, '0')", "00ab"},
        {"SELECT LPAD('ab', '4', '0')", "00ab"},
        {"SELECT LPAD(7, 3, 0)", "007"},
        {"SELECT LPAD('çã', 4, '*')", "**çã"},
        {"SELECT RPAD('ab', 4, 'é')", "abéé"},
        {"SELECT LPAD('ação', 2)", "aç"},
        {"SELECT ORA_CONCAT('0', '123', '000')", "0123000"},
        {"SELECT ORA_CONCAT('', NULL)", Value()},
        {"SELECT ORA_CONCAT()", Value()},
        {"SELECT ORA_CONCAT('n', 12)", "n12"},
        {"SELECT CONCAT('a', 'b')", "ab"},
        {"SELECT TO_CHAR(45366, 'YYYYMMDD')", "20240315"},
        {"SELECT TO_CHAR(45366.75, 'DDMMYYYY')", "15032024"},
        {"SELECT TO_CHAR(TO_DATE('01/02/0999', 'DD/MM/YYYY'), 'YYYYMMDD')", "09990201"},
        {"SELECT TO_CHAR(45366, 'yyyymmdd')", "20240315"},
        {"SELECT TO_CHAR(NULL, 'YYYYMMDD')", Value()},
        {"SELECT TO_CHAR(45366, NULL)", Value()},
        {"SELECT TO_CHAR('15/03/2024', 'YYYYMMDD')", "20240315"},
    };
    for (const auto& c : cases) EXPECT_EQ(one(c.sql), c.expected) << c.sql;
}

TEST_F(OracleFunctions, ErrorsCarryOracleTexts) {
    struct Case {
        const char* sql;
        const char* error;
    };
    // The whole message is compared, as SQLite reports it for the failed statement. A double could
    // hold 10 to the power of 127, so that case shows the limit is NUMBER's own; POWER(10, 125)
    // still succeeds in the results above. The argument quoted in ORA-01428 is written with the
    // session's decimal comma.
    const Case cases[] = {
        {"SELECT TO_NUMBER('99999999999999999999')", "ORA-01426: numeric overflow"},
        // Beyond NUMBER's range, never an infinity.
        {"SELECT POWER(10, 400)", "ORA-01426: numeric overflow"},
        {"SELECT POWER(-10, 127)", "ORA-01426: numeric overflow"},
        {"SELECT EXP(1000)", "ORA-01426: numeric overflow"},
        {"SELECT POWER(-8, 0.5)", "ORA-01428: argument '0,5' is out of range"},
        {"SELECT TO_NUMBER('1.5')", "ORA-01722: invalid number"},
        {"SELECT ORA_NUM('abc')", "ORA-01722: invalid number"},
        {"SELECT TO_DATE('31/02/2024', 'DD/MM/YYYY')", "ORA-01839: date not valid for month specified"},
        {"SELECT TO_DATE('15/13/2024', 'DD/MM/YYYY')", "ORA-01843: not a valid month"},
        {"SELECT TO_CHAR(5, '9X9')", "ORA-01481: invalid number format model"},
        {"SELECT INSTR('a', 'a', 1, 0)", "ORA-01428: argument '0' is out of range"},
        {"SELECT ORA_CALL('TORVO.PKG_X.NADA')", "ORA-00904: \"TORVO.PKG_X.NADA\": invalid identifier"},
        {"SELECT ORA_NEXTVAL('TORVO.SQ_NADA')", "ORA-02289: sequence does not exist"},
    };
    for (const auto& c : cases) EXPECT_EQ(errorOf(c.sql), c.error) << c.sql;
}

TEST_F(OracleFunctions, ControlNumberOfTheUnibancoRecord) {
    // TO_NUMBER returns integers for these texts, so SQLite's own + and * work in 64 bits and keep
    // every digit. The zeros in the format force at least 18 digits, which keeps leading zeros in
    // the result.
    const std::string sql =
        "SELECT to_char((To_number(:dadosFavorecido) + To_number(:valor)) * To_number(:tipoOperacao), "
        "'FM999999999999000000000000000000') retorno FROM (SELECT 'X' DUMMY)";
    struct Case {
        const char* dados;
        const char* valor;
        const char* tipo;
        const char* expected;
    };
    // First row: 40900011234567890 + 10000 is 40900011234577890, and times 5 gives
    // 204500056172889450. The last row has the largest 18-digit number times 9, which still fits
    // below 9223372036854775807 but would lose digits as a double.
    const Case cases[] = {
        {"040900011234567890", "0000000010000", "5", "204500056172889450"},
        {"040900011234567890", "0000000010000", "0", "000000000000000000"},
        {"000000000000000001", "0000000000001", "1", "000000000000000002"},
        {"999999999999999999", "0000000000000", "9", "8999999999999999991"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(one(sql, {{"dadosFavorecido", c.dados}, {"valor", c.valor}, {"tipoOperacao", c.tipo}}),
                  Value(c.expected))
            << c.dados << " " << c.valor << " " << c.tipo;
    // Blanks around a number are accepted, but one between its digits is not.
    auto bad = run(sql, {{"dadosFavorecido", "0409 0001123456789"}, {"valor", "0000000010000"}, {"tipoOperacao", "5"}});
    EXPECT_EQ(bad.error, "ORA-01722: invalid number");
}

TEST_F(OracleFunctions, StringAggregation) {
    run("CREATE TABLE T(G INTEGER, X TEXT)");
    run("INSERT INTO T VALUES (1, 'b'), (1, 'a'), (1, 'b'), (1, NULL), (2, 'c'), (3, NULL)");
    // Splits the list at its commas and sorts the parts, so the tests don't depend on the order in
    // which rows were aggregated. NULL gives an empty list.
    auto sorted = [](const Value& v) {
        std::vector<std::string> parts;
        std::stringstream in(v.isNull() ? "" : v.text());
        for (std::string p; std::getline(in, p, ',');) parts.push_back(p);
        std::sort(parts.begin(), parts.end());
        return parts;
    };
    // The NULL in group 1 adds no part and no extra comma, and a repeated value stays unless
    // DISTINCT is given.
    EXPECT_EQ(sorted(one("SELECT WM_CONCAT(X) FROM T WHERE G = 1")), (std::vector<std::string>{"a", "b", "b"}));
    EXPECT_EQ(sorted(one("SELECT WM_CONCAT(DISTINCT X) FROM T WHERE G = 1")), (std::vector<std::string>{"a", "b"}));
    // A group holding just NULLs and a query matching no rows both give NULL. The second still
    // returns a row, since an aggregate without GROUP BY does so.
    EXPECT_EQ(one("SELECT WM_CONCAT(X) FROM T WHERE G = 3"), Value());
    EXPECT_EQ(one("SELECT WM_CONCAT(X) FROM T WHERE G = 9"), Value());
    // Checks that one group's list doesn't run into the next. The size is asserted first because
    // the next line indexes into the rows.
    auto perGroup = run("SELECT G, WM_CONCAT(X) FROM T GROUP BY G ORDER BY G");
    ASSERT_EQ(perGroup.rows.size(), 3u);
    EXPECT_EQ(perGroup.rows[1][1], Value("c"));
}

TEST_F(OracleFunctions, SequencesAdvanceAndRememberTheSessionValue) {
    // The first value drawn is LAST_VALUE plus INCREMENT_BY, which is why the sequence starting at
    // 0 gives 1 and the one at 100 with step 10 gives 110.
    run("CREATE TABLE ORA_SEQUENCES(NAME TEXT PRIMARY KEY, LAST_VALUE INTEGER, INCREMENT_BY INTEGER, CREATED INTEGER)");
    run("INSERT INTO ORA_SEQUENCES VALUES ('TORVO_FIN.SQ_TITULO_PAGAR', 0, 1, 1), ('TORVO.SQ_DEZ', 100, 10, 1)");

    // The sequence exists, but CURRVAL has no value until this session has drawn one with NEXTVAL.
    EXPECT_EQ(errorOf("SELECT ORA_CURRVAL('TORVO_FIN.SQ_TITULO_PAGAR')"),
              "ORA-08002: sequence TORVO_FIN.SQ_TITULO_PAGAR.CURRVAL is not yet defined in this session");
    EXPECT_EQ(one("SELECT ORA_NEXTVAL('TORVO_FIN.SQ_TITULO_PAGAR')"), Value(std::int64_t(1)));
    // Lower case, and below a name without its owner, reach the same sequence, so the values go on
    // from 1 to 2 and 3.
    EXPECT_EQ(one("SELECT ORA_NEXTVAL('torvo_fin.sq_titulo_pagar')"), Value(std::int64_t(2)));
    EXPECT_EQ(one("SELECT ORA_NEXTVAL('SQ_TITULO_PAGAR')"), Value(std::int64_t(3)));
    EXPECT_EQ(one("SELECT ORA_CURRVAL('TORVO_FIN.SQ_TITULO_PAGAR')"), Value(std::int64_t(3)));
    EXPECT_EQ(one("SELECT ORA_NEXTVAL('TORVO.SQ_DEZ')"), Value(std::int64_t(110)));

    // One value per row, as Oracle gives.
    run("CREATE TABLE T(ID INTEGER)");
    // The function must run again for every row selected. Were its result reused within the
    // statement, the three rows would share one number instead of holding 4, 5 and 6.
    EXPECT_EQ(
        run("INSERT INTO T SELECT ORA_NEXTVAL('TORVO_FIN.SQ_TITULO_PAGAR') FROM (SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3)")
            .error,
        "");
    EXPECT_EQ(one("SELECT GROUP_CONCAT(ID) FROM (SELECT ID FROM T ORDER BY ID)"), Value("4,5,6"));
    EXPECT_EQ(one("SELECT ORA_CURRVAL('TORVO_FIN.SQ_TITULO_PAGAR')"), Value(std::int64_t(6)));

    // A name with an owner must match that owner: the sequence belongs to TORVO_FIN, so asking
    // under TORVO fails although the bare name was found.
    EXPECT_EQ(errorOf("SELECT ORA_NEXTVAL('TORVO.SQ_TITULO_PAGAR')"), "ORA-02289: sequence does not exist");
    EXPECT_EQ(errorOf("SELECT ORA_CURRVAL('SQ_NENHUMA')"), "ORA-02289: sequence does not exist");
}

TEST_F(OracleFunctions, CoreStandInsKeepTheirStatePerSession) {
    SessionState other;
    // This context wraps the session that the SQL functions use, so a value set through it is
    // visible to ORA_CALL. The other one wraps a fresh session.
    CallContext mine{connection_, session_};
    CallContext theirs{connection_, other};

    std::vector<Value> args{std::int64_t(7)};
    (*registry_.findProcedure("TORVO.PKG_TORVO.SET_EMPRESA"))(mine, args);
    EXPECT_EQ(one("SELECT ORA_CALL('TORVO.PKG_TORVO.GET_EMPRESA')"), Value(std::int64_t(7)));
    // The company number set to 7 above must not appear in the other session, which still answers
    // NULL.
    EXPECT_EQ((*registry_.findFunction("TORVO.PKG_TORVO.GET_EMPRESA"))(theirs, {}), Value());

    session_.noUpdate = std::int64_t(1);
    EXPECT_EQ(one("SELECT NVL(ORA_CALL('TORVO.PKG_TORVO.GET_NO_UPDATE'), 0)"), Value(std::int64_t(1)));
    EXPECT_EQ(one("SELECT NVL(ORA_CALL('TORVO.PKG_TORVO.GET_NO_INSERT'), 0)"), Value(std::int64_t(0)));

    std::vector<Value> none;
    (*registry_.findProcedure("TORVO.SET_NLS_PARAMETERS"))(mine, none);
    EXPECT_TRUE(session_.nlsSet);
    EXPECT_FALSE(other.nlsSet);

    // A test replaces a stand-in for its case.
    registry_.registerFunction("TORVO_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR",
                               [](CallContext&, const std::vector<Value>&) { return Value(std::int64_t(0)); });
    EXPECT_EQ(one("SELECT ORA_CALL('TORVO_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR', 1, 2, 'T', 'U', 45366)"),
              Value(std::int64_t(0)));
}

TEST(OracleStandIns, UserTextOfAnErrorMessage) {
    struct Case {
        const char* message;
        const char* text;
    };
    // Lines with ORA-06512, which only locate the error, are skipped, and the first remaining line
    // is taken. Its codes are removed even when nested: "ORA-20001: ORA-20002: aninhado" leaves
    // "aninhado". Later lines are dropped along with a carriage return before the break, and text
    // without a code comes back unchanged.
    const Case cases[] = {
        {"ORA-20001: Título já liquidado\nORA-06512: at \"TORVO_FIN.PKG_TITULO\", line 10", "Título já liquidado"},
        {"ORA-06512: at line 1\nORA-01400: cannot insert NULL into (\"TORVO\".\"T\".\"A\")",
         "cannot insert NULL into (\"TORVO\".\"T\".\"A\")"},
        {"ORA-20001: ORA-20002: aninhado", "aninhado"},
        {"Erro sem código", "Erro sem código"},
        {"ORA-20001: primeira\r\nsegunda", "primeira"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(userErrorMessage(c.message), c.text) << c.message;
}

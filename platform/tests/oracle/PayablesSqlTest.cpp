// The forms of Oracle SQL the payables and settlement statements use: values
// converted on their way into columns, result types, LISTAGG, GREATEST and
// LEAST, distinct window aggregates, explicit cursors, the schemas, and the
// old outer join refused with a clear message.
#include <gtest/gtest.h>

#include <string>

#include "platform/oracle/functions/OracleFunctions.h"
#include "platform/tests/oracle/OracleFixture.h"

namespace platform::oracle::testing {
namespace {

// The tests send Oracle SQL and PL/SQL texts through the fixture's run and scalar, then compare
// the rows, column types and errors that come back with what Oracle is expected to give. Small
// helpers build typed binds, and the fixture class turns a raised DatabaseError into a code or a
// message that can be compared. Tests about titles start from the single row sourceTitle inserts,
// so their dates and counts follow from that row. The cursor tests use a derived fixture that
// makes its own tables and sequences, and they compare copies by content, without the generated
// keys.
std::string oracleText(const Value& v) { return toTextValue(v).isNull() ? std::string() : toTextValue(v).text(); }

// Declared as String, so a due date such as '14/02/2024' arrives as plain text and its conversion
// is left to the statement's target column.
db::Bind text(const char* name, const char* v) { return {name, DataType::String, Value(v)}; }
// Whole numbers are bound as Float too: instalment 2 arrives as 2.0, and the instalment test
// expects a text column to hold "2".
db::Bind number(const char* name, double v) { return {name, DataType::Float, Value(v)}; }
db::Bind date(const char* name, int y, int m, int d) {
    return {name, DataType::DateTime, Value(DateTime::fromDate(y, m, d))};
}

// run throws when a statement is refused, which would end a test at the first refusal. The two
// error helpers catch DatabaseError and return a value, so one test can check many refusals in a
// row; an exception of another type still passes through.
class PayablesSql : public OracleFixture {
protected:
    int errorCode(const std::string& sql, const db::Binds& binds = {}) {
        try {
            run(sql, binds);
        } catch (const db::DatabaseError& e) {
            return e.code();
        }
        // No expected code in these tests is -1, so a statement that wrongly succeeds cannot pass
        // as a refusal.
        return -1;
    }
    // Gives the message of the refusal, or an empty string when the statement ran, so a comparison
    // with an expected message fails if nothing was raised.
    std::string errorText(const std::string& sql, const db::Binds& binds = {}) {
        try {
            run(sql, binds);
        } catch (const db::DatabaseError& e) {
            return e.what();
        }
        return "";
    }
    // Inserts title 1 of supplier 77, issued on 2 January 2024, with value 300 and fine 2. The one
    // bind :V fills both due dates with 14 January. Later checks depend on these figures: the day
    // after the due date is 15/01/2024, and a fine still at 2 shows that no update went through.
    void sourceTitle() {
        run("INSERT INTO TORVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
            "NUMERO_TITULO, ORIGEM, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR_TITULO, MULTA) "
            "VALUES (1, 1, 77, '1', 'P', :E, :V, :V, 300, 2)",
            {date("E", 2024, 1, 2), date("V", 2024, 1, 14)});
    }
};

// The instalment block: one INSERT ... SELECT from the source title, the due
// date passed as text, the instalment number as a number, then COMMIT.
const char* const kInstalmentBlock =
    "BEGIN\r\n"
    "  INSERT INTO TORVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, DATA_VENCIMENTO_ORIGINAL,\r\n"
    "         DATA_VENCIMENTO, VALOR_TITULO, ORIGEM, DATA_EMISSAO, CODIGO_EMPRESA, CODIGO_FORNECEDOR, MULTA)\r\n"
    "  SELECT :SEQUENCIAL_TITULO_PAGAR, :PARCELA, :DATA_VENCIMENTO, :DATA_VENCIMENTO, :VALOR, :ORIGEM,\r\n"
    "         :DATA_EMISSAO, :CODIGO_EMPRESA_LOCAL, T.CODIGO_FORNECEDOR, T.MULTA\r\n"
    "    FROM TORVO_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL;\r\n"
    "  COMMIT;\r\n"
    "END;";

// Runs the block twice against the same source title. :DATA_VENCIMENTO stands twice in the SELECT
// list, so one text bind has to become a date in two columns, while the supplier and the fine come
// from the source row.
TEST_F(PayablesSql, InstalmentRowsGetDatesAndTextsAsOracleConvertsThem) {
    sourceTitle();
    // n = 2 makes title 12, due on 14 February, and n = 3 makes title 13, due on 14 March.
    // SEQUENCIAL stays 1, so both copy the source row and not each other.
    for (int n = 2; n <= 3; ++n)
        run(kInstalmentBlock,
            {number("SEQUENCIAL", 1), number("SEQUENCIAL_TITULO_PAGAR", 10 + n), number("PARCELA", n),
             text("DATA_VENCIMENTO", n == 2 ? "14/02/2024" : "14/03/2024"), number("VALOR", 100), text("ORIGEM", "P"),
             date("DATA_EMISSAO", 2024, 1, 2), number("CODIGO_EMPRESA_LOCAL", 3)});
    // Found by a due-date range, the dates are DATE values.
    db::ResultSet rs =
        run("SELECT NUMERO_TITULO, DATA_VENCIMENTO, DATA_VENCIMENTO + 1 SEGUINTE, "
            "TO_CHAR(DATA_VENCIMENTO_ORIGINAL, 'DD/MM/YYYY') ORIGINAL, CODIGO_FORNECEDOR "
            "FROM TORVO_FIN.TITULO_PAGAR WHERE DATA_VENCIMENTO BETWEEN :A AND :B",
            {date("A", 2024, 2, 1), date("B", 2024, 2, 29)});
    // The range covers February only: the source title falls in January and instalment 3 in March,
    // which leaves instalment 2. ASSERT stops here on any other count, before rows[0] is read.
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].text(), "2") << "a number into a VARCHAR2 reads as TO_CHAR gives it";
    // The column's type is checked apart from its value, since a caller may choose how to read a
    // column from the type alone.
    EXPECT_EQ(rs.columns[1].type, DataType::DateTime);
    EXPECT_EQ(rs.rows[0][1].asDate().days(), DateTime::fromDate(2024, 2, 14).days());
    // Adding 1 to a DATE moves it by one day, from 14 to 15 February; this needs the stored value
    // to be a date and not the text that was bound.
    EXPECT_EQ(rs.rows[0][2].asDate().days(), DateTime::fromDate(2024, 2, 15).days());
    EXPECT_EQ(rs.rows[0][3].text(), "14/02/2024");
    EXPECT_EQ(rs.rows[0][4].asInt(), 77);
    // TO_DATE without a format reads the day first, so the limit is 1 March and only the 14 March
    // instalment is later. Read month first it would be 3 January, and three titles would count.
    EXPECT_EQ(
        scalar("SELECT COUNT(*) FROM TORVO_FIN.TITULO_PAGAR WHERE DATA_VENCIMENTO > TO_DATE('01/03/2024')").asInt(), 1);
}

// Covers both sides of conversion: values that fit after converting are read back through typed
// accessors, and values that cannot fit must raise an error. The order matters, as the row count
// taken midway includes the titles 20, 21 and 22 inserted before it.
TEST_F(PayablesSql, ValuesReachingColumnsAreConvertedOrRefused) {
    sourceTitle();
    // Every way into a column converts: INSERT ... SELECT (each UNION branch), VALUES, UPDATE ... SET.
    run("INSERT INTO TORVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, DATA_VENCIMENTO, VALOR_TITULO) "
        "SELECT 20, 2.5, '01/04/2024', '12,5' FROM DUAL UNION ALL SELECT 21, 2, '02/04/2024' AS D, '7' V FROM DUAL");
    // Titles from 20 up are the two UNION ALL branches, which leaves the source title out. The
    // ORDER BY fixes which branch is rows[0].
    db::ResultSet rs =
        run("SELECT NUMERO_TITULO, DATA_VENCIMENTO, VALOR_TITULO FROM TORVO_FIN.TITULO_PAGAR "
            "WHERE SEQUENCIAL_TITULO_PAGAR >= 20 ORDER BY SEQUENCIAL_TITULO_PAGAR");
    ASSERT_EQ(rs.rows.size(), 2u);
    // The decimal separator is a comma in both directions: the number 2.5 becomes the text "2,5"
    // here, and the text '12,5' becomes the number 12.5 below.
    EXPECT_EQ(rs.rows[0][0].text(), "2,5");
    EXPECT_EQ(rs.rows[0][1].asDate().days(), DateTime::fromDate(2024, 4, 1).days());
    EXPECT_EQ(rs.rows[0][2].asDouble(), 12.5);
    // The second branch names two of its values with aliases, one with AS and one without. The
    // aliases must not keep those values from being converted for their target columns.
    EXPECT_EQ(rs.rows[1][0].text(), "2");
    EXPECT_EQ(rs.rows[1][1].asDate().days(), DateTime::fromDate(2024, 4, 2).days());
    // An equality test finds the row only if the converted text is stored just as TO_DATE would
    // give it, with no trace of its text form.
    EXPECT_EQ(
        scalar("SELECT COUNT(*) FROM TORVO_FIN.TITULO_PAGAR WHERE DATA_VENCIMENTO = TO_DATE('02/04/2024')").asInt(), 1);
    // A date column copied from another keeps its day.
    run("INSERT INTO TORVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, DATA_VENCIMENTO) "
        "SELECT 22, DATA_VENCIMENTO + 1 FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1");
    // The source is due on 14 January, so the copy plus one day is the 15th. TO_CHAR without a
    // format writes day, month and year, the same order TO_DATE reads.
    EXPECT_EQ(
        scalar("SELECT TO_CHAR(DATA_VENCIMENTO) FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 22").text(),
        "15/01/2024");

    // Refusals, each leaving the table as it was.
    const std::int64_t rows = count("TORVO_FIN.TITULO_PAGAR");
    // One statement that must fail, with its binds. A number for a DATE column expects 932,
    // Oracle's inconsistent datatypes, by way of VALUES, SELECT and UPDATE alike; a word for a
    // NUMBER column expects 1722, invalid number.
    struct Refusal {
        const char* sql;
        db::Binds binds;
        // -2 is no Oracle code: it marks a case where any positive code will do, as for 31
        // February. It differs from the -1 that errorCode returns when nothing was raised, so such
        // a case still fails if the statement runs.
        int code;
    } refusals[] = {
        {"INSERT INTO TORVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, DATA_VENCIMENTO) VALUES (30, :D)",
         {number("D", 45000)},
         932},
        {"INSERT INTO TORVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, DATA_VENCIMENTO) SELECT 31, :D FROM DUAL",
         {number("D", 45000)},
         932},
        {"UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_VENCIMENTO = :D WHERE SEQUENCIAL_TITULO_PAGAR = 1",
         {number("D", 45000)},
         932},
        {"INSERT INTO TORVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, VALOR_TITULO) SELECT 32, 'doze' FROM DUAL",
         {},
         1722},
        {"INSERT INTO TORVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, DATA_VENCIMENTO) SELECT 33, '31/02/2024' FROM DUAL",
         {},
         -2},
    };
    for (const auto& r : refusals) {
        // The SQL text is added to each failure message, because the loop would otherwise not show
        // which case went wrong.
        int code = errorCode(r.sql, r.binds);
        if (r.code == -2)
            EXPECT_GT(code, 0) << r.sql;
        else
            EXPECT_EQ(code, r.code) << r.sql;
    }
    // The count was taken before the first refusal, so a row left behind by any of the refused
    // INSERTs would show here.
    EXPECT_EQ(count("TORVO_FIN.TITULO_PAGAR"), rows);
    // A date bind and a date's text are what a DATE column takes.
    run("UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_VENCIMENTO = :D WHERE SEQUENCIAL_TITULO_PAGAR = 1",
        {date("D", 2024, 5, 6)});
    // Text is accepted where the number 45000 was refused: the rule depends on the kind of value
    // bound, not on its being a bind.
    run("UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_BAIXA = :D WHERE SEQUENCIAL_TITULO_PAGAR = 1",
        {text("D", "07/05/2024")});
    rs = run("SELECT DATA_VENCIMENTO, DATA_BAIXA FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1");
    EXPECT_EQ(rs.rows[0][0].asDate().days(), DateTime::fromDate(2024, 5, 6).days());
    EXPECT_EQ(rs.rows[0][1].asDate().days(), DateTime::fromDate(2024, 5, 7).days());
}

// Each query puts a date in its first column by a different path: a UNION whose first branch is
// NULL, a derived table, a scalar subquery, a bare bind. The type has to survive all of them. The
// scalar subquery without MAX relies on the table holding just one title.
TEST_F(PayablesSql, DatesReadBackAsDatesWhereverTheyComeFrom) {
    sourceTitle();
    // The same day as sourceTitle's due date and as the date binds below, so one expected value
    // serves every case.
    const DateTime due = DateTime::fromDate(2024, 1, 14);
    struct TypeCase {
        const char* sql;
        db::Binds binds;
    } cases[] = {
        {"SELECT NULL AS DIA FROM DUAL UNION ALL SELECT DATA_VENCIMENTO FROM TORVO_FIN.TITULO_PAGAR", {}},
        {"SELECT V.DIA FROM (SELECT NULL DIA FROM DUAL UNION ALL SELECT DATA_VENCIMENTO FROM TORVO_FIN.TITULO_PAGAR) V",
         {}},
        {"SELECT DIA FROM (SELECT NULL DIA FROM DUAL UNION SELECT DATA_VENCIMENTO FROM TORVO_FIN.TITULO_PAGAR)", {}},
        {"SELECT (SELECT MAX(DATA_VENCIMENTO) FROM TORVO_FIN.TITULO_PAGAR) AS DIA FROM DUAL", {}},
        {"SELECT (SELECT DATA_VENCIMENTO FROM TORVO_FIN.TITULO_PAGAR) DIA, 1 N FROM DUAL", {}},
        {"SELECT :D AS DIA FROM DUAL", {date("D", 2024, 1, 14)}},
        {"SELECT :D DIA, 1 + 1 N FROM DUAL", {date("D", 2024, 1, 14)}},
    };
    for (const auto& c : cases) {
        db::ResultSet rs = run(c.sql, c.binds);
        ASSERT_FALSE(rs.columns.empty()) << c.sql;
        // In the UNION cases one branch offers only NULL, which has no type of its own, so the
        // column's type must come from the other branch.
        EXPECT_EQ(rs.columns[0].type, DataType::DateTime) << c.sql;
        // NULL rows are skipped by the loop, so without this flag a result holding nothing but
        // NULLs would pass unchecked.
        bool sawDate = false;
        for (const auto& row : rs.rows)
            if (!row[0].isNull()) {
                EXPECT_TRUE(row[0].isDate()) << c.sql;
                EXPECT_EQ(row[0].asDate().days(), due.days()) << c.sql;
                sawDate = true;
            }
        EXPECT_TRUE(sawDate) << c.sql;
    }
    // A bind that is no date keeps its own type.
    db::ResultSet rs = run("SELECT :N AS N, :T AS T FROM DUAL", {number("N", 2.5), text("T", "x")});
    EXPECT_EQ(rs.rows[0][0].asDouble(), 2.5);
    EXPECT_EQ(rs.rows[0][1].text(), "x");
}

// Checks aggregates against a small table whose rows contain a NULL name, repeated values and
// fractions, so that ordering, DISTINCT and number formatting each change the expected text.
TEST_F(PayablesSql, ListaggGreatestLeastAndDistinctWindowAggregates) {
    run("CREATE TABLE TORVO.PROVA_AGREGADOS (GRUPO NUMBER, NOME VARCHAR2(10), VALOR NUMBER)");
    // Group 1 holds b, a, d and a NULL name with values 10, 20, 10 and 20; group 2 holds c twice,
    // with 0.1 and 0.2. The distinct values are therefore 0.1, 0.2, 10 and 20: four of them,
    // adding up to 30.3. Within group 1 the distinct sum is 10 + 20 = 30.
    const char* rows[] = {"1, 'b', 10", "1, 'a', 20", "1, NULL, 20", "2, 'c', 0.1", "2, 'c', 0.2", "1, 'd', 10"};
    for (const char* r : rows) run(std::string("INSERT INTO TORVO.PROVA_AGREGADOS VALUES (") + r + ")");
    // Expected texts follow Oracle's number format with a decimal comma and no leading zero, so
    // 0.1 reads ",1". LISTAGG skips the NULL name, while one NULL argument makes GREATEST or LEAST
    // NULL. GREATEST(2, '10') compares as numbers because its first argument is one; as text, "2"
    // would win. The outer MAX or MIN reduces a window's many rows to the one value scalar needs.
    struct Case {
        const char* sql;
        const char* expected;  // "<NULL>" for NULL
    } cases[] = {
        {"SELECT LISTAGG(NOME, ', ') WITHIN GROUP (ORDER BY NOME) FROM TORVO.PROVA_AGREGADOS WHERE GRUPO = 1",
         "a, b, d"},
        {"SELECT LISTAGG(NOME, '-') WITHIN GROUP (ORDER BY VALOR DESC, NOME) FROM TORVO.PROVA_AGREGADOS WHERE GRUPO = 1",
         "a-b-d"},
        {"SELECT LISTAGG(NOME) WITHIN GROUP (ORDER BY NOME DESC) FROM TORVO.PROVA_AGREGADOS", "dccba"},
        {"SELECT LISTAGG(DISTINCT NOME, ',') WITHIN GROUP (ORDER BY NOME) FROM TORVO.PROVA_AGREGADOS", "a,b,c,d"},
        {"SELECT SUBSTR(LISTAGG(DISTINCT VALOR, ',') WITHIN GROUP (ORDER BY VALOR), 1, 5) FROM TORVO.PROVA_AGREGADOS",
         ",1,,2"},
        {"SELECT LISTAGG(VALOR, ';') WITHIN GROUP (ORDER BY VALOR) FROM TORVO.PROVA_AGREGADOS WHERE GRUPO = 2",
         ",1;,2"},
        {"SELECT MAX(L) FROM (SELECT GRUPO, LISTAGG(NOME, ',') WITHIN GROUP (ORDER BY NOME) L "
         "FROM TORVO.PROVA_AGREGADOS GROUP BY GRUPO)",
         "c,c"},
        {"SELECT LISTAGG(NOME, ',') WITHIN GROUP (ORDER BY NOME) FROM TORVO.PROVA_AGREGADOS WHERE GRUPO = 9", "<NULL>"},
        {"SELECT GREATEST(1, 3, 2) FROM DUAL", "3"},
        {"SELECT LEAST(1, 3, 2) FROM DUAL", "1"},
        {"SELECT GREATEST(1, NULL, 2) FROM DUAL", "<NULL>"},
        {"SELECT LEAST(NULL, 1) FROM DUAL", "<NULL>"},
        {"SELECT GREATEST('b', 'abc', 'a') FROM DUAL", "b"},
        {"SELECT GREATEST(2, '10') FROM DUAL", "10"},
        {"SELECT TO_CHAR(GREATEST(TO_DATE('01/02/2024'), TO_DATE('03/01/2024'))) FROM DUAL", "01/02/2024"},
        {"SELECT MAX(N) FROM (SELECT COUNT(DISTINCT VALOR) OVER () N FROM TORVO.PROVA_AGREGADOS)", "4"},
        {"SELECT MAX(N) FROM (SELECT COUNT(DISTINCT NOME) OVER () N FROM TORVO.PROVA_AGREGADOS)", "4"},
        {"SELECT MAX(N) FROM (SELECT SUM(DISTINCT VALOR) OVER () N FROM TORVO.PROVA_AGREGADOS)", "30,3"},
        {"SELECT MIN(N) FROM (SELECT COUNT(DISTINCT NOME) OVER (PARTITION BY GRUPO) N FROM TORVO.PROVA_AGREGADOS)",
         "1"},
        {"SELECT MAX(N) FROM (SELECT SUM(DISTINCT VALOR) OVER (PARTITION BY GRUPO) N FROM TORVO.PROVA_AGREGADOS "
         "WHERE GRUPO = 1)",
         "30"},
    };
    for (const auto& c : cases) {
        // An exception is recorded as a failure of its own case, with its SQL, and the remaining
        // cases still run.
        try {
            Value v = scalar(c.sql);
            // oracleText turns NULL into an empty string, so NULL is given its own marker first
            // and cannot be taken for empty text.
            EXPECT_EQ(v.isNull() ? std::string("<NULL>") : oracleText(v), c.expected) << c.sql;
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.sql << " raised " << e.what();
        }
    }
    // Each row keeps its own values beside the window's.
    db::ResultSet rs = run("SELECT NOME, COUNT(DISTINCT GRUPO) OVER () G FROM TORVO.PROVA_AGREGADOS ORDER BY NOME");
    // A window aggregate does not collapse rows: all six inserted rows return, each with the count
    // of two distinct groups.
    ASSERT_EQ(rs.rows.size(), 6u);
    // Ascending order puts NULL last in Oracle, so the row without a name must not come first.
    EXPECT_EQ(rs.rows[0][0].text(), "a");
    EXPECT_EQ(rs.rows[0][1].asInt(), 2);
    // The refusal must name the missing clause. Had the statement run, errorText would return an
    // empty string and the search would find nothing.
    EXPECT_NE(errorText("SELECT LISTAGG(NOME, ',') FROM TORVO.PROVA_AGREGADOS").find("WITHIN GROUP"),
              std::string::npos);
}

// The copy of a barcode type to another bank: the origin type read through
// an explicit cursor, or through a cursor FOR loop, copies the same rows.
class CopyBlock : public PayablesSql {
protected:
    // Builds one origin for the copy: type 5 of bank 341 with three layout rows. The sequences
    // start at 100 and 1000, clear of the hand-written keys 5 and 1 to 3, so copied rows never
    // share a key with the originals.
    void SetUp() override {
        PayablesSql::SetUp();
        run("CREATE TABLE TORVO.PROVA_TIPO_CODBAR (ID_TIPO_CODBAR NUMBER, CODIGO_BANCO NUMBER, DESCRICAO VARCHAR2(60))");
        run("CREATE TABLE TORVO.PROVA_CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO NUMBER, ID_TIPO_CODBAR NUMBER, "
            "CODIGO_BANCO NUMBER, ORDEM NUMBER, DESCRICAO VARCHAR2(60), NOME_CAMPO VARCHAR2(30), POSICAO NUMBER, "
            "TAMANHO NUMBER, TIPO NUMBER)");
        run("CREATE SEQUENCE TORVO.PROVA_SQ_TIPO_CODBAR START WITH 100");
        run("CREATE SEQUENCE TORVO.PROVA_SQ_CONFIG_BOLETO START WITH 1000");
        run("INSERT INTO TORVO.PROVA_TIPO_CODBAR VALUES (5, 341, 'Boleto Itaú')");
        run("INSERT INTO TORVO.PROVA_CONFIG_BOLETO VALUES (1, 5, 341, 1, 'Banco', 'CODIGO_BANCO', 1, 3, 0)");
        run("INSERT INTO TORVO.PROVA_CONFIG_BOLETO VALUES (2, 5, 341, 2, 'Moeda', 'MOEDA', 4, 1, 0)");
        run("INSERT INTO TORVO.PROVA_CONFIG_BOLETO VALUES (3, 5, 341, 3, 'Fator', 'FATOR_VENCIMENTO', 6, 4, 1)");
    }
    // The copies, keys left out (they come from the sequences).
    std::string copies(int bank) {
        // Writes the copy for one bank as a single text, so two copies can be compared with one
        // equality; a bank without a copy gives an empty string.
        std::string out;
        db::ResultSet t =
            run("SELECT DESCRICAO FROM TORVO.PROVA_TIPO_CODBAR WHERE CODIGO_BANCO = :B", {number("B", bank)});
        for (const auto& r : t.rows) out += "T:" + r[0].text() + ";";
        // The join asks for the bank on both sides, so a layout row appears only if it points to a
        // type of the same bank. A copy that kept the origin's type key would be missing from the
        // text.
        db::ResultSet c =
            run("SELECT C.ORDEM, C.DESCRICAO, C.NOME_CAMPO, C.POSICAO, C.TAMANHO, C.TIPO "
                "FROM TORVO.PROVA_CONFIG_BOLETO C, TORVO.PROVA_TIPO_CODBAR T "
                "WHERE T.ID_TIPO_CODBAR = C.ID_TIPO_CODBAR AND C.CODIGO_BANCO = :B AND T.CODIGO_BANCO = :B "
                "ORDER BY C.ORDEM",
                {number("B", bank)});
        for (const auto& r : c.rows) {
            // Each value is followed by a comma and each row by a semicolon, so the first layout
            // row reads "1,Banco,CODIGO_BANCO,1,3,0,;".
            for (const auto& v : r) out += oracleText(v) + ",";
            out += ";";
        }
        return out;
    }
    // Both blocks use these two placeholders, so the same binds serve either form.
    db::Binds binds(int origin, int bank) {
        return {number("id_tipo_codbar_origem", origin), number("Codigo_Banco_Destino", bank)};
    }
};

// Shared by both blocks, which must therefore declare v_config and v_tipo and call their layout
// record r_config. The keys and the bank are new; the other columns come from the record.
const char* const kLayoutInsert =
    "      INSERT INTO TORVO.PROVA_CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, CODIGO_BANCO, ORDEM,\r\n"
    "             DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO)\r\n"
    "      VALUES (v_config, v_tipo, :Codigo_Banco_Destino, r_config.Ordem, r_config.Descricao, r_config.Nome_Campo,\r\n"
    "             r_config.Posicao, r_config.Tamanho, r_config.Tipo);\r\n";

// Fetches the origin type once and goes on only if it was found. v_tipo is drawn before the inner
// loop, so the layout rows share the new type's key. EXIT WHEN stands between FETCH and INSERT:
// after the last row the fetch leaves r_config as it was, and without the exit that row would be
// inserted again.
std::string explicitCursorBlock() {
    // The explicit std::string is needed for the join: the literals and kLayoutInsert are both
    // character pointers, which + cannot add.
    return std::string(
               "/*PRG #3564*/ DECLARE\r\n"
               "  CURSOR c_tipo IS SELECT Descricao FROM TORVO.PROVA_TIPO_CODBAR\r\n"
               "                    WHERE ID_TIPO_CODBAR = :id_tipo_codbar_origem;\r\n"
               "  CURSOR c_config IS SELECT Ordem, Descricao, Nome_Campo, Posicao, Tamanho, Tipo\r\n"
               "                      FROM TORVO.PROVA_CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :id_tipo_codbar_origem\r\n"
               "                     ORDER BY Ordem;\r\n"
               "  r_tipo   c_tipo%ROWTYPE;\r\n"
               "  r_config c_config%ROWTYPE;\r\n"
               "  v_tipo   NUMBER;\r\n"
               "  v_config NUMBER;\r\n"
               "BEGIN\r\n"
               "  OPEN c_tipo;\r\n"
               "  FETCH c_tipo INTO r_tipo;\r\n"
               "  IF c_tipo%FOUND THEN\r\n"
               "    SELECT torvo.prova_sq_tipo_codbar.NEXTVAL INTO v_tipo FROM DUAL;\r\n"
               "    INSERT INTO TORVO.PROVA_TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO)\r\n"
               "    VALUES (v_tipo, :Codigo_Banco_Destino, r_tipo.Descricao);\r\n"
               "    OPEN c_config;\r\n"
               "    LOOP\r\n"
               "      FETCH c_config INTO r_config;\r\n"
               "      EXIT WHEN c_config%NOTFOUND;\r\n"
               "      SELECT torvo.prova_sq_config_boleto.NEXTVAL INTO v_config FROM DUAL;\r\n") +
           kLayoutInsert +
           "    END LOOP;\r\n"
           "    CLOSE c_config;\r\n"
           "  END IF;\r\n"
           "  CLOSE c_tipo;\r\n"
           "END;";
}

// The loops open, fetch and close for themselves, and an origin that does not exist simply runs
// the body zero times, where the other block needs its IF. The inner loop reads the table it
// inserts into, but new rows carry the key in v_tipo and so do not match the origin filter.
std::string forLoopBlock() {
    return std::string(
               "/*PRG #3564*/ DECLARE\r\n"
               "  v_tipo   NUMBER;\r\n"
               "  v_config NUMBER;\r\n"
               "BEGIN\r\n"
               "  FOR r_tipo IN (SELECT Descricao FROM TORVO.PROVA_TIPO_CODBAR\r\n"
               "                  WHERE ID_TIPO_CODBAR = :id_tipo_codbar_origem) LOOP\r\n"
               "    SELECT torvo.prova_sq_tipo_codbar.NEXTVAL INTO v_tipo FROM DUAL;\r\n"
               "    INSERT INTO TORVO.PROVA_TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO)\r\n"
               "    VALUES (v_tipo, :Codigo_Banco_Destino, r_tipo.Descricao);\r\n"
               "    FOR r_config IN (SELECT Ordem, Descricao, Nome_Campo, Posicao, Tamanho, Tipo\r\n"
               "                       FROM TORVO.PROVA_CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :id_tipo_codbar_origem\r\n"
               "                      ORDER BY Ordem) LOOP\r\n"
               "      SELECT torvo.prova_sq_config_boleto.NEXTVAL INTO v_config FROM DUAL;\r\n") +
           kLayoutInsert +
           "    END LOOP;\r\n"
           "  END LOOP;\r\n"
           "END;";
}

// The two blocks copy the same origin to different banks, 1 and 2, which keeps their results apart
// in the shared tables.
TEST_F(CopyBlock, ExplicitCursorAndForLoopCopyTheSameRows) {
    run(explicitCursorBlock(), binds(5, 1));
    run(forLoopBlock(), binds(5, 2));
    std::string viaCursor = copies(1), viaLoop = copies(2);
    EXPECT_EQ(viaCursor,
              "T:Boleto Itaú;1,Banco,CODIGO_BANCO,1,3,0,;2,Moeda,MOEDA,4,1,0,;3,Fator,FATOR_VENCIMENTO,6,4,1,;");
    // The generated keys differ between the two copies, which is why copies leaves them out of the
    // text.
    EXPECT_EQ(viaLoop, viaCursor);
    // Three original layout rows and three for each copy.
    EXPECT_EQ(count("TORVO.PROVA_CONFIG_BOLETO"), 9);
    // An origin that does not exist copies nothing, either way.
    run(explicitCursorBlock(), binds(99, 3));
    run(forLoopBlock(), binds(99, 4));
    // Empty means that no type row was inserted either, not just that its layout rows are missing.
    EXPECT_EQ(copies(3), "");
    EXPECT_EQ(copies(4), "");
}

// Follows one cursor from before OPEN to after CLOSE, then checks the errors raised when it is
// used out of order.
TEST_F(CopyBlock, CursorAttributesAndFetchesPastTheEnd) {
    // The block reports through this table: it gathers its trace in a variable and inserts it as
    // its last step.
    run("CREATE TABLE TORVO.PROVA_RESULTADO (PASSO NUMBER, TEXTO VARCHAR2(200))");
    run(R"(DECLARE
             CURSOR c IS SELECT ORDEM, DESCRICAO FROM TORVO.PROVA_CONFIG_BOLETO ORDER BY ORDEM;
             v_ordem NUMBER := -1;
             v_desc  VARCHAR2(60) := 'nada';
             v_texto VARCHAR2(200);
           BEGIN
             IF NOT c%ISOPEN THEN v_texto := 'fechado'; END IF;
             OPEN c;
             IF c%ISOPEN AND c%FOUND IS NULL AND c%ROWCOUNT = 0 THEN v_texto := v_texto || ',aberto'; END IF;
             LOOP
               FETCH c INTO v_ordem, v_desc;
               EXIT WHEN c%NOTFOUND;
               v_texto := v_texto || ',' || v_ordem || ':' || v_desc || '#' || c%ROWCOUNT;
             END LOOP;
             FETCH c INTO v_ordem, v_desc;
             IF c%NOTFOUND THEN v_texto := v_texto || ',fim ' || v_ordem || ':' || v_desc || '#' || c%ROWCOUNT; END IF;
             CLOSE c;
             IF NOT c%ISOPEN THEN v_texto := v_texto || ',fechado'; END IF;
             INSERT INTO TORVO.PROVA_RESULTADO VALUES (1, v_texto);
           END;)");
    // Before the first fetch %FOUND is NULL and %ROWCOUNT is 0, which gives "aberto". The fourth
    // fetch ends the loop and the fifth, after it, finds nothing either: the variables keep 3 and
    // Fator and the count stays at 3, hence "fim 3:Fator#3".
    EXPECT_EQ(scalar("SELECT TEXTO FROM TORVO.PROVA_RESULTADO").text(),
              "fechado,aberto,1:Banco#1,2:Moeda#2,3:Fator#3,fim 3:Fator#3,fechado");
    // 1001 is Oracle's invalid cursor, for a FETCH, CLOSE or %FOUND on a cursor that is not open;
    // 6511 is a cursor opened twice. 6550, a compilation error, answers a FETCH of two columns
    // into one variable.
    struct Failure {
        const char* block;
        int code;
    } failures[] = {
        {"DECLARE CURSOR c IS SELECT 1 FROM DUAL; v NUMBER; BEGIN FETCH c INTO v; END;", 1001},
        {"DECLARE CURSOR c IS SELECT 1 FROM DUAL; BEGIN OPEN c; OPEN c; END;", 6511},
        {"DECLARE CURSOR c IS SELECT 1 FROM DUAL; BEGIN CLOSE c; END;", 1001},
        {"DECLARE CURSOR c IS SELECT 1 FROM DUAL; v NUMBER; BEGIN OPEN c; CLOSE c; IF c%FOUND THEN NULL; END IF; END;",
         1001},
        {"DECLARE CURSOR c IS SELECT 1, 2 FROM DUAL; v NUMBER; BEGIN OPEN c; FETCH c INTO v; END;", 6550},
    };
    for (const auto& f : failures) EXPECT_EQ(errorCode(f.block), f.code) << f.block;
    // A LOOP that is no fetch loop stays outside the subset.
    EXPECT_EQ(errorText("DECLARE CURSOR c IS SELECT 1 FROM DUAL; v NUMBER; BEGIN OPEN c; LOOP FETCH c INTO v; "
                        "EXIT WHEN v = 1; END LOOP; END;"),
              "Construção PL/SQL não suportada: LOOP");
}

// Makes the same small table under each schema, so a schema must be known by name and also accept
// a full round of create, insert, update and select.
TEST_F(PayablesSql, EverySchemaOfTheProductIsDeclared) {
    for (const char* schema : {"TORVO", "TORVO_FIN", "TORVO_FIS", "TORVO_VEN", "TORVO_GER", "TORVO_MAT", "TORVO_RH",
                               "TORVO_PCP", "TORVO_PEC", "TORVO_ACAD", "TORVO_COOP"}) {
        EXPECT_TRUE(db_->isSchema(schema)) << schema;
        // The table has the same name in each schema, so the schemas must keep their tables apart
        // for the later CREATE statements to succeed.
        const std::string table = std::string(schema) + ".PROVA_ESQUEMA";
        try {
            run("CREATE TABLE " + table + " (ID NUMBER, VALOR NUMBER)");
            run("INSERT INTO " + table + " (ID, VALOR) VALUES (1, 0.1)");
            run("UPDATE " + table + " SET VALOR = VALOR + 0.2");
            // The comparison is exact on purpose. In binary doubles 0.1 + 0.2 gives
            // 0.30000000000000004, which is not 0.3, so the sum has to come out as decimal NUMBER
            // arithmetic gives it.
            EXPECT_EQ(scalar("SELECT VALOR FROM " + table + " WHERE ID = 1").asDouble(), 0.3) << schema;
        } catch (const std::exception& e) {
            ADD_FAILURE() << schema << ": " << e.what();
        }
    }
}

// Tries the (+) mark in a plain SELECT, in a subquery of an UPDATE and in the second statement of
// a block, with and without a space before it.
TEST_F(PayablesSql, OldStyleOuterJoinIsRefusedBeforeItRuns) {
    sourceTitle();
    // Compared in full, accents included, so a change to the wording of the refusal must be made
    // here too.
    const std::string message = "Junção externa (+) não suportada pelo banco embutido; use LEFT JOIN";
    EXPECT_EQ(errorText("SELECT T.NUMERO_TITULO FROM TORVO_FIN.TITULO_PAGAR T, TORVO_FIN.TITULO_PAGAR_MODALIDADE M "
                        "WHERE M.SEQUENCIAL_TITULO_PAGAR (+) = T.SEQUENCIAL_TITULO_PAGAR"),
              message);
    EXPECT_EQ(
        errorText(
            "UPDATE TORVO_FIN.TITULO_PAGAR T SET MULTA = 0 WHERE EXISTS (SELECT 1 FROM "
            "TORVO_FIN.TITULO_PAGAR_MODALIDADE M WHERE M.SEQUENCIAL_TITULO_PAGAR(+) = T.SEQUENCIAL_TITULO_PAGAR)"),
        message);
    // The block's first UPDATE is valid by itself. The mark stands in the DELETE after it, so the
    // whole block must be checked before its first statement runs.
    EXPECT_EQ(errorText("BEGIN UPDATE TORVO_FIN.TITULO_PAGAR SET MULTA = 0; DELETE FROM TORVO_FIN.TITULO_PAGAR T WHERE "
                        "T.CODIGO_EMPRESA = T.CODIGO_FORNECEDOR(+); END;"),
              message);
    // Both refused UPDATE statements would set the fine to 0, so the 2 from sourceTitle shows that
    // neither took effect.
    EXPECT_EQ(scalar("SELECT MULTA FROM TORVO_FIN.TITULO_PAGAR").asDouble(), 2.0) << "nothing ran";
    // Inside a literal it is text.
    EXPECT_EQ(scalar("SELECT '(+)' FROM DUAL").text(), "(+)");
}

}  // namespace
}  // namespace platform::oracle::testing

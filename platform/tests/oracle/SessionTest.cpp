// What each session of the Oracle-speaking engine has of its own: sequences'
// current values, roles, private rows, the server's clock and identity.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/oracle/functions/OracleFunctions.h"
#include "platform/tests/oracle/OracleFixture.h"

namespace platform::oracle::testing {
namespace {

// Runs Oracle-style SQL on the fixture's connection and, where separation matters, on a second
// one, to tell what sessions share from what each holds alone. Sequence counters and ordinary
// tables are shared; current values, package variables and the rows of private tables are not.
// Failures are compared by their full ORA- text through errorOf(), since callers see that message.
// The last two tests open databases of their own, one with an added schema file and one through
// the default dialect.
class Session : public OracleFixture {
protected:
    std::string errorOf(const std::string& sql) {
        // Only database errors are turned into text; another exception goes on and fails the test.
        // A statement that succeeds gives "no error", which matches no expected ORA- message.
        try {
            run(sql);
        } catch (const db::DatabaseError& e) {
            return e.what();
        }
        return "no error";
    }
};

TEST_F(Session, SequencesIncrementAndMissingOnesFail) {
    run("CREATE SEQUENCE TORVO_FIN.SQ_PROVA START WITH 10 INCREMENT BY 5");
    // The library's form: the name followed by ".NEXTVAL SEQUENCIAL FROM DUAL".
    EXPECT_EQ(scalar("SELECT TORVO_FIN.SQ_PROVA.NEXTVAL SEQUENCIAL FROM DUAL").asInt(), 10);
    EXPECT_EQ(scalar("SELECT torvo_fin.sq_prova.nextval sequencial from dual").asInt(), 15);
    EXPECT_EQ(scalar("SELECT SQ_PROVA.CURRVAL FROM DUAL").asInt(), 15);

    // Another session shares the sequence but has its own current value.
    auto other = connect("OUTRO", 7);
    // The new session has drawn nothing, so it has no current value even though the sequence
    // stands at 15. Its first draw then moves the shared counter on to 20.
    EXPECT_THROW(other->run("SELECT TORVO_FIN.SQ_PROVA.CURRVAL FROM DUAL"), db::DatabaseError);
    EXPECT_EQ(other->run("SELECT TORVO_FIN.SQ_PROVA.NEXTVAL FROM DUAL").rows[0][0].asInt(), 20);

    EXPECT_EQ(errorOf("SELECT TORVO_FIN.SQ_NAO_EXISTE.NEXTVAL SEQUENCIAL FROM DUAL"),
              "ORA-02289: sequence does not exist");
    EXPECT_EQ(errorOf("CREATE SEQUENCE TORVO_FIN.SQ_PROVA"), "ORA-00955: name is already used by an existing object");
    run("DROP SEQUENCE TORVO_FIN.SQ_PROVA");
    EXPECT_EQ(errorOf("SELECT TORVO_FIN.SQ_PROVA.NEXTVAL FROM DUAL"), "ORA-02289: sequence does not exist");
    EXPECT_EQ(errorOf("DROP SEQUENCE TORVO_FIN.SQ_PROVA"), "ORA-02289: sequence does not exist");
}

// The schema files declare the sequences the library draws; a second name
// draws from the same counter.
TEST_F(Session, SchemaSequencesAndSecondNames) {
    EXPECT_EQ(scalar("SELECT TORVO_FIN.SQ_TITULO_PAGAR.NEXTVAL FROM DUAL").asInt(), 1);
    run("CREATE SEQUENCE TORVO_FIN.SQ_PROVA START WITH 7");
    run("CREATE SYNONYM TORVO_FIN.SQ_PROVA_2 FOR TORVO_FIN.SQ_PROVA");
    EXPECT_EQ(scalar("SELECT TORVO_FIN.SQ_PROVA.NEXTVAL FROM DUAL").asInt(), 7);
    // The counter runs on through either name and any session: 7 by the first name, 8 by the
    // second, 9 from another connection.
    EXPECT_EQ(scalar("SELECT torvo_fin.sq_prova_2.nextval FROM DUAL").asInt(), 8);
    EXPECT_EQ(scalar("SELECT TORVO_FIN.SQ_PROVA_2.CURRVAL FROM DUAL").asInt(), 8);
    EXPECT_EQ(connect("OUTRO", 7)->run("SELECT TORVO_FIN.SQ_PROVA.NEXTVAL FROM DUAL").rows[0][0].asInt(), 9);
    // A second name of nothing is no sequence.
    run("CREATE SYNONYM TORVO_FIN.SQ_ORFA FOR TORVO_FIN.SQ_NAO_EXISTE");
    // Creating the synonym succeeds although its target does not exist; the error comes only when
    // a value is drawn.
    EXPECT_EQ(errorOf("SELECT TORVO_FIN.SQ_ORFA.NEXTVAL FROM DUAL"), "ORA-02289: sequence does not exist");
}

TEST_F(Session, SetRoleChecksTheConfiguredSecretAndNeverLogsIt) {
    conn_->clearStatementLog();
    EXPECT_NO_THROW(run("SET ROLE TORVO_USER IDENTIFIED BY " + roleSecret()));
    std::string wrong = errorOf("SET ROLE TORVO_USER IDENTIFIED BY errada");
    EXPECT_EQ(wrong, "ORA-01979: missing or invalid password for role 'TORVO_USER'");
    // Leaving the password out gives the same error as a wrong one, while an unknown role gets a
    // different one.
    EXPECT_EQ(errorOf("SET ROLE TORVO_USER"), wrong);
    EXPECT_EQ(errorOf("SET ROLE OUTRO_PAPEL IDENTIFIED BY x"),
              "ORA-01924: role 'OUTRO_PAPEL' not granted or does not exist");
    // Goes through every statement logged since the clear, including the SET ROLE that succeeded,
    // and looks for the secret anywhere in the text.
    for (const auto& logged : conn_->statementLog()) EXPECT_EQ(logged.sql.find(roleSecret()), std::string::npos);
}

TEST_F(Session, DdlCommitsPendingWorkAndItself) {
    conn_->startTransaction();
    run("INSERT INTO TORVO.LOG_TORVO (USUARIO) VALUES ('antes')");
    // Creating the table commits the insert before it, so the rollback further down can undo only
    // the row put into WORK_CHEQUE afterwards.
    run("CREATE TABLE WORK_CHEQUE (DOCUMENTO VARCHAR2(20), IMPRIME NUMBER)");
    run("CREATE INDEX AK_WORK_CHEQUE_DOCUMENTO ON WORK_CHEQUE(DOCUMENTO) ");
    run("INSERT INTO WORK_CHEQUE (DOCUMENTO) VALUES ('depois')");
    conn_->rollback();
    EXPECT_EQ(count("TORVO.LOG_TORVO"), 1);
    // Zero rows, but the table is there to be counted: the rollback undid the insert and not the
    // CREATE TABLE.
    EXPECT_EQ(count("WORK_CHEQUE"), 0);
    EXPECT_TRUE(conn_->autoCommit());
    run("DROP table work_cheque");
    // Compares only the ten characters of the code and its colon, leaving the wording after them
    // free.
    EXPECT_EQ(errorOf("DROP table work_cheque").substr(0, 10), "ORA-00942:");
}

TEST_F(Session, DictionaryListsTheColumnsOfProductTables) {
    db::ResultSet rs =
        run("SELECT /*PRG# 3496*/ COLUMN_NAME, DATA_TYPE, DATA_LENGTH FROM ALL_TAB_COLUMNS "
            "WHERE OWNER = 'TORVO' AND TABLE_NAME = 'LOG_TORVO' ORDER BY COLUMN_ID");
    // COLUMN_ID order makes row 0 the first declared column, so the checks below depend on the
    // order in the table's definition.
    ASSERT_EQ(rs.rows.size(), 5u);
    EXPECT_EQ(rs.rows[0][0].text(), "USUARIO");
    EXPECT_EQ(rs.rows[0][1].text(), "VARCHAR2");
    EXPECT_EQ(rs.rows[0][2].asInt(), 30);
    EXPECT_EQ(rs.rows[1][0].text(), "DATA");
    EXPECT_EQ(rs.rows[1][1].text(), "DATE");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ALL_TAB_COLUMNS WHERE OWNER = 'TORVO' AND TABLE_NAME = 'CLAUSULA_IN' "
                     "AND COLUMN_NAME = 'CARACTER'")
                  .asInt(),
              1);
}

TEST_F(Session, ServerClockAndIdentityPerConnection) {
    // The offset is in days, so 0.25 puts the server six hours ahead of the local clock.
    options_.clock->setOffset(0.25);
    double apart = scalar("SELECT SYSDATE FROM DUAL").asDate().days() - localClock().days();
    // Allows two seconds, as a fraction of a day, for the time that passes between reading the two
    // clocks.
    EXPECT_NEAR(apart, 0.25, 1.0 / 86400 * 2);

    auto other = connect("OUTRO", 7);
    run("BEGIN TORVO.PKG_TORVO.SET_EMPRESA(:empresa); END;", {{"empresa", DataType::Float, Value(1.0)}});
    // The value set on conn_ must not show here: the package variable is still null in this
    // session, and NVL turns that into 0.
    db::ResultSet rs =
        other->run("SELECT USER \"USER\", UID \"CODIGO_USER\", NVL(TORVO.PKG_TORVO.GET_EMPRESA, 0) E FROM DUAL");
    EXPECT_EQ(rs.rows[0][0].text(), "OUTRO");
    EXPECT_EQ(rs.rows[0][1].asInt(), 7);
    EXPECT_EQ(rs.rows[0][2].asInt(), 0);
    EXPECT_EQ(scalar("SELECT TORVO.PKG_TORVO.GET_EMPRESA FROM DUAL").asInt(), 1);
}

// Two sessions on one file: each sees only its own rows of the private tables.
TEST_F(Session, PrivateTablesArePerConnection) {
    // A scratch table of TORVO_FIN beginning TEMP_, next to the product's schema.
    std::filesystem::path schema = dir_ / "schema";
    // The product's schema files are copied to the test's own directory, so that one more can be
    // added without touching the originals.
    std::filesystem::create_directories(schema);
    for (const auto& f : std::filesystem::directory_iterator(db::embedded::EmbeddedDatabase::defaultSchemaDir()))
        std::filesystem::copy_file(f.path(), schema / f.path().filename());
    // The unnamed stream closes at the end of this statement, so the file is fully written before
    // the database is opened from the directory.
    std::ofstream(schema / "99_teste.sql") << "CREATE TABLE TORVO_FIN.TEMP_TESTE (CHAVE NUMBER);\n";
    OracleDialectOptions options{options_.registry, options_.clock, {}, "TORVO"};
    auto db = openOracleDatabase((dir_ / "privado.db").string(), options, schema.string());
    auto a = db->connect(TStrings{"USER NAME=A"});
    auto b = db->connect(TStrings{"USER NAME=B"});

    const char* inserts[] = {
        "INSERT INTO TORVO.TORVO_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*USER NAME', 'x', 1)",
        "INSERT INTO TORVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 1)",
        "INSERT INTO TORVO_FIN.TEMP_TESTE (CHAVE) VALUES (1)",
        "BEGIN INSERT INTO TORVO_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR) VALUES (1); COMMIT; END;",
        "INSERT INTO TORVO_FIS.INCONSISTENCIA_CONTABILIZACAO (CHAVE) VALUES (1)",
    };
    // Only a inserts. One of the statements is a block with a COMMIT, so a private row must
    // outlast a commit and still stay hidden from b.
    for (const char* sql : inserts) a->run(sql);
    for (const char* table : {"TORVO.TORVO_SESSION", "TORVO.CLAUSULA_IN", "TORVO_FIN.TEMP_TESTE",
                              "TORVO_FIN.LOG_REMESSA_PAGFOR", "TORVO_FIS.INCONSISTENCIA_CONTABILIZACAO"}) {
        std::string sql = std::string("SELECT COUNT(*) FROM ") + table;
        EXPECT_EQ(a->run(sql).rows[0][0].asInt(), 1) << table;
        EXPECT_EQ(b->run(sql).rows[0][0].asInt(), 0) << table;
    }
    // "delete torvo.torvo_session where name like '*BDE*%'" empties only the session's own rows.
    b->run("INSERT INTO TORVO.TORVO_SESSION (NAME) VALUES ('*BDE*LANGUAGE')");
    // The row a inserted, '*BDE*USER NAME', matches this pattern too, so the count of 1 below
    // shows that the delete reached only b's rows.
    b->run("delete torvo.torvo_session where name like '*BDE*%'");
    EXPECT_EQ(a->run("SELECT COUNT(*) FROM TORVO.TORVO_SESSION").rows[0][0].asInt(), 1);
}

TEST_F(Session, DatabasesOpenedWithoutADialectSpeakOracleOnceAsked) {
    useOracleDialectByDefault();
    auto db = db::embedded::EmbeddedDatabase::open((dir_ / "padrao.db").string());
    // The default is shared by the whole process, so it is cleared for the tests that follow. The
    // database already open keeps its dialect, as the connection made after this shows.
    db::embedded::Dialect::setDefaultFactory({});
    auto c = db->connect(TStrings{"USER NAME=HOST"});
    // In Oracle an empty string is null, so NVL gives its second argument; a dialect that kept ''
    // as a text would return it empty.
    db::ResultSet rs = c->run("SELECT USER \"USER\", NVL('', 'nulo') N FROM DUAL");
    EXPECT_EQ(rs.rows[0][0].text(), "HOST");
    EXPECT_EQ(rs.rows[0][1].text(), "nulo");
}

}  // namespace
}  // namespace platform::oracle::testing

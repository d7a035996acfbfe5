/*
 * Runs SQL written for Oracle through the embedded SQLite engine and checks what a caller gets
 * back: rows, column types, rows affected, error codes and messages. Most tests share a fixture
 * that opens a new database file and one connection, and they open a second connection when they
 * must show what has been committed or what is private to a session. Values go in as named binds
 * and numbers come back as doubles, so expectations are written as 1.0 rather than 1. The later
 * tests build their own schema folder or dialect, and must close connections and databases before
 * removing the files.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/db/embedded/EmbeddedConnection.h"
#include "platform/db/embedded/EmbeddedDatabase.h"

using namespace platform;
using namespace platform::db;
using namespace platform::db::embedded;

namespace {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Counts up over the whole process, so with the process id each test gets a file of its
        // own and nothing carries over from the one before.
        static std::atomic<int> counter{0};
        path_ = (std::filesystem::temp_directory_path() /
                 ("torvo-engine-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".db"))
                    .string();
        db_ = EmbeddedDatabase::open(path_);
        conn_ = db_->connect({"USER NAME=ana", "USER ID=7"});
    }
    void TearDown() override {
        conn_.reset();
        db_.reset();
        // SQLite may keep -wal and -shm files beside the database. Removing one that does not
        // exist is no error.
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(path_ + s);
    }
    // The caller must hold the result if the session is to last: used as a temporary, the
    // connection may be gone once the full expression ends.
    std::shared_ptr<EmbeddedConnection> second() { return db_->connect({"USER NAME=bia"}); }
    // Takes the interface, so it can count through any session. What it returns is what that
    // session sees, its own uncommitted rows included.
    static double count(IConnection& c, const std::string& table) {
        return c.run("SELECT COUNT(*) N FROM " + table).rows.at(0).at(0).asDouble();
    }

    std::string path_;
    std::shared_ptr<EmbeddedDatabase> db_;
    std::shared_ptr<EmbeddedConnection> conn_;
};

}  // namespace

TEST_F(EngineTest, RunsSimpleSqlWithBinds) {
    conn_->run("INSERT INTO TORVO_VEN.ENTIDADE (ID_ENTIDADE, ATIVA) VALUES (:id, :ativa)",
               {{"id", {}, 10}, {"ATIVA", {}, 1}});
    // Bind names match whatever their case, and so do table and column names. The line breaks and
    // outer spaces are part of the check.
    auto r = conn_->run(" select ativa\n   from torvo_ven.entidade\n  where id_entidade = :id_entidade ",
                        {{"ID_ENTIDADE", DataType::Float, 10.0}});
    ASSERT_EQ(r.rows.size(), 1u);
    // An unquoted column is reported in capitals, though the statement wrote it in lower case.
    EXPECT_EQ(r.columns.at(0).name, "ATIVA");
    EXPECT_EQ(r.rows[0][0], Value(1.0));
}

TEST_F(EngineTest, NewFileKnowsItsSchemasAndTables) {
    // Made by loading the schema files themselves, not copied from a template.
    conn_.reset();
    // SetUp has already made a file at this path with the default options. It must be closed and
    // removed with its side files, or open() would find a finished database and load nothing.
    db_.reset();
    for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(path_ + s);
    db_ = EmbeddedDatabase::open(path_, {.fromTemplate = false});
    conn_ = db_->connect({"USER NAME=ana", "USER ID=7"});
    auto schemas = db_->schemas();
    for (const char* s : {"TORVO", "TORVO_FIN", "TORVO_FIS", "TORVO_GER", "TORVO_PCP", "TORVO_RH", "TORVO_VEN"})
        EXPECT_NE(std::find(schemas.begin(), schemas.end(), s), schemas.end()) << s;
    // The schema files grow with the subsystems: check a few tables, by any case of the schema name.
    auto has = [&](const char* schema, const char* table) {
        auto t = db_->tables(schema);
        return std::find(t.begin(), t.end(), table) != t.end();
    };
    for (const char* t : {"CLAUSULA_IN", "CONFIG_TORVO", "DUAL", "LOG_TORVO", "TORVO_SESSION"})
        EXPECT_TRUE(has("torvo", t)) << t;
    EXPECT_TRUE(has("TORVO_FIN", "LOG_REMESSA_PAGFOR"));
    EXPECT_TRUE(has("Torvo_Fin", "PARAMETRO_IMPRESSAO_CHEQUE"));
    auto fin = db_->tables("TORVO_FIN");
    // The list comes back sorted by name, so callers may rely on its order.
    EXPECT_TRUE(std::is_sorted(fin.begin(), fin.end()));
    // DUAL is found with and without its schema, and holds one row with 'X'.
    EXPECT_EQ(conn_->run("SELECT DUMMY FROM DUAL").rows.at(0).at(0), Value("X"));
    EXPECT_EQ(conn_->run("select dummy from torvo.dual").rows.at(0).at(0), Value("X"));

    // Opening the file again reads the catalog, without the schema folder.
    conn_.reset();
    // A folder that does not exist proves the point: had open() needed the schema files, it could
    // not have known TORVO_FIS afterwards.
    db_ = EmbeddedDatabase::open(path_, {.schemaDir = "/nonexistent"});
    EXPECT_TRUE(db_->isSchema("torvo_fis"));
    EXPECT_EQ(count(*db_->connect(), "TORVO.CLAUSULA_IN"), 0);
}

// Schema names in lower case, quoted and in mixed case must all reach the same tables, also from
// inside a view and from another session.
TEST_F(EngineTest, NamesAcrossSchemasAndAViewJoiningThem) {
    conn_->run("insert into torvo_fis.empresa (codigo_empresa, razao_social) values (1, 'Acme')");
    conn_->run("INSERT INTO \"TORVO_VEN\".ENTIDADE (ID_ENTIDADE, ATIVA) VALUES (1, 1)");
    conn_->run(
        "CREATE VIEW TORVO_FIN.V_EMPRESA_ATIVA AS SELECT E.RAZAO_SOCIAL, N.ATIVA "
        "FROM TORVO_FIS.EMPRESA E, TORVO_VEN.ENTIDADE N WHERE N.ID_ENTIDADE = E.CODIGO_EMPRESA");
    auto r = second()->run("SELECT * FROM Torvo_Fin.v_empresa_ativa");
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.columns.at(0).name, "RAZAO_SOCIAL");
    EXPECT_EQ(r.rows[0][0], Value("Acme"));
    EXPECT_EQ(r.rows[0][1], Value(1.0));

    StatementContext ctx{*db_, conn_.get(), {}};
    // Only a name in table position is mapped, here torvo.x to TORVO__X. The package call, the
    // text literal and the alias with its column look similar but must pass unchanged.
    EXPECT_EQ(conn_->translate("select TORVO.PKG_TORVO.GET_EMPRESA, 'TORVO.X', t.col from torvo.x t", ctx),
              "select TORVO.PKG_TORVO.GET_EMPRESA, 'TORVO.X', t.col from TORVO__X t");
}

TEST_F(EngineTest, NamedParameters) {
    conn_->run("INSERT INTO TORVO.CLAUSULA_IN (CHAVE, CARACTER) VALUES (:k, :v)", {{"K", {}, 1}, {"v", {}, "a:b"}});
    // Digits are names like any other: "1" and "2" are matched by name.
    conn_->run("INSERT INTO TORVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (:1, :2)", {{"1", {}, 2}, {"2", {}, 5.5}});
    // In the first case one bind serves both places: with k = 2, row 2 matches by its key and row
    // 1 because 1 + 1 = 2. Colons inside literals and comments are left alone, numbers joined to
    // text carry no ".0", and binds the statement does not use are ignored.
    struct Case {
        const char* sql;
        Binds binds;
        Value expected;
    } cases[] = {
        {"SELECT COUNT(*) FROM TORVO.CLAUSULA_IN WHERE CHAVE = :K OR CHAVE + 1 = :k", {{"k", {}, 2}}, 2.0},
        {"SELECT NUMERO FROM TORVO.CLAUSULA_IN WHERE CHAVE = :1", {{"1", {}, 2}}, 5.5},
        {"SELECT CARACTER FROM TORVO.CLAUSULA_IN WHERE CARACTER = 'a:b' AND CHAVE = :c", {{"C", {}, 1}}, "a:b"},
        {"SELECT 'x' || '::' || :p FROM DUAL", {{"p", {}, "y"}}, "x::y"},
        {"SELECT 1 || '-' || 2 FROM DUAL WHERE 1 = 1 /* ::x */", {}, "1-2"},
        {"SELECT ::x FROM DUAL", {}, Value()},  // "::" is a colon, so no bind is wanted
        {"SELECT :unused_is_fine FROM DUAL", {{"UNUSED_IS_FINE", {}, nullptr}, {"other", {}, 1}}, Value()},
    };
    for (const Case& c : cases) EXPECT_EQ(conn_->run(c.sql, c.binds).rows.at(0).at(0), c.expected) << c.sql;

    try {
        // A bind that is given but not used is fine; a parameter without a bind is an error, not a
        // silent Null.
        conn_->run("SELECT * FROM DUAL WHERE DUMMY = :missing", {{"other", {}, 1}});
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.code(), 1008);
        EXPECT_STREQ(e.what(), "ORA-01008: not all variables bound");
    }

    // ":=" inside a block is no parameter; the block's own binds still work.
    conn_->run("BEGIN\n  INSERT INTO TORVO.CLAUSULA_IN (CHAVE, CARACTER) VALUES (:chave, ':= x');\nEND;",
               {{"CHAVE", {}, 3}});
    // The literal keeps its ":=", while :chave in the same block was bound to 3.
    EXPECT_EQ(conn_->run("SELECT CARACTER FROM TORVO.CLAUSULA_IN WHERE CHAVE = 3").rows.at(0).at(0), Value(":= x"));
}

TEST_F(EngineTest, TypedColumnsAndValues) {
    DateTime when = DateTime::fromDateTime(2024, 3, 15, 10, 30, 0);
    // The length is given because the bytes hold a zero, where a plain C string would end after
    // "BM".
    Bytes logo{std::string("BM\0\x01\xff", 5)};
    conn_->run("INSERT INTO TORVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO) VALUES (:c, :r, :l)",
               {{"c", DataType::Float, 1.0}, {"r", {}, "Ação Ltda"}, {"l", DataType::Blob, logo}});
    conn_->run("INSERT INTO TORVO.CLAUSULA_IN (CHAVE, DATA) VALUES (1, :d)", {{"d", DataType::DateTime, when}});

    auto e = conn_->run(
        "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO, 1 UM, 'a' \"Texto\", NULL Nada FROM TORVO_FIS.EMPRESA");
    ASSERT_EQ(e.columns.size(), 6u);
    EXPECT_EQ(e.columns[0].type, DataType::Float);
    EXPECT_TRUE(e.rows[0][0].isDouble());
    EXPECT_EQ(e.columns[1].type, DataType::String);
    // The size is the one declared for the column in the schema files.
    EXPECT_EQ(e.columns[1].size, 100);
    EXPECT_EQ(e.rows[0][1], Value("Ação Ltda"));
    EXPECT_EQ(e.columns[2].type, DataType::Blob);
    EXPECT_EQ(e.rows[0][2], Value(logo));
    EXPECT_EQ(e.columns[3].name, "UM");
    // An expression has no declared type, so its column type is taken another way: the number 1
    // gives Float, even though it was written as an integer.
    EXPECT_EQ(e.columns[3].type, DataType::Float);
    EXPECT_EQ(e.rows[0][3], Value(1.0));
    // A quoted alias keeps its case, while the unquoted Nada below becomes NADA.
    EXPECT_EQ(e.columns[4].name, "Texto");
    EXPECT_EQ(e.columns[4].type, DataType::String);
    EXPECT_EQ(e.columns[5].name, "NADA");
    // A column with nothing but Null to judge by is reported as String.
    EXPECT_EQ(e.columns[5].type, DataType::String);
    EXPECT_TRUE(e.rows[0][5].isNull());

    // Dates are day numbers: they come back as dates, compare and subtract.
    auto d = conn_->run("SELECT DATA, DATA - :d0 DIAS FROM TORVO.CLAUSULA_IN WHERE DATA > :d0",
                        {{"d0", {}, DateTime::fromDate(2024, 3, 1)}});
    ASSERT_EQ(d.rows.size(), 1u);
    EXPECT_EQ(d.columns[0].type, DataType::DateTime);
    EXPECT_EQ(d.rows[0][0], Value(when));
    // From 1 March 00:00 to 15 March 10:30 is 14 days and 10.5 hours, and 10.5 / 24 = 0.4375. The
    // difference of two dates is a plain number.
    EXPECT_NEAR(d.rows[0][1].asDouble(), 14.4375, 1e-9);

    // An empty blob stays a blob, not Null.
    conn_->run("UPDATE TORVO_FIS.EMPRESA SET LOGOTIPO = :l", {{"l", {}, Bytes{}}});
    EXPECT_EQ(conn_->run("SELECT LOGOTIPO FROM TORVO_FIS.EMPRESA").rows[0][0], Value(Bytes{}));
}

TEST_F(EngineTest, RowsAffected) {
    for (int i = 1; i <= 3; ++i)
        conn_->run("INSERT INTO TORVO_VEN.ENTIDADE (ID_ENTIDADE, ATIVA) VALUES (:i, 0)", {{"i", {}, i}});
    // Only rows 2 and 3 match, hence 2. The CREATE and the SELECT below report 0, the SELECT even
    // though it returns three rows.
    EXPECT_EQ(conn_->run("UPDATE TORVO_VEN.ENTIDADE SET ATIVA = 1 WHERE ID_ENTIDADE > 1").rowsAffected, 2);
    EXPECT_EQ(conn_->run("CREATE TABLE TORVO.X (A NUMBER)").rowsAffected, 0);
    EXPECT_EQ(conn_->run("SELECT * FROM TORVO_VEN.ENTIDADE").rowsAffected, 0);
}

TEST_F(EngineTest, AutoCommitByDefaultAndManualMode) {
    auto other = second();
    EXPECT_TRUE(conn_->autoCommit());
    conn_->run("INSERT INTO TORVO_VEN.ENTIDADE (ID_ENTIDADE, ATIVA) VALUES (1, 1)");
    // The second session sees the row at once, without any commit call.
    EXPECT_EQ(count(*other, "TORVO_VEN.ENTIDADE"), 1);

    conn_->setAutoCommit(false);
    conn_->run("INSERT INTO TORVO_VEN.ENTIDADE (ID_ENTIDADE, ATIVA) VALUES (2, 1)");
    // Manual mode holds work back until commit(), yet inTransaction() stays false: it does not
    // report work that is merely waiting in this mode.
    EXPECT_FALSE(conn_->inTransaction());
    EXPECT_EQ(count(*other, "TORVO_VEN.ENTIDADE"), 1);
    conn_->commit();
    EXPECT_EQ(count(*other, "TORVO_VEN.ENTIDADE"), 2);
    // The mode outlasts the commit above, so this delete is again pending and the rollback brings
    // both rows back.
    conn_->run("DELETE FROM TORVO_VEN.ENTIDADE");
    conn_->rollback();
    EXPECT_EQ(count(*other, "TORVO_VEN.ENTIDADE"), 2);
}

TEST_F(EngineTest, ExplicitTransactionRollsBack) {
    conn_->startTransaction();
    EXPECT_TRUE(conn_->inTransaction());
    conn_->run("INSERT INTO TORVO_VEN.ENTIDADE (ID_ENTIDADE, ATIVA) VALUES (1, 1)");
    // The session sees its own uncommitted row, while a new connection does not.
    EXPECT_EQ(count(*conn_, "TORVO_VEN.ENTIDADE"), 1);
    EXPECT_EQ(count(*second(), "TORVO_VEN.ENTIDADE"), 0);
    conn_->rollback();
    EXPECT_FALSE(conn_->inTransaction());
    EXPECT_EQ(count(*conn_, "TORVO_VEN.ENTIDADE"), 0);
}

// Oracle's way: a COMMIT sent as SQL ends the server's transaction, while the
// client still holds its own until it commits or rolls back.
TEST_F(EngineTest, CommitInsideABlockKeepsTheClientTransaction) {
    auto other = second();
    conn_->startTransaction();
    conn_->run("INSERT INTO TORVO_VEN.ENTIDADE (ID_ENTIDADE, ATIVA) VALUES (1, 1)");
    // The COMMIT sits in an inner block and still publishes everything done so far: the row
    // inserted before the block and its change to 2.
    conn_->run("begin\n begin\n  update torvo_ven.entidade set ativa = 2;\n  commit;\n end;\nend;");
    EXPECT_TRUE(conn_->inTransaction());
    EXPECT_EQ(other->run("SELECT ATIVA FROM TORVO_VEN.ENTIDADE").rows.at(0).at(0), Value(2.0));
    // This row comes after the COMMIT, so it belongs to work not yet committed and is all that the
    // rollback below undoes.
    conn_->run("INSERT INTO TORVO_VEN.ENTIDADE (ID_ENTIDADE, ATIVA) VALUES (2, 1)");
    EXPECT_TRUE(conn_->inTransaction());
    conn_->rollback();
    EXPECT_FALSE(conn_->inTransaction());
    // Both sessions must agree: row 1 with ATIVA 2 is left, and row 2 is gone.
    for (IConnection* c : {static_cast<IConnection*>(conn_.get()), static_cast<IConnection*>(other.get())}) {
        auto r = c->run("SELECT ID_ENTIDADE, ATIVA FROM TORVO_VEN.ENTIDADE");
        ASSERT_EQ(r.rows.size(), 1u);
        EXPECT_EQ(r.rows[0][0], Value(1.0));
        EXPECT_EQ(r.rows[0][1], Value(2.0));
    }

    // COMMIT alone does the same; so does ROLLBACK, for the work since.
    conn_->startTransaction();
    conn_->run("DELETE FROM TORVO_VEN.ENTIDADE");
    // Makes the delete permanent, so the table is empty from here on for every session.
    conn_->run("COMMIT");
    EXPECT_TRUE(conn_->inTransaction());
    conn_->run("INSERT INTO TORVO_VEN.ENTIDADE (ID_ENTIDADE, ATIVA) VALUES (3, 1)");
    // Drops row 3 only. The client's commit() after it has nothing left to write, which is why the
    // count ends at 0.
    conn_->run("rollback work");
    EXPECT_TRUE(conn_->inTransaction());
    conn_->commit();
    EXPECT_EQ(count(*other, "TORVO_VEN.ENTIDADE"), 0);
}

// A statement that fails takes back its own changes, but neither the transaction's earlier work
// nor what a COMMIT inside it has already made permanent.
TEST_F(EngineTest, AFailingStatementUndoesOnlyItsOwnWork) {
    conn_->startTransaction();
    conn_->run("INSERT INTO TORVO_VEN.ENTIDADE (ID_ENTIDADE, ATIVA) VALUES (1, 1)");
    // The block's first insert goes with it; the committed part of a block stays.
    EXPECT_THROW(
        conn_->run(
            "BEGIN INSERT INTO TORVO_VEN.ENTIDADE (ID_ENTIDADE, ATIVA) VALUES (2, 1); INSERT INTO TORVO_VEN.ENTIDADE (ID_ENTIDADE, ATIVA) VALUES (1, 1); END;"),
        DatabaseError);
    EXPECT_TRUE(conn_->inTransaction());
    // Row 1 from before the block is still there. Row 2 went when the block failed on the
    // duplicate key 1.
    EXPECT_EQ(count(*conn_, "TORVO_VEN.ENTIDADE"), 1);
    EXPECT_THROW(
        conn_->run(
            "BEGIN INSERT INTO TORVO_VEN.ENTIDADE (ID_ENTIDADE, ATIVA) VALUES (5, 1); COMMIT; INSERT INTO NADA VALUES (1); END;"),
        DatabaseError);
    // Comes too late for rows 1 and 5: the COMMIT in the block covered the open transaction's row
    // 1 as well as its own row 5.
    conn_->rollback();
    EXPECT_EQ(count(*second(), "TORVO_VEN.ENTIDADE"), 2);  // rows 1 and 5, committed by the block

    // Outside a transaction a failing block leaves nothing behind either.
    EXPECT_THROW(conn_->run("BEGIN DELETE FROM TORVO_VEN.ENTIDADE; NULL; SELEKT; END;"), DatabaseError);
    // Both rows are still there, so the DELETE at the head of the failed block had no lasting
    // effect.
    EXPECT_EQ(count(*second(), "TORVO_VEN.ENTIDADE"), 2);
}

TEST_F(EngineTest, AStatementRunAgainSeesWhatChangedSinceItsLastRun) {
    // The same texts again and again, as a generation runs its check per item.
    const std::string select = "SELECT * FROM TORVO_VEN.T_GUARDADA ORDER BY A";
    const std::string insert = "INSERT INTO TORVO_VEN.T_GUARDADA (A) VALUES (:a)";
    conn_->run("CREATE TABLE TORVO_VEN.T_GUARDADA (A NUMBER PRIMARY KEY)");
    conn_->run(insert, {{"a", {}, 1}});
    EXPECT_EQ(conn_->run(select).rows.size(), 1u);

    // Done with, it holds no snapshot: another session's row shows.
    auto other = second();
    // Written by the other session between two runs of the same text, to show that the second run
    // reads afresh.
    other->run(insert, {{"a", {}, 2}});
    EXPECT_EQ(conn_->run(select).rows.size(), 2u);

    // A failed run leaves the text usable.
    EXPECT_THROW(conn_->run(insert, {{"a", {}, 2}}), DatabaseError);
    conn_->run(insert, {{"a", {}, 3}});
    EXPECT_EQ(count(*other, "TORVO_VEN.T_GUARDADA"), 3);

    // The table changed by another session: the columns are the new ones.
    other->run("ALTER TABLE TORVO_VEN.T_GUARDADA ADD B VARCHAR2(10)");
    other->run("UPDATE TORVO_VEN.T_GUARDADA SET B = 'b' || A");
    ResultSet rs = conn_->run(select);
    ASSERT_EQ(rs.columns.size(), 2u);
    EXPECT_EQ(rs.columns[1].name, "B");
    EXPECT_EQ(rs.columns[1].type, DataType::String);
    // Ordered by A, the third row is A = 3. Joined to text the number reads "3", so the value is
    // "b3" and not "b3.0".
    EXPECT_EQ(rs.rows.at(2).at(1), Value("b3"));

    // The table comes back under the same name with other columns, so anything remembered for the
    // text about column names, types or rows would now be wrong.
    other->run("DROP TABLE TORVO_VEN.T_GUARDADA");
    other->run("CREATE TABLE TORVO_VEN.T_GUARDADA (A NUMBER, C DATE, D NUMBER)");
    rs = conn_->run(select);
    ASSERT_EQ(rs.columns.size(), 3u);
    EXPECT_EQ(rs.columns[1].name, "C");
    EXPECT_EQ(rs.columns[1].type, DataType::DateTime);
    EXPECT_TRUE(rs.rows.empty());
    // B went with the old table, so naming it must fail and not answer from what was known before.
    EXPECT_THROW(conn_->run("SELECT B FROM TORVO_VEN.T_GUARDADA"), DatabaseError);
}

// A caller's string changed in place between two runs (same place, same
// length, other characters) runs as the text it now holds; so do texts run
// in turn past the few remembered last.
TEST_F(EngineTest, ATextChangedInPlaceRunsAsWhatItNowSays) {
    std::string sql = "SELECT 1 N FROM DUAL";
    const char* where = sql.data();
    EXPECT_EQ(conn_->run(sql).rows.at(0).at(0), Value(1.0));
    // Position 7 is the digit just after "SELECT ", so the text now asks for 2 with the same
    // address and length.
    sql[7] = '2';
    // Guards the test itself: if the string had moved, the next run would no longer show that a
    // text is told apart by its characters.
    ASSERT_EQ(sql.data(), where);
    EXPECT_EQ(conn_->run(sql).rows.at(0).at(0), Value(2.0));
    std::vector<std::string> texts;
    // Twelve texts returning 10 to 21. In the second round each one comes back after eleven others
    // have run, and must still give its own number.
    for (int i = 0; i < 12; ++i) texts.push_back("SELECT " + std::to_string(10 + i) + " N FROM DUAL");
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 12; ++i) EXPECT_EQ(conn_->run(texts[i]).rows.at(0).at(0), Value(10.0 + i));
    EXPECT_EQ(conn_->run(sql).rows.at(0).at(0), Value(2.0));
}

// These tables keep a separate set of rows for each connection. Auto-commit is on, so the other
// session's zero cannot come from a pending transaction.
TEST_F(EngineTest, PrivateTablesBelongToEachConnection) {
    auto other = second();
    const char* tables[] = {"TORVO.TORVO_SESSION (NAME)", "TORVO.CLAUSULA_IN (CARACTER)",
                            "TORVO_FIN.LOG_REMESSA_PAGFOR (OBSERVACAO)",
                            "TORVO_FIS.INCONSISTENCIA_CONTABILIZACAO (DESCRICAO_ERRO)"};
    for (const char* t : tables) conn_->run(std::string("INSERT INTO ") + t + " VALUES ('mine')");
    for (const char* t : tables) {
        // Takes the characters before the first space, so "TORVO.TORVO_SESSION (NAME)" gives the
        // table name alone.
        std::string name(t, std::string(t).find(' '));
        EXPECT_EQ(count(*conn_, name), 1) << name;
        EXPECT_EQ(count(*other, name), 0) << name;
    }
    // Emptying the table in one session leaves the other session's row in place.
    other->run("DELETE FROM TORVO.TORVO_SESSION");
    EXPECT_EQ(count(*conn_, "TORVO.TORVO_SESSION"), 1);
}

TEST(EngineSchemaFiles, SessionObjectsComeFromTheFilesAndLiveOnEachConnection) {
    auto dir = std::filesystem::temp_directory_path() / ("torvo-schema-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string file = (dir / "x.db").string();
    {
        std::ofstream(dir / "01_a.sql") << "CREATE USER TORVO_FIN IDENTIFIED EXTERNALLY;\n"
                                           "CREATE TABLE TORVO_FIN.CONTA (ID NUMBER, NOME VARCHAR2(20));\n"
                                           "CREATE TABLE TORVO_FIN.TEMP_ITEM (ID NUMBER); -- private by its name\n";
        std::ofstream(dir / "02_b.sql")
            << "CREATE OR REPLACE VIEW TORVO_FIN.V_ITEM AS\n"
               "  SELECT C.NOME FROM TORVO_FIN.CONTA C, TORVO_FIN.TEMP_ITEM I WHERE I.ID = C.ID;\n";
    }
    // Loads the files of this folder rather than a template, so the database holds what they
    // declare. The view in 02_b.sql needs the tables of 01_a.sql to exist first.
    auto db = EmbeddedDatabase::open(file, {.schemaDir = dir.string(), .fromTemplate = false});
    // A private table is listed beside the ordinary ones, although its rows belong to each
    // connection.
    EXPECT_EQ(db->tables("TORVO_FIN"), (std::vector<std::string>{"CONTA", "TEMP_ITEM"}));
    auto a = db->connect(), b = db->connect();
    a->run("INSERT INTO TORVO_FIN.CONTA VALUES (1, 'um')");
    a->run("INSERT INTO TORVO_FIN.CONTA VALUES (2, 'dois')");
    a->run("INSERT INTO TORVO_FIN.TEMP_ITEM VALUES (1)");
    b->run("INSERT INTO TORVO_FIN.TEMP_ITEM VALUES (2)");
    // CONTA is shared and TEMP_ITEM is private, so the same view gives a different answer in each
    // session: a holds ID 1 and gets "um", b holds ID 2 and gets "dois".
    EXPECT_EQ(a->run("SELECT NOME FROM TORVO_FIN.V_ITEM").rows, (std::vector<std::vector<Value>>{{"um"}}));
    EXPECT_EQ(b->run("SELECT NOME FROM TORVO_FIN.V_ITEM").rows, (std::vector<std::vector<Value>>{{"dois"}}));
    // Connections first, then the database, so that nothing holds the file when the folder is
    // removed.
    a.reset();
    b.reset();
    db.reset();
    std::filesystem::remove_all(dir);

    // A schema file that fails leaves no half-made database behind.
    std::filesystem::create_directories(dir);
    // The second CREATE of the same table fails after the first has run, so loading breaks off
    // halfway.
    std::ofstream(dir / "01_bad.sql") << "CREATE TABLE TORVO.A (X NUMBER);\nCREATE TABLE TORVO.A (X NUMBER);\n";
    EXPECT_THROW(EmbeddedDatabase::open(file, {.schemaDir = dir.string(), .fromTemplate = false}), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(file));
    std::filesystem::remove_all(dir);
}

TEST_F(EngineTest, ErrorsInOraclesWords) {
    // Gives the duplicate-key case below a row to collide with.
    conn_->run("INSERT INTO TORVO_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (1)");
    // Callers may go by the code or by the text, so both are compared. Names in the messages come
    // in Oracle's form, in capitals with the real schema, never the mapped table name: e.nada is
    // reported as "E"."NADA".
    struct Case {
        const char* sql;
        int code;
        const char* message;
    } cases[] = {
        {"SELECT * FROM TORVO.NAO_EXISTE", 942, "ORA-00942: table or view does not exist"},
        {"SELECT * FROM TORVO_XYZ.EMPRESA", 942, "ORA-00942: table or view does not exist"},
        {"INSERT INTO TORVO_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (1)", 1,
         "ORA-00001: unique constraint (TORVO_FIS.EMPRESA.CODIGO_EMPRESA) violated"},
        {"INSERT INTO TORVO_FIS.EMPRESA (RAZAO_SOCIAL) VALUES ('x')", 1400,
         "ORA-01400: cannot insert NULL into (\"TORVO_FIS\".\"EMPRESA\".\"CODIGO_EMPRESA\")"},
        {"SELECT * FROM DUAL WHERE", 933, "ORA-00933: SQL command not properly ended"},
        {"FOO BAR", 900, "ORA-00900: invalid SQL statement"},
        {"SELECT e.nada FROM TORVO_FIS.EMPRESA e", 904, "ORA-00904: \"E\".\"NADA\": invalid identifier"},
        {"SELECT 1 FROM DUAL; SELECT 2 FROM DUAL", 911, "ORA-00911: invalid character"},
    };
    for (const Case& c : cases) {
        try {
            conn_->run(c.sql);
            // Notes the failure and goes on, so one statement that passes by mistake does not hide
            // the remaining cases.
            ADD_FAILURE() << "no error: " << c.sql;
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.code(), c.code) << c.sql;
            EXPECT_STREQ(e.what(), c.message) << c.sql;
        }
    }
    EXPECT_EQ(conn_->run("SELECT 1 X FROM DUAL;\n").rows.size(), 1u);  // a closing ";" is tolerated
}

TEST_F(EngineTest, StatementLogRedactsSecrets) {
    // Empties the log so that the entries below can be counted from 0.
    conn_->clearStatementLog();
    conn_->run("SELECT :a A, :Senha_Usuario B, :api_token C FROM DUAL",
               {{"a", {}, 1.5}, {"Senha_Usuario", {}, "s3"}, {"api_token", {}, "t"}});
    // A statement that fails is logged as well, so its password must be masked too.
    EXPECT_THROW(conn_->run("SET ROLE TORVO_USER IDENTIFIED BY segredo"), DatabaseError);
    conn_->run("insert into torvo.torvo_session (name, c_value) values ('*BDE*PASSWORD', :v)", {{"v", {}, "x"}});
    conn_->run("select * from Torvo.Torvo_Session where name like '*BDE*%' order by n_value");

    auto log = conn_->statementLog();
    ASSERT_EQ(log.size(), 4u);
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(log[0].sql, "SELECT :a A, :Senha_Usuario B, :api_token C FROM DUAL");
    // A bind is masked by its name, whatever its case; "a" is shown, with a decimal comma.
    EXPECT_EQ(log[0].binds, (Pairs{{"a", "1,5"}, {"Senha_Usuario", "***"}, {"api_token", "***"}}));
    EXPECT_EQ(log[1].sql, "SET ROLE TORVO_USER IDENTIFIED BY ***");
    EXPECT_EQ(log[2].sql, "insert into torvo.torvo_session (name, c_value) values ('***', :v)");
    // The bind name "v" gives nothing away, yet its value is masked because the statement writes a
    // password entry. The literal that names the entry is masked as well.
    EXPECT_EQ(log[2].binds, (Pairs{{"v", "***"}}));
    EXPECT_EQ(log[3].sql, "select * from Torvo.Torvo_Session where name like '***' order by n_value");
    conn_->clearStatementLog();
    EXPECT_TRUE(conn_->statementLog().empty());
}

TEST_F(EngineTest, ExtensionPointsOfTheDialect) {
    // A pass appended after the engine's own sees mapped names; a connection
    // hook adds SQL functions; a pass may type an expression column.
    auto dialect = Dialect::standard();
    dialect->passes.push_back([](std::vector<SqlToken>& tokens, StatementContext& ctx) {
        for (SqlToken& t : tokens)
            if (t.kind == SqlToken::Kind::Word && t.text == "HOJE") {
                // Puts a plain day number in place of the word: 45366 is 15 March 2024. Without
                // the type set below for the column HOJE, the result would have nothing to mark it
                // as a date.
                t.text = "45366.0";
                ctx.columnTypes["HOJE"] = DataType::DateTime;
            }
    });
    std::vector<std::string> users;
    // Holds a reference to users, so the list must outlive every connection opened with this
    // dialect.
    dialect->connectionHooks.push_back([&](sqlite3*, EmbeddedConnection& c) { users.push_back(c.userName()); });
    // Keeps the block's text instead of running it, which shows that blocks are handed to the
    // dialect's runner.
    struct Recorder : BlockRunner {
        std::string text;
        void run(EmbeddedConnection&, const std::vector<SqlToken>& block, const Binds&) override {
            text = joinSql(block);
        }
    };
    // The test keeps its own pointer to the runner, so it can read the text after the run.
    auto recorder = std::make_shared<Recorder>();
    dialect->blockRunner = recorder;

    // A second file next to the fixture's own. TearDown does not know of it, so the test removes
    // it at the end.
    std::string file = path_ + ".ext.db";
    {
        auto db = EmbeddedDatabase::open(file, {.dialect = dialect});
        auto c = db->connect({"USER NAME=carla", "USER ID=3"});
        EXPECT_EQ(c->userId(), 3);
        EXPECT_EQ(c->sessionName(), "Default");
        // The quoted alias is not touched by the pass, so the column is still named HOJE, the key
        // under which the type was set.
        auto r = c->run("SELECT HOJE \"HOJE\" FROM DUAL");
        EXPECT_EQ(r.columns.at(0).type, DataType::DateTime);
        EXPECT_EQ(r.rows.at(0).at(0), Value(DateTime::fromDate(2024, 3, 15)));
        c->run("  /*PRG #1*/ DECLARE x NUMBER; BEGIN NULL; END;");
        // The leading spaces and the comment arrive unchanged: the tokens joined again give back
        // the exact text, and a comment in front does not keep DECLARE from being seen as a block.
        EXPECT_EQ(recorder->text, "  /*PRG #1*/ DECLARE x NUMBER; BEGIN NULL; END;");
    }
    // The user name is reported in capitals, though the connection was given "carla".
    EXPECT_EQ(users, (std::vector<std::string>{"TORVO", "CARLA"}));  // the loader's handle, then the session
    for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(file + s);
}

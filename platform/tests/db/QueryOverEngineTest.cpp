// Queries over the embedded engine reusing their texts: fields rebuilt for
// each open, parameters following the text, two open queries of one text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/db/embedded/EmbeddedConnection.h"
#include "platform/db/embedded/EmbeddedDatabase.h"

using namespace platform;
using namespace platform::db;
using namespace platform::db::embedded;

namespace {

// Gives each test an engine of its own on a fresh file, one connection, and a TDatabase that the
// queries reach by its name. The table starts with the rows (1, um, 10) and (2, dois, 20), from
// which the expected values below are worked out.
class QueryOverEngine : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id keeps test processes running at once apart, and the counter keeps apart
        // the tests of one process: the first file of process 4321 is torvo-query-4321-0.db.
        path_ = (std::filesystem::temp_directory_path() /
                 ("torvo-query-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".db"))
                    .string();
        engine_ = EmbeddedDatabase::open(path_);
        conn_ = engine_->connect({"USER NAME=ana", "USER ID=7"});
        db_.SetHandle(conn_.get());
        conn_->run("CREATE TABLE TORVO_VEN.T_CAMPOS (ID NUMBER, NOME VARCHAR2(20), VALOR NUMBER)");
        conn_->run("INSERT INTO TORVO_VEN.T_CAMPOS VALUES (1, 'um', 10)");
        conn_->run("INSERT INTO TORVO_VEN.T_CAMPOS VALUES (2, 'dois', 20)");
    }
    void TearDown() override {
        // The database was given a bare pointer, which does not keep the connection alive, so it
        // is cleared before the connection goes. The files are removed last, once the engine is
        // released.
        db_.SetHandle(nullptr);
        conn_.reset();
        engine_.reset();
        // The empty suffix stands for the database itself, the other two for SQLite's side files.
        // One that does not exist is no error, since remove then just returns false.
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(path_ + s);
    }
    static void use(TQuery& q, const std::string& sql) {
        // Written in another case than the Data_Base of the fixture, so each query set up here
        // also needs the lookup by name to ignore case.
        q.SetDatabaseName("data_base");
        q.SQL().SetText(sql);
    }
    static std::vector<std::string> names(const TQuery& q) {
        std::vector<std::string> out;
        for (int i = 0; i < q.FieldCount(); ++i) out.push_back(q.Fields()[i]->FieldName());
        return out;
    }

    std::string path_;
    std::shared_ptr<EmbeddedDatabase> engine_;
    std::shared_ptr<EmbeddedConnection> conn_;
    TDatabase db_{"Data_Base"};
};

}  // namespace

TEST_F(QueryOverEngine, FieldsAreFoundByTheNamesOfTheLatestOpen) {
    TQuery q;
    use(q, "SELECT ID, NOME, VALOR FROM TORVO_VEN.T_CAMPOS WHERE ID = 1");
    q.Open();
    for (const char* name : {"NOME", "nome", "Nome"}) {
        ASSERT_NE(q.FindField(name), nullptr) << name;
        EXPECT_EQ(q.FindField(name)->AsString(), "um");
    }
    // One letter more and one letter less than NOME: only the whole name may match, not a prefix.
    EXPECT_EQ(q.FindField("NOMEX"), nullptr);
    EXPECT_EQ(q.FindField("NOM"), nullptr);
    q.Close();

    // Other columns, one name twice in any case: the first keeps it.
    use(q, "SELECT VALOR NOME, NOME, ID nome_1, ID Valor FROM TORVO_VEN.T_CAMPOS WHERE ID = 2");
    q.Open();
    // VALOR comes first under the alias NOME and keeps it, so the real NOME becomes NOME_1. That
    // takes the name of the third column, which becomes NOME_1_1. Valor is only put in upper case.
    EXPECT_EQ(names(q), (std::vector<std::string>{"NOME", "NOME_1", "NOME_1_1", "VALOR"}));
    EXPECT_EQ(q.FindField("nome")->AsString(), "20");
    EXPECT_EQ(q.FindField("Nome_1")->AsString(), "dois");
    EXPECT_EQ(q.FindField("NOME_1_1")->AsInteger(), 2);
    // ID was a field of the first open and is now selected only under aliases, so finding it would
    // mean a field left from before.
    EXPECT_EQ(q.FindField("ID"), nullptr);
    EXPECT_EQ(q.FindField("VALOR")->Index(), 3);
    q.Close();
    EXPECT_EQ(q.FindField("NOME"), nullptr);
}

TEST_F(QueryOverEngine, TwoOpenQueriesOfOneTextKeepTheirOwnRows) {
    const std::string text = "SELECT NOME FROM TORVO_VEN.T_CAMPOS WHERE ID >= :id ORDER BY ID";
    TQuery a, b;
    use(a, text);
    use(b, text);
    a.ParamByName("id").SetAsInteger(1);
    b.ParamByName("id").SetAsInteger(2);
    a.Open();
    b.Open();
    EXPECT_EQ(a.RecordCount(), 2);
    EXPECT_EQ(b.RecordCount(), 1);
    // Moves only a, from um to dois. The other query is still on its first row, which is dois
    // because its :id is 2, so both read the same name from different positions.
    a.Next();
    EXPECT_EQ(a.FieldByName("NOME")->AsString(), "dois");
    EXPECT_EQ(b.FieldByName("NOME")->AsString(), "dois");

    // A write of the same session between them shows on the next open only.
    conn_->run("INSERT INTO TORVO_VEN.T_CAMPOS VALUES (3, 'tres', 30)");
    EXPECT_EQ(b.RecordCount(), 1);
    b.Close();
    b.Open();
    // Opened again, b sees IDs 2 and 3. The query a stays at 2 rows although three would now match
    // its :id of 1.
    EXPECT_EQ(b.RecordCount(), 2);
    EXPECT_EQ(a.RecordCount(), 2);
}

TEST_F(QueryOverEngine, ParametersFollowATextRebuiltLineByLine) {
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT NOME FROM TORVO_VEN.T_CAMPOS");
    q.SQL().Add("WHERE ID = :id");
    q.ParamByName("id").SetAsInteger(2);
    q.Open();
    EXPECT_EQ(q.FieldByName("NOME")->AsString(), "dois");
    q.Close();

    // Rebuilt: the value of a name kept, a new name added, one dropped.
    q.SQL().Clear();
    q.SQL().Add("SELECT NOME FROM TORVO_VEN.T_CAMPOS");
    q.SQL().Add("WHERE VALOR > :minimo");
    q.SQL().Add("  AND ID = :id");
    ASSERT_EQ(q.ParamCount(), 2);
    // Parameters stand in the order of the new text, so minimo comes before id although id was
    // known first.
    EXPECT_EQ(q.Params()[0].Name(), "minimo");
    EXPECT_EQ(q.ParamByName("id").AsInteger(), 2);
    q.ParamByName("minimo").SetAsInteger(15);
    q.Open();
    // Only row 2 passes, with VALOR 20 above 15 and ID 2.
    EXPECT_EQ(q.RecordCount(), 1);
    q.Close();

    // Edited without asking for the parameters first: the run still binds
    // those of the new text.
    q.SQL().SetText("UPDATE TORVO_VEN.T_CAMPOS SET VALOR = VALOR + 1 WHERE VALOR > :minimo");
    q.ExecSQL();
    // :minimo is still 15, so row 1 with 10 is left alone and row 2 goes from 20 to 21.
    EXPECT_EQ(q.RowsAffected(), 1);
    q.SQL().SetText("SELECT COUNT(*) N FROM TORVO_VEN.T_CAMPOS WHERE VALOR = 21 AND ID = :id");
    q.Open();
    // The count is 1 only if :id is still 2, though the UPDATE run in between had no such
    // parameter.
    EXPECT_EQ(q.FieldByName("N")->AsInteger(), 1);
}

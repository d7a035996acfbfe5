// The declared sizes of the schema files, enforced as Oracle enforces them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/db/embedded/ColumnSizes.h"
#include "platform/db/embedded/EmbeddedConnection.h"
#include "platform/db/embedded/EmbeddedDatabase.h"

using namespace platform;
using namespace platform::db;
using namespace platform::db::embedded;

namespace {

// Each row gives a declared type and the limit expected from it: text types fill size, number
// types fill precision and scale, and the unused fields are 0. NUMBER without digits and
// NUMBER(*,2) count as unlimited, so 2 decimals alone set no limit.
TEST(DeclaredLimit, TextAndNumberTypesWithTheirSizes) {
    struct Caso {
        const char* type;
        bool limited;
        DeclaredLimit::Kind kind;
        int size, precision, scale;
    } casos[] = {
        {"VARCHAR2(40)", true, DeclaredLimit::Text, 40, 0, 0},
        {"varchar2 (8 CHAR)", true, DeclaredLimit::Text, 8, 0, 0},
        {"VARCHAR2(8 BYTE)", true, DeclaredLimit::Text, 8, 0, 0},
        {"CHAR(1)", true, DeclaredLimit::Text, 1, 0, 0},
        {"NUMBER(15,2)", true, DeclaredLimit::Number, 0, 15, 2},
        {"NUMBER(10)", true, DeclaredLimit::Number, 0, 10, 0},
        {"NUMBER( 5 , 3 )", true, DeclaredLimit::Number, 0, 5, 3},
        {"NUMBER", false, {}, 0, 0, 0},
        {"NUMBER(*,2)", false, {}, 0, 0, 0},
        {"DATE", false, {}, 0, 0, 0},
        {"CLOB", false, {}, 0, 0, 0},
        {"", false, {}, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.type);
        const auto l = declaredLimit(c.type);
        // This must be an ASSERT: the lines below dereference the limit, and the zeros in the rows
        // without one are never compared.
        ASSERT_EQ(l.has_value(), c.limited);
        if (!l) continue;
        EXPECT_EQ(l->kind, c.kind);
        EXPECT_EQ(l->size, c.size);
        EXPECT_EQ(l->precision, c.precision);
        EXPECT_EQ(l->scale, c.scale);
    }
    // A table whose columns all lack a limit gets no triggers at all. The name is passed in its
    // mapped form, with two underscores between schema and table.
    EXPECT_TRUE(columnSizeTriggers("TORVO__T", {{"A", "NUMBER"}, {"B", "DATE"}}).empty());
}

class ColumnSizesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time apart. Tests within one
        // process reuse the name, which works because TearDown removes the folder.
        dir_ = std::filesystem::temp_directory_path() / ("torvo-sizes-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // on disk before open() reads the folder.
        std::ofstream(dir_ / "01_t.sql") << "CREATE USER TORVO_FIN IDENTIFIED EXTERNALLY;\n"
                                            "CREATE TABLE TORVO_FIN.T (ID NUMBER PRIMARY KEY, NOME VARCHAR2(5),\n"
                                            "  COD CHAR(2), VALOR NUMBER(5,2), QTD NUMBER(3), LIVRE NUMBER);\n";
        db_ = EmbeddedDatabase::open((dir_ / "x.db").string(), {.schemaDir = dir_.string(), .fromTemplate = false});
        conn_ = db_->connect({"USER NAME=ana"});
        // Row 1 is the target of every update in errors(). COD, VALOR, QTD and LIVRE start as
        // Null, which the dataset test relies on at its end.
        conn_->run("INSERT INTO TORVO_FIN.T (ID, NOME) VALUES (1, 'um')");
    }
    void TearDown() override {
        // The connection and the database let go of x.db before its folder is deleted.
        conn_.reset();
        db_.reset();
        std::filesystem::remove_all(dir_);
    }
    // The error of an insert of row 2 and of an update of row 1 with one
    // column set; empty when the database took it.
    std::pair<std::string, std::string> errors(const char* column, const Value& v) {
        std::pair<std::string, std::string> out;
        const Binds b{{"V", DataType::Unknown, v}};
        try {
            conn_->run(std::string("INSERT INTO TORVO_FIN.T (ID, ") + column + ") VALUES (2, :V)", b);
            // Reached only when the insert was taken. It frees ID 2 for the next case and keeps
            // the table at one row.
            conn_->run("DELETE FROM TORVO_FIN.T WHERE ID = 2");
        } catch (const DatabaseError& e) {
            out.first = e.what();
        }
        // A separate try, so the update is checked even when the insert was refused. A value that
        // is taken stays in row 1 until a later case overwrites it.
        try {
            conn_->run(std::string("UPDATE TORVO_FIN.T SET ") + column + " = :V WHERE ID = 1", b);
        } catch (const DatabaseError& e) {
            out.second = e.what();
        }
        return out;
    }

    std::filesystem::path dir_;
    std::shared_ptr<EmbeddedDatabase> db_;
    std::shared_ptr<EmbeddedConnection> conn_;
};

TEST_F(ColumnSizesTest, TextsAndNumbersBeyondTheirColumnAreRefusedOnInsertAndUpdate) {
    const std::string nome = "ORA-12899: valor muito grande para a coluna \"TORVO_FIN\".\"T\".\"NOME\"";
    const std::string cod = "ORA-12899: valor muito grande para a coluna \"TORVO_FIN\".\"T\".\"COD\"";
    const std::string valor =
        "ORA-01438: valor maior que a precisão especificada para a coluna \"TORVO_FIN\".\"T\".\"VALOR\"";
    const std::string qtd =
        "ORA-01438: valor maior que a precisão especificada para a coluna \"TORVO_FIN\".\"T\".\"QTD\"";
    // NUMBER(5,2) leaves three digits before the decimal point: 999.994 rounds to 999.99 and fits,
    // while 999.995 rounds to 1000.00 and does not. NUMBER(3) takes 999.4 as 999. The number
    // 123456 has six characters as text, one more than NOME holds.
    struct Caso {
        const char* column;
        Value value;
        std::string error;
    } casos[] = {
        {"NOME", Value("cinco"), ""},
        {"NOME", Value("ação!"), ""},  // characters, not bytes
        {"NOME", Value("seis!!"), nome},
        {"NOME", Value(123456.0), nome},  // a number written as text counts its digits
        {"NOME", Value(), ""},
        {"COD", Value("AB"), ""},
        {"COD", Value("ABC"), cod},
        {"VALOR", Value(999.99), ""},
        {"VALOR", Value(-999.99), ""},
        {"VALOR", Value(999.994), ""},  // rounded to the scale first
        {"VALOR", Value(999.995), valor},
        {"VALOR", Value(1000.0), valor},
        {"VALOR", Value("1000"), valor},
        {"QTD", Value(std::int64_t(999)), ""},
        {"QTD", Value(999.4), ""},
        {"QTD", Value(std::int64_t(1000)), qtd},
        {"QTD", Value(-1000.0), qtd},
        {"LIVRE", Value(1e20), ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.value.toString());
        const auto [insert, update] = errors(c.column, c.value);
        // Both ways of writing must give the same message, naming schema, table and column.
        EXPECT_EQ(insert, c.error);
        EXPECT_EQ(update, c.error);
    }
    // Nothing of a refused statement stays.
    EXPECT_EQ(conn_->run("SELECT COUNT(*) FROM TORVO_FIN.T").rows.at(0).at(0).asDouble(), 1);
}

// The same limits seen through the dataset classes, where the refused value arrives by way of
// cached updates and the SQL of the update object.
TEST_F(ColumnSizesTest, ADatasetSaveBeyondAColumnIsRefusedAndTheTextFieldKnowsItsSize) {
    TDatabase database("Data_Base");
    // The fixture still owns the connection; the database object only borrows it and is gone
    // before TearDown.
    database.SetHandle(conn_.get());
    TQuery q;
    // Written in another case than the name given to TDatabase, so the lookup has to ignore case.
    q.SetDatabaseName("data_base");
    q.SQL().SetText("SELECT ID, NOME, VALOR FROM TORVO_FIN.T");
    TUpdateSQL u;
    u.InsertSQL().SetText("INSERT INTO TORVO_FIN.T (ID, NOME, VALOR) VALUES (:ID, :NOME, :VALOR)");
    u.ModifySQL().SetText("UPDATE TORVO_FIN.T SET NOME = :NOME, VALOR = :VALOR WHERE ID = :OLD_ID");
    q.SetUpdateObject(&u);
    q.SetCachedUpdates(true);
    q.Open();
    // What a bound edit takes as its maximum length.
    EXPECT_EQ(q.FieldByName("NOME")->Size(), 5);
    for (bool novo : {false, true}) {
        SCOPED_TRACE(novo ? "insert" : "update");
        if (novo) {
            q.Append();
            q.FieldByName("ID")->SetAsInteger(2);
        } else {
            q.Edit();
        }
        q.FieldByName("VALOR")->SetAsFloat(1000);
        // With cached updates Post only keeps the row in the dataset. It stands outside the try,
        // so an error raised here would fail the test.
        q.Post();
        database.StartTransaction();
        try {
            q.ApplyUpdates();
            ADD_FAILURE() << "saved";
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.code(), 1438);
        }
        // Rollback ends the failed transaction and CancelUpdates drops the pending row; otherwise
        // the refused update would be applied again in the insert pass.
        database.Rollback();
        q.CancelUpdates();
    }
    // One row and a Null maximum show that neither pass left its 1000 in VALOR.
    EXPECT_EQ(conn_->run("SELECT COUNT(*), MAX(VALOR) FROM TORVO_FIN.T").rows.at(0),
              (std::vector<Value>{Value(1.0), Value()}));
    q.Close();
    database.Close();
}

}  // namespace

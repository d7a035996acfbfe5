/*
 * Exercises the in-memory table both as a data set with a cursor and as a plain store of rows. The
 * fixture fills three rows before the table is opened; the tests then move, edit and post through
 * the cursor, or call InsertRow, Select, UpdateRows and DeleteRows directly. Both ways work on the
 * same stored rows and apply the same column rules, so a change made through one is checked
 * through the other.
 */
#include <gtest/gtest.h>

#include "platform/db/TDataSource.h"
#include "platform/db/TMemTable.h"

using namespace platform;
using namespace platform::db;

namespace {

// The last flag makes a column required: a row without DOCUMENTO is refused, while rows without
// NOMINAL or IMPRIME go in. For VALOR the two numbers are the total digits and the decimals.
std::vector<TMemColumn> colunas() {
    return {{"DOCUMENTO", DataType::String, 10, -1, true},
            {"NOMINAL", DataType::String, 40},
            {"VALOR", DataType::Float, 12, 2, true},
            {"IMPRIME", DataType::Integer, 1},
            {"CHAVE", DataType::Integer, 0, -1, true}};
}

class MemTableTest : public ::testing::Test {
protected:
    // The keys go in as 3, 1, 2, so neither insertion order nor key order can pass for the order
    // by DOCUMENTO and NOMINAL.
    MemTableTest() : t(colunas()) {
        t.InsertRow({{"DOCUMENTO", "-"}, {"NOMINAL", "BETA"}, {"VALOR", 10.0}, {"IMPRIME", 1}, {"CHAVE", 3}});
        t.InsertRow({{"DOCUMENTO", "100"}, {"NOMINAL", "ALFA"}, {"VALOR", 20.0}, {"IMPRIME", 0}, {"CHAVE", 1}});
        t.InsertRow({{"DOCUMENTO", "-"}, {"NOMINAL", "ALFA"}, {"VALOR", 30.0}, {"IMPRIME", 1}, {"CHAVE", 2}});
    }
    // Walks the cursor from the first row to Eof, so it sees the filter and index in force, needs
    // the table open and leaves the cursor at the end.
    std::vector<std::int64_t> chavesMostradas() {
        std::vector<std::int64_t> out;
        for (t.First(); !t.Eof(); t.Next()) out.push_back(t.FieldByName("CHAVE")->AsInteger());
        return out;
    }
    TMemTable t;
};

TEST_F(MemTableTest, ShowsTheFilteredRowsInTheOrderOfItsIndexFields) {
    t.SetIndexFieldNames("DOCUMENTO;NOMINAL");
    t.Open();
    // "-" sorts before digits, as in the database.
    EXPECT_EQ(chavesMostradas(), (std::vector<std::int64_t>{2, 3, 1}));
    // Key 1 has IMPRIME 0 and drops out. The filter is set, then switched on, then applied by
    // Refresh before the rows are read again.
    t.SetFilter([&](const TMemTable::Row& r) { return t.At(r, "IMPRIME").asInt() == 1; });
    t.SetFiltered(true);
    t.Refresh();
    EXPECT_EQ(chavesMostradas(), (std::vector<std::int64_t>{2, 3}));
    EXPECT_EQ(t.FieldByName("DOCUMENTO")->Size(), 10);
    // Size counts the stored rows, not the shown ones: three, although the filter shows two.
    EXPECT_EQ(t.Size(), 3u);
}

TEST_F(MemTableTest, EditPostCancelAndDeleteReachTheStoredRows) {
    // Ordered by CHAVE, the cursor meets key 1, which is changed to GAMA, then key 2, whose edit
    // is cancelled so it stays ALFA, then key 3, which is deleted.
    t.SetIndexFieldNames("CHAVE");
    t.Open();
    t.Edit();
    t.FieldByName("NOMINAL")->SetAsString("GAMA");
    t.Post();
    t.Next();
    t.Edit();
    t.FieldByName("NOMINAL")->SetAsString("DESCARTADO");
    t.Cancel();
    t.Next();
    t.Delete();
    // An empty predicate selects every stored row; the second argument gives the order, which the
    // indexed checks below rely on.
    auto linhas = t.Select({}, "CHAVE");
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(t.At(linhas[0], "NOMINAL").toString(), "GAMA");
    EXPECT_EQ(t.At(linhas[1], "NOMINAL").toString(), "ALFA");
    t.Append();
    t.FieldByName("DOCUMENTO")->SetAsString("7");
    // Stored at the column's two decimals, with the half rounded away from zero on the decimal
    // digits. The double nearest 1.005 lies just below it, so rounding the binary value would give
    // 1.00 instead of 1.01.
    t.FieldByName("VALOR")->SetAsFloat(1.005);
    t.FieldByName("CHAVE")->SetAsInteger(9);
    t.Post();
    linhas = t.Select([&](const TMemTable::Row& r) { return t.At(r, "CHAVE").asInt() == 9; });
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_DOUBLE_EQ(t.At(linhas[0], "VALOR").asDouble(), 1.01);
}

TEST_F(MemTableTest, ColumnRulesRefuseAndLeaveTheRowsAsTheyWere) {
    // VALOR has 12 digits with 2 decimals, which leaves 10 before the decimal point; 1e10 needs 11
    // and is refused.
    struct Caso {
        const char* nome;
        std::vector<std::pair<std::string, Value>> valores;
        const char* mensagem;
    } casos[] = {
        {"sem documento", {{"VALOR", 1.0}, {"CHAVE", 5}}, "Field 'DOCUMENTO' must have a value"},
        {"nominal de 41",
         {{"DOCUMENTO", "1"}, {"NOMINAL", std::string(41, 'X')}, {"VALOR", 1.0}, {"CHAVE", 5}},
         "Value too long for field 'NOMINAL'"},
        {"valor de 11 digitos",
         {{"DOCUMENTO", "1"}, {"VALOR", 1e10}, {"CHAVE", 5}},
         "Value too large for field 'VALOR'"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            t.InsertRow(c.valores);
            ADD_FAILURE() << "accepted";
        } catch (const EDatabaseError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mensagem), std::string::npos) << e.what();
        }
    }
    // 40 accented characters fit a width of 40.
    t.InsertRow(
        {{"DOCUMENTO", "1"}, {"NOMINAL", std::string(20, 'A') + "ÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇ"}, {"VALOR", 1.0}, {"CHAVE", 5}});
    // The empty predicate addresses all rows. A null in a required column raises, and the next
    // line checks that no row was left half updated.
    EXPECT_THROW(t.UpdateRows({}, {{"DOCUMENTO", Value()}}), EDatabaseError);
    EXPECT_EQ(t.Select([&](const TMemTable::Row& r) { return t.At(r, "DOCUMENTO").isNull(); }).size(), 0u);
    t.Open();
    t.Edit();
    t.FieldByName("VALOR")->Clear();
    EXPECT_THROW(t.Post(), EDatabaseError);
    // A refused Post keeps the edit open, so the values can be corrected or, as here, cancelled.
    EXPECT_EQ(t.State(), dsEdit);
    t.Cancel();
    // UpdateRows returns how many rows it changed: keys 3 and 2. The row added above has no
    // IMPRIME and does not match.
    EXPECT_EQ(t.UpdateRows([&](const TMemTable::Row& r) { return t.At(r, "IMPRIME").asInt() == 1; }, {{"IMPRIME", 0}}),
              2);
    EXPECT_EQ(t.DeleteRows([&](const TMemTable::Row& r) { return t.At(r, "CHAVE").asInt() == 1; }), 1);
    // Three rows from the fixture, plus the one accepted, minus key 1; any refused row that had
    // been stored would show up here.
    EXPECT_EQ(t.Size(), 3u);
}

}  // namespace

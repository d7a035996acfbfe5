/*
 * Drives a TQuery against a scripted connection and checks both what the dataset shows and which
 * statements and bindings it sends. The fixture hands the connection to a TDatabase, which the
 * query finds by name; selects are answered with three fixed rows and other statements with one
 * affected row. Tests that write attach the update object through editable(), which also empties
 * the statement log, so positions in conn.ran count from the first statement after opening. With
 * cached updates, changes stay in the dataset until ApplyUpdates sends them and CommitUpdates or
 * CancelUpdates ends the cache. Tests that need other columns or rows replace conn.answer before
 * they open the query.
 */
#include <gtest/gtest.h>

#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/tests/dataset/FakeConnection.h"

using namespace platform;
using namespace platform::db;
using platform::db::testing::FakeConnection;
using platform::db::testing::Ran;

namespace {

const DateTime kDay = DateTime::fromDate(2024, 3, 15);

// Three rows of a table with one column of each kind.
ResultSet titles() {
    ResultSet rs;
    rs.columns = {{"ID", DataType::Float, 0},  {"NOME", DataType::String, 30}, {"VENC", DataType::DateTime, 0},
                  {"FOTO", DataType::Blob, 0}, {"OBS", DataType::Memo, 0},     {"QTD", DataType::Integer, 0}};
    // The first ID comes as an integer although its column is Float, the others as doubles. Row 2
    // is null in its last four columns, row 3 only in FOTO and OBS. Many tests below rely on these
    // values, on their order and on the lower-case "bruno" between two capitalised names.
    rs.rows = {
        {Value(std::int64_t{1}), Value("Ana"), Value(kDay), Value(Bytes{"\x01\x02"}), Value("nota"), Value(3)},
        {Value(2.0), Value("bruno"), Value(), Value(), Value(), Value()},
        {Value(3.5), Value("Beatriz"), Value(kDay), Value(), Value(), Value(7)},
    };
    return rs;
}

// Members are destroyed in reverse order, so the query is gone before the connection and the
// database it works through.
struct QueryTest : ::testing::Test {
    TDatabase db{"Data_Base"};
    FakeConnection conn;
    TQuery q;
    TUpdateSQL upd;
    // Read when a statement runs, so a test can switch it in the middle and the next write is
    // refused or accepted accordingly.
    bool failWrites = false;

    void SetUp() override {
        conn.answer = [this](const std::string& sql, const Binds&) {
            // The match is on the start of the text and minds case. The query's own "SELECT ..."
            // reads of a single row, in capitals, therefore fall through to the branch for writes:
            // they get a result without columns, and they raise as well while failWrites is set.
            if (sql.rfind("select", 0) == 0) return titles();
            if (failWrites) throw DatabaseError(1, "ORA-00001: unique constraint violated");
            ResultSet r;
            r.rowsAffected = 1;
            return r;
        };
        db.SetHandle(&conn);
        q.SetName("Q_Titulo");
        // The database is registered as "Data_Base", so opening the query also shows that the name
        // is matched without regard to case.
        q.SetDatabaseName("data_base");
        q.SQL().Add("select * from titulo");
        upd.InsertSQL().Add("insert into titulo (id, nome) values (:ID, :NOME)");
        upd.ModifySQL().Add("update titulo set id = :ID, nome = :NOME where id = :OLD_ID");
        // The parameter is in lower case here and in capitals in the modify statement. Ran::find
        // compares names exactly, so tests must look up "old_id" for a delete and "OLD_ID" for an
        // update.
        upd.DeleteSQL().Add("delete titulo where id = :old_id");
    }
    void editable(bool cached) {
        q.SetUpdateObject(&upd);
        q.SetCachedUpdates(cached);
        q.Open();
        // Drops the select that opened the query, so that tests count only the statements their
        // own changes cause.
        conn.ran.clear();
    }
    std::string message(const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return e.what();
        }
        // An empty text means nothing was raised, so a comparison with an expected message also
        // fails when the call succeeds.
        return "";
    }
};

}  // namespace

TEST_F(QueryTest, FieldsFollowTheColumnTypes) {
    q.Open();
    struct Case {
        const char* name;
        const char* className;
        DataType type;
    } cases[] = {{"ID", "TFloatField", DataType::Float},         {"nome", "TStringField", DataType::String},
                 {"VENC", "TDateTimeField", DataType::DateTime}, {"FOTO", "TBlobField", DataType::Blob},
                 {"OBS", "TMemoField", DataType::Memo},          {"QTD", "TIntegerField", DataType::Integer}};
    ASSERT_EQ(q.FieldCount(), 6);
    for (const auto& c : cases) {
        TField* f = q.FieldByName(c.name);
        EXPECT_STREQ(f->ClassName(), c.className) << c.name;
        EXPECT_EQ(f->DataType(), c.type) << c.name;
    }
    EXPECT_EQ(q.FieldByName("NOME")->Size(), 30);
    EXPECT_EQ(q.Fields()[1], q.FieldByName("NOME"));
    // A NUMBER read as a whole number is still a double.
    EXPECT_TRUE(q.FieldByName("ID")->Value().isDouble());
    EXPECT_EQ(q.FieldByName("ID")->AsString(), "1");
    EXPECT_EQ(q.FieldByName("VENC")->AsDateTime(), kDay);
    EXPECT_EQ(q.FieldByName("FOTO")->AsString(), "\x01\x02");
    // FieldByName raises, with the component's name in front of the message, while FindField
    // answers an unknown name with null.
    EXPECT_EQ(message([&] { q.FieldByName("NADA"); }), "Q_Titulo: Field 'NADA' not found");
    EXPECT_EQ(q.FindField("NADA"), nullptr);
}

// Opened again, a query's fields are as new: nothing set on the last
// opening's fields shows, a column of another type or size is a field of
// its own kind, and a closed query has no fields at all.
TEST_F(QueryTest, AQueryOpenedAgainHasFieldsAsNew) {
    q.Open();
    TField* nome = q.FieldByName("NOME");
    nome->SetDisplayLabel("Nome do título");
    nome->SetDisplayFormat("@");
    nome->SetEditMask("!>");
    nome->SetVisible(false);
    nome->SetReadOnly(true);
    q.Close();
    EXPECT_EQ(q.FindField("NOME"), nullptr);
    EXPECT_EQ(q.FieldCount(), 0);

    q.Open();
    // The field is looked up again after the reopening; a pointer taken before Close must not be
    // used, since closing leaves the query without fields.
    nome = q.FieldByName("NOME");
    EXPECT_EQ(nome->DisplayLabel(), "NOME");
    EXPECT_EQ(nome->DisplayFormat(), "");
    EXPECT_EQ(nome->EditMask(), "");
    EXPECT_TRUE(nome->Visible());
    EXPECT_FALSE(nome->ReadOnly());
    EXPECT_EQ(nome->Index(), 1);
    EXPECT_EQ(nome->AsString(), "Ana");
    EXPECT_EQ(q.FieldByName("ID")->Index(), 0);

    q.Close();
    // Columns and row values are swapped together, so each value still belongs to its name. A
    // field kept by its position would show up as a TFloatField or an old size in the wrong place.
    conn.answer = [](const std::string&, const Binds&) {
        ResultSet rs = titles();
        std::swap(rs.columns[0], rs.columns[1]);  // NOME first, then ID
        rs.columns[0].size = 60;
        for (auto& row : rs.rows) std::swap(row[0], row[1]);
        return rs;
    };
    q.Open();
    EXPECT_EQ(q.FieldByName("NOME")->Index(), 0);
    EXPECT_EQ(q.FieldByName("NOME")->Size(), 60);
    EXPECT_STREQ(q.FieldByName("ID")->ClassName(), "TFloatField");
    EXPECT_EQ(q.FieldByName("ID")->Index(), 1);
    EXPECT_EQ(q.FieldByName("NOME")->AsString(), "Ana");
    EXPECT_EQ(q.FieldByName("ID")->AsFloat(), 1);
}

TEST_F(QueryTest, NullReadsAsTheEmptyValueOfEachAccessor) {
    q.Open();
    // Row 2 is the one with nulls in the four columns asked for below.
    q.Next();
    for (const char* name : {"VENC", "FOTO", "OBS", "QTD"}) {
        TField* f = q.FieldByName(name);
        EXPECT_TRUE(f->IsNull()) << name;
        EXPECT_EQ(f->AsString(), "") << name;
        EXPECT_EQ(f->AsFloat(), 0.0) << name;
        EXPECT_EQ(f->AsInteger(), 0) << name;
        EXPECT_TRUE(f->AsDateTime().isZero()) << name;
    }
}

TEST_F(QueryTest, WalkingToTheEndKeepsTheLastRow) {
    q.Open();
    EXPECT_TRUE(q.Bof());
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.RecordCount(), 3);
    std::vector<double> seen;
    while (!q.Eof()) {
        seen.push_back(q.FieldByName("ID")->AsFloat());
        q.Next();
    }
    EXPECT_EQ(seen, (std::vector<double>{1, 2, 3.5}));
    // Eof turns true only when Next finds no further row: the third Next stays on row 3 and sets
    // it. The loop thus sees each row once, and the last row can still be read after it.
    EXPECT_EQ(q.RecNo(), 3);
    EXPECT_EQ(q.FieldByName("NOME")->AsString(), "Beatriz");
    q.Next();
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.RecNo(), 3);

    // The current row was still 3 at the end, so one step back leads to row 2, not to row 3 again.
    q.Prior();
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.RecNo(), 2);
    q.First();
    q.Prior();
    EXPECT_TRUE(q.Bof());
    EXPECT_EQ(q.RecNo(), 1);
    // Last sets Eof at once, with no further Next needed, although the cursor stands on a readable
    // row.
    q.Last();
    EXPECT_TRUE(q.Eof());
    EXPECT_FALSE(q.Bof());
    EXPECT_EQ(q.FieldByName("ID")->AsFloat(), 3.5);
}

TEST_F(QueryTest, EmptyResultIsBofAndEof) {
    conn.answer = [](const std::string&, const Binds&) {
        ResultSet rs = titles();
        rs.rows.clear();
        return rs;
    };
    q.Open();
    q.First();
    EXPECT_TRUE(q.Bof());
    EXPECT_TRUE(q.Eof());
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_EQ(q.RecordCount(), 0);
    // Without rows there is no record number, and -1 says so. The fields exist all the same, since
    // they come from the columns, and read as null.
    EXPECT_EQ(q.RecNo(), -1);
    EXPECT_TRUE(q.FieldByName("NOME")->IsNull());
    q.Next();
    EXPECT_TRUE(q.Eof());
}

TEST_F(QueryTest, ParametersComeFromTheSqlAndKeepTypeAndValueAcrossChanges) {
    q.SQL().Clear();
    q.SQL().Add("select * from titulo where id = :ID and venc > :Venc");
    ASSERT_EQ(q.ParamCount(), 2);
    q.ParamByName("id").SetDataType(DataType::Float);
    q.ParamByName("ID").SetValue(Value("12"));
    q.ParamByName("VENC").SetAsDateTime(kDay);

    // The text passes through an empty state here, without any parameter, yet ID must keep its
    // type and value once the new text names it again.
    q.SQL().Clear();
    q.SQL().Add("select * from titulo where id = :id and nome = :NOME");
    ASSERT_EQ(q.ParamCount(), 2);
    // The parameter takes the spelling of the new text, though it was matched to the old one
    // without regard to case. VENC, no longer in the text, is gone.
    EXPECT_EQ(q.Params()[0].Name(), "id");
    EXPECT_EQ(q.ParamByName("ID").DataType(), DataType::Float);
    EXPECT_EQ(q.FindField("x"), nullptr);
    EXPECT_EQ(q.Params().FindParam("VENC"), nullptr);
    EXPECT_EQ(message([&] { q.ParamByName("VENC"); }), "Parameter 'VENC' not found");

    // NOME has neither a value nor a type.
    EXPECT_EQ(message([&] { q.Open(); }), "No value for parameter 'NOME'");
    // A type without a value is enough: the parameter is then bound as a null of that type, where
    // one with neither stops the opening.
    q.ParamByName("NOME").SetDataType(DataType::String);
    q.ParamByName("NOME").Clear();
    q.Open();
    const Ran& r = conn.ran.back();
    ASSERT_NE(r.find("id"), nullptr);
    EXPECT_EQ(r.find("id")->type, DataType::Float);
    // The value was set as the text "12"; the parameter's Float type makes it reach the connection
    // as the number 12.0.
    EXPECT_EQ(r.find("id")->value, Value(12.0));
    EXPECT_EQ(r.find("NOME")->type, DataType::String);
    EXPECT_TRUE(r.find("NOME")->value.isNull());
}

TEST_F(QueryTest, LinesEditedInPlaceStillReachTheParameters) {
    // The line is replaced through the reference that operator[] returns, with no call to Add or
    // Clear, so the parameters must be brought up to date when they are asked for.
    q.SQL()[0] = "select * from titulo where id = :CHAVE";
    q.ParamByName("CHAVE").SetAsInteger(5);
    q.Open();
    // The text sent ends each line with a carriage return and line feed, the last one too, so an
    // exact comparison must include them.
    EXPECT_EQ(conn.ran.back().sql, "select * from titulo where id = :CHAVE\r\n");
}

TEST_F(QueryTest, ChangingTheSqlClosesTheQuery) {
    int closes = 0;
    q.AfterClose = [&](TDataSet*) { ++closes; };
    q.Open();
    // An open query's rows belong to the old text, so adding a line closes it, and AfterClose must
    // run once, not once per step of the change.
    q.SQL().Add("order by id");
    EXPECT_FALSE(q.Active());
    EXPECT_EQ(closes, 1);
}

TEST_F(QueryTest, ExecSqlReportsRowsAffectedAndOpenWithoutRowsFails) {
    q.SQL().SetText("update titulo set nome = :N");
    q.ParamByName("N").SetAsString("x");
    q.ExecSQL();
    EXPECT_EQ(q.RowsAffected(), 1);
    // The scripted answer to an update has no columns, so there is nothing to open: the call
    // raises and the query stays closed.
    EXPECT_THROW(q.Open(), EDatabaseError);
    EXPECT_FALSE(q.Active());
}

TEST_F(QueryTest, LocateMatchesByOptionsAndKeepsThePlaceWhenNotFound) {
    q.Open();
    q.Last();
    // The expected numbers follow from the rows in titles(). "b" as a partial key without case
    // also fits row 3, Beatriz, where the search begins, but the answer is row 2, so the search
    // runs from the first row. "3,5" finds 3.5 by its decimal comma, and a null finds the row
    // whose VENC is null. With two fields both values must match in the same row.
    struct Case {
        const char* fields;
        std::vector<Value> values;
        TLocateOptions options;
        int recNo;  // 0: not found
    } cases[] = {
        {"NOME", {Value("bruno")}, 0, 2},
        {"NOME", {Value("BRUNO")}, 0, 0},
        {"NOME", {Value("BRUNO")}, loCaseInsensitive, 2},
        {"NOME", {Value("Bea")}, loPartialKey, 3},
        {"NOME", {Value("b")}, loPartialKey | loCaseInsensitive, 2},
        {"ID", {Value(std::int64_t{2})}, 0, 2},
        {"ID", {Value("3,5")}, 0, 3},
        {"ID;NOME", {Value(1.0), Value("Ana")}, 0, 1},
        {"ID;NOME", {Value(1.0), Value("bruno")}, 0, 0},
        {"VENC", {Value()}, 0, 2},
    };
    for (const auto& c : cases) {
        // Each case starts again from row 3, so a search that fails must be seen to leave the
        // cursor there.
        q.SetRecNo(3);
        EXPECT_EQ(q.Locate(c.fields, c.values, c.options), c.recNo != 0) << c.fields << " " << c.values[0].toString();
        EXPECT_EQ(q.RecNo(), c.recNo ? c.recNo : 3) << c.fields << " " << c.values[0].toString();
    }
    // An unknown field raises; it is not reported as "not found".
    EXPECT_THROW(q.Locate("NADA", Value(1)), EDatabaseError);
}

TEST_F(QueryTest, WithoutUpdateObjectTheQueryIsReadOnly) {
    q.Open();
    for (auto op : {&TDataSet::Edit, &TDataSet::Insert, &TDataSet::Append, &TDataSet::Delete})
        EXPECT_EQ(message([&] { (q.*op)(); }), "Q_Titulo: Cannot modify a read-only dataset");
    // Four refused calls must leave the dataset browsing, as a half-entered edit state would let
    // the field write below go through.
    EXPECT_EQ(q.State(), dsBrowse);
    EXPECT_EQ(message([&] { q.FieldByName("NOME")->SetAsString("x"); }),
              "Q_Titulo: Dataset not in edit or insert mode");
}

TEST_F(QueryTest, PostWithoutCacheRunsTheModifyStatementAtOnce) {
    editable(false);
    q.Next();
    q.Edit();
    q.FieldByName("NOME")->SetAsString("Bruna");
    // The key itself changes from 2 to 20, so the statement has to find the row by its old key
    // while it writes the new one.
    q.FieldByName("ID")->SetAsFloat(20);
    EXPECT_EQ(q.FieldByName("NOME")->OldValue(), Value("bruno"));
    q.Post();
    // The stored row is read first (this connection answers no columns, so
    // it cannot tell), then the row is written and read back by its new key.
    ASSERT_EQ(conn.ran.size(), 3u);
    EXPECT_EQ(conn.ran[0].sql, "SELECT ID, NOME FROM titulo WHERE id = :OLD_ID");
    EXPECT_EQ(conn.ran[0].find("OLD_ID")->value, Value(2.0));
    EXPECT_EQ(conn.ran[2].sql, conn.ran[0].sql);
    EXPECT_EQ(conn.ran[2].find("OLD_ID")->value, Value(20.0));
    // Drops the first read, which puts the update at position 0 for the checks that follow.
    conn.ran.erase(conn.ran.begin());
    EXPECT_EQ(conn.ran[0].sql, "update titulo set id = :ID, nome = :NOME where id = :OLD_ID\r\n");
    EXPECT_EQ(conn.ran[0].find("NOME")->value, Value("Bruna"));
    EXPECT_EQ(conn.ran[0].find("ID")->value, Value(20.0));
    EXPECT_EQ(conn.ran[0].find("OLD_ID")->value, Value(2.0));
    EXPECT_EQ(conn.ran[0].find("OLD_ID")->type, DataType::Float);
    // Without a cache a posted row counts as stored, so its old value is now the new one and
    // nothing is pending.
    EXPECT_EQ(q.FieldByName("NOME")->OldValue(), Value("Bruna"));
    EXPECT_FALSE(q.UpdatesPending());

    // A refused statement leaves the row in edit with the typed value.
    failWrites = true;
    q.Edit();
    q.FieldByName("NOME")->SetAsString("Outra");
    EXPECT_THROW(q.Post(), DatabaseError);
    EXPECT_EQ(q.State(), dsEdit);
    EXPECT_EQ(q.FieldByName("NOME")->AsString(), "Outra");
    q.Cancel();
    EXPECT_EQ(q.FieldByName("NOME")->AsString(), "Bruna");

    failWrites = false;
    q.Delete();
    // The delete must carry the key as posted, 20; the 2 from the first reading would no longer
    // find the row.
    EXPECT_EQ(conn.ran.back().find("old_id")->value, Value(20.0));
    EXPECT_EQ(q.RecordCount(), 2);
    // The row after the deleted one takes its place, so the cursor now stands on ID 3.5.
    EXPECT_EQ(q.FieldByName("ID")->AsFloat(), 3.5);
}

TEST_F(QueryTest, CachedChangesApplyInTheirOrderWithNewAndOldValues) {
    // The three changes are made to the last row, the first row and a new one, in that order, so
    // that applying them by position would give a different sequence from applying them as they
    // were made.
    editable(true);
    q.Last();
    q.Delete();  // 3.5
    q.First();
    q.Edit();  // 1
    q.FieldByName("NOME")->SetAsString("Ana Maria");
    q.FieldByName("ID")->SetAsFloat(10);
    q.Post();
    q.Append();
    q.FieldByName("ID")->SetAsFloat(9);
    q.FieldByName("NOME")->SetAsString("Nova");
    q.Post();
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_TRUE(conn.ran.empty());
    // The status is that of the current row, the one just appended. It has no stored version, so
    // its old value is null.
    EXPECT_EQ(q.UpdateStatus(), usInserted);
    EXPECT_TRUE(q.FieldByName("NOME")->OldValue().isNull());

    q.ApplyUpdates();
    // The modified row's stored values are read before it is written, and
    // each written row is read back after (the deleted one is not).
    ASSERT_EQ(conn.ran.size(), 6u);
    // The six statements are delete, read, update, read back, insert, read back, which puts the
    // reads at 1, 3 and 5.
    for (std::size_t i : {1u, 3u, 5u}) EXPECT_EQ(conn.ran[i].sql.rfind("SELECT ", 0), 0u) << i;
    EXPECT_EQ(conn.ran[5].find("OLD_ID")->value, Value(9.0));
    // Erased from the highest position down, since each erase shifts what comes after it. What
    // remains is delete, update, insert.
    for (std::size_t i : {5u, 3u, 1u}) conn.ran.erase(conn.ran.begin() + static_cast<std::ptrdiff_t>(i));
    EXPECT_EQ(conn.ran[0].sql.rfind("delete", 0), 0u);
    EXPECT_EQ(conn.ran[0].find("old_id")->value, Value(3.5));
    EXPECT_EQ(conn.ran[1].find("NOME")->value, Value("Ana Maria"));
    EXPECT_EQ(conn.ran[1].find("ID")->value, Value(10.0));
    EXPECT_EQ(conn.ran[1].find("OLD_ID")->value, Value(1.0));
    EXPECT_EQ(conn.ran[2].find("ID")->value, Value(9.0));
    EXPECT_EQ(conn.ran[2].find("NOME")->value, Value("Nova"));
    // Applied, but the cache stays until committed.
    EXPECT_TRUE(q.UpdatesPending());
    q.CommitUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    q.First();
    // Committing makes the applied values the stored ones, so the old value follows. The count is
    // 3 again: three rows, less one deleted, plus one appended.
    EXPECT_EQ(q.FieldByName("NOME")->OldValue(), Value("Ana Maria"));
    EXPECT_EQ(q.RecordCount(), 3);
}

TEST_F(QueryTest, FailedApplyKeepsTheCacheAndCancelRestoresTheRowsAsRead) {
    editable(true);
    q.Edit();
    q.FieldByName("NOME")->SetAsString("Mudou");
    q.Post();
    q.Next();
    // The cursor was on bruno; after the deletion it is on Beatriz, and the insert goes in front
    // of her row.
    q.Delete();
    q.Insert();
    q.FieldByName("ID")->SetAsFloat(8);
    q.Post();

    failWrites = true;
    EXPECT_THROW(q.ApplyUpdates(), DatabaseError);
    EXPECT_TRUE(q.UpdatesPending());
    failWrites = false;
    // Cleared so that the refused attempt does not count. The second attempt must send all three
    // changes again.
    conn.ran.clear();
    q.ApplyUpdates();
    EXPECT_EQ(conn.ran.size(), 6u);  // the modified row is read first; the written ones read back

    // The changes were applied but not committed, so cancelling still brings back the rows as
    // first read: the edited name, the deleted row and the inserted one are all undone.
    q.CancelUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    ASSERT_EQ(q.RecordCount(), 3);
    std::vector<std::string> names;
    for (q.First(); !q.Eof(); q.Next()) names.push_back(q.FieldByName("NOME")->AsString());
    EXPECT_EQ(names, (std::vector<std::string>{"Ana", "bruno", "Beatriz"}));
}

TEST_F(QueryTest, EmptyStatementOfAKindChangesOnlyTheDataSet) {
    upd.InsertSQL().Clear();
    editable(true);
    q.Append();
    q.FieldByName("ID")->SetAsFloat(4);
    q.Post();
    // With no insert statement neither an insert nor a read back is sent, but the row stays in the
    // dataset and makes four.
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_TRUE(conn.ran.empty());
    EXPECT_EQ(q.RecordCount(), 4);
}

TEST_F(QueryTest, InsertGoesBeforeTheCurrentRowAndCancelReturnsToIt) {
    editable(true);
    q.Next();
    q.Insert();
    EXPECT_EQ(q.RecNo(), 2);
    // The row being inserted already has a place, number 2, but is not counted until it is posted.
    EXPECT_EQ(q.RecordCount(), 3);
    q.Cancel();
    EXPECT_EQ(q.RecNo(), 2);
    EXPECT_EQ(q.FieldByName("NOME")->AsString(), "bruno");

    q.Insert();
    q.FieldByName("NOME")->SetAsString("Entre");
    q.Post();
    EXPECT_EQ(q.RecNo(), 2);
    // Entre took place 2 and pushed bruno to 3, so one step forward reaches him.
    q.Next();
    EXPECT_EQ(q.FieldByName("NOME")->AsString(), "bruno");
    q.Append();
    q.FieldByName("NOME")->SetAsString("Fim");
    q.Post();
    q.Last();
    EXPECT_EQ(q.FieldByName("NOME")->AsString(), "Fim");
    // Three rows read, plus Entre and Fim.
    EXPECT_EQ(q.RecordCount(), 5);
}

// A text is read from the row being shown: the stored row while browsing,
// the typed value or the new empty row while editing or inserting.
TEST_F(QueryTest, TextReadsFollowTheRowBeingShown) {
    editable(true);
    // One field pointer serves the whole test: the row under it changes, the field does not. A
    // text kept from an earlier row would show at one of the moves below.
    TField* nome = q.FieldByName("NOME");
    q.Next();
    EXPECT_EQ(nome->AsString(), "bruno");
    q.Insert();
    EXPECT_EQ(nome->AsString(), "");
    q.Cancel();
    EXPECT_EQ(nome->AsString(), "bruno");
    q.Edit();
    nome->SetAsString("Bruna");
    EXPECT_EQ(nome->AsString(), "Bruna");
    q.Cancel();
    EXPECT_EQ(nome->AsString(), "bruno");
    q.Prior();
    EXPECT_EQ(nome->AsString(), "Ana");
    EXPECT_EQ(q.FieldByName("OBS")->AsString(), "nota");
    EXPECT_EQ(q.FieldByName("ID")->AsString(), "1");
    q.Last();
    EXPECT_EQ(nome->AsString(), "Beatriz");
    EXPECT_EQ(q.FieldByName("OBS")->AsString(), "");
}

// Numbers, dates and nulls are read from the row being shown as well: each
// reading of every column of every row gives what the field's value gives
// (a conversion that fails fails alike), and an edit shows the typed value.
TEST_F(QueryTest, NumberDateAndNullReadsAgreeWithTheFieldsValue) {
    editable(true);
    // Turns a reading into a text and an exception into "erro", so that two conversions can be
    // compared whether they succeed or fail.
    auto outcome = [](const std::function<std::string()>& read) {
        try {
            return read();
        } catch (const std::exception&) {
            return std::string("erro");
        }
    };
    int rows = 0;
    for (q.First(); !q.Eof(); q.Next(), ++rows)
        for (int i = 0; i < q.FieldCount(); ++i) {
            const TField* f = q.Fields()[i];
            const Value v = f->Value();
            SCOPED_TRACE(f->FieldName() + " row " + std::to_string(rows));
            EXPECT_EQ(f->IsNull(), v.isNull());
            EXPECT_EQ(f->AsString(), v.toString());
            EXPECT_EQ(outcome([&] { return std::to_string(f->AsFloat()); }),
                      outcome([&] { return std::to_string(v.asDouble()); }));
            EXPECT_EQ(outcome([&] { return std::to_string(f->AsDateTime().days()); }),
                      outcome([&] { return std::to_string(v.asDate().days()); }));
        }
    // The checks sit inside the loop, so an early end would pass unseen without this count.
    EXPECT_EQ(rows, 3);

    q.First();
    TField* id = q.FieldByName("ID");
    TField* venc = q.FieldByName("VENC");
    q.Edit();
    id->SetAsFloat(9.25);
    venc->Clear();
    EXPECT_DOUBLE_EQ(id->AsFloat(), 9.25);
    // Numbers become text with a decimal comma, whatever the form of the literal in the code.
    EXPECT_EQ(id->AsString(), "9,25");
    EXPECT_TRUE(venc->IsNull());
    EXPECT_EQ(venc->AsDateTime().days(), 0.0);
    q.Cancel();
    EXPECT_DOUBLE_EQ(id->AsFloat(), 1.0);
    EXPECT_FALSE(venc->IsNull());
    // Cancelling must bring back the date that was cleared as well as the number that was
    // overwritten.
    EXPECT_EQ(venc->AsDateTime().days(), kDay.days());
    q.Insert();
    EXPECT_TRUE(id->IsNull());
    EXPECT_EQ(id->AsFloat(), 0.0);
    q.Cancel();
}

// Rows posted one by one take their place without the view being read
// again: the order shown, the order kept and the order applied agree, also
// around a row whose deletion waits in the cache.
TEST_F(QueryTest, PostedRowsKeepTheirPlaceAroundPendingDeletions) {
    editable(true);
    // Walks to the end, so it moves the cursor; a step that depends on the position has to come
    // before it or set the position anew.
    auto names = [&] {
        std::vector<std::string> n;
        for (q.First(); !q.Eof(); q.Next()) n.push_back(q.FieldByName("NOME")->AsString());
        return n;
    };
    auto add = [&](bool append, const char* name) {
        append ? q.Append() : q.Insert();
        q.FieldByName("NOME")->SetAsString(name);
        q.Post();
        // The posted row must be the current one straight after Post, without a search for it.
        EXPECT_EQ(q.FieldByName("NOME")->AsString(), name);
    };
    q.Last();
    q.Delete();  // Beatriz waits as a deletion at the end of the kept rows
    add(true, "D");
    add(true, "E");
    EXPECT_EQ(q.RecNo(), 4);
    // Row 2 is bruno. The view goes from Ana, bruno, D, E to Ana, C, bruno, D, E, and the insert
    // before the first row then puts A in front.
    q.SetRecNo(2);
    add(false, "C");
    EXPECT_EQ(q.RecNo(), 2);
    q.First();
    add(false, "A");
    const std::vector<std::string> expected{"A", "Ana", "C", "bruno", "D", "E"};
    EXPECT_EQ(names(), expected);
    EXPECT_EQ(q.RecordCount(), 6);

    q.ApplyUpdates();
    // The log also holds the delete and the reads of single rows, so only the inserts are picked
    // out. They come in the order of posting, D, E, C, A, which differs from the order shown.
    std::vector<std::string> inserted;
    for (const auto& r : conn.ran)
        if (r.sql.rfind("insert", 0) == 0) inserted.push_back(r.find("NOME")->value.toString());
    EXPECT_EQ(inserted, (std::vector<std::string>{"D", "E", "C", "A"}));
    q.CommitUpdates();
    EXPECT_EQ(names(), expected);
}

TEST_F(QueryTest, EventsRunInThePlatformsOrder) {
    std::vector<std::string> log;
    auto rec = [&](const char* name) { return [&log, name](TDataSet*) { log.push_back(name); }; };
    q.BeforePost = rec("BeforePost");
    q.AfterPost = rec("AfterPost");
    q.AfterScroll = rec("AfterScroll");
    q.OnNewRecord = [&](TDataSet* ds) {
        log.push_back("OnNewRecord");
        ds->FieldByName("QTD")->SetAsInteger(1);
    };
    editable(true);
    // Opening the query may already have called the handlers, so the log starts afresh after it.
    log.clear();
    q.Append();
    EXPECT_EQ(q.FieldByName("QTD")->AsInteger(), 1);
    // Defaults from OnNewRecord alone do not make the row worth posting.
    EXPECT_FALSE(q.Modified());
    q.FieldByName("NOME")->SetAsString("x");
    // Leaving a row with typed changes posts it, so BeforePost and AfterPost come before the
    // scroll.
    q.Next();  // posts first
    EXPECT_EQ(log, (std::vector<std::string>{"OnNewRecord", "AfterScroll", "BeforePost", "AfterPost", "AfterScroll"}));

    // An exception from BeforePost passes out of Post and stops it: the row stays in edit and the
    // typed value is not lost.
    q.BeforePost = [](TDataSet*) { throw std::runtime_error("abort"); };
    q.Edit();
    q.FieldByName("NOME")->SetAsString("y");
    EXPECT_THROW(q.Post(), std::runtime_error);
    EXPECT_EQ(q.State(), dsEdit);
}

TEST_F(QueryTest, EditOfAnEmptyDataSetInserts) {
    // A select still gives the columns, so fields exist, but no rows; other statements get a
    // result without columns.
    conn.answer = [](const std::string& sql, const Binds&) {
        ResultSet rs = titles();
        rs.rows.clear();
        if (sql.rfind("select", 0) != 0) rs = ResultSet{};
        return rs;
    };
    editable(true);
    q.Edit();
    // There is no row to edit, so Edit begins a new one. While it is being entered the dataset
    // does not count as empty, and after Cancel it does again.
    EXPECT_EQ(q.State(), dsInsert);
    EXPECT_FALSE(q.IsEmpty());
    q.Cancel();
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_EQ(message([&] { q.Delete(); }), "Q_Titulo: Cannot perform this operation on an empty dataset");
}

TEST_F(QueryTest, BlobModifiedOnlyAfterAWriteSinceTheRecordWasRead) {
    editable(true);
    // static_cast makes no check at run time, so both casts hold only while the blob and the memo
    // field are kinds of TBlobField.
    auto* foto = static_cast<TBlobField*>(q.FieldByName("FOTO"));
    auto* obs = static_cast<TBlobField*>(q.FieldByName("OBS"));
    q.Edit();
    EXPECT_FALSE(foto->Modified());
    // The length is given because the content begins with a zero byte, which would end a plain
    // literal.
    foto->SetAsString(std::string("\x00\xff", 2));
    EXPECT_TRUE(foto->Modified());
    EXPECT_FALSE(obs->Modified());
    EXPECT_EQ(foto->Value(), Value(Bytes{std::string("\x00\xff", 2)}));
    q.Post();
    // Modified speaks of writes since the record was last read or posted, not of the cache: after
    // Post it is false although the change still waits. The old value stays the one the connection
    // gave, as nothing is committed.
    EXPECT_FALSE(foto->Modified());
    EXPECT_EQ(foto->OldValue(), Value(Bytes{"\x01\x02"}));
    q.Edit();
    obs->SetAsString("texto");
    // The same call stores a text in a memo field, where the blob field above stored bytes.
    EXPECT_TRUE(obs->Value().isText());
    q.Cancel();
    EXPECT_FALSE(obs->Modified());
    EXPECT_EQ(obs->AsString(), "nota");
}

TEST_F(QueryTest, FieldWritesConvertToTheFieldsType) {
    editable(true);
    q.Edit();
    struct Case {
        const char* field;
        Value in;
        Value stored;
    } cases[] = {
        {"ID", Value("12,5"), Value(12.5)},
        {"ID", Value(std::int64_t{7}), Value(7.0)},
        {"ID", Value(""), Value()},
        {"QTD", Value("42"), Value(std::int64_t{42})},
        {"VENC", Value("01/02/2024"), Value(DateTime::fromDate(2024, 2, 1))},
        {"NOME", Value(2.5), Value("2,5")},
    };
    // The cases write one after another to the same row in edit, without a Post, so what ID holds
    // afterwards comes from its last case. Texts are read with a decimal comma and the day first:
    // "01/02/2024" is 1 February.
    for (const auto& c : cases) {
        q.FieldByName(c.field)->SetValue(c.in);
        EXPECT_EQ(q.FieldByName(c.field)->Value(), c.stored) << c.field << " " << c.in.toString();
    }
    // A text that is no number is refused and must leave the field as it was, which the next check
    // sees as the null read as 0.
    EXPECT_THROW(q.FieldByName("ID")->SetAsString("abc"), EDatabaseError);
    EXPECT_EQ(q.FieldByName("ID")->AsInteger(), 0);  // NULL from the "" case
    q.FieldByName("ID")->SetAsFloat(2.5);
    EXPECT_EQ(q.FieldByName("ID")->AsInteger(), 2);  // rounded, half to even
}

TEST_F(QueryTest, RefreshRereadsAndKeepsThePlace) {
    q.Open();
    q.SetRecNo(2);
    TField* nome = q.FieldByName("NOME");
    q.Refresh();
    // Unlike closing and opening, Refresh keeps the field objects, so pointers to them stay good.
    // The two logged statements are the opening select and its repeat.
    EXPECT_EQ(q.FieldByName("NOME"), nome);
    EXPECT_EQ(q.RecNo(), 2);
    EXPECT_EQ(conn.ran.size(), 2u);

    q.SetUpdateObject(&upd);
    q.SetCachedUpdates(true);
    q.Edit();
    nome->SetAsString("z");
    q.Post();
    // Reading the rows again would drop the change in the cache, so Refresh refuses while one is
    // pending, and the posted value is still there.
    EXPECT_THROW(q.Refresh(), EDatabaseError);
    EXPECT_EQ(nome->AsString(), "z");
}

// Rows are kept packed: every kind of value, the empty and the very long
// ones included, reads back as the connection gave it, from the right row
// whichever way the dataset moves, and a posted or cancelled change shows.
TEST_F(QueryTest, EveryValueReadsBackAsTheConnectionGaveIt) {
    const std::string longText(70000, 'x');  // past what the offsets of a small row reach
    // Each column has two different values, so reading from the wrong row shows. The first pair
    // tells a null from an empty text. The integer -9007199254740993 is one beyond what a double
    // holds exactly (2 to the 53rd is 9007199254740992), so a detour through a double would change
    // it.
    struct Case {
        DataType type;
        Value a, b;
    } cases[] = {
        {DataType::String, Value(), Value("")},
        {DataType::String, Value("São Paulo"), Value("Curitiba")},
        {DataType::Memo, Value(longText), Value("curta")},
        {DataType::Blob, Value(Bytes{std::string("a\0b", 3)}), Value(Bytes{""})},
        {DataType::Float, Value(-1234.5), Value(0.1)},
        {DataType::Integer, Value(std::int64_t{-9007199254740993}), Value(std::int64_t{42})},
        {DataType::Boolean, Value(true), Value(false)},
        {DataType::DateTime, Value(DateTime::fromDateTime(2026, 12, 17, 10, 30, 5)), Value(kDay)},
    };
    const std::size_t n = std::size(cases);
    ResultSet rs;
    std::vector<Value> a, b;
    for (std::size_t i = 0; i < n; ++i) {
        rs.columns.push_back({"C" + std::to_string(i), cases[i].type, 0});
        a.push_back(cases[i].a);
        b.push_back(cases[i].b);
    }
    rs.rows = {a, b, a};
    conn.answer = [&](const std::string&, const Binds&) { return rs; };
    q.SetUpdateObject(&upd);
    q.SetCachedUpdates(true);
    q.Open();
    auto expectRow = [&](int recNo, const std::vector<Value>& want) {
        q.SetRecNo(recNo);
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_EQ(q.Fields()[static_cast<int>(i)]->Value(), want[i]) << "row " << recNo << ", column " << i;
            EXPECT_EQ(q.Fields()[static_cast<int>(i)]->IsNull(), want[i].isNull())
                << "row " << recNo << ", column " << i;
        }
    };
    // Goes forward and then back, so each row is also reached from the one after it, not only from
    // the one before.
    for (int recNo : {1, 2, 3, 2, 1}) expectRow(recNo, recNo == 2 ? b : a);

    q.SetRecNo(2);
    q.Edit();
    q.FieldByName("C1")->SetAsString("Belo Horizonte");
    q.Post();
    std::vector<Value> edited = b;
    // C1 is the second column, so the expected row differs from b in that place alone; a change to
    // a neighbouring value would show.
    edited[1] = Value("Belo Horizonte");
    expectRow(2, edited);
    EXPECT_EQ(q.FieldByName("C1")->OldValue(), Value("Curitiba"));
    expectRow(1, a);
    // The edited row returns to the values as read, which shows that the posted change had not
    // overwritten them.
    q.CancelUpdates();
    expectRow(2, b);
}

// Names are found without regard to the case of their ASCII letters, at any
// length; other characters must match as they are. The same in a dataset of
// a few fields and in a wide one (searched in order and through a table).
TEST_F(QueryTest, FieldsAreFoundByNameInAnyCaseOfTheirAsciiLetters) {
    // Six named columns, the padding and the repeated name make rows of 7, 12, 13 and 37 fields.
    for (int padding : {0, 5, 6, 30}) {
        SCOPED_TRACE(padding);
        ResultSet rs;
        // The second and third names have 8 and 9 letters and share the first 8, so a comparison
        // cut short at 8 would mix them up. In ASCII, @ and ` as well as [ and { differ by the
        // same 32 as a capital and its small letter, but they are not letters and must not match
        // each other.
        for (const char* name : {"A", "ABCDEFGH", "ABCDEFGHI", "VALOR_TITULO_ORIGINAL", "DESCRIÇÃO", "COD_1@[`{"})
            rs.columns.push_back({name, DataType::String, 0});
        for (int i = 0; i < padding; ++i) rs.columns.push_back({"COLUNA_" + std::to_string(i), DataType::String, 0});
        // A repeated name gets a suffix; the first keeps its own.
        rs.columns.push_back({"a", DataType::String, 0});
        rs.rows = {std::vector<Value>(rs.columns.size(), Value("x"))};
        conn.answer = [&](const std::string&, const Binds&) { return rs; };
        q.Close();
        q.Open();
        const int last = static_cast<int>(rs.columns.size()) - 1;
        // "a" collides with the "A" of the first column, since case does not count, so it is found
        // as A_1 and sits in the last place.
        EXPECT_EQ(q.FindField("A_1"), q.Fields()[last]);
        if (padding > 0) {
            EXPECT_EQ(q.FindField("coluna_" + std::to_string(padding - 1)), q.Fields()[last - 1]);
        }
        struct Case {
            const char* asked;
            int index;  // -1: not found
        } cases[] = {
            // clang-format off
            {"a", 0},          {"abcdefgh", 1},   {"AbCdEfGhI", 2}, {"valor_titulo_original", 3}, {"Valor_Titulo_Original", 3},
            {"descriÇÃo", 4},  {"DESCRIçãO", -1}, {"cod_1@[`{", 5}, {"COD_1`{@[", -1},              {"VALOR_TITULO_ORIGINA", -1},
            {"ABCDEFGHIJ", -1}, {"", -1},
            // clang-format on
        };
        // The accented letters must be given exactly as in the column's name: "descriÇÃo" finds
        // it, "DESCRIçãO" does not. A name one letter short or long finds nothing, nor does an
        // empty one.
        for (const auto& c : cases) {
            TField* f = q.FindField(c.asked);
            if (c.index < 0)
                EXPECT_EQ(f, nullptr) << c.asked;
            else
                EXPECT_EQ(f, q.Fields()[c.index]) << c.asked;
        }
    }
}

TEST_F(QueryTest, FieldsOfAReopenedQueryAreThoseOfAFirstOpening) {
    // Each opening's columns after the same first opening, whose fields had
    // their properties set: the reopened query's fields are those a query
    // opened for the first time gets.
    struct Case {
        const char* what;
        std::vector<Column> columns;
    } cases[] = {
        {"the same columns", titles().columns},
        {"a column of another type", {{"ID", DataType::String, 5}, {"NOME", DataType::String, 30}}},
        {"a text of another size", {{"ID", DataType::Float, 0}, {"NOME", DataType::String, 31}}},
        {"another name in the same place", {{"ID", DataType::Float, 0}, {"APELIDO", DataType::String, 30}}},
        {"a name repeated", {{"ID", DataType::Float, 0}, {"ID", DataType::Float, 0}, {"NOME", DataType::String, 30}}},
    };
    // Puts each field's name, class, size, index and display settings on one line, so that two
    // queries can be compared as texts and a difference can be read from the failure.
    auto image = [](TQuery& query) {
        std::string out;
        for (int i = 0; i < query.FieldCount(); ++i) {
            const TField* f = query.Fields()[i];
            out += f->FieldName() + " " + f->ClassName() + " " + std::to_string(f->Size()) + " " +
                   std::to_string(f->Index()) + " [" + f->DisplayLabel() + "|" + f->DisplayFormat() + "|" +
                   f->EditMask() + "|" + (f->Visible() ? "v" : "-") + (f->ReadOnly() ? "r" : "-") + "]\n";
        }
        return out;
    };
    for (const Case& c : cases) {
        std::vector<Column> columns = titles().columns;
        // The lambda holds columns by reference, so assigning to it further down changes what the
        // next opening gets. The answer is set anew in each round because columns lives only that
        // long. No rows are given, as only the fields are compared.
        conn.answer = [&columns](const std::string&, const Binds&) {
            ResultSet rs;
            rs.columns = columns;
            return rs;
        };
        q.Close();
        q.Open();
        for (int i = 0; i < q.FieldCount(); ++i) {
            TField* f = q.Fields()[i];
            f->SetDisplayLabel("Rótulo");
            f->SetDisplayFormat(",0.00");
            f->SetEditMask("000");
            f->SetVisible(false);
            f->SetReadOnly(true);
        }
        q.Close();
        // Changed while the query is closed and its SQL left alone, so a difference in the fields
        // can come only from what the connection answers.
        columns = c.columns;
        q.Open();
        // A new query on the same database has no earlier opening to carry anything over from, so
        // its fields serve as the measure for the reopened one.
        TQuery first;
        first.SetDatabaseName("data_base");
        first.SQL().Add("select * from titulo");
        first.Open();
        EXPECT_EQ(image(q), image(first)) << c.what;
    }
}

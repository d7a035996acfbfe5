// The dataset model over the real embedded engine, in a temporary file.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <unistd.h>

#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/db/embedded/EmbeddedConnection.h"
#include "platform/db/embedded/EmbeddedDatabase.h"

using namespace platform;
using namespace platform::db;
using namespace platform::db::embedded;

namespace {

// One fixed due date for the rows, so that comparisons do not depend on the day the tests run.
const DateTime kDay = DateTime::fromDate(2024, 5, 2);

// Gives each test its own database file with a table of three rows. The query works through db_,
// which borrows the host's connection, so both share one session and stored() also sees work that
// is not yet committed. Tests that need a second user open another connection on the engine.
class EmbeddedDatasetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id separates test programs running at the same time, and the counter
        // separates the tests within one program.
        static std::atomic<int> counter{0};
        path_ = (std::filesystem::temp_directory_path() /
                 ("torvo-dataset-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".db"))
                    .string();
        engine_ = EmbeddedDatabase::open(path_);
        host_ = engine_->connect({"USER NAME=ana"});
        host_->run(
            "CREATE TABLE TORVO_FIN.TITULO_TESTE (ID NUMBER PRIMARY KEY, NOME VARCHAR2(30), "
            "VENC DATE, FOTO BLOB, OBS CLOB)");
        // The rows are 1:T1, 2:T2 and 3:T3 with the same date. FOTO and OBS stay null.
        for (int i = 1; i <= 3; ++i)
            host_->run("INSERT INTO TORVO_FIN.TITULO_TESTE (ID, NOME, VENC) VALUES (:id, :nome, :venc)",
                       {{"id", DataType::Float, Value(double(i))},
                        {"nome", DataType::String, Value("T" + std::to_string(i))},
                        {"venc", DataType::DateTime, Value(kDay)}});
        db_.SetHandle(host_.get());
        q_.SetName("Q_Teste");
        q_.SetDatabaseName("data_base");
        // The order by key makes positions predictable: First is ID 1 and Last is the highest ID.
        q_.SQL().SetText("SELECT * FROM TORVO_FIN.TITULO_TESTE ORDER BY ID");
        upd_.InsertSQL().Add("INSERT INTO TORVO_FIN.TITULO_TESTE (ID, NOME, VENC, FOTO, OBS)");
        upd_.InsertSQL().Add("VALUES (:ID, :NOME, :VENC, :FOTO, :OBS)");
        // ID is written as well as used as the key. OLD_ID carries the value that was read, so a
        // changed ID still finds its row.
        upd_.ModifySQL().Add("UPDATE TORVO_FIN.TITULO_TESTE SET ID = :ID, NOME = :NOME, VENC = :VENC,");
        upd_.ModifySQL().Add("FOTO = :FOTO, OBS = :OBS WHERE ID = :OLD_ID");
        upd_.DeleteSQL().Add("DELETE FROM TORVO_FIN.TITULO_TESTE WHERE ID = :OLD_ID");
        q_.SetUpdateObject(&upd_);
    }
    // Users go before what they use: the query, the database object, the connection, then the
    // engine. The files are removed once nothing holds them open. Removing a side file that was
    // never created is not an error.
    void TearDown() override {
        q_.Close();
        db_.Close();
        host_.reset();
        engine_.reset();
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(path_ + s);
    }
    // What the table holds, as the host sees it.
    std::vector<std::string> stored() {
        std::vector<std::string> out;
        // Reads through the host's connection, bypassing the dataset, so cached changes do not
        // show here until they are applied.
        for (const auto& row : host_->run("SELECT ID, NOME FROM TORVO_FIN.TITULO_TESTE ORDER BY ID").rows)
            out.push_back(row[0].toString() + ":" + row[1].toString());
        return out;
    }
    // Changes the row the cursor is on, so the caller must position it first.
    void setName(const char* name) {
        q_.Edit();
        q_.FieldByName("NOME")->SetAsString(name);
        q_.Post();
    }
    // VENC, FOTO and OBS are left unset and go to the table as null.
    void append(double id, const char* name) {
        q_.Append();
        q_.FieldByName("ID")->SetAsFloat(id);
        q_.FieldByName("NOME")->SetAsString(name);
        q_.Post();
    }

    std::string path_;
    std::shared_ptr<EmbeddedDatabase> engine_;
    std::shared_ptr<EmbeddedConnection> host_;
    TDatabase db_{"Data_Base"};
    TQuery q_;
    TUpdateSQL upd_;
};

}  // namespace

TEST_F(EmbeddedDatasetTest, CachedEditsInsertsAndDeletesApplyInATransaction) {
    q_.SetCachedUpdates(true);
    q_.Open();
    // Deleting row 1 leaves the cursor on row 2, which is why the next line renames T2.
    q_.Delete();  // 1
    setName("Dois");
    append(4, "Quatro");
    // Posting only filled the cache; the table still holds the rows as first stored.
    EXPECT_EQ(stored(), (std::vector<std::string>{"1:T1", "2:T2", "3:T3"}));

    // The order matters. The changes are applied inside a transaction, and the cache is dropped by
    // CommitUpdates only after the commit has succeeded. Dropping it earlier would lose the user's
    // work if the commit failed.
    db_.StartTransaction();
    q_.ApplyUpdates();
    db_.Commit();
    q_.CommitUpdates();
    EXPECT_FALSE(q_.UpdatesPending());
    EXPECT_EQ(stored(), (std::vector<std::string>{"2:Dois", "3:T3", "4:Quatro"}));

    q_.Close();
    q_.Open();
    EXPECT_EQ(q_.RecordCount(), 3);
    // The current row is ID 2, whose update wrote every column back. The date must come through
    // that round trip unchanged.
    EXPECT_EQ(q_.FieldByName("VENC")->AsDateTime(), kDay);
}

TEST_F(EmbeddedDatasetTest, FailedApplyIsRolledBackAndNothingIsLost) {
    q_.SetCachedUpdates(true);
    q_.Open();
    setName("Um");
    append(2, "Repetido");  // the key already exists
    db_.StartTransaction();
    // The rename of row 1 is valid, and the insert breaks the primary key. After the rollback the
    // table shows 1:T1, so no part of the batch remains.
    EXPECT_THROW(q_.ApplyUpdates(), DatabaseError);
    db_.Rollback();
    EXPECT_EQ(stored(), (std::vector<std::string>{"1:T1", "2:T2", "3:T3"}));
    // The cache still holds both changes, since CommitUpdates was not called.
    EXPECT_TRUE(q_.UpdatesPending());

    // The user corrects the row and saves again.
    q_.Last();
    q_.Edit();
    q_.FieldByName("ID")->SetAsFloat(5);
    q_.Post();
    db_.StartTransaction();
    q_.ApplyUpdates();
    db_.Commit();
    q_.CommitUpdates();
    EXPECT_EQ(stored(), (std::vector<std::string>{"1:Um", "2:T2", "3:T3", "5:Repetido"}));
}

TEST_F(EmbeddedDatasetTest, RolledBackChangesAreCancelledBackToTheRowsAsRead) {
    q_.SetCachedUpdates(true);
    q_.Open();
    q_.Next();
    setName("Mudado");
    db_.StartTransaction();
    q_.ApplyUpdates();
    EXPECT_EQ(stored()[1], "2:Mudado");  // the host's session sees its own pending work
    db_.Rollback();
    // The rollback undoes the table only. CancelUpdates is what returns the dataset's own rows to
    // the values read at opening.
    q_.CancelUpdates();
    EXPECT_EQ(stored()[1], "2:T2");
    // The cursor is still on the second row, now showing its original name again.
    EXPECT_EQ(q_.FieldByName("NOME")->AsString(), "T2");
    EXPECT_FALSE(q_.UpdatesPending());
}

TEST_F(EmbeddedDatasetTest, BlobAndMemoRoundTrip) {
    // The length is given because the bytes contain zeros; built from the literal alone, the
    // string would end after "BM".
    const std::string image("BM\0\x01\xff\x00z", 7);
    q_.Open();
    auto* foto = static_cast<TBlobField*>(q_.FieldByName("FOTO"));
    auto* obs = static_cast<TBlobField*>(q_.FieldByName("OBS"));
    // Both fields are handled through TBlobField, but the class name must tell the binary column
    // from the text one.
    EXPECT_STREQ(foto->ClassName(), "TBlobField");
    EXPECT_STREQ(obs->ClassName(), "TMemoField");
    EXPECT_TRUE(foto->IsNull());
    q_.Edit();
    foto->SetAsString(image);
    obs->SetAsString("Observação longa");
    // The flag is raised by the assignment, before the post, and is down again on a freshly read
    // row below.
    EXPECT_TRUE(foto->Modified());
    q_.Post();

    q_.Close();
    q_.Open();
    // The field is looked up again after the reopening instead of using the pointer from the
    // earlier one.
    foto = static_cast<TBlobField*>(q_.FieldByName("FOTO"));
    EXPECT_EQ(foto->AsString(), image);
    EXPECT_FALSE(foto->Modified());
    EXPECT_EQ(q_.FieldByName("OBS")->AsString(), "Observação longa");
}

TEST_F(EmbeddedDatasetTest, WalkingPastTheLastRowStaysOnIt) {
    q_.Open();
    int rows = 0;
    // The third Next finds no row 4. It raises Eof but leaves the cursor on row 3, so the loop
    // counts 3 and the fields remain readable.
    for (q_.First(); !q_.Eof(); q_.Next()) ++rows;
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(q_.FieldByName("ID")->AsInteger(), 3);
    q_.Next();
    EXPECT_TRUE(q_.Eof());
    EXPECT_EQ(q_.FieldByName("NOME")->AsString(), "T3");

    q_.SQL().SetText("SELECT * FROM TORVO_FIN.TITULO_TESTE WHERE ID < 0");
    q_.Open();
    // With no rows, both ends are reported at once, so a loop that tests Eof does not run its
    // body.
    EXPECT_TRUE(q_.Bof() && q_.Eof() && q_.IsEmpty());
}

TEST_F(EmbeddedDatasetTest, ParametersSurviveARewrittenSqlAndNullKeepsItsType) {
    TQuery ins;
    ins.SetDatabaseName("Data_Base");
    ins.SQL().Add("INSERT INTO TORVO_FIN.TITULO_TESTE (ID, NOME, VENC) VALUES (:ID, :NOME, :VENC)");
    ins.ParamByName("ID").SetAsFloat(7);
    ins.ParamByName("NOME").SetAsString("Sem data");
    // The type is set before the value is cleared, so the null is bound as a date rather than as a
    // parameter without a type.
    ins.ParamByName("VENC").SetDataType(DataType::DateTime);
    ins.ParamByName("VENC").Clear();
    ins.ExecSQL();
    EXPECT_EQ(ins.RowsAffected(), 1);

    q_.SQL().SetText("SELECT * FROM TORVO_FIN.TITULO_TESTE WHERE ID >= :DESDE");
    q_.ParamByName("DESDE").SetAsFloat(3);
    q_.Open();
    // IDs 3 and 7 satisfy the bound of 3.
    EXPECT_EQ(q_.RecordCount(), 2);
    // A sort rebuilds the text; the query reopens without binding again.
    std::string text = q_.SQL().Text();
    // For a moment the text has no parameter at all. DESDE must still be 3 when the name comes
    // back, or the reopened query would have no value to compare with.
    q_.SQL().Clear();
    q_.SQL().SetText(text);
    q_.SQL().Add("ORDER BY ID DESC");
    q_.Open();
    // The descending order was added to the text, so row 7 now comes first.
    EXPECT_EQ(q_.FieldByName("ID")->AsFloat(), 7.0);
    EXPECT_TRUE(q_.FieldByName("VENC")->IsNull());
    // A null date reads as the zero date; IsNull is what tells it from a real value.
    EXPECT_TRUE(q_.FieldByName("VENC")->AsDateTime().isZero());
}

TEST_F(EmbeddedDatasetTest, AttachDetachAndAttachAgainLeaveTheHostsConnectionOpen) {
    q_.Open();
    db_.SetHandle(nullptr);
    EXPECT_FALSE(q_.Active());
    EXPECT_EQ(stored().size(), 3u);  // the host still works on its connection

    db_.SetHandle(host_.get());
    q_.Open();
    EXPECT_EQ(q_.RecordCount(), 3);

    TDatabase other("Outra_Base");
    other.SetSessionName("Sessao2");
    // The connection belongs to another session than the one named here, so the second object is
    // refused and stays unconnected.
    EXPECT_THROW(other.SetHandle(host_.get()), EDatabaseError);
    EXPECT_FALSE(other.Connected());

    // Closing the database object only lets go of the borrowed connection, and the host can still
    // query through it.
    db_.Close();
    EXPECT_EQ(host_->run("SELECT DUMMY FROM DUAL").rows.at(0).at(0), Value("X"));
}

// Two users open the same row; the second save must not overwrite the first.
TEST_F(EmbeddedDatasetTest, ASaveByKeyRefusesARowAnotherSessionChangedAndWritesNothing) {
    auto other = engine_->connect({"USER NAME=bia"});
    // The check compares stored values with the values read, not the mere fact of a write. Writing
    // 'T2' again changes nothing, and a name that already equals the one being saved does no harm,
    // so both pass. A change to OBS, a long value, is not compared. A deleted row counts as
    // changed.
    struct Caso {
        const char* what;
        const char* sql;  // what the other session does to row 2 before our save
        bool refused;
    } casos[] = {
        {"nothing", "", false},
        {"another name", "UPDATE TORVO_FIN.TITULO_TESTE SET NOME = 'Bia' WHERE ID = 2", true},
        {"another date", "UPDATE TORVO_FIN.TITULO_TESTE SET VENC = VENC + 1 WHERE ID = 2", true},
        {"a name cleared", "UPDATE TORVO_FIN.TITULO_TESTE SET NOME = NULL WHERE ID = 2", true},
        {"the row deleted", "DELETE FROM TORVO_FIN.TITULO_TESTE WHERE ID = 2", true},
        {"the same name written again", "UPDATE TORVO_FIN.TITULO_TESTE SET NOME = 'T2' WHERE ID = 2", false},
        {"the name this save writes", "UPDATE TORVO_FIN.TITULO_TESTE SET NOME = 'Ana' WHERE ID = 2", false},
        {"a long value only", "UPDATE TORVO_FIN.TITULO_TESTE SET OBS = 'nota' WHERE ID = 2", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.what);
        // Each round starts from a fresh row 2. Deleting it first also clears an OBS value or a
        // shifted date left by the round before.
        host_->run("DELETE FROM TORVO_FIN.TITULO_TESTE WHERE ID = 2");
        host_->run("INSERT INTO TORVO_FIN.TITULO_TESTE (ID, NOME, VENC) VALUES (2, 'T2', :v)",
                   {{"v", DataType::DateTime, Value(kDay)}});
        q_.Close();
        q_.SetCachedUpdates(true);
        q_.Open();
        // The query has just been opened and stands on row 1, so the cursor must be moved to the
        // row under test.
        q_.Locate("ID", Value(2.0));
        q_.Edit();
        q_.FieldByName("NOME")->SetAsString("Ana");
        q_.Post();
        // Runs after our row was read and posted to the cache but before it is applied, which is
        // the moment when a save could overwrite another user's work.
        if (*c.sql) other->run(c.sql);
        // Taken after the other session's change, this is what must still be there once our save
        // has been refused.
        const auto before = other->run("SELECT NOME, VENC FROM TORVO_FIN.TITULO_TESTE WHERE ID = 2").rows;
        db_.StartTransaction();
        if (c.refused) {
            try {
                q_.ApplyUpdates();
                ADD_FAILURE() << "saved";
            } catch (const EDatabaseError& e) {
                EXPECT_STREQ(e.what(), "O registro foi alterado por outro usuário. Feche e abra o título novamente.");
            }
            db_.Rollback();
            // The other user's row is as that user left it; ours waits in the cache.
            EXPECT_EQ(other->run("SELECT NOME, VENC FROM TORVO_FIN.TITULO_TESTE WHERE ID = 2").rows, before);
            // The refusal leaves the edit pending, so the user's input is not lost.
            EXPECT_TRUE(q_.UpdatesPending());
        } else {
            q_.ApplyUpdates();
            db_.Commit();
            q_.CommitUpdates();
            EXPECT_EQ(other->run("SELECT NOME FROM TORVO_FIN.TITULO_TESTE WHERE ID = 2").rows.at(0).at(0),
                      Value("Ana"));
            // Saved again at once, the row holds what this dataset now has.
            q_.Edit();
            q_.FieldByName("NOME")->SetAsString("Ana Maria");
            q_.Post();
            db_.StartTransaction();
            q_.ApplyUpdates();
            db_.Commit();
            q_.CommitUpdates();
        }
        // Drops the edit that a refused round leaves in the cache, so the next round does not
        // apply it.
        q_.CancelUpdates();
    }
}

TEST_F(EmbeddedDatasetTest, ADatasetWithoutCachedUpdatesIsCheckedTooAndNullsCompareAsEqual) {
    // A plain SQL comparison of null with null is not true, so a check built on equality alone
    // would report this untouched row as changed.
    host_->run("UPDATE TORVO_FIN.TITULO_TESTE SET NOME = NULL, VENC = NULL WHERE ID = 1");
    q_.Open();
    setName("Um");  // NULLs read, NULLs stored: the row is unchanged
    EXPECT_EQ(stored().front(), "1:Um");
    engine_->connect({"USER NAME=bia"})->run("UPDATE TORVO_FIN.TITULO_TESTE SET NOME = 'Bia' WHERE ID = 1");
    q_.Edit();
    q_.FieldByName("NOME")->SetAsString("Outro");
    // Without cached updates Post itself writes to the table, so the refusal arrives here and not
    // from ApplyUpdates.
    EXPECT_THROW(q_.Post(), EDatabaseError);
    EXPECT_EQ(stored().front(), "1:Bia");
}

// A save writes what the statements make of the values (a default, an
// upper-cased name): read back after each write, the dataset holds the row as stored, so
// the same user saves again and again, a new row included, and another
// user's change is still found.
TEST_F(EmbeddedDatasetTest, TheRowIsReadBackAfterEachWriteSoTheSameUserSavesAgain) {
    // These statements alter the values on their way in, so the stored row differs from the one
    // that was typed. Without a read-back the next save would compare against a value the table
    // never held.
    TUpdateSQL reescreve;
    reescreve.InsertSQL().SetText(
        "INSERT INTO TORVO_FIN.TITULO_TESTE (ID, NOME, VENC) "
        "VALUES (:ID, COALESCE(:NOME, 'SEM NOME'), :VENC)");
    reescreve.ModifySQL().SetText(
        "UPDATE TORVO_FIN.TITULO_TESTE SET NOME = UPPER(:NOME), VENC = :VENC "
        "WHERE ID = :OLD_ID");
    q_.SetUpdateObject(&reescreve);
    auto other = engine_->connect({"USER NAME=bia"});
    // The same sequence runs in both modes. The only difference is the step that reaches the
    // table: Post when posting at once, ApplyUpdates when updates are cached.
    for (const bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "cached updates" : "posted at once");
        q_.Close();
        q_.SetCachedUpdates(cached);
        q_.Open();
        // Does nothing when posting at once, because the row has been written by then.
        auto save = [&] {
            if (!cached) return;
            db_.StartTransaction();
            q_.ApplyUpdates();
            db_.Commit();
            q_.CommitUpdates();
        };
        // The row added in the first round stays in the table, so the second round needs a key of
        // its own.
        const double id = cached ? 11 : 10;
        // NOME is left null on purpose, so that the insert statement fills in its default.
        q_.Append();
        q_.FieldByName("ID")->SetAsFloat(id);
        q_.FieldByName("VENC")->SetAsDateTime(kDay);
        q_.Post();
        save();
        // The row shows what was stored, not what was typed.
        EXPECT_EQ(q_.FieldByName("NOME")->AsString(), "SEM NOME");
        // After "ana" the table holds "ANA". The next save succeeds only if the dataset also
        // remembers "ANA" as the old value.
        for (const char* nome : {"ana", "ana maria", "bia"}) {
            q_.Edit();
            q_.FieldByName("NOME")->SetAsString(nome);
            ASSERT_NO_THROW({
                q_.Post();
                save();
            }) << nome;
        }
        EXPECT_EQ(q_.FieldByName("NOME")->AsString(), "BIA");
        // The old value is the side of the comparison that decides the next save, so it is checked
        // apart from the value on display.
        EXPECT_EQ(q_.FieldByName("NOME")->OldValue(), Value("BIA"));
        // Read back, the row still tells another user's change.
        other->run("UPDATE TORVO_FIN.TITULO_TESTE SET VENC = VENC + 1 WHERE ID = :ID", {{"ID", {}, Value(id)}});
        q_.Edit();
        q_.FieldByName("NOME")->SetAsString("outro");
        // The refusal comes from a different call in each mode, and so does the way back: a
        // rollback and CancelUpdates for the cache, Cancel for the row still being edited.
        if (cached) {
            q_.Post();
            db_.StartTransaction();
            EXPECT_THROW(q_.ApplyUpdates(), EDatabaseError);
            db_.Rollback();
            q_.CancelUpdates();
        } else {
            EXPECT_THROW(q_.Post(), EDatabaseError);
            q_.Cancel();
        }
        // The name must still be the last one saved, which shows that "outro" was not written.
        EXPECT_EQ(other->run("SELECT NOME FROM TORVO_FIN.TITULO_TESTE WHERE ID = :ID", {{"ID", {}, Value(id)}})
                      .rows.at(0)
                      .at(0),
                  Value("BIA"));
    }
    // The query is closed and given the fixture's statements again before the local update object
    // is destroyed.
    q_.Close();
    q_.SetUpdateObject(&upd_);
}

// Checks the select that is derived from an update statement in order to compare a row before a
// save and read it back after. It works on the text alone, without a connection.
TEST(StoredRowQuery, TheColumnsSetOfOneUpdateWithAWhereInTheirReadForm) {
    TUpdateSQL u;
    // Tells which columns the dataset has a field for. The name arrives in upper case even when
    // the statement writes "calc" in lower case, so this comparison finds it.
    auto campos = [](const std::string& n) { return n != "CALC"; };
    // An empty query is expected when no single row can be derived: no column with a field, a
    // block, a missing WHERE, an insert, or an update with RETURNING. The paired (B, C) assignment
    // is left out while A is kept. A table prefix such as "t." and a closing semicolon are
    // dropped.
    struct Caso {
        const char* sql;
        const char* query;  // empty: runs unchecked and is not read back
        std::vector<std::string> columns;
    } casos[] = {
        {"UPDATE T SET A = :A, B = NVL(:B, 0) WHERE ID = :OLD_ID", "SELECT A, B FROM T WHERE ID = :OLD_ID", {"A", "B"}},
        // Commas inside calls do not end an item; a column without a field is not read.
        {"update t set a = substr(:a, 1, 3), calc = 1, t.b = :b where id = :old_id or id = 0;\n",
         "SELECT A, B FROM t WHERE id = :old_id or id = 0",
         {"A", "B"}},
        {"UPDATE T SET A = :A, (B, C) = (SELECT 1, 2 FROM DUAL) WHERE ID = :OLD_ID",
         "SELECT A FROM T WHERE ID = :OLD_ID",
         {"A"}},
        {"UPDATE T SET CALC = 1 WHERE ID = :OLD_ID", "", {}},
        {"BEGIN UPDATE T SET A = :A WHERE ID = :OLD_ID; END;", "", {}},
        {"UPDATE T SET A = :A", "", {}},
        {"INSERT INTO torvo.clausula_in(numero)VALUES(NULL)", "", {}},
        {"UPDATE T SET A = (SELECT X FROM U WHERE U.ID = :ID) WHERE ID = :OLD_ID RETURNING A INTO :R", "", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        u.ModifySQL().SetText(c.sql);
        const auto row = u.StoredRowQuery(campos);
        EXPECT_EQ(row.sql, c.query);
        // The column list must run parallel to the select list, since it says which field each
        // value read back belongs to.
        EXPECT_EQ(row.columns, c.columns);
    }
    // A column read in another form is read back in that form.
    u.SetReadForm("a", "SUBSTR(A, 1, 2)");
    u.ModifySQL().SetText("UPDATE T SET A = :A WHERE ID = :OLD_ID");
    // Only the select list takes the read form; the WHERE clause is carried over as written.
    EXPECT_EQ(u.StoredRowQuery(campos).sql, "SELECT SUBSTR(A, 1, 2) FROM T WHERE ID = :OLD_ID");
}

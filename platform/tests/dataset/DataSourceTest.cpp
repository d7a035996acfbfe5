/*
 * Checks how a data source passes the events of a query on to the links bound to it, using a
 * scripted connection instead of a server. Changes in the query reach the data source, which fires
 * its own events and notifies the link; text pending in the link travels the other way when a row
 * is posted. The link and the source each keep a log, so the tests compare the exact order of
 * notifications. Further tests cover disabled controls, automatic editing and the destruction of
 * either end of a connection.
 */
#include <gtest/gtest.h>

#include "platform/db/TDataSource.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/tests/dataset/FakeConnection.h"

using namespace platform;
using namespace platform::db;
using platform::db::testing::FakeConnection;

namespace {

// A control bound to one field, as an edit box would be: keeps the text it
// shows and writes pending text back when asked.
class EditLink : public TDataLink {
public:
    std::vector<std::string> log;
    std::string text;
    // Text typed but not yet in the field. Empty means that UpdateData has nothing to write.
    std::string pending;
    // Borrowed from the dataset. ActiveChanged looks it up again on each activation and clears it
    // on deactivation, so it does not outlast the fields of an opening.
    TField* field = nullptr;

protected:
    void ActiveChanged() override {
        log.push_back(Active() ? "active" : "inactive");
        field = Active() ? DataSet()->FieldByName("NOME") : nullptr;
        show();
    }
    // A null field means that the record as a whole changed, not one value in it.
    void RecordChanged(TField* f) override {
        log.push_back(f ? "field " + f->FieldName() : "record");
        show();
    }
    void DataSetChanged() override {
        log.push_back("dataset");
        show();
    }
    void EditingChanged() override { log.push_back(Editing() ? "editing" : "browsing"); }
    void UpdateData() override {
        log.push_back("update");
        if (!pending.empty()) field->SetAsString(pending);
    }

private:
    // Without a field the control shows blank, which is how the tests see a closed or disabled
    // source.
    void show() { text = field ? field->AsString() : ""; }
};

struct DataSourceTest : ::testing::Test {
    TDatabase db{"Data_Base"};
    FakeConnection conn;
    TQuery q;
    TUpdateSQL upd;
    TDataSource ds;
    EditLink link;

    void SetUp() override {
        // Only statements that begin with a lower-case "select" get the three rows. Everything
        // else, the update included, gets an empty result.
        conn.answer = [](const std::string& sql, const Binds&) {
            ResultSet rs;
            if (sql.rfind("select", 0) != 0) return rs;
            rs.columns = {{"NOME", DataType::String, 20}};
            rs.rows = {{Value("um")}, {Value("dois")}, {Value("tres")}};
            return rs;
        };
        db.SetHandle(&conn);
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("select nome from t");
        // OLD_NOME is bound to the value as it was read and NOME to the new one. The name serves
        // as the key here, so the row can be found even when the name itself is edited.
        upd.ModifySQL().Add("update t set nome = :NOME where nome = :OLD_NOME");
        q.SetUpdateObject(&upd);
        ds.SetDataSet(&q);
        link.SetDataSource(&ds);
    }
};

}  // namespace

TEST_F(DataSourceTest, LinksFollowOpeningScrollingEditingAndClosing) {
    std::vector<std::string> sourceLog;
    // The states are logged as numbers. In the expected log 1 is browsing, 2 is editing and 0 is
    // closed.
    ds.OnStateChange = [&](TDataSource* s) { sourceLog.push_back("state " + std::to_string(s->State())); };
    ds.OnDataChange = [&](TDataSource*, TField* f) { sourceLog.push_back(f ? "change " + f->FieldName() : "change"); };

    q.Open();
    EXPECT_EQ(link.text, "um");
    q.Next();
    EXPECT_EQ(link.text, "dois");
    q.Edit();
    q.FieldByName("NOME")->SetAsString("DOIS");
    q.Post();
    q.Close();
    // Opening gives "active" alone and Next gives the first "dataset". Edit gives "editing" and
    // "record", the assignment gives "field NOME", Post gives "update", "browsing" and "dataset",
    // and Close gives "inactive".
    EXPECT_EQ(link.log, (std::vector<std::string>{"active", "dataset", "editing", "record", "field NOME", "update",
                                                  "browsing", "dataset", "inactive"}));
    EXPECT_EQ(sourceLog, (std::vector<std::string>{"state 1", "change", "change", "state 2", "change", "change NOME",
                                                   "state 1", "change", "state 0"}));
}

TEST_F(DataSourceTest, PendingTextOfAControlIsWrittenBeforeBeforePost) {
    q.Open();
    std::string seenInBeforePost;
    // Reads the field at the moment BeforePost runs. A handler that validates the row must see
    // what the user typed, not the old value.
    q.BeforePost = [&](TDataSet* d) { seenInBeforePost = d->FieldByName("NOME")->AsString(); };
    q.Edit();
    link.pending = "digitado";
    q.Post();
    EXPECT_EQ(seenInBeforePost, "digitado");
    // The row is written, then read back (this connection answers nothing to that).
    ASSERT_GE(conn.ran.size(), 2u);
    // The last statement is the read-back, so the update is the one before it. The size check
    // above keeps this index in range.
    const auto& gravou = conn.ran[conn.ran.size() - 2];
    ASSERT_EQ(gravou.sql.rfind("update", 0), 0u);
    EXPECT_EQ(gravou.find("NOME")->value, Value("digitado"));
}

TEST_F(DataSourceTest, DisabledControlsGetOneRefreshOnTheLastEnable) {
    q.Open();
    link.log.clear();
    q.DisableControls();
    // Disabling nests: two calls need two EnableControls before the link hears anything.
    q.DisableControls();
    int scrolls = 0;
    q.AfterScroll = [&](TDataSet*) { ++scrolls; };
    for (q.First(); !q.Eof(); q.Next()) {}
    // First fires once and Next three times. The third Next finds no further row but still counts.
    EXPECT_EQ(scrolls, 4);  // the dataset's own events still run
    q.EnableControls();
    EXPECT_TRUE(link.log.empty());
    q.EnableControls();
    EXPECT_EQ(link.log, std::vector<std::string>{"dataset"});
    EXPECT_EQ(link.text, "tres");
}

TEST_F(DataSourceTest, ReopenedWhileDisabledTheControlsTakeTheNewFields) {
    q.Open();
    q.DisableControls();
    q.Close();
    q.Open();
    q.EnableControls();
    // The link was told nothing while the query closed and reopened. It must now hold the field of
    // the new opening, not a pointer from the earlier one.
    ASSERT_EQ(link.field, q.FieldByName("NOME"));
    EXPECT_EQ(link.text, "um");
}

TEST_F(DataSourceTest, AutoEditAndEnabled) {
    q.Open();
    EXPECT_TRUE(link.Edit());
    EXPECT_EQ(q.State(), dsEdit);
    q.Cancel();
    // Without automatic editing, a control asking to edit gets false and the dataset stays as it
    // was.
    ds.SetAutoEdit(false);
    EXPECT_FALSE(link.Edit());
    EXPECT_EQ(q.State(), dsBrowse);

    // The query remains open; disabling the source alone makes the link inactive and blanks it.
    ds.SetEnabled(false);
    EXPECT_FALSE(link.Active());
    EXPECT_EQ(link.text, "");
    ds.SetEnabled(true);
    EXPECT_TRUE(link.Active());
    EXPECT_EQ(link.text, "um");
}

TEST_F(DataSourceTest, EitherSideMayGoFirst) {
    {
        // The inner blocks destroy one side while the other still points to it. The survivor must
        // end up with a null pointer: the source without its dataset, the link without its source,
        // the query without its update object.
        TQuery shortLived;
        shortLived.SetDatabaseName("Data_Base");
        shortLived.SQL().Add("select nome from t");
        ds.SetDataSet(&shortLived);
        shortLived.Open();
        EXPECT_TRUE(link.Active());
    }
    EXPECT_EQ(ds.DataSet(), nullptr);
    EXPECT_FALSE(link.Active());
    {
        TDataSource other;
        link.SetDataSource(&other);
        EXPECT_EQ(other.LinkCount(), 1);
    }
    EXPECT_EQ(link.DataSource(), nullptr);
    {
        TUpdateSQL gone;
        q.SetUpdateObject(&gone);
    }
    EXPECT_EQ(q.UpdateObject(), nullptr);
}

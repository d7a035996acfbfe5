/*
 * Tests the database object that queries find by name and that lends them its connection. The
 * connection either comes from the host through SetHandle, which does not transfer ownership, or
 * is made by a driver callback when a query first needs it. The OnAfterConnect hook runs for the
 * second kind only. Because a query stores just a name, the cases also check lookup, renaming and
 * what happens to open queries when the connection or the database object goes away.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/tests/dataset/FakeConnection.h"

using namespace platform;
using namespace platform::db;
using platform::db::testing::FakeConnection;

namespace {

ResultSet oneRow() {
    ResultSet rs;
    rs.columns = {{"X", DataType::Float, 0}};
    rs.rows = {{Value(1.0)}};
    return rs;
}

// The query uses another letter case than the database, so every test that opens it also depends
// on lookup ignoring case. No handle is attached here; each test decides how the database gets its
// connection.
struct DatabaseTest : ::testing::Test {
    TDatabase db{"Data_Base"};
    FakeConnection host;
    TQuery q;
    void SetUp() override {
        host.answer = [](const std::string&, const Binds&) { return oneRow(); };
        q.SetDatabaseName("data_base");
        q.SQL().Add("select 1 x from dual");
    }
};

}  // namespace

TEST_F(DatabaseTest, FoundByNameWhateverTheCase) {
    for (const char* name : {"Data_Base", "data_base", "DATA_BASE", "Data_base"})
        EXPECT_EQ(FindDatabase(name), &db) << name;
    EXPECT_EQ(FindDatabase("Other"), nullptr);
    // A second object whose name differs only in case is refused, since a lookup could not tell
    // the two apart.
    EXPECT_THROW(TDatabase("DATA_base"), EDatabaseError);
    // Renaming moves the registration: the old name stops resolving at once.
    db.SetDatabaseName("Renamed");
    EXPECT_EQ(FindDatabase("data_base"), nullptr);
    EXPECT_EQ(FindDatabase("renamed"), &db);
}

TEST_F(DatabaseTest, AttachIsNotOwningAndDetachClosesDataSetsOnly) {
    bool destroyed = false;
    auto conn = std::make_shared<FakeConnection>();
    conn->destroyed = &destroyed;
    conn->answer = host.answer;
    int afterConnect = 0;
    db.OnAfterConnect = [&](TDatabase*) { ++afterConnect; };

    // Only the raw pointer is handed over; the shared pointer in this test remains the owner.
    db.SetHandle(conn.get());
    EXPECT_TRUE(db.Connected());
    q.Open();
    EXPECT_EQ(db.DataSetCount(), 1);
    // The one statement is the query's own select, so attaching sent nothing to the connection.
    EXPECT_EQ(conn->ran.size(), 1u);

    // A null handle detaches. The open query is closed first because its connection is no longer
    // available, but the connection itself stays usable.
    db.SetHandle(nullptr);
    EXPECT_FALSE(db.Connected());
    EXPECT_FALSE(q.Active());
    EXPECT_EQ(db.DataSetCount(), 0);

    // Attaching again works on the same, still usable connection.
    db.SetHandle(conn.get());
    q.Open();
    EXPECT_EQ(q.FieldByName("X")->AsFloat(), 1.0);
    db.Close();
    EXPECT_FALSE(destroyed);
    EXPECT_NO_THROW(conn->run("select 1 from dual"));
    // The database was attached twice and never connected by itself, so the hook did not run.
    EXPECT_EQ(afterConnect, 0);
}

TEST_F(DatabaseTest, AttachingClosesTheDataSetsOfThePreviousConnection) {
    db.SetHandle(&host);
    q.Open();
    FakeConnection other;
    other.answer = host.answer;
    db.SetHandle(&other);
    // The query read its rows through the first connection, so it is closed rather than carried
    // over to the second.
    EXPECT_FALSE(q.Active());
    EXPECT_EQ(db.Handle(), &other);
}

TEST_F(DatabaseTest, HandleOfAnotherSessionIsRefusedAndLeavesTheObjectUnattached) {
    db.SetHandle(&host);
    FakeConnection foreign;
    foreign.session = "Session2";
    try {
        db.SetHandle(&foreign);
        FAIL() << "attached a handle of another session";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("Session2"), std::string::npos) << e.what();
    }
    // The refused handle does not leave the earlier one in place: the host connection attached
    // before it is gone too.
    EXPECT_FALSE(db.Connected());
    EXPECT_EQ(db.Handle(), nullptr);
}

TEST_F(DatabaseTest, ConnectedObjectRefusesAChangeOfItsParameters) {
    db.Params().SetText("SERVER NAME=prod\r\nDEFAULT COMPANY=1\r\n");
    db.SetHandle(&host);
    EXPECT_THROW(db.Params().Add("LANGUAGE=2"), EDatabaseError);
    EXPECT_THROW(db.Params().Clear(), EDatabaseError);
    try {
        db.SetParams(TStrings{"A=1"});
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Cannot perform this operation on an open database");
    }
    // The refused Add and Clear left both lines untouched.
    EXPECT_EQ(db.Params().Count(), 2);
    EXPECT_EQ(db.Params().Values("default company"), "1");

    db.SetHandle(nullptr);
    db.Params().SetText("LANGUAGE=2=x\r\n");
    // Once detached, the parameters can be changed again. The value is whatever follows the first
    // equals sign, so "LANGUAGE=2=x" yields "2=x", and the name is matched without regard to case.
    EXPECT_EQ(db.Params().Values("language"), "2=x");
}

TEST_F(DatabaseTest, ConnectsByItselfWithItsParametersAndRunsTheHook) {
    db.Params().Add("DEFAULT COMPANY=3");
    std::vector<std::string> seen;
    auto own = std::make_shared<FakeConnection>();
    own->answer = host.answer;
    int drivers = 0;
    // The driver receives the parameters and returns a shared connection. Counting its calls shows
    // how often the database really connects.
    db.SetDriver([&](const TStrings& params) {
        ++drivers;
        seen = params.Lines();
        return own;
    });
    db.OnAfterConnect = [&](TDatabase* d) { d->Handle()->run("BEGIN TORVO.SET_NLS_PARAMETERS; END;"); };

    // Nobody connects the database explicitly; opening the query does it.
    q.Open();
    EXPECT_EQ(drivers, 1);
    EXPECT_EQ(seen, std::vector<std::string>{"DEFAULT COMPANY=3"});
    // The hook's statement must come before the select, so that the session settings apply to the
    // first query as well.
    ASSERT_EQ(own->ran.size(), 2u);
    EXPECT_EQ(own->ran[0].sql, "BEGIN TORVO.SET_NLS_PARAMETERS; END;");
    q.Close();
    q.Open();
    // Closing the query does not drop the connection, so the second opening reuses it.
    EXPECT_EQ(drivers, 1);
}

TEST_F(DatabaseTest, FailingHookFailsTheQueryButKeepsTheConnection) {
    auto own = std::make_shared<FakeConnection>();
    own->answer = host.answer;
    db.SetDriver([&](const TStrings&) { return own; });
    // The hook fails after the connection has been made, so the two outcomes can be told apart:
    // the query reports the error while the database remains connected.
    db.OnAfterConnect = [](TDatabase*) { throw DatabaseError(1924, "ORA-01924: role 'TORVO_USER' not granted"); };
    try {
        q.Open();
        FAIL() << "the query opened";
    } catch (const DatabaseError& e) {
        EXPECT_STREQ(e.what(), "ORA-01924: role 'TORVO_USER' not granted");
    }
    EXPECT_FALSE(q.Active());
    EXPECT_TRUE(db.Connected());
    EXPECT_EQ(db.Handle(), own.get());
    // The hook is still set and would throw again. The query opens because an existing connection
    // does not run it a second time.
    q.Open();
    EXPECT_TRUE(q.Active());
}

TEST_F(DatabaseTest, WithoutDriverOrDatabaseTheQueryCannotOpen) {
    // The name resolves here but there is neither a handle nor a driver; in the next case the name
    // itself is unknown.
    EXPECT_THROW(q.Open(), EDatabaseError);
    q.SetDatabaseName("Nowhere");
    EXPECT_THROW(q.Open(), EDatabaseError);
    EXPECT_FALSE(q.Active());
}

TEST_F(DatabaseTest, TransactionsPassThroughToTheConnection) {
    EXPECT_FALSE(db.InTransaction());
    // Asking for the transaction state without a connection simply answers false, but starting one
    // is an error.
    EXPECT_THROW(db.StartTransaction(), EDatabaseError);
    db.SetHandle(&host);
    host.inTx = true;  // started by the host
    // The state is read from the connection rather than remembered here, so a transaction the host
    // began is seen and can be committed.
    EXPECT_TRUE(db.InTransaction());
    db.Commit();
    EXPECT_FALSE(host.inTx);
    db.StartTransaction();
    EXPECT_TRUE(host.inTx);
    db.Rollback();
    EXPECT_FALSE(db.InTransaction());
}

TEST_F(DatabaseTest, DestroyingTheObjectClosesItsQueriesAndLeavesTheHostConnection) {
    bool destroyed = false;
    auto conn = std::make_shared<FakeConnection>();
    conn->destroyed = &destroyed;
    conn->answer = host.answer;
    // Declared outside the block so that the query outlives its database, which must close it on
    // the way out.
    TQuery tq;
    tq.SetDatabaseName("temp_base");
    tq.SQL().Add("select 1 x from dual");
    {
        TDatabase temp("Temp_Base");
        temp.SetHandle(conn.get());
        tq.Open();
        EXPECT_TRUE(tq.Active());
    }
    EXPECT_FALSE(tq.Active());
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(FindDatabase("Temp_Base"), nullptr);
}

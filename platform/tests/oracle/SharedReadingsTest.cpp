// Readings held together share one view of the database: they see it as the
// first of them found it, and nothing that writes ever runs in that view.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/db/SharedReadings.h"
#include "platform/db/TDatabase.h"
#include "platform/db/embedded/EmbeddedConnection.h"
#include "platform/tests/oracle/OracleFixture.h"

using namespace platform;
using namespace platform::oracle;
using platform::oracle::testing::OracleFixture;

namespace {

class SharedReadingsTest : public OracleFixture {
protected:
    void SetUp() override {
        OracleFixture::SetUp();
        run("CREATE TABLE TORVO.T_VISTA (A NUMBER PRIMARY KEY, S VARCHAR2(20))");
        run("INSERT INTO TORVO.T_VISTA (A, S) VALUES (1, 'um')");
        other_ = connect("APP", 42);
        // Known as a reading before the view is held: its first run tells.
        readS(1);
    }
    void TearDown() override {
        other_.reset();
        OracleFixture::TearDown();
    }

    std::string readS(int a) {
        Value v = scalar("SELECT S FROM TORVO.T_VISTA WHERE A = :a", {{"a", {}, Value(a)}});
        return v.isNull() ? "<nenhum>" : v.toString();
    }
    std::string readOther(int a) {
        db::ResultSet rs = other_->run("SELECT S FROM TORVO.T_VISTA WHERE A = :a", {{"a", {}, Value(a)}});
        return rs.rows.empty() ? "<nenhum>" : rs.rows[0][0].toString();
    }

    std::shared_ptr<db::embedded::EmbeddedConnection> other_;
};

TEST_F(SharedReadingsTest, HeldReadingsSeeTheDatabaseAsTheFirstFoundItAndFreshOnceReleased) {
    {
        db::SharedReadings readings(conn_.get());
        EXPECT_EQ(readS(1), "um");
        EXPECT_TRUE(conn_->readingViewOpen());
        // Another session is not kept waiting by the view: its work commits.
        other_->run("UPDATE TORVO.T_VISTA SET S = 'mudou' WHERE A = 1");
        other_->run("INSERT INTO TORVO.T_VISTA (A, S) VALUES (2, 'dois')");
        EXPECT_EQ(readOther(1), "mudou");
        // As if that work had come after the last of the held readings.
        EXPECT_EQ(readS(1), "um");
        EXPECT_EQ(readS(2), "<nenhum>");
    }
    EXPECT_FALSE(conn_->readingViewOpen());
    EXPECT_EQ(readS(1), "mudou");
    EXPECT_EQ(readS(2), "dois");
}

TEST_F(SharedReadingsTest, WhatMayWriteEndsTheViewFirstAndCommitsAsItAlwaysDid) {
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* expected;  // S of row 1 read by the other session right after
    } cases[] = {
        {"update", [&] { run("UPDATE TORVO.T_VISTA SET S = 'update' WHERE A = 1"); }, "update"},
        {"block", [&] { run("BEGIN UPDATE TORVO.T_VISTA SET S = 'bloco' WHERE A = 1; END;"); }, "bloco"},
        {"COMMIT sent as SQL", [&] { run("COMMIT"); }, "um"},
        // Last: what is read learns again after a change of schema.
        {"DDL", [&] { run("CREATE TABLE TORVO.T_VISTA_DDL (X NUMBER)"); }, "um"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run("UPDATE TORVO.T_VISTA SET S = 'um' WHERE A = 1");
        run("DELETE TORVO.T_VISTA WHERE A = 3");
        {
            db::SharedReadings readings(conn_.get());
            EXPECT_EQ(readS(1), "um");
            ASSERT_TRUE(conn_->readingViewOpen());
            other_->run("INSERT INTO TORVO.T_VISTA (A, S) VALUES (3, 'tres')");
            c.act();
            EXPECT_FALSE(conn_->readingViewOpen());
            // Committed at once, not when the readings are released.
            EXPECT_EQ(readOther(1), c.expected);
            // The next readings open a view of the database as it is now (the
            // first may learn again what it reads, after a change of schema).
            EXPECT_EQ(readS(3), "tres");
            EXPECT_EQ(readS(1), c.expected);
            EXPECT_TRUE(conn_->readingViewOpen());
        }
        if (std::string(c.what) == "DDL") run("DROP TABLE TORVO.T_VISTA_DDL");
    }
}

TEST_F(SharedReadingsTest, TransactionsStartFreshAndHoldsNest) {
    db::SharedReadings outer(conn_.get());
    {
        db::SharedReadings inner(conn_.get());
        EXPECT_EQ(readS(1), "um");
    }
    // The outer hold still stands.
    EXPECT_TRUE(conn_->readingViewOpen());
    other_->run("UPDATE TORVO.T_VISTA SET S = 'outro' WHERE A = 1");
    conn_->startTransaction();
    EXPECT_FALSE(conn_->readingViewOpen());
    // A transaction reads what is committed when it starts, and its work
    // waits for its commit.
    EXPECT_EQ(readS(1), "outro");
    run("UPDATE TORVO.T_VISTA SET S = 'meu' WHERE A = 1");
    EXPECT_FALSE(conn_->readingViewOpen());
    EXPECT_EQ(readOther(1), "outro");
    conn_->commit();
    EXPECT_EQ(readOther(1), "meu");
    EXPECT_EQ(readS(1), "meu");
    EXPECT_TRUE(conn_->readingViewOpen());
}

TEST_F(SharedReadingsTest, AFailedReadingLeavesTheConnectionAsItWas) {
    const char* const failing = "SELECT S FROM TORVO.T_VISTA WHERE A = 1 AND TO_DATE(S, 'DD/MM/YYYY') IS NOT NULL";
    EXPECT_THROW(run(failing), db::DatabaseError);
    readS(1);
    db::SharedReadings readings(conn_.get());
    EXPECT_EQ(readS(1), "um");
    EXPECT_THROW(run(failing), db::DatabaseError);
    EXPECT_EQ(readS(1), "um");
    run("UPDATE TORVO.T_VISTA SET S = 'depois' WHERE A = 1");
    EXPECT_EQ(readOther(1), "depois");
    EXPECT_EQ(readS(1), "depois");
}

TEST_F(SharedReadingsTest, ByNameOnlyWhereTheConnectionCanShare) {
    db::TDatabase database("Vista_Base");
    database.SetHandle(conn_.get());
    {
        db::SharedReadings readings("vista_base");
        EXPECT_EQ(readS(1), "um");
        EXPECT_TRUE(conn_->readingViewOpen());
    }
    EXPECT_FALSE(conn_->readingViewOpen());
    // No such object, or none connected: nothing held, nothing raised.
    EXPECT_NO_THROW(db::SharedReadings("Nenhuma_Base"));
    EXPECT_NO_THROW(db::SharedReadings(static_cast<db::IConnection*>(nullptr)));
    database.SetHandle(nullptr);
}

}  // namespace

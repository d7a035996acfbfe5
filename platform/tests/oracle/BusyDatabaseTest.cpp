// Another session holding the database: a statement waits the busy timeout
// for it before it fails, and the failure says why in Portuguese.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/tests/oracle/OracleFixture.h"

namespace platform::oracle::testing {
namespace {

using Clock = std::chrono::steady_clock;

class BusyDatabase : public OracleFixture {
protected:
    void SetUp() override {
        OracleFixture::SetUp();
        run("CREATE TABLE TORVO.CONTADOR (K NUMBER, N NUMBER)");
        run("INSERT INTO TORVO.CONTADOR VALUES (1, 0)");
    }
};

TEST_F(BusyDatabase, AnUpdateWaitsForAnotherSessionsWork) {
    auto other = connect("OUTRO", 43);
    for (const char* sql : {"UPDATE TORVO.CONTADOR SET N = NVL(N, 0) + 1 WHERE K = 1",
                            "BEGIN UPDATE TORVO.CONTADOR SET N = NVL(N, 0) + 1 WHERE K = 1; COMMIT; END;"}) {
        // The session has read before, as a generation reads its items.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO.CONTADOR").asInt(), 1);
        other->startTransaction();
        other->run("UPDATE TORVO.CONTADOR SET N = N + 10 WHERE K = 1");
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            other->commit();
        });
        const auto start = Clock::now();
        std::string error;
        try {
            run(sql);
        } catch (const std::exception& e) {
            error = e.what();
        }
        release.join();
        EXPECT_EQ(error, "") << sql;
        EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(600)) << sql;
    }
    EXPECT_EQ(scalar("SELECT N FROM TORVO.CONTADOR").asInt(), 22);

    // Held past the timeout: Oracle's error with the cause in Portuguese.
    other->startTransaction();
    other->run("UPDATE TORVO.CONTADOR SET N = 0 WHERE K = 1");
    try {
        run("UPDATE TORVO.CONTADOR SET N = 1 WHERE K = 1");
        ADD_FAILURE() << "the update did not wait for the other session";
    } catch (const db::DatabaseError& e) {
        EXPECT_EQ(e.code(), 54);
        EXPECT_NE(std::string(e.what()).find("outra sessão está usando o banco de dados"), std::string::npos) << e.what();
    }
    other->rollback();
}

TEST_F(BusyDatabase, AReadOnlyDatabaseIsSaidToBeSoAtOpen) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes any file";
    const std::string file = (dir_ / "torvo.db").string();
    conn_.reset();
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    try {
        connect("APP", 42);
        ADD_FAILURE() << "a read-only database opened as writable";
    } catch (const db::DatabaseError& e) {
        EXPECT_EQ(e.code(), 16000);
        EXPECT_NE(std::string(e.what()).find("só permite leitura"), std::string::npos) << e.what();
    }
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace platform::oracle::testing

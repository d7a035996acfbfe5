// Another session holding the database: a statement waits the busy timeout
// for it before it fails, and the failure says why in Portuguese.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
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
        EXPECT_NE(std::string(e.what()).find("outra sessão está usando o banco de dados"), std::string::npos)
            << e.what();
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

// The database's folder takes no new file, as on a read-only disk: the
// engine cannot make the log and shared-memory files a WAL database is read
// through. Made here, as the superuser too, by names already taken by
// folders. The user is told in Portuguese what cannot be written and why;
// the file is never called another system's, as a file of no database is.
TEST_F(BusyDatabase, AFolderThatTakesNoNewFileIsSaidSoAtOpen) {
    const std::string file = (dir_ / "torvo.db").string();
    conn_.reset();
    db_.reset();
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::remove(file + suffix);
        std::filesystem::create_directory(file + suffix);
    }
    const std::string other = (dir_ / "notas.txt").string();
    std::ofstream(other) << std::string(4096, 'x');
    struct Case {
        std::string file;
        int code;
        std::string message;
    } cases[] = {
        {file, 16000,
         "ORA-16000: database open for read-only access: o banco de dados " + file +
             " não pode ser aberto para gravação: não foi possível criar os arquivos " + file + "-wal e " + file +
             "-shm na pasta dele (o caminho é uma pasta)"},
        {other, 20000,
         "ORA-20000: o arquivo " + other + " não é um banco de dados deste sistema (file is not a database)"},
    };
    for (const Case& c : cases) {
        try {
            db_ = openOracleDatabase(c.file, options_);
            ADD_FAILURE() << c.file << " opened";
        } catch (const db::DatabaseError& e) {
            EXPECT_EQ(e.code(), c.code);
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace platform::oracle::testing

/*
 * Gives a test its own on-disk database and one open session, and takes both away when it ends.
 * SetUp fills the registry and role secrets in options_ before opening the database with them,
 * then connects as APP with id 42. run goes through that session, and scalar and count are built
 * on run; connect opens further sessions on the same database. Tests go on changing the clock and
 * the registry through options_ while the database is open.
 */
#pragma once
// A fresh Oracle-speaking embedded database in a temporary file, with the
// repository's schema files, a server clock and a registry the test owns.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/oracle/dialect/OracleDialect.h"
#include "platform/oracle/functions/StandIns.h"

namespace platform::oracle::testing {

class OracleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart and the test name keeps tests of one run apart;
        // the suite name is not part of the path. remove_all clears what an aborted run under the
        // same id left behind.
        dir_ =
            std::filesystem::temp_directory_path() / ("torvo_oracle_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        registerCoreStandIns(*options_.registry);
        options_.roleSecrets["TORVO_USER"] = roleSecret();
        db_ = openOracleDatabase((dir_ / "torvo.db").string(), options_);
        conn_ = connect("APP", 42);
    }
    void TearDown() override {
        // The session goes first, then the database, and the files last, so the fixture no longer
        // holds them when the directory is deleted.
        conn_.reset();
        db_.reset();
        std::filesystem::remove_all(dir_);
    }

    // A made-up secret for the test role; the real one is a setting.
    static std::string roleSecret() { return "t3st-" + std::to_string(::getpid()); }

    std::shared_ptr<db::embedded::EmbeddedConnection> connect(const std::string& user, int id) {
        TStrings params{"USER NAME=" + user, "USER ID=" + std::to_string(id)};
        return db_->connect(params);
    }

    db::ResultSet run(const std::string& sql, const db::Binds& binds = {}) { return conn_->run(sql, binds); }
    // A result without rows gives a default Value instead of an error; a test that must tell a
    // missing row from a NULL has to use run.
    Value scalar(const std::string& sql, const db::Binds& binds = {}) {
        db::ResultSet rs = run(sql, binds);
        return rs.rows.empty() || rs.rows[0].empty() ? Value() : rs.rows[0][0];
    }
    std::int64_t count(const std::string& table) { return scalar("SELECT COUNT(*) FROM " + table).asInt(); }

    std::filesystem::path dir_;
    OracleDialectOptions options_{std::make_shared<ServerRegistry>(), std::make_shared<ServerClock>(), {}, "TORVO"};
    std::shared_ptr<db::embedded::EmbeddedDatabase> db_;
    std::shared_ptr<db::embedded::EmbeddedConnection> conn_;
};

}  // namespace platform::oracle::testing

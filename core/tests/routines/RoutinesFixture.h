/*
 * Opens a private database for each test and puts the test's own SQL and the routines under test
 * on the same connection. SetUp builds from the engine to the session to database_, and TearDown
 * undoes this in the opposite order. Because both sides share conn_, sent() shows what a routine
 * sent, and session() changes the server-side state its next call sees.
 */
#pragma once
// A fresh Oracle-speaking embedded database with the repository's schemas,
// one session of the user APP (id 42) and the library's database object
// "Data_Base" attached to it, as the hand-over leaves it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/db/TDatabase.h"
#include "platform/db/embedded/EmbeddedConnection.h"
#include "platform/oracle/dialect/OracleDialect.h"
#include "platform/oracle/functions/StandIns.h"

namespace core::testing {

class RoutinesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id separates processes and the counter separates fixtures within one:
        // process 500 uses torvo_routines_500_0, then torvo_routines_500_1.
        static std::atomic<int> counter{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("torvo_routines_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        platform::oracle::registerCoreStandIns(*options_.registry);
        engine_ = platform::oracle::openOracleDatabase((dir_ / "torvo.db").string(), options_);
        conn_ = engine_->connect(platform::TStrings{"USER NAME=APP", "USER ID=42"});
        database_.SetHandle(conn_.get());
    }
    void TearDown() override {
        // database_ holds only the bare pointer given in SetUp, so it lets go before conn_ is
        // destroyed; the directory goes last, after the engine is dropped.
        database_.Close();
        conn_.reset();
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }

    platform::db::ResultSet run(const std::string& sql, const platform::db::Binds& binds = {}) {
        return conn_->run(sql, binds);
    }
    platform::Value scalar(const std::string& sql) {
        platform::db::ResultSet rs = run(sql);
        return rs.rows.empty() ? platform::Value() : rs.rows[0][0];
    }
    std::int64_t count(const std::string& table) { return scalar("SELECT COUNT(*) FROM " + table).asInt(); }

    // The statements sent since the log was last cleared, texts only.
    std::vector<std::string> sent() const {
        std::vector<std::string> out;
        for (const auto& s : conn_->statementLog()) out.push_back(s.sql);
        return out;
    }
    platform::oracle::SessionState& session() { return platform::oracle::oracleSession(*conn_); }

    std::filesystem::path dir_;
    // The registry and clock are shared with the engine, so a test can add a function or fix the
    // time after SetUp has opened the database.
    platform::oracle::OracleDialectOptions options_{std::make_shared<platform::oracle::ServerRegistry>(),
                                                    std::make_shared<platform::oracle::ServerClock>(),
                                                    {},
                                                    "TORVO"};
    std::shared_ptr<platform::db::embedded::EmbeddedDatabase> engine_;
    std::shared_ptr<platform::db::embedded::EmbeddedConnection> conn_;
    platform::db::TDatabase database_{"Data_Base"};
};

}  // namespace core::testing

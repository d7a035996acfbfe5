/*
 * Each test works on a database file of its own, opened in SetUp and removed in TearDown. An
 * exception in a screen event goes from the application's OnException to erro_->Translate, while
 * script_ answers the dialogs that open. Tests change the server's behaviour through the registry
 * and clock in options_, which they share with the open engine, and then read the outcome from
 * erro_, the tables or the statement log of conn_.
 */
#pragma once
// An Oracle-speaking embedded database behind the database object
// "Data_Base", a fresh application object with a scripted user, and the
// error dialog installed as the handler of the screens' errors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "framework/C_Erro.h"
#include "platform/db/TDatabase.h"
#include "platform/oracle/dialect/OracleDialect.h"
#include "platform/oracle/functions/StandIns.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDialogs.h"

namespace framework::testing {

class ErroFixture : public ::testing::Test {
protected:
    ErroFixture() { platform::ui::Application().Reset(); }
    ~ErroFixture() override { platform::ui::Application().Reset(); }

    void SetUp() override {
        // Process id and test name keep runs in parallel apart; remove_all clears what an aborted
        // run with the same name left behind.
        dir_ =
            std::filesystem::temp_directory_path() / ("torvo_erro_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        platform::oracle::registerCoreStandIns(*options_.registry);
        engine_ = platform::oracle::openOracleDatabase((dir_ / "torvo.db").string(), options_);
        conn_ = engine_->connect(platform::TStrings{"USER NAME=APP", "USER ID=42"});
        database_.SetHandle(conn_.get());
        erro_ = platform::ui::Create<TF_Erro>(&platform::ui::Application(), "F_Erro");
        // As the hand-over installs it: errors of screen events reach the dialog.
        platform::ui::Application().OnException = [this](platform::ui::TComponent* sender, const std::exception& e) {
            erro_->Translate(sender, e);
        };
    }

    void TearDown() override {
        // An empty text means the script was met; any other text appears in the failure message.
        EXPECT_EQ(script_.Verify(), "");
        // The application goes first because its handler uses erro_ and its screens use the
        // database. database_ holds only a bare pointer to the connection, so it closes before
        // conn_ is released, and the files go last.
        platform::ui::Application().Reset();
        database_.Close();
        conn_.reset();
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }

    platform::Value scalar(const std::string& sql) {
        platform::db::ResultSet rs = conn_->run(sql);
        // No row or no column gives an empty Value instead of an access out of range.
        return rs.rows.empty() || rs.rows[0].empty() ? platform::Value() : rs.rows[0][0];
    }
    std::int64_t inconsistencias() {
        return scalar("SELECT COUNT(*) FROM TORVO_FIS.INCONSISTENCIA_CONTABILIZACAO").asInt();
    }
    // The statements sent so far whose text contains Part.
    int sent(const std::string& part) const {
        int n = 0;
        // A statement counts once however often it holds the text, and case matters.
        for (const auto& s : conn_->statementLog()) n += s.sql.find(part) != std::string::npos;
        return n;
    }

    std::filesystem::path dir_;
    platform::oracle::OracleDialectOptions options_{std::make_shared<platform::oracle::ServerRegistry>(),
                                                    std::make_shared<platform::oracle::ServerClock>(),
                                                    {},
                                                    "TORVO"};
    std::shared_ptr<platform::db::embedded::EmbeddedDatabase> engine_;
    std::shared_ptr<platform::db::embedded::EmbeddedConnection> conn_;
    platform::db::TDatabase database_{"Data_Base"};
    platform::ui::ScriptedDialogs script_;
    TF_Erro* erro_ = nullptr;
};

}  // namespace framework::testing

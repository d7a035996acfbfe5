/*
 * Gives a test its own temporary database and the query, update object and data source through
 * which a list or editor works on it. The constructor builds from the bottom up: database,
 * connection, table, data module, and the query last. The destructor goes the other way, closing
 * the query and resetting the application while the connection still exists. A change passes from
 * the query's cache to the connection's transaction and then to the committed rows, and a test can
 * look at each stage through bancos, connection() and committed(). Scripts and server flags must
 * be set before the screen that meets them is opened.
 */
#pragma once
// The library's data module over an Oracle-speaking embedded database with
// a small table of banks, a cached-updates query on it as a list screen
// holds one, the session's server state for the read-only flags, and a
// scripted user. Errors of screen events are recorded, as the error dialog
// would receive them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/DataModule_Library.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/oracle/dialect/OracleDialect.h"
#include "platform/oracle/functions/StandIns.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDialogs.h"

namespace framework::testing {

namespace db = platform::db;
namespace ui = platform::ui;

class EditorFixture : public ::testing::Test {
protected:
    EditorFixture() {
        ui::Application().Reset();
        // Process id and counter together make the file name unique, so test processes running
        // side by side and fixtures following one another do not share a database.
        static std::atomic<int> counter{0};
        path_ = (std::filesystem::temp_directory_path() /
                 ("torvo-editors-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".db"))
                    .string();
        platform::oracle::registerCoreStandIns(*options_.registry);
        engine_ = platform::oracle::openOracleDatabase(path_, options_);
        conn_ = engine_->connect(platform::TStrings{"USER NAME=ANA", "USER ID=7"});
        conn_->run("CREATE TABLE TORVO_FIN.BANCO_TESTE (CODIGO NUMBER PRIMARY KEY, NOME VARCHAR2(40))");
        conn_->run("INSERT INTO TORVO_FIN.BANCO_TESTE (CODIGO, NOME) VALUES (1, 'Brasil')");
        conn_->run("INSERT INTO TORVO_FIN.BANCO_TESTE (CODIGO, NOME) VALUES (2, 'Safra')");
        core::DataModule_Library = ui::Create<core::TDataModule_Library>(&ui::Application(), "DataModule_Library");
        // Hands over a raw pointer. The connection stays owned by conn_, which is why the
        // destructor resets the application before conn_.
        core::DataModule_Library->Database1.SetHandle(conn_.get());
        update_.InsertSQL().Add("INSERT INTO TORVO_FIN.BANCO_TESTE (CODIGO, NOME) VALUES (:CODIGO, :NOME)");
        // OLD_CODIGO is the code as it was before the change, so the row is still found when the
        // user has changed the code itself.
        update_.ModifySQL().Add(
            "UPDATE TORVO_FIN.BANCO_TESTE SET CODIGO = :CODIGO, NOME = :NOME WHERE CODIGO = :OLD_CODIGO");
        update_.DeleteSQL().Add("DELETE FROM TORVO_FIN.BANCO_TESTE WHERE CODIGO = :OLD_CODIGO");
        bancos.SetName("Q_Banco");
        bancos.SetDatabaseName("Data_Base");
        bancos.SQL().Add("SELECT CODIGO, NOME FROM TORVO_FIN.BANCO_TESTE ORDER BY CODIGO");
        bancos.SetUpdateObject(&update_);
        bancos.SetCachedUpdates(true);
        source.SetDataSet(&bancos);
        ui::Application().OnException = [this](ui::TComponent*, const std::exception& e) {
            errors.push_back(e.what());
        };
    }
    ~EditorFixture() override {
        EXPECT_EQ(script.Verify(), "");
        bancos.Close();
        ui::Application().Reset();
        conn_.reset();
        engine_.reset();
        // The two suffixes name side files the database may leave next to the main one. Removing a
        // file that does not exist merely returns false.
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(path_ + s);
    }

    // What the server's session answers for the three flags (1 forbids).
    void flags(int noInsert, int noUpdate, int noDelete) {
        // Changes what the session answers from now on; a screen already open keeps the state it
        // was shown with.
        auto& s = platform::oracle::oracleSession(*conn_);
        s.noInsert = platform::Value(noInsert);
        s.noUpdate = platform::Value(noUpdate);
        s.noDelete = platform::Value(noDelete);
    }
    // The rows as another session sees them: committed work only.
    std::vector<std::string> committed() {
        auto other = engine_->connect(platform::TStrings{"USER NAME=OUTRO"});
        std::vector<std::string> out;
        for (const auto& row : other->run("SELECT CODIGO, NOME FROM TORVO_FIN.BANCO_TESTE ORDER BY CODIGO").rows)
            out.push_back(row[0].toString() + ":" + row[1].toString());
        return out;
    }
    db::IConnection& connection() { return *conn_; }
    // The server's packages as this database's sessions call them.
    platform::oracle::ServerRegistry& server() { return *options_.registry; }
    db::TDatabase& database() { return core::DataModule_Library->Database1; }
    void language(int n) { core::DataModule_Library->siLangDispatcher_Main.SetActiveLanguage(n); }

    ui::ScriptedDialogs script;
    db::TQuery bancos;
    db::TDataSource source;
    std::vector<std::string> errors;

private:
    std::string path_;
    // The registry is shared with the opened database, so a function a test registers through
    // server() reaches the session that is already connected.
    platform::oracle::OracleDialectOptions options_{std::make_shared<platform::oracle::ServerRegistry>(),
                                                    std::make_shared<platform::oracle::ServerClock>(),
                                                    {},
                                                    "TORVO"};
    std::shared_ptr<db::embedded::EmbeddedDatabase> engine_;
    std::shared_ptr<db::embedded::EmbeddedConnection> conn_;
    db::TUpdateSQL update_;
};

}  // namespace framework::testing

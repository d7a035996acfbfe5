/*
 * Builds a database file of its own for each test, puts two rows in it and opens a query over
 * them, with a data source for the screens to bind to. Set-up runs in the constructor and
 * tear-down in the destructor, so derived fixtures can use SetUp without calling a base version.
 * Tear-down checks the scripted dialogs first, then releases screens, query, database and
 * connection in that order, and deletes the files last.
 */
#pragma once
// A fresh application with a scripted user, and a small table of cheques on
// an embedded database named "Data_Base", edited through a query that writes
// each posted row at once.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/db/TDataSource.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/db/embedded/EmbeddedConnection.h"
#include "platform/db/embedded/EmbeddedDatabase.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDialogs.h"

namespace framework::testing {

namespace db = platform::db;
namespace ui = platform::ui;

class BaseScreensTest : public ::testing::Test {
protected:
    BaseScreensTest() {
        ui::Application().Reset();
        // The process id separates test programs running at once, and the counter separates the
        // tests within one program.
        static std::atomic<int> counter{0};
        path_ = (std::filesystem::temp_directory_path() /
                 ("torvo-forms-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".db"))
                    .string();
        engine_ = db::embedded::EmbeddedDatabase::open(path_);
        host_ = engine_->connect({"USER NAME=ana"});
        host_->run("CREATE TABLE TORVO_FIN.WORK_CHEQUE_TESTE (NUMERO NUMBER PRIMARY KEY, NOMINAL VARCHAR2(40))");
        host_->run("INSERT INTO TORVO_FIN.WORK_CHEQUE_TESTE (NUMERO, NOMINAL) VALUES (1, 'Silva')");
        host_->run("INSERT INTO TORVO_FIN.WORK_CHEQUE_TESTE (NUMERO, NOMINAL) VALUES (2, 'Souza')");
        // The database component gets a plain pointer to the connection, so host_ has to stay
        // alive until database_ is closed.
        database_.SetHandle(host_.get());
        cheques.SetName("Q_Cheque");
        cheques.SetDatabaseName("Data_Base");
        cheques.SQL().SetText("SELECT NUMERO, NOMINAL FROM TORVO_FIN.WORK_CHEQUE_TESTE ORDER BY NUMERO");
        update_.InsertSQL().Add("INSERT INTO TORVO_FIN.WORK_CHEQUE_TESTE (NUMERO, NOMINAL) VALUES (:NUMERO, :NOMINAL)");
        // OLD_NUMERO is the key as it was before the edit, so a row is still found when its NUMERO
        // itself was changed.
        update_.ModifySQL().Add(
            "UPDATE TORVO_FIN.WORK_CHEQUE_TESTE SET NUMERO = :NUMERO, NOMINAL = :NOMINAL WHERE NUMERO = :OLD_NUMERO");
        update_.DeleteSQL().Add("DELETE FROM TORVO_FIN.WORK_CHEQUE_TESTE WHERE NUMERO = :OLD_NUMERO");
        cheques.SetUpdateObject(&update_);
        source.SetDataSet(&cheques);
        cheques.Open();
    }
    ~BaseScreensTest() override {
        // Verify returns a description of what did not go as scripted, so an empty string means
        // that every expected dialog came.
        EXPECT_EQ(script.Verify(), "");
        // The screens go before the data they show.
        ui::Application().Reset();
        cheques.Close();
        database_.Close();
        host_.reset();
        engine_.reset();
        // The engine may leave two side files next to the main one. Removing a file that is not
        // there is no error.
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(path_ + s);
    }

    // The rows as the database holds them, "NUMERO:NOMINAL".
    std::vector<std::string> stored() {
        std::vector<std::string> out;
        for (const auto& row :
             host_->run("SELECT NUMERO, NOMINAL FROM TORVO_FIN.WORK_CHEQUE_TESTE ORDER BY NUMERO").rows)
            out.push_back(row[0].toString() + ":" + row[1].toString());
        return out;
    }

    ui::ScriptedDialogs script;
    db::TQuery cheques;
    db::TDataSource source;

private:
    std::string path_;
    std::shared_ptr<db::embedded::EmbeddedDatabase> engine_;
    std::shared_ptr<db::embedded::EmbeddedConnection> host_;
    db::TDatabase database_{"Data_Base"};
    db::TUpdateSQL update_;
};

}  // namespace framework::testing

/*
 * Gives each dialog test its own database file, connection and rows, and takes them down again
 * afterwards. SetUp opens the engine, connects, fills the table through run, and then wraps the
 * connection as the shared database that the dialogs' queries use. A test scripts the user's
 * actions on script before it opens a dialog; TearDown then checks that script and releases
 * everything in the reverse order of creation.
 */
#pragma once
// A fresh application and scripted user, and the shared database "Data_Base"
// on an embedded Oracle-speaking database in a temporary file, holding a
// small table of companies.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/oracle/dialect/OracleDialect.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDialogs.h"

namespace framework::testing {

class DialogTest : public ::testing::Test {
protected:
    DialogTest() { platform::ui::Application().Reset(); }

    void SetUp() override {
        // The process id and the test name keep tests that run at the same time on separate files.
        path_ = std::filesystem::temp_directory_path() /
                ("torvo_dialogs_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db");
        // A run that was cut short may have left a file of the same name, and CREATE TABLE would
        // fail on the table already in it.
        removeFiles();
        engine_ = platform::oracle::openOracleDatabase(path_.string());
        conn_ = engine_->connect({"USER NAME=TORVO"});
        run("CREATE TABLE TORVO_FIN.EMPRESA_TESTE (CODIGO NUMBER, RAZAO VARCHAR2(40), ATIVO NUMBER, "
            "EMISSAO DATE, VALOR NUMBER)");
        const char* rows[] = {
            "1, 'ACME LTDA', 1, TO_DATE('01/02/2024', 'DD/MM/YYYY'), 100",
            "2, 'JOÃO DA SILVA', 1, TO_DATE('15/03/2024', 'DD/MM/YYYY'), 250.5",
            "3, 'O''BRIEN SA', 0, TO_DATE('31/12/2024', 'DD/MM/YYYY'), 80",
            "4, 'Acme Filial', 1, TO_DATE('10/01/2025', 'DD/MM/YYYY'), 300",
        };
        for (const char* r : rows)
            run(std::string("INSERT INTO TORVO_FIN.EMPRESA_TESTE (CODIGO, RAZAO, ATIVO, EMISSAO, VALOR) VALUES (") + r +
                ")");
        db_ = std::make_unique<platform::db::TDatabase>("Data_Base");
        // The handle is a raw pointer and conn_ remains the owner, so db_ has to be released
        // before conn_.
        db_->SetHandle(conn_.get());
    }

    void TearDown() override {
        EXPECT_EQ(script.Verify(), "");
        platform::ui::Application().Reset();
        db_.reset();
        conn_.reset();
        engine_.reset();
        removeFiles();
    }

    void run(const std::string& sql) { conn_->run(sql, {}); }

    // The values of one column over the rows of an open query, as text.
    static std::vector<std::string> column(platform::db::TQuery& q, const std::string& field) {
        std::vector<std::string> out;
        // The walk below moves the query's current row, so the position is put back afterwards;
        // checks on RecNo or the row to be taken are not disturbed. A position of 0, with no
        // current row, is not restored.
        const int keep = q.RecNo();
        for (q.First(); !q.Eof(); q.Next()) out.push_back(q.FieldByName(field)->AsString());
        if (keep > 0) q.SetRecNo(keep);
        return out;
    }

    platform::ui::ScriptedDialogs script;

private:
    void removeFiles() {
        // Removing a file that is not there is no error, so this can run both before the database
        // exists and after it is closed.
        for (const char* s : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(path_.string() + s);
    }

    std::filesystem::path path_;
    std::shared_ptr<platform::db::embedded::EmbeddedDatabase> engine_;
    std::shared_ptr<platform::db::embedded::EmbeddedConnection> conn_;
    std::unique_ptr<platform::db::TDatabase> db_;
};

}  // namespace framework::testing

/*
 * Builds a throwaway database in a directory of its own for each test, opens a connection to it
 * and wraps that in a HostConnection, which is what the library is handed. Nothing is loaded by
 * the basic SetUp: a test calls Load() first, then DBSync() to pass the connection, and only then
 * the entries that need it. All calls into the library go through entry(), which finds them by
 * name. RemittanceHostTest adds the host's half, with its own database object over the same
 * wrapper. One script answers the dialogs of both halves, and TearDown checks it after releasing
 * everything in reverse order.
 */
#pragma once
// Loads libtorvo.so with dlopen as the host does, on an embedded database of
// the test's own, and scripts the library's dialogs and clocks through its
// set-up entries.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/DataModule_Library.h"
#include "library/Exports.h"
#include "platform/base/DateTime.h"
#include "platform/db/TDatabase.h"
#include "platform/oracle/dialect/OracleDialect.h"
#include "platform/oracle/functions/StandIns.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDialogs.h"

namespace library::testing {

// The host's connection as the library receives it: another engine session
// for the refusal case, and a statement that fails on demand.
class HostConnection : public platform::db::IConnection {
public:
    // Only a reference is kept, so the wrapped connection must outlive this object.
    explicit HostConnection(platform::db::IConnection& inner) : inner_(inner) {}
    std::string session = "Default";
    std::string failOn;  // a statement containing this text fails

    // Answers from the field, not from the wrapped connection, so a test can pose as another
    // session by assigning it.
    std::string sessionName() const override { return session; }
    platform::db::ResultSet run(const std::string& sql, const platform::db::Binds& binds) override {
        // The empty check is needed because find("") matches every string, which would make all
        // statements fail. The match is case-sensitive, and a failing statement never reaches
        // inner_.
        if (!failOn.empty() && sql.find(failOn) != std::string::npos)
            throw platform::db::DatabaseError(942, "ORA-00942: table or view does not exist");
        return inner_.run(sql, binds);
    }
    bool inTransaction() const override { return inner_.inTransaction(); }
    void startTransaction() override { inner_.startTransaction(); }
    void commit() override { inner_.commit(); }
    void rollback() override { inner_.rollback(); }
    bool autoCommit() const override { return inner_.autoCommit(); }
    void setAutoCommit(bool on) override { inner_.setAutoCommit(on); }
    std::vector<platform::db::LoggedStatement> statementLog() const override { return inner_.statementLog(); }
    void clearStatementLog() override { inner_.clearStatementLog(); }

private:
    platform::db::IConnection& inner_;
};

class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id plus test name keeps parallel runs apart. A leftover directory with the same
        // name is removed first, so the database starts empty.
        dir_ =
            std::filesystem::temp_directory_path() / ("torvo_library_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        platform::oracle::registerCoreStandIns(*options_.registry);
        options_.roleSecrets["TORVO_USER"] = roleSecret();
        db_ = platform::oracle::openOracleDatabase(dbPath(), options_);
        platform::TStrings params{"USER NAME=APP", "USER ID=42"};
        conn_ = db_->connect(params);
        host_ = std::make_unique<HostConnection>(*conn_);
    }
    void TearDown() override {
        // The library goes first because it was handed host_.get(); then the wrapper, the
        // connection it refers to, and the database. The directory is deleted once nothing of the
        // fixture holds the file. lib_ is null if the test never loaded the library or already
        // unloaded it.
        if (lib_) Unload();
        host_.reset();
        conn_.reset();
        db_.reset();
        std::filesystem::remove_all(dir_);
        if (checkScript_) {
            EXPECT_EQ(script.Verify(), "");
        }
    }

    static std::string roleSecret() { return "r0le-" + std::to_string(::getpid()); }
    std::string dbPath() const { return (dir_ / "torvo.db").string(); }

    template <class F>
    F* entry(const char* name) {
        // F is a function type, taken by callers with decltype from the export's declaration, so
        // the cast is only as right as that declaration. A missing name is reported with
        // ADD_FAILURE, since a fatal assertion cannot be used in a function that returns a value.
        void* p = ::dlsym(lib_, name);
        if (!p) {
            ADD_FAILURE() << "no entry " << name << ": " << ::dlerror();
        }
        return reinterpret_cast<F*>(p);
    }

    // Loads the library (its main block runs) and hands it the test's script.
    void Load() {
        // RTLD_NOW resolves the library's functions here, so a missing one fails the load rather
        // than a later call. RTLD_LOCAL keeps its symbols out of the global scope, which is why
        // entries are looked up through lib_.
        lib_ = ::dlopen(TORVO_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(lib_, nullptr) << ::dlerror();
        entry<decltype(torvo_setup_dialogs)>("torvo_setup_dialogs")(&script);
    }
    void Unload() {
        ASSERT_EQ(::dlclose(lib_), 0) << ::dlerror();
        // Cleared so that TearDown does not close the same handle again.
        lib_ = nullptr;
    }
    // RTLD_NOLOAD yields null when the library is not resident, so asking does not load it again.
    bool StillLoaded() const { return ::dlopen(TORVO_LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD) != nullptr; }

    // The :: is needed because this method hides the export of the same name. The wrapper is
    // passed rather than conn_, so session and failOn take effect on the library's statements.
    void DBSync() { entry<decltype(::DBSync)>("DBSync")(nullptr, host_.get(), nullptr); }
    void LibExit() { entry<decltype(::LibExit)>("LibExit")(); }
    void PagamentoTitulo(std::uint32_t modal) { entry<decltype(ex_pagamento_titulo)>("ex_pagamento_titulo")(0, modal); }
    core::TDataModule_Library* DataModule() { return entry<decltype(torvo_data_module)>("torvo_data_module")(); }
    platform::ui::TApplication* App() { return entry<decltype(torvo_application)>("torvo_application")(); }
    platform::ui::TForm* ScreenGlobal(const char* exportName) {
        return entry<decltype(torvo_screen_global)>("torvo_screen_global")(exportName);
    }

    void AddSessionRow(const std::string& name, const std::string& value, double order) {
        conn_->run("INSERT INTO TORVO.TORVO_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:1, :2, :3)",
                   {{"1", platform::DataType::String, platform::Value(name)},
                    {"2", platform::DataType::String, platform::Value(value)},
                    {"3", platform::DataType::Float, platform::Value(order)}});
    }
    std::vector<std::string> SessionRowNames() {
        std::vector<std::string> names;
        for (auto& row : conn_->run("SELECT NAME FROM TORVO.TORVO_SESSION ORDER BY NAME").rows)
            names.push_back(row[0].toString());
        return names;
    }
    // Strips line breaks from the end only: "SELECT 1\r\n" becomes "SELECT 1", while breaks inside
    // a statement stay.
    std::vector<std::string> SqlSent(platform::db::IConnection& c) {
        std::vector<std::string> sql;
        for (auto& s : c.statementLog()) {
            std::string text = s.sql;
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
            sql.push_back(text);
        }
        return sql;
    }

    // For tests that provoke a mismatch with the script on purpose; TearDown then skips Verify().
    void ScriptFaultsExpected() { checkScript_ = false; }

    std::filesystem::path dir_;
    // The registry and clock are made anew with each fixture object, so one test's set-up does not
    // carry into the next.
    platform::oracle::OracleDialectOptions options_{std::make_shared<platform::oracle::ServerRegistry>(),
                                                    std::make_shared<platform::oracle::ServerClock>(),
                                                    {},
                                                    "TORVO"};
    std::shared_ptr<platform::db::embedded::EmbeddedDatabase> db_;
    std::shared_ptr<platform::db::embedded::EmbeddedConnection> conn_;
    std::unique_ptr<HostConnection> host_;
    void* lib_ = nullptr;
    platform::ui::ScriptedDialogs script;

private:
    bool checkScript_ = true;
};

// A remittance export's host: the library loaded and handed the host's
// connection, the workstation clock at 15/12/2026 10:30, and the host's own
// screens on the host's side of "Data_Base" with the test's script.
class RemittanceHostTest : public LibraryTest {
protected:
    // Static, so that its address is a plain function pointer the library can call without an
    // object.
    static double quinzeDeDezembro() { return platform::DateTime::fromDateTime(2026, 12, 15, 10, 30, 0).days(); }
    void LoadForRemittance() {
        // Load() has to come first, as the two calls after it look up their entries through lib_.
        Load();
        DBSync();
        entry<decltype(torvo_setup_local_clock)>("torvo_setup_local_clock")(&quinzeDeDezembro);
        // The host's own screens run their queries and file dialog on the host's side.
        hostDatabase_ = std::make_unique<platform::db::TDatabase>("Data_Base");
        // The same wrapper the library received, so both sides work on one connection and failOn
        // reaches the host's queries too.
        hostDatabase_->SetHandle(host_.get());
        // Load() gave the script to the library's side only. With this line both sides draw on the
        // same script, so a test lists warnings and file questions in one sequence.
        platform::ui::Application().SetDialogs(&script);
    }
    void TearDown() override {
        // Taken back before the fixture and its script are destroyed. The host's database object
        // is then released while host_, which it uses, still exists, and the base TearDown comes
        // last.
        platform::ui::Application().SetDialogs(nullptr);
        hostDatabase_.reset();
        LibraryTest::TearDown();
    }

    std::unique_ptr<platform::db::TDatabase> hostDatabase_;
};

}  // namespace library::testing

// The data module's published SetEmpresa on an attached connection.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/DataModule_Library.h"
#include "core/Lifecycle.h"
#include "platform/oracle/functions/StandIns.h"
#include "platform/ui/Application.h"

namespace core {
namespace {

TEST(SetEmpresa, SetsTheCompanyOfTheAttachedSessionAsAFloat) {
    namespace fs = std::filesystem;
    // The process id keeps test runs side by side out of each other's files, and the removal first
    // clears leftovers of an earlier run that had the same id.
    fs::path dir = fs::temp_directory_path() / ("torvo_setempresa_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    platform::oracle::OracleDialectOptions options{std::make_shared<platform::oracle::ServerRegistry>(),
                                                   std::make_shared<platform::oracle::ServerClock>(),
                                                   {},
                                                   "TORVO"};
    platform::oracle::registerCoreStandIns(*options.registry);
    {
        auto db = platform::oracle::openOracleDatabase((dir / "torvo.db").string(), options);
        platform::TStrings params{"USER NAME=APP"};
        auto conn = db->connect(params);
        platform::ui::Application().Reset();
        CriaNucleo();
        DataModule_Library->Database1.SetHandle(conn.get());
        // Emptied after connecting and attaching, so the one entry expected below can only be
        // SetEmpresa's.
        conn->clearStatementLog();
        DataModule_Library->SetEmpresa(12);
        auto log = conn->statementLog();
        ASSERT_EQ(log.size(), 1u);
        // Cuts trailing line breaks only: the index of the last other character plus one is the
        // length to keep.
        EXPECT_EQ(log[0].sql.substr(0, log[0].sql.find_last_not_of("\r\n") + 1),
                  "BEGIN TORVO.PKG_TORVO.SET_EMPRESA(:empresa); END;");
        EXPECT_EQ(platform::oracle::oracleSession(*conn).company.asDouble(), 12.0);
        // The core was lent conn as a bare pointer, so it is released while conn still lives; the
        // query that follows shows the handle survived.
        LiberaNucleo();
        EXPECT_EQ(conn->run("SELECT 1 FROM DUAL").rows.size(), 1u) << "the release leaves the connection open";
        platform::ui::Application().Reset();
        ReiniciaEstado();
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace core

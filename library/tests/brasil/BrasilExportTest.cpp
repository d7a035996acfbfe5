// The Banco do Brasil and Real exports through the loaded library, on the
// host's demo payments 5 and 7 (accounts of banks 1 and 356 whose files go
// to C:\PAGFOR\, here the test's folder).
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "library/tests/lifecycle/LibraryFixture.h"
#include "platform/base/DateTime.h"
#include "platform/db/TDatabase.h"
#include "platform/host/HostRemittance.h"
#include "platform/io/Cp1252File.h"
#include "platform/ui/Component.h"
#include "torvo_source_dir.h"

namespace library::testing {
namespace {

namespace fs = std::filesystem;
using platform::ui::DialogKind;

// 15 December 2026, whose day and month are the 1512 in both expected file names.
double quinzeDeDezembro() { return platform::DateTime::fromDateTime(2026, 12, 15, 10, 30, 0).days(); }

class BrasilExport : public LibraryTest {
protected:
    // The drive mapping and the demo rows are in place before the library loads. The clock is set
    // after the load because its entry is looked up in the loaded library.
    void SetUp() override {
        LibraryTest::SetUp();
        fs::create_directories(dir_ / "PAGFOR");
        const char* antes = std::getenv("TORVO_DRIVE_ROOTS");
        // Copied into a string, because the setenv below may invalidate the pointer getenv
        // returned.
        if (antes) raizesAntes_ = antes;
        ::setenv("TORVO_DRIVE_ROOTS", ("C=" + dir_.string()).c_str(), 1);
        hostDatabase_ = std::make_unique<platform::db::TDatabase>("Data_Base");
        hostDatabase_->SetHandle(host_.get());
        platform::host::RunSqlScript(std::string(TORVO_SOURCE_DIR) + "/host/demo/remessa_demo.sql");
        Load();
        DBSync();
        entry<decltype(torvo_setup_local_clock)>("torvo_setup_local_clock")(&quinzeDeDezembro);
        platform::ui::Application().SetDialogs(&script);
    }
    void TearDown() override {
        platform::ui::Application().SetDialogs(nullptr);
        // Goes before the base fixture's tear-down, as it was handed the host's connection as a
        // raw pointer.
        hostDatabase_.reset();
        if (raizesAntes_)
            ::setenv("TORVO_DRIVE_ROOTS", raizesAntes_->c_str(), 1);
        else
            ::unsetenv("TORVO_DRIVE_ROOTS");
        LibraryTest::TearDown();
    }
    // at(0) throws when no row comes back, so a missing payment fails the test instead of passing
    // as an empty value.
    std::string Valor(const std::string& sql) { return conn_->run(sql).rows.at(0).at(0).toString(); }

    std::unique_ptr<platform::db::TDatabase> hostDatabase_;
    // Empty when the variable was not set at all, so that the tear-down unsets it rather than
    // leaving it as an empty string.
    std::optional<std::string> raizesAntes_;
};

TEST_F(BrasilExport, BothExportsWriteTheirDemoPaymentsFiles) {
    struct Case {
        const char* exportacao;
        int pagamento;
        const char* arquivo;
        const char* banco;
    };
    // The order matters: both files fall on the same day, so the first run takes number 00 and the
    // second 01.
    for (const Case& k : {Case{"ex_gera_pagamento_eletronico_brasil", 5, "PG151200.REM", "001"},
                          Case{"ex_gera_pagamento_eletronico_real", 7, "PG151201.REM", "356"}}) {
        SCOPED_TRACE(k.exportacao);
        const std::string caminho = (dir_ / "PAGFOR" / k.arquivo).string();
        script.Expect(DialogKind::Information, "Arquivo " + caminho + " gerado !");
        platform::host::THostEnviarPagamento envio(k.pagamento);
        platform::host::THostConfirmacao senha(true);
        platform::host::TF_Enviar_Pagamento_Banco* variavel = &envio;
        // Both exports share one signature, so the type of one serves to call either by name.
        entry<decltype(ex_gera_pagamento_eletronico_brasil)>(k.exportacao)(&variavel, &senha);
        const auto recs = platform::io::ReadCp1252Records(caminho);
        ASSERT_GE(recs.size(), 3u);
        for (const auto& r : recs) EXPECT_EQ(r.substr(0, 3), k.banco);
        // Positions 24 to 29 of the last record hold the count, which includes the trailer itself.
        EXPECT_EQ(std::stoul(recs.back().substr(23, 6)), recs.size()) << "the file trailer counts every record";
        EXPECT_EQ(Valor("SELECT SITUACAO FROM TORVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = " +
                        std::to_string(k.pagamento)),
                  "E");
    }
}

}  // namespace
}  // namespace library::testing

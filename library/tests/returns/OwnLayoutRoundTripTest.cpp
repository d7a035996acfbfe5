// The Bradesco Pagfor 500, Safra 400 and Unibanco remittances of the host's
// demo payments come back through their banks' readers, each called through
// its export: a return file in the reader's own layout carries the own
// numbers where the writer put them, and every item is found once.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>

#include "library/tests/lifecycle/LibraryFixture.h"
#include "platform/base/DateTime.h"
#include "platform/db/TDatabase.h"
#include "platform/host/BankAnswers.h"
#include "platform/host/HostRemittance.h"
#include "platform/host/HostReturn.h"
#include "platform/io/Cp1252File.h"
#include "torvo_source_dir.h"

namespace library::testing {
namespace {

namespace fs = std::filesystem;
using platform::ui::DialogKind;

// The library gets this function through torvo_setup_local_clock, which takes a plain function
// pointer, so it can capture nothing. It fixes the time at 15/12/2026 10:30, two days before the
// 17/12/2026 the tests expect as payment date.
double quinzeDeDezembro() { return platform::DateTime::fromDateTime(2026, 12, 15, 10, 30, 0).days(); }

// One row of Q_Retorno, held as text. The order looks at numeroPagamento alone while equality
// compares all six fields, so two multisets match only when the rows agree in full. The order is
// that of strings: "10001" comes before "1001", because the fourth character decides.
struct Linha {
    std::string numeroPagamento, tipo, situacao, dataPagamento, numeroTitulo, modalidade;
    friend bool operator<(const Linha& a, const Linha& b) { return a.numeroPagamento < b.numeroPagamento; }
    friend bool operator==(const Linha&, const Linha&) = default;
};
// GoogleTest prints a row through this operator when a comparison fails; without it the message
// would show raw bytes.
std::ostream& operator<<(std::ostream& o, const Linha& l) {
    return o << "{" << l.numeroPagamento << ", " << l.tipo << ", " << l.situacao << ", " << l.dataPagamento << ", "
             << l.numeroTitulo << ", " << l.modalidade << "}";
}

class OwnLayoutRoundTrip : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        fs::create_directories(dir_ / "PAGFOR");
        // The old value is copied before setenv replaces it, since the pointer from getenv need
        // not outlive that call.
        if (const char* antes = std::getenv("TORVO_DRIVE_ROOTS")) raizesAntes_ = antes;
        ::setenv("TORVO_DRIVE_ROOTS", ("C=" + dir_.string()).c_str(), 1);
        hostDatabase_ = std::make_unique<platform::db::TDatabase>("Data_Base");
        hostDatabase_->SetHandle(host_.get());
        platform::host::RunSqlScript(std::string(TORVO_SOURCE_DIR) + "/host/demo/remessa_demo.sql");
        Load();
        DBSync();
        // The clock is set after Load() and before a test calls a writer, so each remittance is
        // written at the same fixed time.
        entry<decltype(torvo_setup_local_clock)>("torvo_setup_local_clock")(&quinzeDeDezembro);
        platform::ui::Application().SetDialogs(&script);
    }
    // Undoes SetUp before the base class takes down its own part. hostDatabase_ was given the
    // handle of host_, so it goes first.
    void TearDown() override {
        platform::ui::Application().SetDialogs(nullptr);
        hostDatabase_.reset();
        // An unset variable and an empty one are told apart: only a value that was there is put
        // back, otherwise the variable is removed.
        if (raizesAntes_)
            ::setenv("TORVO_DRIVE_ROOTS", raizesAntes_->c_str(), 1);
        else
            ::unsetenv("TORVO_DRIVE_ROOTS");
        LibraryTest::TearDown();
    }

    // The remittance of a demo payment, written through the writer's export.
    std::string gera(const char* exportacao, int pagamento) {
        // The expected dialog is announced before the call, because the writer shows it while the
        // export is still running.
        script.Expect(DialogKind::Information, "gerado");
        platform::host::THostEnviarPagamento envio(pagamento);
        platform::host::THostConfirmacao senha(true);
        platform::host::TF_Enviar_Pagamento_Banco* variavel = &envio;
        // The type of the Itaú export serves for each writer and only the name chooses which one
        // runs, so an export named here must have that same signature.
        entry<decltype(ex_gera_pagamento_eletronico_itau)>(exportacao)(&variavel, &senha);
        std::vector<std::string> arquivos;
        for (const auto& e : fs::directory_iterator(dir_ / "PAGFOR")) arquivos.push_back(e.path().string());
        // Exactly one file may be in the folder, so a test calls gera once. The check is an EXPECT
        // because an ASSERT cannot stand in a function that returns a value; with no file the path
        // comes back empty.
        EXPECT_EQ(arquivos.size(), 1u);
        return arquivos.empty() ? std::string() : arquivos.front();
    }
    // The reader gets its path from Edit2 and the screen through the address of a pointer
    // variable, so both must be ready before the call.
    void le(const char* exportacao, const std::string& caminho) {
        tela_.Edit2().SetText(caminho);
        platform::host::TF_Processar_Retorno* variavel = &tela_;
        entry<decltype(ex_processar_retorno_itau)>(exportacao)(&variavel);
    }
    // The answer is written beside PAGFOR and not inside it, which keeps it out of the file count
    // in gera. The name is fixed, so a second answer in the same test goes to the same path.
    void responde(const char* exportacao, const std::vector<std::string>& retorno) {
        const std::string caminho = (dir_ / "retorno.ret").string();
        platform::host::WriteReturnFile(caminho, retorno);
        le(exportacao, caminho);
    }
    // Collects the rows now in Q_Retorno and leaves the query at its end. A multiset keeps
    // duplicates, so an item found twice shows up as one row too many.
    std::multiset<Linha> linhas() {
        std::multiset<Linha> out;
        auto& q = tela_.Q_Retorno();
        for (q.First(); !q.Eof(); q.Next()) {
            auto c = [&](const char* n) { return q.FieldByName(n)->AsString(); };
            out.insert({c("NUMERO_PAGAMENTO"), c("TIPO"), c("SITUACAO"), c("DATA_PAGAMENTO"), c("NUMERO_TITULO"),
                        c("ID_TITULO_PAGAR_MODALIDADE")});
        }
        return out;
    }
    // The remittance given in place of its return is refused.
    void recusa(const char* exportacao, const std::string& remessa) {
        script.Expect(DialogKind::Warning, "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");
        EXPECT_THROW(le(exportacao, remessa), platform::ui::EAbort);
        EXPECT_EQ(tela_.Q_Retorno().RecordCount(), 0);
    }

    // One screen serves all calls of a test, so a later read starts from what the earlier one left
    // on it.
    platform::host::THostProcessarRetorno tela_;
    std::unique_ptr<platform::db::TDatabase> hostDatabase_;
    std::optional<std::string> raizesAntes_;
};

TEST_F(OwnLayoutRoundTrip, PagforTitlesTransferAndTrackedBoletoOfAPaymentAndOfASchedulingConfirmation) {
    // The remittance is offered to the reader as it stands first, while the screen has no rows
    // yet, and only then turned into answers.
    const std::string remessa = gera("ex_gera_pagamento_eletronico_bradesco", 1);
    recusa("ex_processar_retorno_bradesco", remessa);
    const auto registros = platform::io::ReadByteLines(remessa);
    struct Caso {
        char flag;
        const char* legenda;
        bool botao;
    };
    // The same records are answered twice on one screen. Both passes expect the same five rows, so
    // the second read must replace the first one's rows and not add to them.
    for (const Caso& c :
         {Caso{'0', "Confirmação de Pagamentos", true}, Caso{'1', "Confirmação de Agendamento", false}}) {
        SCOPED_TRACE(c.flag);
        responde("ex_processar_retorno_bradesco", platform::host::PagforAnswer(registros, c.flag));
        // The boleto of modality 30 is found by its tracking code and shows
        // the item of its modality.
        EXPECT_EQ(linhas(), (std::multiset<Linha>{{"1001", "D", "OK", "17/12/2026", "101-1/1", "101"},
                                                  {"1002", "D", "OK", "17/12/2026", "102-2/1", "102"},
                                                  {"1003", "D", "OK", "17/12/2026", "103-3/1", "103"},
                                                  {"1004", "X", "OK", "17/12/2026", "104-4/1", "104"},
                                                  {"10001", "T", "OK", "17/12/2026", "10001", "0"}}));
        EXPECT_EQ(tela_.Label8().Caption(), c.legenda);
        // The flag is a digit character: '1' - '0' gives 1, the value expected for a scheduling
        // confirmation.
        EXPECT_EQ(tela_.ArquivoAgendamento, c.flag - '0');
        EXPECT_EQ(tela_.b_processa().Enabled(), c.botao);
    }
}

TEST_F(OwnLayoutRoundTrip, SafraTitlesAndTransfer) {
    const std::string remessa = gera("ex_gera_pagamento_eletronico_safra", 2);
    recusa("ex_processar_retorno_safra", remessa);
    // A marker text shows that this reader leaves the caption alone; an untouched label alone
    // could not prove it.
    tela_.Label8().SetCaption("antes");
    responde("ex_processar_retorno_safra", platform::host::SafraAnswer(platform::io::ReadByteLines(remessa)));
    EXPECT_EQ(linhas(), (std::multiset<Linha>{{"2001", "D", "OK", "17/12/2026", "", "201"},
                                              {"2002", "D", "OK", "17/12/2026", "", "202"},
                                              {"2003", "D", "OK", "17/12/2026", "", "203"},
                                              {"20001", "X", "OK", "17/12/2026", "", "0"}}));
    EXPECT_EQ(tela_.Label8().Caption(), "antes");
    EXPECT_TRUE(tela_.b_processa().Enabled());
}

TEST_F(OwnLayoutRoundTrip, UnibancoTitlesOfBothRecordTypes) {
    const std::string remessa = gera("ex_gera_pagamento_eletronico_unibanco", 4);
    responde("ex_processar_retorno_unibanco", platform::host::UnibancoAnswer(platform::io::ReadByteLines(remessa)));
    // The own numbers come back with their zeros, 15 digits for three titles and 10 for 4003. As
    // text "0000004003" sorts last, since its seventh character is '4' where the others have '0'.
    EXPECT_EQ(linhas(), (std::multiset<Linha>{{"000000000004001", "D", "OK", "17/12/2026", "401", "401"},
                                              {"000000000004002", "D", "OK", "17/12/2026", "402", "402"},
                                              {"0000004003", "D", "OK", "17/12/2026", "403", "403"},
                                              {"000000000004004", "D", "OK", "17/12/2026", "404", "404"}}));
    EXPECT_TRUE(tela_.b_processa().Enabled());
}

// Two ways of having no screen are tried: no variable at all, and a variable that holds null. Both
// must end in std::invalid_argument.
TEST_F(OwnLayoutRoundTrip, WithoutTheHostsScreenTheCallIsRefused) {
    for (const char* nome :
         {"ex_processar_retorno_unibanco", "ex_processar_retorno_bradesco", "ex_processar_retorno_safra"}) {
        auto processa = entry<decltype(ex_processar_retorno_itau)>(nome);
        platform::host::TF_Processar_Retorno* nenhuma = nullptr;
        EXPECT_THROW(processa(nullptr), std::invalid_argument) << nome;
        EXPECT_THROW(processa(&nenhuma), std::invalid_argument) << nome;
    }
}

}  // namespace
}  // namespace library::testing

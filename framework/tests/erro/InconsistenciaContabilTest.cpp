// Errors of the server's online accounting: the inconsistencies the server
// records are listed, printable, and emptied afterwards; without any, or when
// the handler's own work fails, the error still reaches the user.
#include <algorithm>
#include <stdexcept>

#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "framework/tests/erro/ErroFixture.h"
#include "platform/base/Utf8.h"
#include "platform/report/ReportService.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

using namespace platform;
using namespace platform::ui;

namespace framework::testing {
namespace {

// The upper-case CTB_ONLINE sends this error to the list of inconsistencies. When the error dialog
// shows it instead, the ORA-20500 prefix and the ORA-06512 line are gone from the user's text but
// stay in the technical one.
const char* const kErroContabil =
    "ORA-20500: CTB_ONLINE - lançamento sem conta contábil\nORA-06512: at \"TORVO_FIS.PKG_CTB\", line 40";
// Both blocks are searched for literally in the statement log, so their spacing and case must
// match what the handler sends, down to the two blanks after BEGIN.
const char* const kGrava = "BEGIN  TORVO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;";
const char* const kZera =
    "BEGIN  TORVO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  "
    "DELETE TORVO_FIS.INCONSISTENCIA_CONTABILIZACAO;END;";

class InconsistenciaContabil : public ErroFixture {
protected:
    void SetUp() override {
        ErroFixture::SetUp();
        // The session, the EMPRESA row and the rows of ServidorRegistra must agree on company 3.
        oracle::oracleSession(*conn_).company = Value(std::int64_t(3));
        conn_->run("INSERT INTO TORVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'Alfa Comercio Ltda')");
        options_.clock->setFixed(DateTime::fromDateTime(2026, 12, 15, 14, 30, 0));
        // This procedure only counts its runs; the rows are removed by the DELETE that follows it
        // in the same block.
        options_.registry->registerProcedure("TORVO_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA",
                                             [this](oracle::CallContext&, std::vector<Value>&) { ++zerou_; });
    }

    // The server's package records these rows when asked to.
    void ServidorRegistra(int rows) {
        // Registering the name again replaces the procedure before it, which lets a test change
        // the server's behaviour midway.
        options_.registry->registerProcedure(
            "TORVO_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA",
            [this, rows](oracle::CallContext& c, std::vector<Value>&) {
                ++gravou_;
                // Stored out of order: the list sorts by date, then kind.
                const char* especies[] = {"NFE", "DUP", "CHQ"};
                const int dias[] = {12, 10, 12};
                for (int i = 0; i < rows; ++i)
                    c.connection.run(
                        "INSERT INTO TORVO_FIS.INCONSISTENCIA_CONTABILIZACAO "
                        "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
                        "VALUES (3, :data, :chave, :especie, :doc, :descricao)",
                        {{"data", DataType::DateTime, Value(DateTime::fromDate(2026, 12, dias[i % 3]))},
                         {"chave", DataType::Float, Value(double(100 + i))},
                         {"especie", DataType::String, Value(std::string(especies[i % 3]))},
                         {"doc", DataType::String, Value("DOC-" + std::to_string(i))},
                         {"descricao", DataType::String, Value(descricaoLonga(i))}});
            });
    }
    // For a one-digit number the text has 327 characters, well past the 250 the list shows, so a
    // cut is visible.
    static std::string descricaoLonga(int i) {
        return "Conta " + std::to_string(i) + " sem classificação: " + std::string(300, 'x');
    }

    TForm* TelaQueFalha(const std::string& message) {
        TForm* tela = Create<TForm>(&Application(), "F_Tela");
        TButton* b = Create<TButton>(tela, "B_Contabiliza");
        b->SetParent(tela);
        // The message is captured by value because the button outlives this call.
        b->OnClick = [message](TComponent*) { throw std::runtime_error(message); };
        tela->Show();
        return tela;
    }

    // The error dialog, expected to show Memo; closed with "&OK".
    void ExpectErro(const std::string& memo, std::string* tecnica = nullptr) {
        // This must be called before the error is raised. The handler runs while the dialog is
        // open, so the text tecnica points to must still exist then.
        script_.OnModal("F_Erro", [this, memo, tecnica](TForm& f) {
            EXPECT_EQ(erro_->Memo1->Text(), memo);
            if (tecnica) *tecnica = erro_->MensagemTecnica();
            f.UserClick("SpeedButton1");
        });
    }

    int gravou_ = 0;
    int zerou_ = 0;
};

TEST_F(InconsistenciaContabil, ThreeRecordedInconsistenciesAreListedPrintedAndEmptied) {
    ServidorRegistra(3);
    // The recorder has to exist before B_Imprime is clicked; nothing here hands it to the screen.
    report::TRecordingReportService relatorios;
    std::vector<std::string> especies, descricoes;
    // This body runs inside the click on B_Contabiliza further down. A failing ASSERT leaves only
    // the handler, so B_Sair is then not clicked and the test goes on after the click.
    script_.OnModal("F_ProcessarContabilizacaoInconsistencia", [&](TForm& f) {
        auto& tela = dynamic_cast<TF_ProcessarContabilizacaoInconsistencia&>(f);
        EXPECT_TRUE(tela.InheritsFrom("TF_Single_Form5"));
        EXPECT_EQ(tela.Caption(), "Inconsistências Contábeis");
        auto& view = *tela.cxGrid1DBTableView1;
        std::vector<std::string> titulos;
        for (int i = 0; i < view.ColumnCount(); ++i) titulos.push_back(view.Columns(i)->Caption);
        EXPECT_EQ(titulos, (std::vector<std::string>{"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"}));
        EXPECT_EQ(view.DataController().RecordCount(), 3);
        ASSERT_EQ(view.DataController().FooterSummaryItems.size(), 1u);
        EXPECT_EQ(view.DataController().FooterSummaryItems[0].Column, view.Columns(0));
        EXPECT_EQ(view.DataController().FooterSummaryItems[0].Format, "Total:,0");
        // This is the number of rows, not the company number 3; a sum of the Empresa column would
        // give 9.
        EXPECT_EQ(view.DataController().FooterSummaryValue(0), Value(3));
        auto& q = tela.Q_Inconsistencia;
        // The column's field follows the query's cursor, so each step reads the description of the
        // same row as ESPECIE.
        for (q.First(); !q.Eof(); q.Next()) {
            especies.push_back(q.FieldByName("ESPECIE")->AsString());
            descricoes.push_back(view.Columns(5)->Field()->AsString());
        }
        EXPECT_EQ(tela.EmpresaContabil(), "ALFA COMERCIO LTDA");
        // Both ends come from the fixed clock, not from the rows, which are dated the 10th and the
        // 12th.
        EXPECT_EQ(tela.PeriodoContabil(), "15/12/2026 a 15/12/2026");
        f.UserClick("B_Imprime");
        f.UserClick("B_Sair");
    });
    TForm* tela = TelaQueFalha(kErroContabil);
    tela->UserClick("B_Contabiliza");

    // Row 1 (DUP) is dated the 10th and comes first; rows 0 (NFE) and 2 (CHQ) share the 12th and
    // are ordered by kind. That is why the first description below is that of row 1.
    EXPECT_EQ(especies, (std::vector<std::string>{"DUP", "CHQ", "NFE"}));
    ASSERT_EQ(descricoes.size(), 3u);
    EXPECT_EQ(descricoes[0], utf8::substr(descricaoLonga(1), 0, 250));

    ASSERT_EQ(relatorios.Reports.size(), 1u);
    const auto& printed = relatorios.Last();
    EXPECT_EQ(printed.Action, report::TReportAction::Print);
    EXPECT_EQ(printed.Report.Title, "Relação Inconsistências Contabilização");
    const auto linhas = printed.Report.Rows();
    ASSERT_EQ(linhas.size(), 3u);
    // The report carries the whole description, not the list's cut.
    const auto& primeira = linhas[0];
    EXPECT_NE(std::find(primeira.begin(), primeira.end(), descricaoLonga(1)), primeira.end());
    const auto& pagina = printed.Report.Pages.at(0);
    const auto* cabecalho = pagina.BandsOf(report::rbPageHeader).at(0);
    ASSERT_NE(cabecalho->Find("pplbEmpresa"), nullptr);
    EXPECT_EQ(cabecalho->Find("pplbEmpresa")->Text, "ALFA COMERCIO LTDA");
    EXPECT_EQ(cabecalho->Find("pplbPeriodo")->Text, "15/12/2026 a 15/12/2026");

    // Nothing else was shown, the list is gone and the table is empty.
    EXPECT_EQ(gravou_, 1);
    EXPECT_EQ(zerou_, 1);
    EXPECT_EQ(sent(kGrava), 1);
    EXPECT_EQ(sent(kZera), 1);
    // The list takes the place of the error dialog, so no wording is asked for.
    EXPECT_EQ(sent("mensagem_erro"), 0);
    EXPECT_EQ(inconsistencias(), 0);
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
    EXPECT_EQ(Application().FindComponent("F_ProcessarContabilizacaoInconsistencia"), nullptr);
}

// An accounting error with nothing recorded must not pass for a success.
TEST_F(InconsistenciaContabil, WithNothingRecordedTheErrorIsShownAsAnyOther) {
    // The recording procedure runs but inserts no row, so there is nothing to list. The emptying
    // block is still sent once before the test ends.
    ServidorRegistra(0);
    std::string tecnica;
    ExpectErro("CTB_ONLINE - lançamento sem conta contábil", &tecnica);
    TForm* tela = TelaQueFalha(kErroContabil);
    tela->UserClick("B_Contabiliza");

    EXPECT_EQ(tecnica, kErroContabil);
    EXPECT_EQ(gravou_, 1);
    EXPECT_EQ(zerou_, 1);
    EXPECT_EQ(sent(kZera), 1);
    EXPECT_EQ(Application().FindComponent("F_ProcessarContabilizacaoInconsistencia"), nullptr);
}

TEST_F(InconsistenciaContabil, TheMarkInLowerCaseTakesTheOrdinaryRoad) {
    // Rows stand ready so that a wrong turn into the accounting branch would show. Both blocks
    // contain INCONSISTENCIA, so the count of 0 below rules out either one.
    ServidorRegistra(3);
    ExpectErro("ctb_online fora do ar");
    erro_->Translate(nullptr, std::runtime_error("ORA-20500: ctb_online fora do ar"));
    EXPECT_EQ(gravou_, 0);
    EXPECT_EQ(sent("INCONSISTENCIA"), 0);
}

// When the handler's own work fails the user still meets the error, with
// the handler's failure kept in the technical text.
TEST_F(InconsistenciaContabil, AFailureOfTheBranchStillShowsTheError) {
    struct Case {
        const char* name;
        bool gravaFalha;
        bool zeraFalha;
        int listas;   // showings of the list
        int zeradas;  // runs of the emptying block
        const char* falha;
    } cases[] = {
        {"recording fails", true, false, 0, 0, "ORA-04068: package state discarded"},
        {"emptying fails after the list", false, true, 1, 1, "ORA-00054: resource busy"},
    };
    // If recording fails, neither the list nor the emptying block is reached. If emptying fails,
    // the list has been shown already and the error dialog follows it, so both are scripted in
    // that order.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This also puts back a working recording procedure after the case that broke it. The
        // emptying procedure is not put back, so the case that breaks it stands last.
        ServidorRegistra(2);
        if (c.gravaFalha)
            options_.registry->registerProcedure(
                "TORVO_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA",
                [&c](oracle::CallContext&, std::vector<Value>&) { throw std::runtime_error(c.falha); });
        if (c.zeraFalha)
            options_.registry->registerProcedure(
                "TORVO_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA",
                [&c](oracle::CallContext&, std::vector<Value>&) { throw std::runtime_error(c.falha); });
        // The counts of sent below then cover this case alone.
        conn_->clearStatementLog();
        int listas = 0;
        if (c.listas)
            script_.OnModal("F_ProcessarContabilizacaoInconsistencia", [&](TForm& f) {
                ++listas;
                f.UserClick("B_Sair");
            });
        std::string tecnica;
        ExpectErro("CTB_ONLINE - lançamento sem conta contábil", &tecnica);
        erro_->Translate(nullptr, std::runtime_error(kErroContabil));
        // Translate is called directly, without a click, so pending messages are run before
        // checking that the list is gone.
        Application().ProcessMessages();

        EXPECT_EQ(listas, c.listas);
        // The log also holds a block that failed, hence 1 in the second case. zerou_ would not do,
        // as the throwing procedure does not count.
        EXPECT_EQ(sent(kZera), c.zeradas);
        // The raw error must come first; the handler's failure may stand anywhere after it.
        EXPECT_EQ(tecnica.rfind(kErroContabil, 0), 0u) << tecnica;
        EXPECT_NE(tecnica.find(c.falha), std::string::npos) << tecnica;
        EXPECT_EQ(Application().FindComponent("F_ProcessarContabilizacaoInconsistencia"), nullptr);
        // A failed emptying stops before its DELETE and leaves the two rows, which would otherwise
        // reach a following case.
        conn_->run("DELETE TORVO_FIS.INCONSISTENCIA_CONTABILIZACAO");
    }
}

}  // namespace
}  // namespace framework::testing

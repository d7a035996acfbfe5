// The listing of the titles shown and the cheque request, read back from
// the report double; and a new title through the list's "&Novo".
#include "framework/U_Preview.h"
#include "payables/U_Relatorio_Solicitacao_Cheque.h"
#include "payables/tests/ListFixture.h"

namespace payables::testing {
namespace {

namespace rpt = platform::report;

// Drives the titles list through its buttons and reads back what it printed, displayed or stored.
// SetUp stores an undue title and an overdue, partly paid one before the list is created and
// shown, so each test starts from the same two rows. The listing test captures the prepared report
// from inside the preview's modal handler and checks it after the form has closed. The cheque test
// follows one selection through an empty, a failed, an accepted and a cancelled print. The last
// test fills in a new title inside the detail form's modal handler and then reads the committed
// row.
class ReportsTest : public ListFixture {
protected:
    void SetUp() override {
        Titulo t;
        t.numero = "A-1";
        t.valor = 1000;
        a = titulo(t);
        t.numero = "B-2";
        t.valor = 234.56;
        t.vencimento = Dia(-2);
        t.multa = 10;
        // The same Titulo is reused, so B-2 keeps whatever A-1 had in the fields not set again
        // here.
        b = titulo(t);
        // Leaves 234.56 - 34.56 = 200.00 open on B-2, the figure the listing and its totals are
        // checked against.
        pagamento(b, Dia(-1), 34.56);
        cria();
        lista->Show();
    }
    std::int64_t a = 0, b = 0;
};

// Throws when asked to print: the printer is off.
class ImpressoraDesligada : public rpt::IReportService {
public:
    // The service in place is remembered before this object takes over; the destructor puts it
    // back, so instances must end in reverse order of creation.
    ImpressoraDesligada() : anterior_(&rpt::ReportService()) { rpt::SetReportService(this); }
    ~ImpressoraDesligada() override { rpt::SetReportService(anterior_); }
    void Preview(const rpt::TPreparedReport&) override {}
    void Print(const rpt::TPreparedReport&) override { throw std::runtime_error("Impressora não disponível"); }

private:
    // Not owned; it must outlive this object, which only hands it back.
    rpt::IReportService* anterior_;
};

TEST_F(ReportsTest, TheListingOfTheTitlesShown) {
    lista->CheckBox3->SetChecked(true);
    lista->UserClick("B_Pesquisa");
    // b comes first although it was inserted second. The assertion is fatal because the row checks
    // below rely on this order.
    ASSERT_EQ(chaves(), (std::vector<std::int64_t>{b, a}));
    rpt::TPreparedReport pronto;
    // The handler is registered before the click because the preview opens, runs and closes within
    // that click.
    script.OnModal("TF_Preview", [&](ui::TForm& f) {
        auto& p = dynamic_cast<framework::TF_Preview&>(f);
        // Prepared into a local of the test, so the pages can still be read once the preview form
        // is closed.
        pronto = p.ppViewer1->Report()->Prepare();
        // Grid updates wait while the listing is built and shown.
        EXPECT_TRUE(lista->Q_TituloPagar.ControlsDisabled());
        f.Close();
    });
    lista->UserClick("B_Print");
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_FALSE(lista->Q_TituloPagar.ControlsDisabled());
    ASSERT_EQ(pronto.PageCount(), 1);
    EXPECT_EQ(pronto.Title, "Listagem de Títulos a Pagar");
    const auto& pagina = pronto.Pages[0];
    const auto cabecalho = pagina.BandsOf(rpt::rbPageHeader).at(0)->Texts();
    for (const char* texto : {"Listagem de Títulos a Pagar", "[X] Abertos", "[ ] Liquidados", "[X] Vencidos",
                              "[ ] PagFor", "Empresa:", "<Todas>", "Emp.", "Chave", "Esp.", "Número", "Favorecido",
                              "Emissão", "Vencimento", "Vr. Original", "Vr. Aberto", "Vr. Atualizado", "Vr.Pago"})
        EXPECT_NE(std::find(cabecalho.begin(), cabecalho.end(), texto), cabecalho.end()) << texto;
    const auto linhas = pronto.Rows();
    ASSERT_EQ(linhas.size(), 2u);
    // B-2: 234,56 less 34,56 paid, plus its fine of 10 since it is overdue.
    EXPECT_EQ(linhas[0], (std::vector<std::string>{"1", std::to_string(b), "DUP", "B-2", "ACME LTDA", "05/03/2024",
                                                   "13/03/2024", "234,56", "200,00", "210,00", ""}));
    // Index 7 is the Vr. Original column, counting from Emp. at 0.
    EXPECT_EQ(linhas[1][7], "1.000,00");
    const auto soma = pagina.BandsOf(rpt::rbSummary).at(0)->Texts();
    // The sums are 1000 + 234.56, 1000 + 200 and 1000 + 210. The part payment of 34.56 does not
    // appear as paid: B-2's Vr.Pago cell is blank and its total is 0,00.
    EXPECT_EQ(soma, (std::vector<std::string>{"Total", "1.234,56", "1.200,00", "1.210,00", "0,00"}));
    const auto rodape = pagina.BandsOf(rpt::rbPageFooter).at(0)->Texts();
    EXPECT_NE(std::find(rodape.begin(), rodape.end(), "Emissão: 03/15/2024 10:00:00"), rodape.end());
    EXPECT_NE(std::find(rodape.begin(), rodape.end(), "Usuário: ANA"), rodape.end());
    EXPECT_NE(std::find(rodape.begin(), rodape.end(), "Página 1 de 1"), rodape.end());
}

TEST_F(ReportsTest, TheChequeRequestPrintsTheSelectedTitlesAndOnlyThenMarksThem) {
    lista->CheckBox3->SetChecked(true);
    lista->UserClick("B_Pesquisa");
    ASSERT_EQ(chaves(), (std::vector<std::int64_t>{b, a}));
    auto* g = lista->DBGrid1;
    // No row selected: nothing printed, nothing marked.
    script.ExpectPrint().Accept();
    // The handler is called directly, so an exception thrown while printing reaches the caller, as
    // the EXPECT_THROW below needs.
    lista->B_SolicitacaoChequeClick(nullptr);
    EXPECT_TRUE(reports.Reports.empty());
    // A print that fails marks no title.
    g->UserCtrlClickRow(2);
    {
        // The inner scope ends the switched-off printer, so the later prints reach the report
        // double again.
        ImpressoraDesligada desligada;
        script.ExpectPrint().Accept();
        EXPECT_THROW(lista->B_SolicitacaoChequeClick(nullptr), std::runtime_error);
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO_FIN.TITULO_PAGAR WHERE PEDIDO_CHEQUE = 1").asInt(), 0);
    // Printed: the request's keys, then the mark, with no commit of its own.
    g->UserCtrlClickRow(1);
    script.ExpectPrint().Accept();
    lista->B_SolicitacaoChequeClick(nullptr);
    ASSERT_EQ(reports.Reports.size(), 1u);
    EXPECT_EQ(reports.Last().Action, rpt::TReportAction::Print);
    db::ResultSet staged = run("SELECT NUMERO FROM TORVO.CLAUSULA_IN WHERE CHAVE = 0 ORDER BY NUMERO");
    ASSERT_EQ(staged.rows.size(), 2u);
    // The keys are read in ascending order, so a, the smaller, precedes b although the list shows
    // b first.
    EXPECT_EQ(staged.rows[0][0].asInt(), a);
    EXPECT_EQ(staged.rows[1][0].asInt(), b);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO_FIN.TITULO_PAGAR WHERE PEDIDO_CHEQUE = 1").asInt(), 2);
    EXPECT_EQ(lista->Q_TituloPagar.RecNo(), 1);
    // The request reads the view with the late interest and the discount.
    TF_Relatorio_Solicitacao_Cheque pedido;
    pedido.Q_Relatorio.Open();
    ASSERT_EQ(pedido.Q_Relatorio.RecordCount(), 2);
    pedido.Q_Relatorio.Last();
    EXPECT_DOUBLE_EQ(pedido.Q_Relatorio.FieldByName("VALOR_MORA")->AsFloat(), 0);
    EXPECT_EQ(pedido.Q_Relatorio.FieldByName("RAZAO_SOCIAL")->AsString(), "ACME LTDA");
    // A print dialog cancelled prints nothing.
    script.ExpectPrint().Cancel();
    lista->B_SolicitacaoChequeClick(nullptr);
    // Still the one report from the accepted print.
    EXPECT_EQ(reports.Reports.size(), 1u);
}

TEST_F(ReportsTest, ANewTitleThroughTheListsNewCommand) {
    lista->Combo_Empresa->SetKeyValue(Value(2));
    // Filled inside the modal handler, because the key already exists while the form is open and
    // is needed afterwards to find the row.
    std::int64_t chave = 0;
    script.OnModal("F_Titulo_Pagar_Detalhe", [&](ui::TForm& f) {
        auto& q = lista->Q_TituloPagar;
        // The detail form works on the list's own query, which is already inserting when the form
        // appears.
        EXPECT_EQ(q.State(), db::dsInsert);
        EXPECT_TRUE(F_Titulo_Pagar_Detalhe->AtivaOuDesativa);
        EXPECT_TRUE(F_Titulo_Pagar_Detalhe->b_parcela->Enabled());
        chave = q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger();
        EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA")->AsInteger(), 2);
        q.FieldByName("NUMERO_TITULO")->SetAsString("NOVO");
        q.FieldByName("CODIGO_FORNECEDOR")->SetAsInteger(200);
        q.FieldByName("RAZAO_SOCIAL_FORNECEDOR")->SetAsString("BETA SA");
        q.FieldByName("VALOR")->SetAsFloat(50);
        q.FieldByName("DATA_VENCIMENTO")->SetAsDateTime(DateTime(Dia(3)));
        f.UserClick("B_Grava");
    });
    lista->UserClick("B_Novo");
    EXPECT_EQ(errors, std::vector<std::string>{});
    // ORIGEM comes out as D without being set here, and company 2 comes from the list's combo.
    EXPECT_EQ(committed("SELECT NUMERO_TITULO || '/' || CODIGO_EMPRESA || '/' || ORIGEM FROM TORVO_FIN.TITULO_PAGAR "
                        "WHERE SEQUENCIAL_TITULO_PAGAR = " +
                        std::to_string(chave))
                  .toString(),
              "NOVO/2/D");
}

}  // namespace
}  // namespace payables::testing

// Received cheques passed on to a supplier: the picker's searches and
// messages per mode, the chosen cheques of the dialog's panel in key 9, and
// the four liquidation blocks on the server.
#include <gtest/gtest.h>

#include "core/SharedDatabase.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_ChequesSelecionados.h"
#include "settlement/dialog/tests/cheques/ChequesFixture.h"

namespace settlement::testing {
namespace {

using ui::DialogKind;
using Picker = TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro;

// Each test starts with six cheques, two customers and one text in key 9. Key 9 therefore holds
// two kinds of rows: the text, which must survive, and the cheque numbers a test adds. Key 1
// collects what the picker's searches find. Each search case differs from a listed cheque in one
// or two fields, so changing a cheque here can move the expected lists of several tests.
class ChequesTerceirosTest : public ChequesFixture {
protected:
    ChequesTerceirosTest() {
        cliente(500, "CLIENTE QUINHENTOS");
        cliente(501, "CLIENTE QUINHENTOS E UM");
        // Open cheques of company 1, local 1 unless said.
        cheque({.chave = 11, .numero = "000101", .vencimento = Dia(5), .valor = 100, .barra = Value("34191790010")});
        // Cheque 12 shares bank, account and number with cheque 11 and differs in having no
        // agency, which is what the search by number has to tell apart.
        cheque({.chave = 12, .agencia = Value(), .numero = "000101", .vencimento = Dia(20), .valor = 50});
        cheque({.chave = 13, .cliente = 501, .numero = "000202", .vencimento = Dia(8), .valor = 70.25});
        cheque({.chave = 14, .empresa = 2, .local = 2, .numero = "000303", .valor = 30});
        // Cheques 14 and 15 fail for different reasons: 14 belongs to company 2 and local 2, while
        // 15 is of company 1 but carries a settlement date.
        cheque({.chave = 15, .numero = "000404", .valor = 40, .baixa = Value(Dia(-1))});
        // Nothing open: received in full.
        cheque({.chave = 16, .numero = "000505", .valor = 10, .barra = Value("999")});
        // Cheque 16 has no settlement date, yet its open value is 10 - 10 = 0. It tests the open
        // value apart from the date.
        run("INSERT INTO TORVO_FIN.RECEBIMENTO_CHEQUE_FATURA (ID_RECEBIMENTO_CHEQUE_FATURA, SEQUENCIAL_CHEQUE_PRE, "
            "VALOR_BAIXADO) VALUES (1, 16, 10)");
        // The start's CNPJs in key 9.
        core::InsereClausulaIn(9, Value("12345678000199"));
    }
    ~ChequesTerceirosTest() override {
        // The picker's callback captures this fixture, so the form is freed while the fixture
        // still exists. Tests that do not call abrePicker leave the pointer null.
        if (picker) picker->Free();
    }
    Picker& abrePicker(double empresa = 1, double local = 1) {
        // A second call replaces the picker, so a test can start again with a fresh form; the
        // owner form is made once and reused. Company, local and callback are set before Show so
        // that they are in place when the form opens. Show is not modal, which lets the test go on
        // calling handlers.
        if (picker) picker->Free();
        if (!dono) dono = ui::Create<ui::TForm>(&ui::Application(), "F_Dono");
        picker = ui::Create<Picker>(dono, "F_Picker");
        picker->codigo_empresa = empresa;
        picker->codigo_empresa_local = local;
        picker->ReabreChequesSelecionados = [this] { ++reaberturas; };
        picker->Show();
        return *picker;
    }
    std::vector<std::int64_t> listados() {
        std::vector<std::int64_t> out;
        db::TQuery& q = picker->Q_ChequesTerceiro;
        // A picker that has not searched yet has a closed query, which counts as an empty list.
        // Reading leaves the cursor on the first row, and tests that check FLAG right afterwards
        // depend on that.
        if (!q.Active()) return out;
        for (q.First(); !q.Eof(); q.Next()) out.push_back(q.FieldByName("SEQUENCIAL_CHEQUE_PRE")->AsInteger());
        q.First();
        return out;
    }
    void porChave(std::int64_t k) {
        picker->Edit1->SetText(std::to_string(k));
        picker->Edit1Exit(picker->Edit1);
    }
    void modo(ui::TRadioButton* r) { r->UserClickAction(); }

    ui::TForm* dono = nullptr;
    Picker* picker = nullptr;
    int reaberturas = 0;
};

// The pair with "ÃO-ção" guards against removing single bytes: in UTF-8, ç and ã both begin with
// the byte C3, so dropping that byte along with ç would damage the letters that must stay. The
// accented vowels remain and just the ç goes. An inner blank is kept too.
TEST(LimpaCodigoBarras, DropsTheReaderMarksAndKeepsTheRest) {
    for (const auto& [texto, limpo] : std::vector<std::pair<std::string, std::string>>{{"<12:34>?ç", "1234"},
                                                                                       {"!A:B<C>D?EÇFçG", "ABCDEFG"},
                                                                                       {"3419 1790", "3419 1790"},
                                                                                       {"ÃO-ção", "ÃO-ão"},
                                                                                       {"", ""},
                                                                                       {"<>:!?", ""}})
        EXPECT_EQ(LimpaCodigoBarras(texto), limpo) << texto;
}

TEST_F(ChequesTerceirosTest, ByKeyAChequeIsListedOnceFoundAndReportedWhenChosenOrMissing) {
    abrePicker();
    EXPECT_TRUE(picker->rbChave->Checked());
    EXPECT_FALSE(picker->B_OK->Enabled()) << "nothing to confirm before a search";
    porChave(11);
    EXPECT_EQ(listados(), (std::vector<std::int64_t>{11}));
    EXPECT_TRUE(picker->B_OK->Enabled());
    EXPECT_EQ(picker->Edit1->Text(), "");
    EXPECT_EQ(picker->Q_ChequesTerceiro.FieldByName("FLAG")->AsInteger(), 1) << "selected from the start";
    // Staged in key 1 but not shown: nothing open.
    porChave(16);
    // Staging and listing are separate steps: 16 is found and goes into key 1 without a message,
    // but the list leaves it out because its open value is 0.
    EXPECT_EQ(emChave(1), (std::vector<std::int64_t>{11, 16}));
    EXPECT_EQ(listados(), (std::vector<std::int64_t>{11}));
    // Putting 12 in key 9 by hand stands for a cheque chosen earlier in the same settlement. The
    // refusal comes before staging, so 12 is absent from key 1 in the next check.
    core::InsereClausulaIn(9, Value(12));
    script.Expect(DialogKind::Information, "A Chave 12 já foi selecionado pra esta liquidação.!").Answer(ui::mrOk);
    porChave(12);
    // The key search asks nothing of the value or settlement: a settled
    // cheque is staged but not listed.
    porChave(15);
    EXPECT_EQ(emChave(1), (std::vector<std::int64_t>{11, 15, 16}));
    // 14 exists but belongs to another company and 99 does not exist; the user gets the same
    // message for both, and the list stays as it was.
    for (std::int64_t k : {14, 99}) {
        script.Expect(DialogKind::Information, "A Chave " + std::to_string(k) + " inexistente ou já foi liquidado.!")
            .Answer(ui::mrOk);
        porChave(k);
    }
    EXPECT_EQ(listados(), (std::vector<std::int64_t>{11}));
    // With all companies (0) chosen, another company's cheque of the local is offered.
    picker->codigo_empresa = 0;
    picker->codigo_empresa_local = 2;
    porChave(14);
    // 11 is not in this list: its local is 1, and the local still restricts the search when the
    // company is 0.
    EXPECT_EQ(listados(), (std::vector<std::int64_t>{14}));
}

TEST_F(ChequesTerceirosTest, ByNumberTheBankAgencyAndAccountAreBoundAndAnEmptyAgencyMatchesOnlyNone) {
    abrePicker();
    modo(picker->rbNumeroCheque);
    EXPECT_TRUE(picker->Edt_Banco->Enabled());
    EXPECT_FALSE(picker->Edit1->Enabled());
    // The search hangs on leaving the cheque number, the last field, so the other three are filled
    // first and need no exit of their own.
    const auto busca = [this](const std::string& banco, const std::string& agencia, const std::string& conta,
                              const std::string& numero) {
        picker->Edt_Banco->SetText(banco);
        picker->Edt_Agencia->SetText(agencia);
        picker->Edt_Conta->SetText(conta);
        picker->Edt_Cheque->SetText(numero);
        picker->Edt_ChequeExit(picker->Edt_Cheque);
    };
    busca("1", "", "11111", "000101");
    EXPECT_EQ(listados(), (std::vector<std::int64_t>{12})) << "only the cheque without an agency";
    EXPECT_EQ(picker->Edt_Banco->Text(), "");
    // Blanks around the typed values are ignored. The finds add up: 12 came from the search
    // before, and 11 joins it through agency 4567.
    busca(" 1 ", " 4567 ", "11111", " 000101 ");
    EXPECT_EQ(listados(), (std::vector<std::int64_t>{11, 12}));
    // Text that would change the statement is only a value.
    script.Expect(DialogKind::Information, "Cheque 000101' OR '1'='1 inexistente ou já foi liquidado.!")
        .Answer(ui::mrOk);
    // The quotes reach the database as part of the compared value, so no cheque matches and the
    // message repeats the typed number whole. Were the text pasted into the SQL, the OR would
    // match rows and the message would not appear.
    busca("1", "4567' OR '1'='1", "11111", "000101' OR '1'='1");
    EXPECT_EQ(picker->Edt_Cheque->Text(), "");
    core::InsereClausulaIn(9, Value(13));
    script.Expect(DialogKind::Information, "Esse Cheque 000202 já foi selecionado pra esta liquidação.!")
        .Answer(ui::mrOk);
    // Cheque 13 matches the four fields, so it is refused for being in key 9 and not for being
    // unknown. The wording differs from that of the key search.
    busca("1", "4567", "11111", "000202");
    // An empty number searches nothing.
    busca("1", "4567", "11111", "  ");
    EXPECT_EQ(listados(), (std::vector<std::int64_t>{11, 12}));
}

TEST_F(ChequesTerceirosTest, ByBarcodeTheReaderMarksAreDroppedFromTheSearchTheEditAndKeyOne) {
    abrePicker();
    modo(picker->rbCodigoBarras);
    picker->Edit8->SetText("<34191790010>");
    picker->Edit8Exit(picker->Edit8);
    EXPECT_EQ(listados(), (std::vector<std::int64_t>{11}));
    // The barcode is staged as text, so it is read with textos; emChave would skip it.
    EXPECT_EQ(textos(1), (std::vector<std::string>{"34191790010"}));
    EXPECT_EQ(picker->Edit8->Text(), "");
    script.Expect(DialogKind::Information, "Código de Barras 777 inexistente ou já foi liquidado.!").Answer(ui::mrOk);
    // Both the marks and the outer blanks go: " <777>? " is searched and reported as 777. After a
    // miss the edit keeps the cleaned code, whereas after a hit it is emptied.
    picker->Edit8->SetText(" <777>? ");
    picker->Edit8Exit(picker->Edit8);
    EXPECT_EQ(picker->Edit8->Text(), "777") << "the edit shows it cleaned";
}

TEST_F(ChequesTerceirosTest, ByCustomerAndPeriodNothingIsSelectedUntilTicked) {
    abrePicker();
    modo(picker->rbCliente);
    EXPECT_TRUE(picker->View_ChequesFLAG->Visible);
    picker->Edt_Cliente->SetText("500");
    picker->Edt_ClienteExit(picker->Edt_Cliente);
    EXPECT_EQ(picker->Lbl_Cliente->Caption(), "CLIENTE QUINHENTOS");
    // Of customer 500's five cheques, 14 is of another company, 15 is settled and 16 has nothing
    // open, which leaves 11 and 12.
    EXPECT_EQ(listados(), (std::vector<std::int64_t>{11, 12}));
    EXPECT_EQ(picker->Q_ChequesTerceiro.FieldByName("FLAG")->AsInteger(), 0);
    script.Expect(DialogKind::Information, "ATENÇÃO! Nenhum cheque foi selecionado. Por favor verifique.")
        .Answer(ui::mrOk);
    picker->B_OK->Click();
    EXPECT_TRUE(picker->Visible()) << "the picker stays";
    // listados left the cursor on 11, so Last moves to 12. The handler is called directly, as the
    // grid would after a tick, and marks the current row.
    picker->Q_ChequesTerceiro.Last();
    picker->View_ChequesFLAGPropertiesEditValueChanged(nullptr);
    picker->B_OK->Click();
    EXPECT_EQ(emChave(9), (std::vector<std::int64_t>{12}));
    EXPECT_EQ(textos(9), (std::vector<std::string>{"12345678000199"})) << "the start's CNPJs stay";
    // The callback ran once, for the accepted OK; the refused click before it did not ask for a
    // reload.
    EXPECT_EQ(reaberturas, 1);

    abrePicker();
    modo(picker->rbCliente);
    // There is no customer 777, so the name after the hyphen in the message is empty.
    script
        .Expect(DialogKind::Information,
                "Não foi encontrado cheque para o cliente 777- ou o cheque já foi liquidados.!")
        .Answer(ui::mrOk);
    picker->Edt_Cliente->SetText("777");
    picker->Edt_ClienteExit(picker->Edt_Cliente);

    modo(picker->rbPeriodo);
    EXPECT_EQ(picker->Edt_DataInicio->Date().days(), Hoje().days()) << "both dates start today";
    // Day 9 to day 1 is a reversed period, which is refused with an error before any search.
    picker->Edt_DataInicio->SetDate(platform::DateTime(Dia(9)));
    picker->Edt_DataFinal->SetDate(platform::DateTime(Dia(1)));
    script.Expect(DialogKind::Error, "Data Inicial não pode ser maior que Data Final !").Answer(ui::mrOk);
    picker->Edt_DataFinalExit(picker->Edt_DataFinal);
    picker->Edt_DataInicio->SetDate(platform::DateTime(Dia(1)));
    picker->Edt_DataFinal->SetDate(platform::DateTime(Dia(9)));
    picker->Edt_DataFinalExit(picker->Edt_DataFinal);
    // Cheques 11 (day 5) and 13 (day 8) fall within days 1 to 9. They belong to different
    // customers, so the customer typed earlier does not narrow the period search. Cheque 12, due
    // on day 20, lies outside.
    EXPECT_EQ(listados(), (std::vector<std::int64_t>{11, 13}));
    picker->Edt_DataInicio->SetDate(platform::DateTime(Dia(30)));
    picker->Edt_DataFinal->SetDate(platform::DateTime(Dia(40)));
    script
        .Expect(DialogKind::Information,
                "Não foi encontrado cheque no período selecionado ou já foram liquidados. Por favor verifique.")
        .Answer(ui::mrOk);
    picker->Edt_DataFinalExit(picker->Edt_DataFinal);
    EXPECT_FALSE(picker->B_OK->Enabled());
}

TEST_F(ChequesTerceirosTest, ThePanelAddsThroughThePickerAndRemovesOnlyTheRemovedCheque) {
    abre();
    tela->DBLookupComboBox2->SetKeyValue(Value(1));
    ui::TForm* dialogo = ui::Create<ui::TForm>(&ui::Application(), "F_Pagamento_Titulo_Novo_Baixa");
    TPainelChequesSelecionados painel(*dialogo, dialogo, *tela);
    // The panel opens its own picker, so the script is registered under the form's name before the
    // click. It enters two keys and confirms, and both cheques arrive in key 9 together.
    script.OnModal("F_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro", [](ui::TForm& f) {
        auto& p = static_cast<Picker&>(f);
        for (const char* k : {"11", "13"}) {
            p.Edit1->SetText(k);
            p.Edit1Exit(p.Edit1);
        }
        p.B_OK->Click();
    });
    painel.Adcionar1->Click();
    EXPECT_EQ(emChave(9), (std::vector<std::int64_t>{11, 13}));
    EXPECT_EQ(painel.ChequesSelecionados(), (std::vector<double>{11, 13}));
    // 100 + 70.25 for cheques 11 and 13.
    EXPECT_DOUBLE_EQ(painel.TotalValor(), 170.25);
    EXPECT_EQ(painel.Q_ChequesSelecionados.FieldByName("VALOR_ATUALIZADO")->DisplayFormat(), "##,###,##0.00");
    // Removal acts on the current row, so the cursor is put on 11. Answering No must leave key 9
    // untouched; Yes then removes 11 and the total falls to 70.25.
    painel.Q_ChequesSelecionados.First();
    script.Expect(DialogKind::Confirmation, "Deseja excluir registro?").Answer(ui::mrNo);
    painel.btn_ExcluiCheque->Click();
    EXPECT_EQ(emChave(9), (std::vector<std::int64_t>{11, 13}));
    script.Expect(DialogKind::Confirmation, "Deseja excluir registro?").Answer(ui::mrYes);
    painel.btn_ExcluiCheque->Click();
    EXPECT_EQ(emChave(9), (std::vector<std::int64_t>{13}));
    EXPECT_EQ(textos(9), (std::vector<std::string>{"12345678000199"})) << "the start's CNPJs stay";
    EXPECT_DOUBLE_EQ(painel.TotalValor(), 70.25);
    script.Expect(DialogKind::Confirmation, "Deseja excluir registro?").Answer(ui::mrYes);
    painel.btn_ExcluiCheque->Click();
    EXPECT_TRUE(emChave(9).empty());
    EXPECT_TRUE(painel.Q_ChequesSelecionados.IsEmpty());
    EXPECT_DOUBLE_EQ(painel.TotalValor(), 0);
    painel.btn_ExcluiCheque->Click();  // nothing to remove: no question
    dialogo->Free();
}

}  // namespace
}  // namespace settlement::testing

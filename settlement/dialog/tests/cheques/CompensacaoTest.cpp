// Compensation against receivables: the picker's marks and counts over the
// rows the grid shows, the dialog panel's "Adicionar" and "Exclui" with their
// refusals and the "CD" OK, and the viewer of a completed compensation.
#include <gtest/gtest.h>

#include "core/SharedDatabase.h"
#include "platform/base/NumberFormat.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Compensacao.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao.h"
#include "settlement/paid/U_Pagamento_Titulo_Novo_Delathe_Liquidacao.h"
#include "settlement/dialog/tests/cheques/ChequesFixture.h"

namespace settlement::testing {
namespace {

using ui::DialogKind;
using Seletor = TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao;

// The receivables are built around one matching pair, 31 and 32, worth 60 + 40 = 100. Each of the
// other four differs from the pair in one respect that should exclude it, so a wrong row in a list
// points to the condition that failed. Key 7 holds the receivables chosen for the compensation,
// and both the picker and the panel work from it.
class CompensacaoTest : public ChequesFixture {
protected:
    CompensacaoTest() {
        // Supplier 100 is customer 100 (the picker's mapping) and its
        // entity names customer 100 (the viewer's).
        cliente(100, "ACME LTDA");
        run("INSERT INTO TORVO_VEN.ENTIDADE (ID_ENTIDADE, ATIVA, CODIGO_ENTIDADE) VALUES (100, 1, 100)");
        // The due dates run against the keys: 32 falls due on day 3 and 31 on day 9. A list
        // ordered by due date can therefore be told from one ordered by key.
        receber(31, 100, 1, 1, 60, Dia(9));
        receber(32, 100, 1, 1, 40, Dia(3));
        receber(33, 100, 2, 1, 70, Dia(4));                  // another company
        receber(34, 100, 1, 2, 80, Dia(5));                  // another currency
        receber(35, 200, 1, 1, 90, Dia(6));                  // another customer
        receber(36, 100, 1, 1, 20, Dia(7), Value(Dia(-1)));  // settled
    }
    void receber(std::int64_t chave, std::int64_t cliente, std::int64_t empresa, std::int64_t indice, double valor,
                 double vencimento, const Value& baixa = {}) {
        // :E fills both the company and the local company, so a receivable here has the same
        // number in both. The title number is derived from the key, as in R-31. A null baixa
        // leaves the receivable open.
        run("INSERT INTO TORVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_CLIENTE, CODIGO_EMPRESA, "
            "CODIGO_EMPRESA_LOCAL, CODIGO_INDICE, NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, DATA_BAIXA, "
            "SEQUENCIAL_ESPECIE_TITULO) VALUES (:K, :C, :E, :E, :I, :N, :EM, :V, :VA, :B, 1)",
            {{"K", {}, Value(chave)},
             {"C", {}, Value(cliente)},
             {"E", {}, Value(empresa)},
             {"I", {}, Value(indice)},
             {"N", {}, Value("R-" + std::to_string(chave))},
             {"EM", platform::DataType::DateTime, Value(platform::DateTime(Dia(-20)))},
             {"V", platform::DataType::DateTime, Value(platform::DateTime(vencimento))},
             {"VA", {}, Value(valor)},
             {"B", platform::DataType::DateTime,
              baixa.isNull() ? Value() : Value(platform::DateTime(baixa.asDouble()))}});
    }
    std::vector<std::int64_t> linhas(db::TQuery& q) {
        std::vector<std::int64_t> out;
        // A query that is not open yields an empty list. Afterwards the cursor stands on the first
        // row, which the checks on single fields rely on.
        if (!q.Active()) return out;
        for (q.First(); !q.Eof(); q.Next()) out.push_back(q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsInteger());
        q.First();
        return out;
    }
};

TEST_F(CompensacaoTest, ThePickerOffersTheCustomersOpenReceivablesAndMarksOnlyTheRowsShown) {
    auto* s = ui::Create<Seletor>(&ui::Application(), "F_Seletor");
    s->Show();
    EXPECT_EQ(s->btnAdiciona->Left(), 0) << "OK first on the toolbar";
    EXPECT_GT(s->B_Cancela->Left(), 0);
    core::InsereClausulaIn(7, Value(31));
    // With company 1 and currency 1, just 31 and 32 qualify, and 31 drops out because it is
    // already in key 7.
    s->Abre(100, 1, 1);
    EXPECT_EQ(linhas(s->Q_Titulo_Compensacao), (std::vector<std::int64_t>{32})) << "31 is chosen already";
    core::LimpaClausulaIn(7);
    // Zero for company and currency lifts both restrictions, which brings in 33 and 34. 35 stays
    // out for its customer and 36 for its settlement date. Key 7 was emptied first, so 31 is back,
    // last by its due date.
    s->Abre(100, 0, 0);
    EXPECT_EQ(linhas(s->Q_Titulo_Compensacao), (std::vector<std::int64_t>{32, 33, 34, 31})) << "by due date";
    EXPECT_EQ(s->Q_Titulo_Compensacao.FieldByName("FAVORECIDO")->AsString(), "ACME LTDA");
    // The grid's filter hides 33 and 34.
    s->View_Titulos->DataController().SetFilter([](db::TDataSet& r) {
        // The filter belongs to the grid and not to the query: the dataset keeps its four rows,
        // while the grid shows 32 and 31. The marks and counts below must follow the grid.
        return r.FieldByName("CODIGO_EMPRESA")->AsInteger() == 1 && r.FieldByName("CODIGO_INDICE")->AsInteger() == 1;
    });
    EXPECT_EQ(s->ContaTitulosSelecionados(), 0);
    script.Expect(DialogKind::Warning, "Não há Títulos selecionados!").Answer(ui::mrOk);
    s->btnAdiciona->Click();
    EXPECT_TRUE(s->Visible()) << "the picker stays";
    // Last puts the cursor on the fourth row, so that the marking, which has to walk the rows, can
    // be seen to restore it.
    s->Q_Titulo_Compensacao.Last();
    s->b_MarcarTodos->Click();
    EXPECT_EQ(s->ContaTitulosSelecionados(), 2);
    EXPECT_EQ(s->Q_Titulo_Compensacao.RecNo(), 4) << "the cursor comes back";
    s->View_Titulos->DataController().SetFilter({});
    EXPECT_EQ(s->ContaTitulosSelecionados(), 2) << "the hidden rows were not marked";
    // The count stays 2 but the rows change: 32 and 31 lose their marks while 33 and 34 gain them.
    // The count alone cannot show this; the steps below do.
    s->b_InverterSelecao->Click();
    EXPECT_EQ(s->ContaTitulosSelecionados(), 2);
    s->View_Titulos->DataController().SetFilter(
        [](db::TDataSet& r) { return r.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsInteger() != 34; });
    // With 34 hidden, 33 is the one visible mark and is cleared. The count is 0 because hidden
    // rows are not counted, and it becomes 1 once the filter is lifted and 34 shows again.
    s->b_DesmarcarTodos->Click();
    EXPECT_EQ(s->ContaTitulosSelecionados(), 0);
    s->View_Titulos->DataController().SetFilter({});
    EXPECT_EQ(s->ContaTitulosSelecionados(), 1) << "34 kept its mark";
    s->View_Titulos->DataController().SetFilter(
        [](db::TDataSet& r) { return r.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsInteger() != 34; });
    // The three visible rows are marked and 34 still has its earlier mark, so four are marked in
    // the data. Adding stages the three visible ones and closes the picker.
    s->b_MarcarTodos->Click();
    s->btnAdiciona->Click();
    EXPECT_TRUE(s->InseriuCompensacao);
    EXPECT_EQ(emChave(7), (std::vector<std::int64_t>{31, 32, 33})) << "34 is marked but hidden";
    EXPECT_FALSE(s->Visible());
    s->Free();
}

// Runs inside the scripted dialog, with two titles of 60 + 40 = 100 to pay. The net total starts
// at 100,00, drops to 60,00 with receivable 32 and to 0,00 with 31, and OK is enabled only at
// zero. Removing 31 must take both back a step.
TEST_F(CompensacaoTest, AddingChecksTheTitlesAndTheCdOkFollowsTheNetTotal) {
    const std::int64_t a = aberto({.valor = 60});
    const std::int64_t b = aberto({.valor = 40});
    ui::TForm* form = nullptr;
    ui::TLabel* liquido = nullptr;
    ui::TButton* ok = nullptr;
    std::unique_ptr<TPainelCompensacao> painel;
    baixa({a, b}, "4", [&] {
        form = ui::Create<ui::TForm>(&ui::Application(), "F_Pagamento_Titulo_Novo_Baixa");
        liquido = ui::Create<ui::TLabel>(form, "lblLiquidoValor");
        ok = ui::Create<ui::TButton>(form, "B_OK");
        int totais = 0;
        // The panel gets its surroundings from the test: the form, the type in use, the amount
        // covered so far, the label and button it updates, and a callback that counts refreshes of
        // the totals.
        painel = std::make_unique<TPainelCompensacao>(
            TPainelCompensacao::Dialogo{form, form, [] { return std::string("CD"); },
                                        [&] {
                                            // The dialog's rule: the receivables' open total, at most "Total".
                                            double s = 0;
                                            // Reads key 7 afresh at each call, so the amount
                                            // follows what is staged at that moment. With nothing
                                            // staged the sum is 0 and the whole net total remains.
                                            for (const auto& r :
                                                 run("SELECT TORVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO("
                                                     "NUMERO, SYSDATE) FROM TORVO.CLAUSULA_IN WHERE CHAVE = 7")
                                                     .rows)
                                                s += r[0].asDouble();
                                            return std::min(s, 100.0);
                                        },
                                        liquido, ok, [&] { ++totais; }},
            *tela);
        // Key 7 is emptied before Reabre, so the panel starts without receivables and the first
        // caption shows the full 100,00.
        core::LimpaClausulaIn(7);
        painel->Reabre();
        EXPECT_EQ(liquido->Caption(), "100,00");
        script.OnModal("F_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao", [](ui::TForm& f) {
            auto& s = static_cast<Seletor&>(f);
            EXPECT_DOUBLE_EQ(s.vValorTotalTituloSelecionados, 100);
            // One row is marked through the dataset, as ticking its box would do, so that 31
            // remains for the second round.
            s.Q_Titulo_Compensacao.Locate("SEQUENCIAL_TITULO_RECEBER", Value(32));
            s.Q_Titulo_Compensacao.Edit();
            s.Q_Titulo_Compensacao.FieldByName("SELECIONADO")->SetAsInteger(1);
            s.Q_Titulo_Compensacao.Post();
            s.btnAdiciona->Click();
        });
        painel->btn_AdicionaCompensacao->Click();
        EXPECT_EQ(painel->TitulosReceber(), (std::vector<double>{32}));
        EXPECT_EQ(liquido->Caption(), "60,00");
        EXPECT_FALSE(ok->Enabled());
        EXPECT_EQ(totais, 1);
        script.OnModal("F_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao", [](ui::TForm& f) {
            auto& s = static_cast<Seletor&>(f);
            // 32 is already in key 7, so 31 is the one row offered and marking all takes just
            // that.
            s.b_MarcarTodos->Click();
            s.btnAdiciona->Click();
        });
        painel->btn_AdicionaCompensacao->Click();
        // The panel lists 32 before 31, whereas emChave sorts by number and gives 31, 32 for the
        // same key.
        EXPECT_EQ(painel->TitulosReceber(), (std::vector<double>{32, 31}));
        EXPECT_EQ(liquido->Caption(), "0,00");
        EXPECT_TRUE(ok->Enabled()) << "the receivables cover the net total";
        EXPECT_EQ(painel->Q_Titulo_Compensacao.FieldByName("TOTAL_COMPENSAR")->AsFloat(), 100);
        // Nothing left to offer: the picker is not shown.
        script
            .Expect(DialogKind::Information,
                    "Não há títulos a receber desse fornecedor para realizar a compensação financeira!")
            .Answer(ui::mrOk);
        // 33 and 34 are still open, but they are of another company and another currency than the
        // titles being paid, so they do not count as something to offer.
        painel->btn_AdicionaCompensacao->Click();
        // "Exclui": No keeps it, Yes removes only that receivable.
        painel->Q_Titulo_Compensacao.Last();
        // Last puts the cursor on 31, the receivable worth 60. Once it is removed, 32 covers 40
        // and 100 - 40 = 60 remains.
        script.Expect(DialogKind::Confirmation, "Deseja excluir registro?").Answer(ui::mrNo);
        painel->btn_ExcluiCompensacao->Click();
        EXPECT_EQ(emChave(7), (std::vector<std::int64_t>{31, 32}));
        EXPECT_TRUE(ok->Enabled());
        script.Expect(DialogKind::Confirmation, "Deseja excluir registro?").Answer(ui::mrYes);
        painel->btn_ExcluiCompensacao->Click();
        EXPECT_EQ(emChave(7), (std::vector<std::int64_t>{32}));
        EXPECT_EQ(liquido->Caption(), "60,00");
        EXPECT_FALSE(ok->Enabled());
    });
    // The panel is created inside the dialog's showing. If the dialog was not reached, both
    // pointers are still null, and the ASSERT ends the test before form->Free() would use one. The
    // panel goes before the form it was built on.
    ASSERT_TRUE(painel);
    painel.reset();
    form->Free();
}

// Adding with a second title unlike the first: the warning, nothing staged,
// no picker.
class CompensacaoRecusaTest : public CompensacaoTest, public ::testing::WithParamInterface<int> {};

TEST_P(CompensacaoRecusaTest, TitlesOfTwoSuppliersCompaniesOrCurrenciesAreNotCompensatedTogether) {
    Titulo outro;
    std::string recusa;
    // Each case changes one field of the second title and leaves the others at their defaults, so
    // a single rule can be the cause of the refusal.
    switch (GetParam()) {
    case 0:
        outro.fornecedor = 200;
        recusa = "Operação não permitida! Os Títulos selecionados não são do mesmo Fornecedor!";
        break;
    case 1:
        outro.empresa = 2;
        recusa = "Operação não permitida! Os Títulos selecionados não são da mesma Empresa!";
        break;
    default:
        outro.indice = 2;
        recusa = "Operação não permitida! Os Títulos selecionados não são da mesma Moeda!";
        break;
    }
    // The rate for currency 2 is added just for the case that uses it, before the title is created
    // and the settlement started.
    if (outro.indice == 2) taxa(2, Dia(0), 5);
    const std::int64_t a = aberto({.valor = 60});
    const std::int64_t b = aberto(outro);
    // The checks run inside a function that the screen has to reach. Without this flag, a start
    // that stopped before the dialog would skip them all and the test would still pass.
    bool mostrado = false;
    baixa({a, b}, "1", [&] {
        mostrado = true;
        // Both titles must be in the query; with one alone there would be nothing to compare. A
        // failed ASSERT here leaves the lambda, not the test.
        ASSERT_EQ(tela->Q_Pagamento_Titulo.RecordCount(), 2);
        ui::TForm* form = ui::Create<ui::TForm>(&ui::Application(), "F_Pagamento_Titulo_Novo_Baixa");
        // Just the form and the parent are given. The callbacks, label and button keep their
        // defaults, since the refusal is expected before a picker opens.
        TPainelCompensacao painel(TPainelCompensacao::Dialogo{.Form = form, .Pai = form}, *tela);
        script.Expect(DialogKind::Warning, recusa).Answer(ui::mrOk);
        painel.btn_AdicionaCompensacao->Click();
        EXPECT_TRUE(emChave(7).empty());
        // Comparing the titles must not leave the screen's cursor on the second one.
        EXPECT_EQ(tela->Q_Pagamento_Titulo.RecNo(), 1);
        form->Free();
    });
    EXPECT_TRUE(mostrado) << "the start reached the dialog";
}

// The values are the switch's cases; 2 falls to default, and so would a further value, repeating
// the currency case.
INSTANTIATE_TEST_SUITE_P(Recusas, CompensacaoRecusaTest, ::testing::Values(0, 1, 2));

TEST_F(CompensacaoTest, TheViewerListsBothSidesOfTheCompensationOnce) {
    const std::int64_t a = aberto({.numero = "NF-A", .valor = 60});
    const std::int64_t b = aberto({.numero = "NF-B", .valor = 40});
    // What the server's compensation leaves for transaction 900: two
    // invoice settlements of title A, one of B, and receivable 31 settled by
    // liquidation 50 in two receipts.
    for (const auto& [pf, titulo, valor] :
         std::vector<std::tuple<int, std::int64_t, double>>{{1, a, 30}, {2, a, 30}, {3, b, 40}}) {
        // Title A is paid by two rows of 30 and B by one of 40. :V fills gross and net alike, so
        // no discount or interest enters the totals below.
        run("INSERT INTO TORVO_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR_BRUTO, "
            "VALOR_LIQUIDO, ORIGEM_LANCAMENTO) VALUES (:P, :T, :D, :V, :V, 'CD')",
            {{"P", {}, Value(pf)},
             {"T", {}, Value(titulo)},
             {"D", platform::DataType::DateTime, Value(Hoje())},
             {"V", {}, Value(valor)}});
        run("INSERT INTO TORVO_FIN.TRANSACAO_PAGAR_EFETUADA (ID_TRANSACAO_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, "
            "ID_PAGAMENTO_FATURA) VALUES (900, :T, :P)",
            {{"P", {}, Value(pf)}, {"T", {}, Value(titulo)}});
    }
    run("INSERT INTO TORVO_FIN.TRANSACAO_LIQUIDACAO (ID_TRANSACAO_LIQUIDACAO, CODIGO_EMPRESA, ORIGEM) VALUES (50, 1, 'CD')");
    run("INSERT INTO TORVO_FIN.TRANSACAO_RECEBER_PAGAR (ID_TRANSACAO_PAGAMENTO, ID_TRANSACAO_LIQUIDACAO) VALUES (900, 50)");
    run("INSERT INTO TORVO_FIN.TRANSACAO_TITULO_RECEBER (ID_TRANSACAO_LIQUIDACAO, SEQUENCIAL_TITULO_RECEBER, VALOR_BRUTO, "
        "VALOR_LIQUIDO) VALUES (50, 31, 60, 60)");
    // The two receipts of 30 add up to the 60 recorded for receivable 31 above. They are there to
    // make a join by receipt return the receivable twice.
    for (int r : {1, 2}) {
        run("INSERT INTO TORVO_FIN.RECEBIMENTO_FATURA (ID_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, VALOR_BRUTO, "
            "VALOR_LIQUIDO) VALUES (:R, 31, 30, 30)",
            {{"R", {}, Value(r)}});
        run("INSERT INTO TORVO_FIN.TRANSACAO_BAIXAS_EFETUADAS (ID_TRANSACAO_LIQUIDACAO, SEQUENCIAL_TITULO_RECEBER, "
            "ID_RECEBIMENTO_FATURA) VALUES (50, 31, :R)",
            {{"R", {}, Value(r)}});
    }
    auto* v = ui::Create<TF_Pagamento_Titulo_Novo_Delathe_Liquidacao>(&ui::Application(), "F_Detalhe_Liquidacao");
    EXPECT_EQ(v->Caption(), "Detalhes da Liquidação por Compensação Financeira (Encontro de Contas)");
    v->Abre(900);
    db::TQuery& d = v->Q_Detalhe;
    // Three payments come down to two rows: A's 30 + 30 become one line of 60, and B stays at 40.
    ASSERT_EQ(d.RecordCount(), 2) << "each title once";
    d.First();
    EXPECT_EQ(d.FieldByName("NUMERO_TITULO")->AsString(), "NF-A");
    EXPECT_EQ(d.FieldByName("FAVORECIDO")->AsString(), "ACME LTDA") << "the supplier's name through its entity";
    EXPECT_DOUBLE_EQ(d.FieldByName("VALOR_LIQUIDO")->AsFloat(), 60);
    EXPECT_EQ(d.FieldByName("VALOR")->DisplayFormat(), ",0.00");
    // The footers give 60 + 40 = 100 for both summaries. If A appeared once per payment with its
    // full 60, they would come to 160.
    EXPECT_EQ(v->View_Detalhe->DataController().FooterSummaryValue(0), Value(100.0));
    EXPECT_EQ(v->View_Detalhe->DataController().FooterSummaryValue(1), Value(100.0));
    db::TQuery& r = v->Q_Titulo_Compensacao;
    // One row of 60 despite two receipts; counted per receipt, the footer would show 120.
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(r.FieldByName("VALOR")->AsFloat(), 60);
    EXPECT_DOUBLE_EQ(r.FieldByName("VALOR_LIQUIDO")->AsFloat(), 60);
    EXPECT_EQ(v->View_Compensacao->DataController().FooterSummaryValue(1), Value(60.0));
    // Opening again with a transaction that has no rows must clear the list and not leave the one
    // of 900 on view.
    v->Abre(901);
    EXPECT_TRUE(v->Q_Detalhe.IsEmpty());
    v->Close();
}

}  // namespace
}  // namespace settlement::testing

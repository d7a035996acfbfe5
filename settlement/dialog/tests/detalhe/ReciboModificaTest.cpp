// The receipt of the screen's work rows in each layout, and the correction
// of a settled title's booking with and without a bank movement.
#include <functional>

#include <algorithm>

#include "framework/U_Preview.h"
#include "payables/U_Titulo_Pagar_DataPagamento.h"
#include "settlement/ImprimeReciboPagamento.h"
#include "settlement/paid/U_Pagamento_Titulo_Novo_Modifica.h"
#include "settlement/dialog/tests/detalhe/DetalheFixture.h"

namespace settlement::testing {
namespace {

// The settlement dialog reduced to what it does while it is shown.
class DialogoQue : public IDialogoBaixa {
public:
    // The step receives the screen itself, which is held by reference and must outlive the dialog.
    DialogoQue(TF_Pagamento_Titulo_Novo& t, std::function<void(TF_Pagamento_Titulo_Novo&)> f)
        : t_(t), f_(std::move(f)) {}
    void DefineTotalLiquido(const std::string&) override {}
    void AbreDescIndice(int) override {}
    void DefineOperacao(const std::string&) override {}
    // The step runs while the start button is still being handled, when the work rows exist. The
    // cancel result then ends the dialog without a settlement.
    ui::TModalResult ShowModal() override {
        f_(t_);
        return ui::mrCancel;
    }

private:
    TF_Pagamento_Titulo_Novo& t_;
    std::function<void(TF_Pagamento_Titulo_Novo&)> f_;
};

class ReciboModificaTest : public DetalheFixture {
protected:
    // Just registers the dialog. The step does not run until the test clicks SpeedButton3, so
    // checks on its results belong after that click.
    void noDialogo(std::function<void(TF_Pagamento_Titulo_Novo&)> f) {
        TelasDaBaixa t = TelasDefinidas();
        t.Dialogo = [f](TF_Pagamento_Titulo_Novo& tela_) { return std::make_unique<DialogoQue>(tela_, f); };
        DefineTelasDaBaixa(t);
    }
    // The numbers come back in ascending order, so a list compared with them must be ascending
    // too.
    std::vector<std::int64_t> chaveIn(int k) {
        std::vector<std::int64_t> out;
        for (const auto& r :
             run("SELECT NUMERO FROM TORVO.CLAUSULA_IN WHERE CHAVE = :K ORDER BY NUMERO", {{"K", {}, Value(k)}}).rows)
            out.push_back(r[0].asInt());
        return out;
    }
    // Counts the receipt forms still alive under the application. Zero after a print or a refusal
    // shows that the form was freed.
    static int telasDeRecibo() {
        int n = 0;
        for (int i = 0; i < ui::Application().ComponentCount(); ++i)
            if (ui::Application().Components(i)->ClassNameIs("TF_Titulo_Pagar_DataPagamento")) ++n;
        return n;
    }
    // A title written off at once through the start; its invoice settlement.
    std::int64_t baixado(std::int64_t& chave) {
        // The detail's answer is scripted before the click because it opens modally inside it.
        // Saved unchanged, the title of 100 with its fine of 5 is booked at 105.
        chave = listaTitulo("2");
        script.OnModal(detalhe(), [](ui::TForm& f) { f.UserClick("B_Grava"); });
        tela->SpeedButton3Click(nullptr);
        return scalar("SELECT ID_PAGAMENTO_FATURA FROM TORVO_FIN.PAGAMENTO_FATURA WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                      {{"K", {}, Value(chave)}})
            .asInt();
    }
};

// Prints the same three rows in each layout, within one showing of the dialog. The receipt
// screen's state is read while the preview is open, because its global pointer is null again once
// the print returns.
TEST_F(ReciboModificaTest, TheReceiptLayoutsOverThreeWorkRows) {
    std::vector<std::int64_t> k;
    for (int i = 0; i < 3; ++i) {
        Titulo t;
        t.numero = "NF-" + std::to_string(i + 1);
        // The screen is opened for the first title and reused for the next two, so the rows add up
        // to three.
        k.push_back(listaTitulo("1", t));
    }
    // An empty setting and LAYOUT_A lead to the same report, ppReport4. LAYOUT_F is the one case
    // here that expects "S" for the list flag.
    struct Caso {
        Value leiaute;
        const char* relatorio;
        const char* lista;
    } casos[] = {{Value("LAYOUT_B"), "ppReport1", "N"}, {Value("LAYOUT_F"), "ppRLayout_F", "S"},
                 {Value("LAYOUT_C"), "ppReport2", "N"}, {Value("LAYOUT_D"), "ppReport3", "N"},
                 {Value(), "ppReport4", "N"},           {Value("LAYOUT_A"), "ppReport4", "N"}};
    std::vector<std::int64_t> linhas99;
    noDialogo([&](TF_Pagamento_Titulo_Novo& t) {
        // The ids of the work rows are noted here, while the dialog is open, to be compared with
        // key 99 after it closes.
        for (t.Q_Pagamento_Titulo.First(); !t.Q_Pagamento_Titulo.Eof(); t.Q_Pagamento_Titulo.Next())
            linhas99.push_back(t.Q_Pagamento_Titulo.FieldByName("ID_TRANSACAO_TITULO_PAGAR")->AsInteger());
        // Layouts C and D need a payment of the last title.
        configura("IMPRIME_RECIBO_PAGAR", Value("LAYOUT_D"));
        script.Expect(ui::DialogKind::Warning, "Não existe Pagamento nesta data!");
        // With no payment yet, the print warns and aborts. The exception must reach the caller,
        // and the receipt form must already be gone.
        EXPECT_THROW(ImprimeReciboPagamento(t, &t), ui::EAbort);
        EXPECT_EQ(telasDeRecibo(), 0);
        // Made on the last of the three titles, four days before the fixture's 15/03/2024. That is
        // where the 11/03/2024 expected for ppReport2 comes from.
        pagamento(k[2], Dia(-4), 10);
        // Any kind of payment counts, once a kind a receipt lists exists.
        run("UPDATE TORVO_FIN.PAGAMENTO_TITULO SET CODIGO_TIPO_BAIXA = 2");
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.relatorio);
            configura("IMPRIME_RECIBO_PAGAR", c.leiaute);
            std::string visto, lista, data;
            // Scripted again for each layout, before the print that opens the preview. The preview
            // must belong to the owner passed as the second argument.
            script.OnModal("TF_Preview", [&](ui::TForm& f) {
                auto& p = dynamic_cast<framework::TF_Preview&>(f);
                visto = p.ppViewer1->Report()->Name;
                lista = payables::F_Titulo_Pagar_DataPagamento->v_lista_valor_liquidado;
                data = payables::F_Titulo_Pagar_DataPagamento->data_pagamento->Text();
                EXPECT_EQ(f.Owner(), &t);
                f.Close();
            });
            ImprimeReciboPagamento(t, &t);
            EXPECT_EQ(visto, c.relatorio);
            EXPECT_EQ(lista, c.lista);
            if (std::string(c.relatorio) == "ppReport2") {
                EXPECT_EQ(data, "11/03/2024");
            }
            // Exactly the three titles after each print, so the keys of the previous layout do not
            // pile up.
            EXPECT_EQ(chaveIn(0), k);
            EXPECT_EQ(chaveIn(12), std::vector<std::int64_t>{static_cast<std::int64_t>(t.seqTransacaoPag)});
            EXPECT_EQ(telasDeRecibo(), 0);
            EXPECT_EQ(payables::F_Titulo_Pagar_DataPagamento, nullptr);
        }
    });
    // Everything above runs inside this click.
    tela->SpeedButton3Click(nullptr);
    // The ids were gathered in the screen's order, while chaveIn returns them ascending.
    std::sort(linhas99.begin(), linhas99.end());
    // Keeps the next comparison from passing with two empty lists.
    EXPECT_EQ(linhas99.size(), 3u);
    EXPECT_EQ(chaveIn(99), linhas99);
}

// The amounts are locked while the account, receipt number and remark can be typed. The net value
// must remain 105, and the screen's query must come back with its own SQL and update object, or
// the screen would go on working over the correction's data.
TEST_F(ReciboModificaTest, CorrectingAWriteOffChangesAccountsReceiptAndRemarkOnly) {
    parametros(1, "BLOQUEA_PAGAMENTO_VALOR_MAIOR", Value(1));
    std::int64_t k = 0;
    const std::int64_t fatura = baixado(k);
    tela->preencheFiltroCriterio();
    script.OnModal(detalhe(), [&](ui::TForm& f) {
        auto& d = dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa_Detalhe&>(f);
        EXPECT_EQ(d.Pn_Criterio->Height(), 6);
        EXPECT_FALSE(d.DBDateEdit_Data->Enabled());
        EXPECT_TRUE(d.DBEdit_Bruto->ReadOnly());
        for (auto* e : d.DBEdit_Valores) EXPECT_TRUE(e->ReadOnly());
        // Typed as the account number 92 and stored as the account's code 2.
        f.UserType("DBEdit_ContaAcrescimo1", "92");
        f.UserType("DBEdit_Documento", "55");
        f.UserType("DBMemo_Observacao", "corrigido");
        f.UserClick("B_Grava");
    });
    // With false as the last value, the first one is the id of the invoice settlement. The bank
    // movement test passes true together with the movement's id. The empty checks let the
    // correction go straight to the detail.
    ModificaTituloPago(*tela, {Value(fatura), Value(k), false}, {});
    auto rs =
        run("SELECT CONTA_ACRESCIMO1, NUMERO_RECIBO, OBSERVACAO, VALOR_LIQUIDO FROM TORVO_FIN.PAGAMENTO_FATURA "
            "WHERE ID_PAGAMENTO_FATURA = :F",
            {{"F", {}, Value(fatura)}});
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].asInt(), 2);
    EXPECT_EQ(rs.rows[0][1].asInt(), 55);
    EXPECT_EQ(rs.rows[0][2].text(), "corrigido");
    EXPECT_DOUBLE_EQ(rs.rows[0][3].asDouble(), 105);
    EXPECT_EQ(tela->Q_Pagamento_Titulo.SQL().Text(), tela->sql_anterior);
    EXPECT_EQ(tela->Q_Pagamento_Titulo.UpdateObject(), &tela->UpdatePagamentoTitulo);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// The same correction over a payment tied to bank movement 500. Account and remark are saved, but
// the 99 typed as receipt number is dropped and the stored 10 stays.
TEST_F(ReciboModificaTest, WithABankMovementTheReceiptNumberStays) {
    const std::int64_t k = aberto();
    abre();
    run("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, CODIGO_AGENCIA, "
        "NUMERO_CONTA, DESCRICAO, CODIGO_INDICE) VALUES (5, 1, 1, '10', '555', 'CONTA', 1)");
    run("INSERT INTO TORVO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, VALOR) "
        "VALUES (500, 5, :D, 100)",
        {{"D", platform::DataType::DateTime, Value(platform::DateTime(Dia(-1)))}});
    run("INSERT INTO TORVO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MOVIMENTO_BANCARIO, DATA, "
        "CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, CONTA_ACRESCIMO1, NUMERO_RECIBO) "
        "VALUES (:K, 500, :D, 1, 100, 100, 0, NULL, 10)",
        {{"K", {}, Value(k)}, {"D", platform::DataType::DateTime, Value(platform::DateTime(Dia(-1)))}});
    // Set to 0 so that the 1 checked at the end can be put down to the correction.
    tela->indice_conta_default = 0;
    script.OnModal(detalhe(), [](ui::TForm& f) {
        f.UserType("DBEdit_ContaDesconto2", "94");
        f.UserType("DBEdit_Documento", "99");
        f.UserType("DBMemo_Observacao", "nova");
        f.UserClick("B_Grava");
    });
    ModificaTituloPago(*tela, {Value(500), Value(k), true}, {});
    auto rs =
        run("SELECT CONTA_DESCONTO2, NUMERO_RECIBO, OBSERVACAO FROM TORVO_FIN.PAGAMENTO_TITULO "
            "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 500");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].asInt(), 4);
    EXPECT_EQ(rs.rows[0][1].asInt(), 10);
    EXPECT_EQ(rs.rows[0][2].text(), "nova");
    EXPECT_EQ(tela->indice_conta_default, 1);
    EXPECT_EQ(tela->Q_Pagamento_Titulo.UpdateObject(), &tela->UpdatePagamentoTitulo);
}

// Tries the two ways a check can refuse: by returning a message, after which the call returns
// normally, and by aborting, which reaches the caller as an exception. No detail is scripted in
// either attempt.
TEST_F(ReciboModificaTest, RefusalsOpenNoDetail) {
    std::int64_t k = 0;
    const std::int64_t fatura = baixado(k);
    std::vector<Value> vistos;
    VerificacoesModificacao v;
    // Keeps the titles it is asked about, to show that it is called once and with the title's key,
    // not the settlement's id.
    v.VerificaBaixaConversao = [&](const Value& titulo) {
        vistos.push_back(titulo);
        return std::string("Título convertido não pode ser alterado.");
    };
    script.ExpectMessageBox("Título convertido não pode ser alterado.").WithCaption(tela->Caption());
    ModificaTituloPago(*tela, {Value(fatura), Value(k), false}, v);
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].asInt(), k);
    // An empty text means no objection, so the second attempt gets as far as the withholding
    // check.
    v.VerificaBaixaConversao = [](const Value&) { return std::string(); };
    v.validaCancelamentoPagamentoRetencao = [](const Value&) {
        ui::MessageDlg(
            "ATENÇÃO! Não é permitido fazer cancelamento ou modificação de titulos parcial quando houver retenção.",
            ui::mtWarning, ui::mbOK);
        ui::Abort();
    };
    script.Expect(ui::DialogKind::Warning, "ATENÇÃO! Não é permitido fazer cancelamento ou modificação");
    EXPECT_THROW(ModificaTituloPago(*tela, {Value(fatura), Value(k), false}, v), ui::EAbort);
    // Even after the abort the query holds the screen's own SQL.
    EXPECT_EQ(tela->Q_Pagamento_Titulo.SQL().Text(), tela->sql_anterior);
}

}  // namespace
}  // namespace settlement::testing

// The screen driven by a caller: one title prepared, settled through the
// settlement dialog (a double that confirms as the dialog does, through the
// server model) and then cancelled from the paid page; every failure an
// answer False, never an error.
#include "settlement/paid/tests/pagos/PagosFixture.h"

namespace settlement::testing {
namespace {

// The settlement dialog confirming or declining the prepared settlement
// with the rows and routines its confirmation uses.
class DialogoConfirma : public IDialogoBaixa {
public:
    DialogoConfirma(TF_Pagamento_Titulo_Novo& t, db::IConnection& c, bool confirma)
        : t_(t), c_(c), confirma_(confirma) {}
    void DefineTotalLiquido(const std::string&) override {}
    void AbreDescIndice(int) override {}
    void DefineOperacao(const std::string&) override {}
    ui::TModalResult ShowModal() override {
        const db::Binds id{{"I", {}, Value(t_.seqTransacaoPag)}};
        if (!confirma_) {
            c_.run("BEGIN TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.CANCELA_TRANSACAO_PAGAMENTO(:I); END;", id);
            return ui::mrCancel;
        }
        c_.startTransaction();
        c_.run(
            "UPDATE TORVO_FIN.TRANSACAO_PAGAMENTO SET SEQUENCIAL_CONTA_CORRENTE = 40, CODIGO_ESPECIE_MOVIMENTO = "
            "'CHE', DOCUMENTO = '000777', NOMINAL = 'ACME LTDA' WHERE ID_TRANSACAO_PAGAMENTO = :I",
            id);
        c_.run(
            "INSERT INTO TORVO_FIN.TRANSACAO_TITULO_PAGAR (ID_TRANSACAO_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO, "
            "SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, "
            "DESCONTO1, DESCONTO2, DATA, MOEDA_PAGAMENTO, VALOR_COTACAO, VALOR_ABERTO, VALOR_BRUTO2) "
            "SELECT ID_TRANSACAO_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, "
            "VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, MOEDA_PAGAMENTO, "
            "VALOR_COTACAO, VALOR_ABERTO, VALOR_BRUTO2 FROM TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR "
            "WHERE ID_TRANSACAO_PAGAMENTO = :I",
            id);
        c_.run("BEGIN TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.LIQUIDACAO_TITULOS(:I); END;", id);
        c_.commit();
        return ui::mrOk;
    }

private:
    TF_Pagamento_Titulo_Novo& t_;
    db::IConnection& c_;
    bool confirma_;
};

class AutomacaoTest : public PagosFixture {
protected:
    AutomacaoTest() {
        parametros(1, "PERMITE_PAGAMENTO_ANTECIPADO", Value(1));
        dialogo(true);
    }
    void dialogo(bool confirma) {
        TelasDaBaixa t;
        t.Dialogo = [this, confirma](TF_Pagamento_Titulo_Novo& tela) {
            return std::make_unique<DialogoConfirma>(tela, connection(), confirma);
        };
        DefineTelasDaBaixa(t);
    }
    TF_Pagamento_Titulo_Novo& prepara() {
        abre();
        F_Pagamento_Titulo_Novo = tela;
        return *tela;
    }
};

TEST_F(AutomacaoTest, ATitleSettledAndCancelledByTheCaller) {
    const std::int64_t a = novo(100);
    TF_Pagamento_Titulo_Novo& t = prepara();
    ASSERT_TRUE(t.InicializaDados(1, 1, a, 1, 0, DateTime(Dia(0)), "B"));
    EXPECT_EQ(listadas(), std::vector<std::int64_t>{a});
    EXPECT_EQ(t.Label_TipoBaixa->Caption(), "BANCO");
    EXPECT_TRUE(t.executarBaixa(a));
    EXPECT_FALSE(baixa(a).isNull());

    ASSERT_TRUE(t.InicializaDados(1, 1, a, 0, 0, DateTime(Dia(-3)), "C"));
    EXPECT_EQ(t.Q_Cheque.FieldByName("CHAVE")->AsInteger(), a);
    EXPECT_EQ(t.Q_Cheque.FieldByName("DOCUMENTO")->AsString(), "000777");
    script.Expect(ui::DialogKind::Confirmation, "Você deseja realmente cancelar a baixa ?").Answer(ui::mrYes);
    script.OnModal("F_Pagamento_Titulo_Novo_Cancelar_Cheque", [](ui::TForm& f) {
        static_cast<ui::TMemo*>(f.FindComponent("Memo1"))->SetText("CANCELADO PELA VIAGEM");
        f.UserClick("SpeedButton2");
    });
    EXPECT_TRUE(t.executarCancelamento(a));
    EXPECT_TRUE(baixa(a).isNull());
    EXPECT_EQ(contagem("TORVO_FIN.MOVIMENTO_BANCARIO"), 0);
}

TEST_F(AutomacaoTest, EveryFailureIsTheAnswerFalse) {
    const std::int64_t a = novo(100), pago = novo(50);
    liquida({{pago, 50}});
    TF_Pagamento_Titulo_Novo& t = prepara();
    // The key entry refuses a settled title; its text stays in the field.
    script.Expect(ui::DialogKind::Error, "Título pagar inexistente nesta empresa !");
    EXPECT_FALSE(t.InicializaDados(1, 1, pago, 1, 0, DateTime(Dia(0)), "B"));
    EXPECT_EQ(t.Edit1->Text(), std::to_string(pago));
    // No settlement of the title in the period.
    EXPECT_FALSE(t.InicializaDados(1, 1, a, 0, 0, DateTime(Dia(-3)), "C"));
    // The dialog declined: the title stays open.
    dialogo(false);
    ASSERT_TRUE(t.InicializaDados(1, 1, a, 1, 0, DateTime(Dia(0)), "B"));
    EXPECT_FALSE(t.executarBaixa(a));
    EXPECT_TRUE(baixa(a).isNull());
    // Nothing left to settle: the start stops, the answer is False.
    EXPECT_FALSE(t.executarBaixa(a));
    // Without the right the cancellation does nothing, not even ask.
    permite(0);
    ASSERT_TRUE(t.InicializaDados(1, 1, pago, 0, 0, DateTime(Dia(-3)), "C"));
    EXPECT_EQ(t.permite_cancelar, 0);
    EXPECT_FALSE(t.executarCancelamento(pago));
    EXPECT_FALSE(baixa(pago).isNull());
    // Without a screen there is nothing to prepare.
    F_Pagamento_Titulo_Novo = nullptr;
    EXPECT_FALSE(t.InicializaDados(1, 1, a, 1, 0, DateTime(Dia(0)), "B"));
}

TEST_F(AutomacaoTest, ATripClosingSettlesOnlyTitlesOfTheUsersSpecies) {
    const std::int64_t alheio = novo(100, 2), proprio = novo(80);
    TF_Pagamento_Titulo_Novo& t = prepara();
    t.SetBaixarPeloFechamentoViagem(1);
    criterio(crChave);
    script.Expect(ui::DialogKind::Warning,
                  "O Usuário \"ANA\", não esta cadastrado na Espécie De Títulos 2 Por favor, verifique!");
    EXPECT_THROW(chave(alheio), ui::EAbort);
    criterio(crChave);
    chave(proprio);
    EXPECT_EQ(listadas(), std::vector<std::int64_t>{proprio});
    // Off, the key entry does not ask.
    t.SetBaixarPeloFechamentoViagem(0);
    criterio(crChave);
    chave(alheio);
    EXPECT_EQ(t.BaixarPeloFechamentoViagem(), 0);
}

TEST_F(AutomacaoTest, SelectAllPicksEveryRowAndKeepsTheCurrentOne) {
    const std::int64_t a = novo(10), b = novo(20), c = novo(30);
    TF_Pagamento_Titulo_Novo& t = prepara();
    for (std::int64_t k : {a, b, c}) chave(k);
    t.Q_Titulo_Aberto.Locate("SEQUENCIAL_TITULO_PAGAR", Value(b));
    t.SelectAll(t.cxGridTitulosAbertosDBTV);
    EXPECT_EQ(t.cxGridTitulosAbertosDBTV->SelectedRows().Count(), 3);
    EXPECT_EQ(t.Q_Titulo_Aberto.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger(), b);
    EXPECT_FALSE(t.Q_Titulo_Aberto.ControlsDisabled());
    t.validaSelecaoTitulosExterior();
}

}  // namespace
}  // namespace settlement::testing

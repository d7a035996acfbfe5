// The credits offered while a settlement is prepared, and one shown read-only.
#include <gtest/gtest.h>

#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Credito.h"
#include "settlement/credit/tests/identificacao/CreditoFixture.h"

namespace settlement::testing {
namespace {

// Stages credits, titles and settlement rows in the database and checks which credits the list
// form offers. A credit is offered through the work rows of the settlement being prepared, which
// lead to the suppliers being paid, and its pending value is what earlier identifications have
// left of it. The test then opens the list and, from inside it, the credit's detail, to show that
// looking at a credit changes nothing.
class CreditosOferecidosTest : public CreditoFixture {
protected:
    CreditosOferecidosTest() {
        lista = ui::Create<TF_Pagamento_Titulo_Novo_Baixa_Credito>(&ui::Application(),
                                                                   "F_Pagamento_Titulo_Novo_Baixa_Credito");
    }
    ~CreditosOferecidosTest() override { lista->Free(); }
    // A work row of the settlement being prepared for the title.
    void emPreparo(std::int64_t titulo) {
        // The transaction number is fixed at 1; the tests need no transaction row behind it, just
        // the title's work row.
        run("INSERT INTO TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR (ID_TRANSACAO_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO, "
            "SEQUENCIAL_TITULO_PAGAR) VALUES (TORVO_FIN.SQ_TRANSACAO_TITULO_PAGAR.NEXTVAL, 1, :K)",
            {{"K", {}, Value(titulo)}});
    }
    // A settlement row of a title already identified with the credit.
    void identifica(std::int64_t credito, double liquido) {
        // The key is drawn first because the title's number and both rows below use it.
        const std::int64_t pf = scalar("SELECT TORVO_FIN.SQ_PAGAMENTO_FATURA.NEXTVAL FROM DUAL").asInt();
        Titulo t;
        t.numero = "NF-ID" + std::to_string(pf);
        const std::int64_t k = aberto(t);
        run("INSERT INTO TORVO_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, VALOR_BRUTO, "
            "VALOR_LIQUIDO) VALUES (:P, :K, :V, :V)",
            {{"P", {}, Value(pf)}, {"K", {}, Value(k)}, {"V", {}, Value(liquido)}});
        // The credit is tied to the settlement row, not to the title, so that row has to exist
        // before this one.
        run("INSERT INTO TORVO_FIN.CREDITO_PAGAR_IDENTIFICADO (ID_CREDITO_PAGAR_IDENTIFICADO, ID_CREDITO_PAGAR, "
            "ID_PAGAMENTO_FATURA) VALUES (TORVO_FIN.SQ_CREDITO_PAGAR_IDENTIFICADO.NEXTVAL, :C, :P)",
            {{"C", {}, Value(credito)}, {"P", {}, Value(pf)}});
    }
    TF_Pagamento_Titulo_Novo_Baixa_Credito* lista = nullptr;
};

TEST_F(CreditosOferecidosTest, OnlyPendingCreditsOfTheSuppliersBeingPaidAreOffered) {
    Titulo t;
    const std::int64_t k = aberto(t);
    const std::int64_t parcial = credito(150);
    // 100 of the 150 is identified already, which leaves the 50 expected below.
    identifica(parcial, 100);
    credito(80, 200);  // a supplier not being paid
    const std::int64_t feito = credito(30);
    // An identification date closes the credit even though nothing was settled with it, so its 30
    // must not be offered.
    run("UPDATE TORVO_FIN.CREDITO_PAGAR SET DATA_IDENTIFICACAO = SYSDATE WHERE ID_CREDITO_PAGAR = :C",
        {{"C", {}, Value(feito)}});
    EXPECT_FALSE(lista->AbreCreditos());  // nothing being prepared: no label
    emPreparo(k);
    ASSERT_TRUE(lista->AbreCreditos());
    ASSERT_EQ(lista->Q_Credito.RecordCount(), 1);
    EXPECT_EQ(lista->Q_Credito.FieldByName("ID_CREDITO_PAGAR")->AsInteger(), parcial);
    EXPECT_DOUBLE_EQ(lista->Q_Credito.FieldByName("VALOR_PENDENTE")->AsFloat(), 50);
    EXPECT_EQ(lista->Q_Credito.FieldByName("DOCUMENTO")->AsString(), "9001");
    EXPECT_EQ(lista->Q_Credito.FieldByName("CIFRA_INDICE")->AsString(), "R$");

    // Its detail, read-only: only the exit acts.
    bool visto = false;
    script.OnModal("F_IdentificacaoCreditoPagarDetalhe", [&](ui::TForm& f) {
        auto& d = static_cast<TF_IdentificacaoCreditoPagarDetalhe&>(f);
        visto = true;
        EXPECT_EQ(d.MainTable->FieldByName("ID_CREDITO_PAGAR")->AsInteger(), parcial);
        EXPECT_EQ(d.Q_Titulo.RecordCount(), 1);
        // The detail totals what has been identified, 100, while the list shows what is pending,
        // 50.
        EXPECT_DOUBLE_EQ(d.Q_Total.FieldByName("VALOR_TOTAL")->AsFloat(), 100);
        EXPECT_FALSE(d.b_baixar->Enabled());
        EXPECT_FALSE(d.b_exclui->Enabled());
        EXPECT_TRUE(d.edPesquisa->ReadOnly());
        EXPECT_FALSE(d.Novo1->Visible());
        EXPECT_FALSE(d.Grava1->Visible());
        EXPECT_FALSE(d.Grava1->Enabled());
        EXPECT_TRUE(d.B_Sair->Enabled());
        d.UserClick("B_Sair");
    });
    // The dialog's label shows the list modally.
    script.OnModal("F_Pagamento_Titulo_Novo_Baixa_Credito", [](ui::TForm& f) {
        f.UserClick("b_detalhes");
        f.UserClick("B_Sair");
    });
    lista->ShowModal();
    EXPECT_TRUE(visto);
    // The single row is the one identifica wrote; viewing the detail has added none.
    EXPECT_EQ(contagem("TORVO_FIN.PAGAMENTO_FATURA"), 1);
}

}  // namespace
}  // namespace settlement::testing

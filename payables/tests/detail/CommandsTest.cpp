// The detail's own commands: the save's refusals, the modality page's
// buttons and double click, and the page change.
#include "payables/modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/tests/DetailFixture.h"

namespace payables::testing {
namespace {

// Adds a stored payment modality worth 100 to the title from estrangeiro(), so the tests have a
// row to list, total and double click. The handlers are called directly from the callback that
// runs while the detail is shown, and the callback has to leave through B_Sair.
class DetailCommandsTest : public DetailFixture {
protected:
    std::int64_t comModalidade() {
        const auto k = estrangeiro();
        // The row key is fixed at 1, so a test that needs a second row has to insert it with
        // another key, as the page-change test does with 2.
        run("INSERT INTO TORVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
            "MODALIDADE_PAGAMENTO, VALOR) VALUES (1, :K, '01', 100)",
            {{"K", {}, Value(k)}});
        return k;
    }
};

TEST_F(DetailCommandsTest, TheSaveRefusesAnEmptyNumberOrSpecies) {
    const auto k = comModalidade();
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        q().Edit();
        q().FieldByName("NUMERO_TITULO")->SetAsString("");
        script.Expect(ui::DialogKind::Error, "Numero do Titulo Precisa Ser Preenchido !");
        EXPECT_THROW(d.B_GravaClick(d.B_Grava), ui::EAbort);
        // The number is filled again first, so that the second refusal can come only from the
        // empty species.
        q().FieldByName("NUMERO_TITULO")->SetAsString("NF-9");
        q().FieldByName("CODIGO_ESPECIE")->Clear();
        script.Expect(ui::DialogKind::Error, "Espécie de Título não permitida para o usuário! Por favor, verifique!");
        EXPECT_THROW(d.B_GravaClick(d.B_Grava), ui::EAbort);
        EXPECT_TRUE(d.Modal());
        // Dropping the edit lets B_Sair close without the save question, for which the script
        // holds no answer.
        q().Cancel();
        d.UserClick("B_Sair");
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(DetailCommandsTest, TheModalityGridDoesNothingWhileChangeIsDisabled) {
    const auto k = comModalidade();
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_EQ(d.Q_Titulo_Modalidade.RecordCount(), 1);
        EXPECT_DOUBLE_EQ(d.Q_Total_Modalidade.FieldByName("VALOR_TOTAL")->AsFloat(), 100);
        // Locked by the settlement's showing: the double click does nothing.
        EXPECT_FALSE(d.SpeedButton2->Enabled());
        d.DBGrid3DblClick(d.DBGrid3);
        // (Changing a row needs the modality record's own update rules,
        // which come with the modality page.)
        d.UserClick("B_Sair");
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(DetailCommandsTest, ThePagesThatReadAgainWhenTheyBecomeActive) {
    const auto k = comModalidade();
    mostraComoABaixa(k, [&](TF_Titulo_Pagar_Detalhe& d) {
        run("INSERT INTO TORVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
            "MODALIDADE_PAGAMENTO, VALOR) VALUES (2, :K, '03', 50)",
            {{"K", {}, Value(k)}});
        // The second row was inserted after the queries had opened with one row, so a count of 2
        // shows that selecting the page read them again.
        d.UserSelect(*d.PageControl1, d.TabSheet4->PageIndex());
        EXPECT_EQ(d.Q_Titulo_Modalidade.RecordCount(), 2);
        d.UserSelect(*d.PageControl1, d.tbFavorecido->PageIndex());
        EXPECT_EQ(d.lblCNPJ->Caption(), "CPF");
        d.UserClick("B_Sair");
    });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(DetailCommandsTest, TheSubScreensComeAndGoWithTheScreen) {
    cria();
    EXPECT_NE(F_Titulo_Pagar_Detalhe_Modalidade, nullptr);
    EXPECT_EQ(F_Titulo_Pagar_Detalhe_Modalidade->Owner(), &detalhe());
    // Only the list is freed here. The detail and its modality page must go with it and reset both
    // global pointers, or later code would reach freed screens.
    lista->Free();
    lista = nullptr;
    EXPECT_EQ(F_Titulo_Pagar_Detalhe_Modalidade, nullptr);
    EXPECT_EQ(F_Titulo_Pagar_Detalhe, nullptr);
}

}  // namespace
}  // namespace payables::testing

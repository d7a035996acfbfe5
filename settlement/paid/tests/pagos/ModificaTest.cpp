// "&Modifica" on the paid page: the settled title of the details list is
// corrected in the per-title detail and the correction is committed.
#include "settlement/paid/tests/pagos/PagosFixture.h"

namespace settlement::testing {
namespace {

// Drives b_modifica by calling its OnClick handler directly, after the fixture has settled titles
// on the server and pagos has listed the period. Scripted answers have to be registered before the
// click, because the modal or message appears inside that call. A flag set in the modal's callback
// records whether the detail was opened.
class ModificaTest : public PagosFixture {};

TEST_F(ModificaTest, TheTitleOfTheDetailsListIsCorrectedThroughTheDetail) {
    const std::int64_t titulo = novo(100);
    const std::int64_t movimento = liquida({{titulo, 100}});
    pagos();
    // The button works on the current row of Q_Cheque, so the movement's row is located before its
    // state is read.
    ASSERT_TRUE(linha("SEQUENCIAL_MOVIMENTO_BANCARIO", static_cast<double>(movimento)));
    ASSERT_TRUE(tela->b_modifica->Enabled());
    bool aberto = false;
    script.OnModal("F_Pagamento_Titulo_Novo_Baixa_Detalhe", [&](ui::TForm& f) {
        aberto = true;
        f.UserType("DBMemo_Observacao", "corrigido");
        f.UserClick("B_Grava");
    });
    tela->b_modifica->OnClick(tela->b_modifica);
    EXPECT_TRUE(aberto);
    EXPECT_EQ(committed("SELECT OBSERVACAO FROM TORVO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = " +
                        std::to_string(titulo))
                  .toString(),
              "corrigido");
}

TEST_F(ModificaTest, ATitleSettledByConversionIsRefusedWithoutOpeningTheDetail) {
    const std::int64_t titulo = novo(100);
    liquida({{titulo, 100}});
    // The title's only difference from the one in the previous case is this conversion row, which
    // has to exist before the click.
    run("INSERT INTO TORVO_FIN.ITEM_CONVERSAO_PAGAR (SEQUENCIAL_TITULO_ORIGEM) VALUES (:T)",
        {{"T", {}, Value(titulo)}});
    pagos();
    script.ExpectMessageBox(
        "Atenção! Baixas realizadas atraves do processo de conversão não podem ser canceladas. A conversão deverá ser "
        "desfeita e a baixa será cancelada automaticamente.");
    // This refusal returns normally after the message, while the withheld IVA one raises EAbort.
    tela->b_modifica->OnClick(tela->b_modifica);
}

TEST_F(ModificaTest, ATitleWhoseSettlementWithheldIvaIsRefusedWithoutOpeningTheDetail) {
    const std::int64_t titulo = novo(100), outro = novo(80);
    // Settled the day before the other title, so each one-day period lists exactly one settlement
    // and its title.
    liquida({{titulo, 100}}, "CHE", "000123", Dia(-1));
    liquida({{outro, 80}});
    // The receipt belongs to the first title's payment transaction only.
    run("INSERT INTO TORVO_FIS.COMPROVANTE_RETENCAO_IVA (ID_COMPROVANTE_RETENCAO_IVA, ID_TRANSACAO_PAGAMENTO, SITUACAO) "
        "SELECT 1, MAX(ID_TRANSACAO_PAGAMENTO), 'A' FROM TORVO_FIN.TRANSACAO_TITULO_PAGAR "
        "WHERE SEQUENCIAL_TITULO_PAGAR = :T",
        {{"T", {}, Value(titulo)}});
    bool aberto = false;
    script.OnModal("F_Pagamento_Titulo_Novo_Baixa_Detalhe", [&](ui::TForm& f) {
        aberto = true;
        f.UserClick("B_Sair");
    });
    pagos(Dia(-1));
    ASSERT_EQ(detalhes(), std::vector<std::int64_t>{titulo});
    script.Expect(
        ui::DialogKind::Warning,
        "ATENÇÃO! Não é permitido fazer cancelamento ou modificação de titulos parcial quando houver retenção.");
    EXPECT_THROW(tela->b_modifica->OnClick(tela->b_modifica), ui::EAbort);
    EXPECT_FALSE(aberto);
    // The aborted click must leave the query's text equal to sql_anterior, ready for the next
    // search.
    EXPECT_EQ(tela->Q_Pagamento_Titulo.SQL().Text(), tela->sql_anterior);
    // A title of another transaction opens its detail.
    periodo(Dia(0), Dia(0));
    ASSERT_EQ(detalhes(), std::vector<std::int64_t>{outro});
    tela->b_modifica->OnClick(tela->b_modifica);
    // The flag was still false after the refusal, so true here can come only from this second
    // click.
    EXPECT_TRUE(aberto);
}

}  // namespace
}  // namespace settlement::testing

// The liquidation report over the work rows: one group per title with the
// title's data, its settlement data, and the footer of the report.
#include <algorithm>

#include "settlement/tests/ScreenFixture.h"

namespace settlement::testing {
namespace {

// Puts one work row for a title in place, opens the payment query for its transaction and prepares
// the report, then looks for the expected texts on its single page.
class RelatorioTest : public ScreenFixture {};

TEST_F(RelatorioTest, OneGroupPerTitleWithItsSettlementData) {
    Titulo t;
    t.numero = "NF-77";
    t.valor = 250;
    const std::int64_t k = aberto(t);
    run("INSERT INTO TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR (ID_TRANSACAO_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO, "
        "SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, DESCONTO1, DATA, "
        "OBSERVACAO) VALUES (1, 55, :K, 2, 250, 245, 0, 5, :D, 'SEM MOVIMENTO')",
        {{"K", {}, Value(k)}, {"D", platform::DataType::DateTime, Value(platform::DateTime(Dia(0)))}});
    abre();
    // The work row carries ID_TRANSACAO_PAGAMENTO 55, so the screen's transaction number has to be
    // set to 55 before the query opens, or the row would not be found.
    tela->seqTransacaoPag = 55;
    tela->Q_Pagamento_Titulo.Open();
    ASSERT_EQ(tela->Q_Pagamento_Titulo.RecordCount(), 1);
    const platform::report::TPreparedReport r = tela->ppRelatorio().Prepare();
    ASSERT_EQ(r.PageCount(), 1);
    const std::vector<std::string> textos = r.Pages[0].Texts();
    // Compares whole texts, not parts of them, so an expected text must carry its own blanks, as "
    // Dados da Baixa " does.
    auto tem = [&textos](const std::string& t) { return std::find(textos.begin(), textos.end(), t) != textos.end(); };
    for (const char* t : {"Liquidação por Cancelamento - Pagar", "Local::", "Chave::", "NF-77", " Dados da Baixa ",
                          "2 - CANCELAMENTO", "SEM MOVIMENTO", "Corvanta Software", "ANA", "245,00", "5,00"})
        EXPECT_TRUE(tem(t)) << t;
}

}  // namespace
}  // namespace settlement::testing

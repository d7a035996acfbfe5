// The paying account's currency decisions as tables: acceptance, the
// conversion of the titles, the exchange rate shown, and which titles a
// typed rate converts.
#include <gtest/gtest.h>

#include "settlement/dialog/RegrasMoedaBaixa.h"

namespace settlement {
namespace {

// N = 1, F1 = 2, F2 = 3, another currency 4; 0 is not configured.
MoedasConfiguradas m(int f1, int f2, int c = 0) { return {1, f1, f2, c}; }

TEST(RegrasMoedaBaixa, AccountCurrencyAcceptance) {
    struct Caso {
        int A, T;
        MoedasConfiguradas moedas;
        bool aceita;
    } casos[] = {
        {1, 4, m(2, 3), true},                                // the national currency pays anything
        {1, 1, m(0, 0), true},     {2, 1, m(2, 0), true},     // the first foreign currency too
        {4, 1, m(0, 0), false},                               // no foreign currencies, a national title
        {4, 4, m(0, 0), true},                                // ... a title in the account's currency
        {3, 2, m(2, 3), false},                               // a configured title currency
        {3, 4, m(2, 3), true},     {3, 2, m(2, 3, 1), true},  // international accounts: any foreign title
        {3, 1, m(2, 3, 1), false}, {0, 1, m(0, 0), false},    // an account without currency is no first foreign one
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "A " << c.A << " T " << c.T << " F1 " << c.moedas.Estrangeira1 << " F2 "
                                        << c.moedas.Estrangeira2 << " C " << c.moedas.ContaMoedaInternacional);
        EXPECT_EQ(AceitaMoedaConta(c.A, c.T, c.moedas), c.aceita);
    }
}

TEST(RegrasMoedaBaixa, ConversionAndRate) {
    struct Caso {
        int A, padrao, T;
        MoedasConfiguradas moedas;
        double fechamento;
        bool converte;
        ExibicaoCambio cambio;
    } casos[] = {
        // The same national account again for national titles: nothing.
        {1, 1, 1, m(0, 0), 0, false, ExibicaoCambio::Inalterado},
        {1, 1, 1, m(2, 0), 0, false, ExibicaoCambio::Unitario},
        // Another currency than the titles' converts.
        {2, 1, 1, m(2, 0), 0, true, ExibicaoCambio::Indice},
        {2, 1, 1, m(2, 0), 4.5, true, ExibicaoCambio::Fechamento},
        // A national account for titles in an unconfigured currency.
        {1, 1, 4, m(0, 0), 0, true, ExibicaoCambio::Indice},
        {1, 1, 4, m(2, 3), 0, true, ExibicaoCambio::Unitario},
        {1, 1, 2, m(2, 3), 0, false, ExibicaoCambio::Unitario},
        // No foreign currencies and a foreign account: rate 1.
        {4, 1, 4, m(0, 0), 0, true, ExibicaoCambio::Unitario},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "A " << c.A << " default " << c.padrao << " T " << c.T << " F1 "
                                        << c.moedas.Estrangeira1 << " closing " << c.fechamento);
        EXPECT_EQ(PrecisaConversao(c.A, c.padrao, c.T, c.moedas), c.converte);
        EXPECT_EQ(DecideExibicaoCambio(c.A, c.T, c.moedas, c.fechamento), c.cambio);
    }
}

TEST(RegrasMoedaBaixa, TitlesATypedRateConverts) {
    EXPECT_FALSE(TituloUsaCambio(1, m(0, 0)));
    EXPECT_TRUE(TituloUsaCambio(2, m(0, 0)));
    EXPECT_FALSE(TituloUsaCambio(2, m(2, 3)));
    EXPECT_FALSE(TituloUsaCambio(3, m(2, 3)));
    EXPECT_TRUE(TituloUsaCambio(4, m(2, 3)));
}

}  // namespace
}  // namespace settlement

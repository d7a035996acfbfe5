// The one conversion's factor between the national currency (1), the dollar
// (2) and the euro (3): equal currencies, a title's closing rate (of its own
// currency into the national one and back, never for another pair) and the
// server's rate, with what the server may answer; and the bound of a typed
// exchange rate.
#include <optional>
#include <string>

#include "settlement/Cambio.h"
#include "settlement/tests/ScreenFixture.h"

namespace settlement::testing {
namespace {

// Checks where the factor between two currencies comes from: the title's closing rate when it
// covers the pair, otherwise the server. The fixture puts a stub in place of the server's
// conversion function; it answers whatever the test stored in resposta and counts its calls, so a
// test controls the rate and also sees whether it was asked for. One test walks the currency
// pairs, another feeds answers that must stop the operation, and the last checks the bound of a
// typed rate without the fixture.
class CambioTest : public ScreenFixture {
protected:
    CambioTest() {
        run("INSERT INTO TORVO_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA, MASCARA) VALUES (3, 'EURO', 'EUR', ',0.00')");
        // The arguments are ignored, so the answer is the same for any pair; the table checks
        // whether the server is asked, not what it is asked.
        server().registerFunction("TORVO_FIN.CONVERSAO_MOEDAS",
                                  [this](platform::oracle::CallContext&, const std::vector<Value>&) {
                                      ++perguntas;
                                      return resposta;
                                  });
    }
    Value resposta;
    int perguntas = 0;
};

constexpr int kReal = 1, kDolar = 2, kEuro = 3;

TEST_F(CambioTest, TheFactorOfEachPairWithAndWithoutAClosingRate) {
    const FechamentoCambio semFechamento{}, dolarA5{kDolar, 5.0}, euroA6{kEuro, 6.0}, realA5{kReal, 5.0};
    struct Caso {
        const char* nome;
        int de, para;
        FechamentoCambio fechamento;
        double esperado;
        // Checked twice: by the stub's counter, and by FatorSemServidor, which must come back
        // empty in just these cases.
        bool perguntaAoServidor;
    } casos[] = {
        {"real em real", kReal, kReal, semFechamento, 1, false},
        {"dólar em dólar, com fechamento", kDolar, kDolar, dolarA5, 1, false},
        {"euro em euro", kEuro, kEuro, semFechamento, 1, false},
        {"dólar em real, fechamento do dólar", kDolar, kReal, dolarA5, 5, false},
        {"real em dólar, fechamento do dólar", kReal, kDolar, dolarA5, 0.2, false},
        {"euro em real, fechamento do euro", kEuro, kReal, euroA6, 6, false},
        {"dólar em real, sem fechamento", kDolar, kReal, semFechamento, 4.8, true},
        {"dólar em euro, fechamento do dólar", kDolar, kEuro, dolarA5, 4.8, true},
        {"euro em dólar, fechamento do dólar", kEuro, kDolar, dolarA5, 4.8, true},
        {"euro em real, fechamento do dólar", kEuro, kReal, dolarA5, 4.8, true},
        {"dólar em real, fechamento em reais", kDolar, kReal, realA5, 4.8, true},
        {"dólar em real, fechamento zerado", kDolar, kReal, {kDolar, 0}, 4.8, true},
    };
    // No closing rate or inverse in the table equals 4.8, so a factor taken from the wrong source
    // shows in its value.
    resposta = Value(4.8);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Without the reset, one question would count for the cases after it.
        perguntas = 0;
        EXPECT_DOUBLE_EQ(FatorCambio(c.de, c.para, Hoje(), kReal, c.fechamento), c.esperado);
        EXPECT_EQ(perguntas > 0, c.perguntaAoServidor);
        const std::optional<double> semServidor = FatorSemServidor(c.de, c.para, kReal, c.fechamento);
        EXPECT_EQ(semServidor.has_value(), !c.perguntaAoServidor);
        if (semServidor) {
            EXPECT_DOUBLE_EQ(*semServidor, c.esperado);
        }
    }
}

// A rate the server does not have, or one that is no factor, stops the
// operation with the message, whatever pair it was asked for.
TEST_F(CambioTest, NoRateZeroOrANegativeRateStopsWithTheMessage) {
    struct Caso {
        Value resposta;
        int de, para;
        const char* mensagem;
    } casos[] = {
        {Value(), kDolar, kReal, "Não há cotação da moeda DOLAR para REAL em 15/03/2024."},
        {Value(0.0), kDolar, kReal, "Não há cotação da moeda DOLAR para REAL em 15/03/2024."},
        {Value(-4.8), kEuro, kDolar, "Não há cotação da moeda EURO para DOLAR em 15/03/2024."},
        {Value(0.0), kReal, kEuro, "Não há cotação da moeda REAL para EURO em 15/03/2024."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        resposta = c.resposta;
        script.Expect(ui::DialogKind::Error, c.mensagem);
        // The 0.75 puts the time at 18:00, yet the message must show the date alone.
        EXPECT_THROW(FatorCambio(c.de, c.para, platform::DateTime(Hoje().days() + 0.75), kReal), ui::EAbort);
        EXPECT_EQ(script.Verify(), "");
    }
}

TEST(TaxaDigitada, APositiveRateOfAtMostEightIntegerAndFourDecimalDigits) {
    const std::string digitos =
        "Valor Câmbio inválido! A taxa de câmbio deve ter no máximo 8 dígitos inteiros e 4 casas decimais.";
    const std::string positiva = "Valor Câmbio inválido! A taxa de câmbio deve ser maior que zero.";
    struct Caso {
        double taxa;
        std::string recusa;
    } casos[] = {
        {5.4321, ""},       {0.0001, ""},    {99999999.9999, ""}, {100000000.0, digitos},   {1e308, digitos},
        {5.43215, digitos}, {0.0, positiva}, {-1.0, positiva},    {std::nan(""), positiva},
    };
    // The limits are tried from both sides: 99999999.9999 passes and 100000000 does not. NaN
    // compares false with any number, so a plain test for zero or less would let it through.
    for (const Caso& c : casos) {
        // No value means the rate is accepted, which the table writes as an empty text.
        const std::optional<std::string> recusa = RecusaTaxaCambio(c.taxa);
        EXPECT_EQ(recusa.value_or(""), c.recusa) << c.taxa;
    }
}

}  // namespace
}  // namespace settlement::testing

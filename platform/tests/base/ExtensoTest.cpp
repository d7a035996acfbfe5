/*
 * Exercises the spelling of money amounts as Portuguese words, through a double in reais, through
 * an integer count of centavos, and through the UI component that wraps the same wording. The two
 * table tests run their rows in a loop, so one wrong row does not hide the rows after it. Accepted
 * amounts are compared word for word. Refused ones must raise EValorForaDoLimite with an exact
 * message.
 */
#include "platform/base/Extenso.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "platform/base/NumberFormat.h"

#include "platform/ui/Extenso.h"

namespace {

struct Caso {
    double valor;
    const char* texto;
};

TEST(Extenso, SpellsAmountsInReaisAndCentavos) {
    // The rows pin the joining rules. A last group below one hundred, or an exact hundred, takes
    // "e": 1100 gives "mil e cem", but 1234 gives "mil duzentos e trinta e quatro". "de" comes
    // before "reais" only when nothing follows the millions or billions: 1000000 has it, 1500000
    // does not. One thousand is "mil", without "um".
    const Caso casos[] = {
        {1, "um real"},
        {2, "dois reais"},
        {0.01, "um centavo"},
        {0.50, "cinquenta centavos"},
        {1.01, "um real e um centavo"},
        {100, "cem reais"},
        {101, "cento e um reais"},
        {115.16, "cento e quinze reais e dezesseis centavos"},
        {1234.78, "mil duzentos e trinta e quatro reais e setenta e oito centavos"},
        {1000, "mil reais"},
        {1100, "mil e cem reais"},
        {2020, "dois mil e vinte reais"},
        {21000, "vinte e um mil reais"},
        {1000000, "um milhão de reais"},
        {3000000.05, "três milhões de reais e cinco centavos"},
        {1500000, "um milhão e quinhentos mil reais"},
        {1234567.89,
         "um milhão duzentos e trinta e quatro mil quinhentos e sessenta e sete reais e "
         "oitenta e nove centavos"},
        {2000000000, "dois bilhões de reais"},
        {0, "zero reais"},
    };
    for (const auto& c : casos) EXPECT_EQ(platform::ValorPorExtenso(c.valor), c.texto) << c.valor;
}

TEST(Extenso, TakesTheAmountToTheCentAsTheFormatterDoes) {
    // 10.005 is 10.00499... in binary; its decimal image rounds up.
    EXPECT_EQ(platform::ValorPorExtenso(10.005), "dez reais e um centavo");
    // 0.994 rounds down to 99 cents, while 0.995 rounds up to 100 cents and has to carry into a
    // whole real.
    EXPECT_EQ(platform::ValorPorExtenso(0.994), "noventa e nove centavos");
    EXPECT_EQ(platform::ValorPorExtenso(0.995), "um real");
    // The sign is judged after rounding: -0.004 becomes zero cents and is spelled, while -0.005 in
    // the refusal table becomes -0.01 and is refused.
    EXPECT_EQ(platform::ValorPorExtenso(-0.004), "zero reais") << "below zero only before its cents";
}

TEST(Extenso, ReachesTheTrillionsAndRefusesWhatLiesBeyond) {
    const std::string noves = "novecentos e noventa e nove";
    const std::string trilhoes =
        noves + " trilhões " + noves + " bilhões " + noves + " milhões " + noves + " mil " + noves + " reais";
    // A double keeps no cents near 10^15: the last amount with cents is
    // reached in cents.
    EXPECT_EQ(platform::ValorPorExtenso(999999999999999.0), trilhoes);
    // The integer is 10^17 - 1 centavos. Passed as a count of cents it stays exact, which a double
    // of that size could not do.
    EXPECT_EQ(platform::ValorPorExtensoCentavos(99999999999999999), trilhoes + " e " + "noventa e nove centavos");
    // The call is stored rather than made, so that it throws inside the try block of the loop and
    // not while the table is being built. For -1e15 and minus infinity both refusals could apply,
    // and the message about the sign wins.
    struct Recusa {
        std::function<std::string()> chamada;
        const char* mensagem;
    } recusas[] = {
        {[] { return platform::ValorPorExtenso(1e15); },
         "Valor 1.000.000.000.000.000,00 acima do limite do valor por extenso."},
        // Words have no sign: a negative amount is refused, never spelled as positive.
        {[] { return platform::ValorPorExtenso(-80); }, "Valor negativo não pode ser escrito por extenso."},
        {[] { return platform::ValorPorExtenso(-1875.25); }, "Valor negativo não pode ser escrito por extenso."},
        {[] { return platform::ValorPorExtenso(-0.005); }, "Valor negativo não pode ser escrito por extenso."},
        {[] { return platform::ValorPorExtenso(-1e15); }, "Valor negativo não pode ser escrito por extenso."},
        {[] { return platform::ValorPorExtenso(-std::numeric_limits<double>::infinity()); },
         "Valor negativo não pode ser escrito por extenso."},
        {[] { return platform::ValorPorExtensoCentavos(-150); }, "Valor negativo não pode ser escrito por extenso."},
        // 999.999.999.999.999,99 as a double is 10^15.
        {[] { return platform::ValorPorExtenso(1e15 - 0.01); },
         "Valor 1.000.000.000.000.000,00 acima do limite do valor por extenso."},
        {[] { return platform::ValorPorExtenso(2e18); },
         "Valor 2.000.000.000.000.000.000,00 acima do limite do valor por extenso."},
        {[] { return platform::ValorPorExtensoCentavos(100000000000000000); },
         "Valor 1.000.000.000.000.000,00 acima do limite do valor por extenso."},
        {[] { return platform::ValorPorExtenso(std::numeric_limits<double>::quiet_NaN()); },
         "Valor NaN acima do limite do valor por extenso."},
        {[] { return platform::ValorPorExtenso(std::numeric_limits<double>::infinity()); },
         "Valor infinito acima do limite do valor por extenso."},
    };
    for (const Recusa& r : recusas) {
        try {
            const std::string palavras = r.chamada();
            // Reached only when the call returned, so the words it produced are shown in the
            // report.
            ADD_FAILURE() << "no refusal: " << palavras;
        } catch (const platform::EValorForaDoLimite& e) {
            EXPECT_EQ(std::string(e.what()), r.mensagem);
        }
    }
}

TEST(Extenso, TheComponentSpellsItsValue) {
    platform::ui::TExtenso extenso;
    // 19.9 has no exact binary form; the component must still reach 1990 cents and not 1989.
    extenso.SetValor(19.9);
    EXPECT_EQ(extenso.Texto(), "dezenove reais e noventa centavos");
}

}  // namespace

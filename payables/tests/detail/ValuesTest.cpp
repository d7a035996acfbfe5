// The net value and the cleaning of a typed title number, as pure rules.
#include <gtest/gtest.h>

#include "payables/TituloPagarValores.h"
#include "platform/base/DateTime.h"

namespace payables::testing {
namespace {

// Checks ValorLiquido and LimpaNumeroTitulo through tables of cases, with no form or database. In
// the first test four base titles are varied by the case rows and valued on the day each row
// gives. Dates are plain day numbers in 2024, so hoje + 10 is ten days later and no result depends
// on the clock. A failing row is reported by its name, or by the text it cleans, and the rows
// after it still run.
double dia(int d, int m) { return platform::DateTime::fromDate(2024, m, d).days(); }

TEST(ValorLiquidoTest, ChargesDiscountsAndTheMondayRule) {
    // 06/01/2024 is a Saturday.
    DadosValorLiquido atrasado;
    // The fine is added once and the daily charge for each day since the due date: 1000 + 20 + 1.5
    // = 1021.50 on Sunday, 1000 + 20 + 3 x 1.5 = 1024.50 on Tuesday. A weekend due date still
    // counts as on time on the Monday.
    atrasado.Valor = 1000;
    atrasado.Multa = 20;
    atrasado.MoraDiaria = 1.5;
    atrasado.VencimentoOriginal = dia(6, 1);
    DadosValorLiquido percentual;
    percentual.Valor = 1000;
    percentual.Desconto = 10;
    percentual.DescontoPercentual = true;
    DadosValorLiquido abatido;
    abatido.Valor = 1000;
    abatido.Abatimento = 50;
    abatido.Desconto = 100;
    // The daily discount counts the days left, 2 x 10 = 20 here, but is dropped when abatement and
    // discount are both present: 1000 - 50 - 100 = 850. Without the abatement the result is 1000 -
    // 100 - 20 = 880, without the discount 1000 - 50 - 20 = 930.
    abatido.DescontoDiario = 2;
    DadosValorLiquido juros;
    juros.Valor = 1000;
    juros.ValorJuros = 7;
    juros.VencimentoOriginal = dia(20, 1);
    struct Caso {
        const char* nome;
        DadosValorLiquido dados;
        double hoje;
        double esperado;
    };
    // Takes d by value, so a row changes its own copy and the base title stays intact for the next
    // rows.
    auto com = [](DadosValorLiquido d, auto muda) {
        muda(d);
        return d;
    };
    const double hoje = dia(10, 1);
    const Caso casos[] = {
        {"sábado visto no domingo", atrasado, dia(7, 1), 1021.50},
        {"sábado visto na segunda", atrasado, dia(8, 1), 1000.00},
        {"sábado visto na terça", atrasado, dia(9, 1), 1024.50},
        {"domingo visto na segunda", com(atrasado, [](auto& d) { d.VencimentoOriginal = dia(7, 1); }), dia(8, 1), 1000},
        {"percentual no dia do desconto", com(percentual, [&](auto& d) { d.DataDesconto = hoje; }), hoje, 900.00},
        {"percentual depois do dia", com(percentual, [&](auto& d) { d.DataDesconto = hoje - 1; }), hoje, 1000.00},
        {"com abatimento só o desconto",
         com(abatido,
             [&](auto& d) {
                 d.DataDesconto = hoje;
                 d.VencimentoOriginal = hoje + 10;
             }),
         hoje, 850.00},
        {"sem abatimento desconto e diário",
         com(abatido,
             [&](auto& d) {
                 d.Abatimento = 0;
                 d.DataDesconto = hoje;
                 d.VencimentoOriginal = hoje + 10;
             }),
         hoje, 880.00},
        {"com abatimento e sem desconto vale o diário",
         com(abatido,
             [&](auto& d) {
                 d.Desconto = 0;
                 d.VencimentoOriginal = hoje + 10;
             }),
         hoje, 930.00},
        {"juros sem atraso", juros, hoje, 1007.00},
        {"taxa de boleto", com(juros, [](auto& d) { d.TaxaBoleto = 3.5; }), hoje, 1010.50},
        {"liquidado", com(atrasado, [](auto& d) { d.Liquidado = true; }), dia(9, 1), 0},
        {"sem vencimento original não atrasa", com(atrasado, [](auto& d) { d.VencimentoOriginal.reset(); }), hoje,
         1000},
    };
    for (const Caso& c : casos) EXPECT_DOUBLE_EQ(ValorLiquido(c.dados, c.hoje), c.esperado) << c.nome;
}

TEST(LimpaNumeroTituloTest, SignsBecomeDotsAndAccentedVowelsPlain) {
    // Each sign becomes one dot, even ª and º, and case is kept. Ñ, Ç, the hyphen and the slash
    // pass unchanged.
    const std::pair<const char*, const char*> casos[] = {{"ÁGUA$12", "AGUA.12"},
                                                         {"AÇÃO", "AÇAO"},
                                                         {"a@b^c`d~eªf´gºh", "a.b.c.d.e.f.g.h"},
                                                         {"ÀÂÄÈÊËÌÎÏÒÔÖÙÛÜ", "AAAEEEIIIOOOUUU"},
                                                         {"àéîõü", "aeiou"},
                                                         {"Ñç-12/3", "Ñç-12/3"},
                                                         {"", ""}};
    for (const auto& [de, para] : casos) EXPECT_EQ(LimpaNumeroTitulo(de), para) << de;
}

}  // namespace
}  // namespace payables::testing

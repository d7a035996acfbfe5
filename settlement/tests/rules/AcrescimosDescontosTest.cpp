// The additions and discounts of both variants, over a table of titles and
// distributions: each case names what it shows.
#include <gtest/gtest.h>

#include "settlement/AcrescimosDescontos.h"

namespace settlement {
namespace {

// Feeds titles, a conversion factor, two dates and a set of flags to CalculaAcrescimosDescontos,
// and compares its two additions, two discounts and net with amounts worked out by hand. Small
// helpers build the titles by copying, casos() joins them into rows, and the table test walks the
// rows, so a new rule is shown by a new row. The last test stands apart because its dates carry a
// time of day. Cases share no state, so their order is free.
constexpr double Dia = 46000;  // the settlement date of the cases

DistribuicaoAcrescimos nenhum() { return {}; }
// Relies on a new distribution having its flags off: the bucket 2 flags are left untouched, and
// the rows that use this expect 0 in both second buckets.
DistribuicaoAcrescimos bucket1Tudo() {
    DistribuicaoAcrescimos f;
    f.Acrescimo1Multa = f.Acrescimo1Mora = f.Acrescimo1Outros = 1;
    f.Desconto1DescontoAte = f.Desconto1Abatimento = f.Desconto1DescontoDiario = 1;
    return f;
}
// With both sets on, a component goes whole into each bucket instead of being split: 28 of
// additions become 28 + 28, and the net of 1000 becomes 1056.
DistribuicaoAcrescimos ambosTudo() {
    DistribuicaoAcrescimos f = bucket1Tudo();
    f.Acrescimo2Multa = f.Acrescimo2Mora = f.Acrescimo2Outros = 1;
    f.Desconto2DescontoAte = f.Desconto2Abatimento = f.Desconto2DescontoDiario = 1;
    return f;
}
// The pointer to member lets a row name its single flag, so a wrong amount can be traced to one
// component and one bucket.
DistribuicaoAcrescimos so(int DistribuicaoAcrescimos::*flag) {
    DistribuicaoAcrescimos f;
    f.*flag = 1;
    return f;
}

struct Caso {
    const char* nome;
    VarianteAcrescimos variante;
    ComponentesTitulo titulo;
    // referencia is held against the discount date, while contagem is the day from which the daily
    // discount counts its days; one row sets them apart to show this.
    double fator, referencia, contagem;
    DistribuicaoAcrescimos flags;
    // Filled by position: addition 1, addition 2, discount 1, discount 2, net.
    AcrescimosDescontos esperado;
};

ComponentesTitulo titulo(double bruto) {
    ComponentesTitulo t;
    t.ValorBruto = bruto;
    return t;
}
// The title comes in by value, so the shared constants in casos() stay as they are. Field and
// value types are deduced apart, which lets one helper set doubles, strings and optionals.
ComponentesTitulo com(ComponentesTitulo t, auto campo, auto valor) {
    t.*campo = valor;
    return t;
}
using C = ComponentesTitulo;
using V = VarianteAcrescimos;

std::vector<Caso> casos() {
    const C multaEmDia = com(com(com(titulo(1000), &C::Multa, 20.0), &C::ValorMora, 5.0), &C::ValorJuros, 3.0);
    // Being late lets the fine and the late interest in. The 5 is already the total for the 4 days
    // and is not multiplied again: 20 + 5 + 3 = 28.
    const C multaAtrasada = com(multaEmDia, &C::DiasAtraso, 4.0);
    const C abatimentoEDesconto =
        com(com(com(titulo(1000), &C::Abatimento, 10.0), &C::Desconto, 30.0), &C::DataDesconto, std::optional(Dia));
    // The discount date lies 3 days ahead, so the percentage still applies on Dia: 2 % of 1000 is
    // 20.
    const C percentual = com(com(com(titulo(1000), &C::Desconto, 2.0), &C::TipoDesconto, std::string("P")),
                             &C::DataDesconto, std::optional(Dia + 3));
    // Five days at 1.50 give 7.5; counted from Dia + 2 only three days remain, which give 4.5.
    const C diario =
        com(com(titulo(1000), &C::DescontoDiario, 1.5), &C::DataVencimentoOriginal, std::optional(Dia + 5));
    // The variants part here: A keeps the interest out of the other charges, 7 + 2 = 9, and B puts
    // it in, 7 + 2 + 1 = 10.
    const C outros = com(com(com(titulo(500), &C::Despesas, 7.0), &C::TaxaBoleto, 2.0), &C::ValorJuros, 1.0);
    // In variant A the interest follows the late interest flag. That is why the row with factor 2
    // and only that flag expects (5 + 3) × 2 = 16, with the gross left unconverted at 1000.
    return {
        {"every flag off: the net is the gross",
         V::A,
         com(com(multaAtrasada, &C::Despesas, 9.0), &C::Abatimento, 4.0),
         1,
         Dia,
         Dia,
         nenhum(),
         {0, 0, 0, 0, 1000}},
        {"A, no days late: no fine nor late interest, the interest still counts",
         V::A,
         multaEmDia,
         1,
         Dia,
         Dia,
         bucket1Tudo(),
         {3, 0, 0, 0, 1003}},
        {"B, no days late: the interest counts as other charges",
         V::B,
         multaEmDia,
         1,
         Dia,
         Dia,
         bucket1Tudo(),
         {3, 0, 0, 0, 1003}},
        {"A, late: fine, late interest and interest",
         V::A,
         multaAtrasada,
         1,
         Dia,
         Dia,
         bucket1Tudo(),
         {28, 0, 0, 0, 1028}},
        {"A, late, fine into bucket 2 only",
         V::A,
         multaAtrasada,
         1,
         Dia,
         Dia,
         so(&DistribuicaoAcrescimos::Acrescimo2Multa),
         {0, 20, 0, 0, 1020}},
        {"A, other charges with the boleto fee",
         V::A,
         outros,
         1,
         Dia,
         Dia,
         so(&DistribuicaoAcrescimos::Acrescimo1Outros),
         {9, 0, 0, 0, 509}},
        {"B, other charges with the interest and the boleto fee",
         V::B,
         outros,
         1,
         Dia,
         Dia,
         so(&DistribuicaoAcrescimos::Acrescimo1Outros),
         {10, 0, 0, 0, 510}},
        {"B, a boleto fee alone is charged",
         V::B,
         com(titulo(500), &C::TaxaBoleto, 2.0),
         1,
         Dia,
         Dia,
         so(&DistribuicaoAcrescimos::Acrescimo1Outros),
         {2, 0, 0, 0, 502}},
        {"A, a fixed discount replaces the abatement",
         V::A,
         abatimentoEDesconto,
         1,
         Dia,
         Dia,
         bucket1Tudo(),
         {0, 0, 30, 0, 970}},
        {"B, a fixed discount adds to the abatement",
         V::B,
         abatimentoEDesconto,
         1,
         Dia,
         Dia,
         bucket1Tudo(),
         {0, 0, 40, 0, 960}},
        {"after the discount date only the abatement",
         V::A,
         abatimentoEDesconto,
         1,
         Dia + 1,
         Dia + 1,
         bucket1Tudo(),
         {0, 0, 10, 0, 990}},
        {"a percentage discount of 2 on 1,000.00",
         V::A,
         percentual,
         1,
         Dia,
         Dia,
         so(&DistribuicaoAcrescimos::Desconto1DescontoAte),
         {0, 0, 20, 0, 980}},
        {"a percentage is not converted by the factor",
         V::B,
         percentual,
         2,
         Dia,
         Dia,
         so(&DistribuicaoAcrescimos::Desconto2DescontoAte),
         {0, 0, 0, 20, 980}},
        {"without a discount date, no discount until a date",
         V::A,
         com(abatimentoEDesconto, &C::DataDesconto, std::optional<double>()),
         1,
         Dia,
         Dia,
         so(&DistribuicaoAcrescimos::Desconto1DescontoAte),
         {0, 0, 0, 0, 1000}},
        {"5 days before the due date, 1.50 a day, both buckets",
         V::A,
         diario,
         1,
         Dia,
         Dia,
         ambosTudo(),
         {0, 0, 7.5, 7.5, 985}},
        {"on the due date itself the daily discount is 0",
         V::A,
         diario,
         1,
         Dia + 5,
         Dia + 5,
         ambosTudo(),
         {0, 0, 0, 0, 1000}},
        {"after the due date no daily discount", V::B, diario, 1, Dia + 6, Dia + 6, ambosTudo(), {0, 0, 0, 0, 1000}},
        {"without an original due date no daily discount",
         V::A,
         com(diario, &C::DataVencimentoOriginal, std::optional<double>()),
         1,
         Dia,
         Dia,
         ambosTudo(),
         {0, 0, 0, 0, 1000}},
        {"the daily discount counts from the day-count date",
         V::B,
         diario,
         1,
         Dia,
         Dia + 2,
         ambosTudo(),
         {0, 0, 4.5, 4.5, 991}},
        {"the factor converts every component",
         V::A,
         multaAtrasada,
         2,
         Dia,
         Dia,
         so(&DistribuicaoAcrescimos::Acrescimo1Mora),
         {16, 0, 0, 0, 1016}},
        {"both buckets on count a component twice",
         V::A,
         multaAtrasada,
         1,
         Dia,
         Dia,
         ambosTudo(),
         {28, 28, 0, 0, 1056}},
        {"a negative abatement is not a discount",
         V::A,
         com(titulo(100), &C::Abatimento, -5.0),
         1,
         Dia,
         Dia,
         bucket1Tudo(),
         {0, 0, 0, 0, 100}},
    };
}

TEST(CalculaAcrescimosDescontosTest, TableOfCases) {
    for (const Caso& c : casos()) {
        SCOPED_TRACE(c.nome);
        const AcrescimosDescontos r =
            CalculaAcrescimosDescontos(c.variante, c.titulo, c.fator, c.referencia, c.contagem, c.flags);
        // Expectations that do not stop the test show all the wrong buckets of a row at once, and
        // the remaining rows still run.
        EXPECT_DOUBLE_EQ(r.Acrescimo1, c.esperado.Acrescimo1);
        EXPECT_DOUBLE_EQ(r.Acrescimo2, c.esperado.Acrescimo2);
        EXPECT_DOUBLE_EQ(r.Desconto1, c.esperado.Desconto1);
        EXPECT_DOUBLE_EQ(r.Desconto2, c.esperado.Desconto2);
        EXPECT_DOUBLE_EQ(r.ValorLiquido, c.esperado.ValorLiquido);
    }
}

// The server's date and time carries its time of day: on the discount's own
// day the discount no longer applies once that day has begun, and the daily
// discount's day count is fractional.
TEST(CalculaAcrescimosDescontosTest, AReferenceWithATimeOfDay) {
    ComponentesTitulo t = titulo(1000);
    t.Desconto = 30;
    // Dia + 0.5 is already past this date, so the 30 is dropped; had it applied, the discount
    // would be 33.
    t.DataDesconto = Dia;
    t.DescontoDiario = 2;
    // From Dia + 0.5 to Dia + 2 there are 1.5 days, and at 2 a day that is the 3.0 expected.
    t.DataVencimentoOriginal = Dia + 2;
    const AcrescimosDescontos r = CalculaAcrescimosDescontos(V::B, t, 1, Dia + 0.5, Dia + 0.5, bucket1Tudo());
    EXPECT_DOUBLE_EQ(r.Desconto1, 3.0);
    EXPECT_DOUBLE_EQ(r.ValorLiquido, 997.0);
}

}  // namespace
}  // namespace settlement

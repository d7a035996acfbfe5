// What one settlement row takes of a title, without screen or database:
// the shares of every component for the part of the face the gross
// settles, converted once, and the amount type that keeps the two
// currencies of a row apart. Amounts by hand, in cents.
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "settlement/ParteDoTitulo.h"

namespace settlement {
namespace {

using Titulo = Quantia<MoedaDoTitulo>;
using Pagamento = Quantia<MoedaDoPagamento>;

// An amount of the title and one of the paying currency are neither added
// nor compared: it does not compile.
static_assert(!std::is_invocable_v<std::plus<>, Titulo, Pagamento>);
static_assert(!std::is_invocable_v<std::minus<>, Pagamento, Titulo>);
static_assert(!std::is_invocable_v<std::less<>, Titulo, Pagamento>);
static_assert(!std::is_invocable_v<std::equal_to<>, Pagamento, Titulo>);
static_assert(!std::is_assignable_v<Pagamento&, Titulo>);
static_assert(std::is_invocable_v<std::plus<>, Pagamento, Pagamento>);

TEST(QuantiaTest, TwoCurrenciesOfOneRoleAreRefusedAndTheConversionIsTheOnlyWayAcross) {
    const Titulo dolares = Titulo::DoValor(10, 2);
    EXPECT_EQ(dolares.Centavos(), 1000);
    EXPECT_THROW((void)(dolares + Titulo::DoValor(10, 1)), std::logic_error);
    EXPECT_THROW((void)(dolares < Titulo::DoValor(10, 3)), std::logic_error);
    EXPECT_EQ((dolares + Titulo::DoValor(0.5, 2)).Centavos(), 1050);
    // US$ 10 at 5,00 is R$ 50, never R$ 10.
    EXPECT_EQ(Converte(dolares, 1, {2, 1, 5}).EmCentavos(), Pagamento::EmCentavos(5000, 1));
    // A factor of another currency than the amount's is refused.
    EXPECT_THROW((void)Converte(dolares, 1, {3, 1, 6}), std::logic_error);
    ParcelaExata balde(1);
    EXPECT_THROW(balde += ParcelaExata(1, 2), std::logic_error);
    // Half a cent stays half a cent through the products: away from zero.
    EXPECT_EQ(Converte(Titulo::DoValor(0.05, 2), 0.5, {2, 1, 0.5}).EmCentavos().Centavos(), 1);
    EXPECT_EQ(Converte(Titulo::DoValor(1.15, 1), 0.1, {1, 1, 1}).EmCentavos().Centavos(), 12);
}

DistribuicaoAcrescimos flags() {
    DistribuicaoAcrescimos f;
    f.Acrescimo1Multa = f.Acrescimo1Mora = f.Acrescimo1Outros = 1;
    f.Desconto1Abatimento = 1;
    f.Desconto2DescontoAte = f.Desconto2DescontoDiario = 1;
    return f;
}

constexpr double Hoje = 45366;

// Late: face 100, fine 10, 3 days of 1, interest charged 2, other charges
// 4. Early: face 200, abatement 10 (the open value 190 is without it), a
// discount of 6 until today, 0,50 a day for 4 days.
ComponentesTitulo atrasado() {
    ComponentesTitulo c;
    c.Valor = 100;
    c.Multa = 10;
    c.ValorMora = 3;
    c.ValorJuros = 2;
    c.Despesas = 4;
    c.DiasAtraso = 3;
    c.DataVencimentoOriginal = Hoje - 3;
    return c;
}
ComponentesTitulo adiantado(const char* tipoDesconto = "V") {
    ComponentesTitulo c;
    c.Valor = 200;
    c.Abatimento = 10;
    c.Desconto = 6;
    c.TipoDesconto = tipoDesconto;
    c.DataDesconto = Hoje;
    c.DescontoDiario = 0.5;
    c.DataVencimentoOriginal = Hoje + 4;
    c.DiasAtraso = -4;
    return c;
}

// Late 3 days: face 291,27 with 0,60 a day, interest charged 5,87 and a
// boleto fee of 3,22, all in the first addition's bucket.
ComponentesTitulo tresParcelasNumBalde() {
    return {.ValorJuros = 5.87,
            .ValorMora = 1.8,
            .TaxaBoleto = 3.22,
            .DataVencimentoOriginal = Hoje - 3,
            .DiasAtraso = 3,
            .Valor = 291.27};
}

// Four days early: face 1107,54, 4,25 % until today and 0,54 a day, both
// in the second discount's bucket.
ComponentesTitulo percentualEDiario() {
    return {.DescontoDiario = 0.54,
            .Desconto = 4.25,
            .TipoDesconto = "P",
            .DataDesconto = Hoje,
            .DataVencimentoOriginal = Hoje + 4,
            .DiasAtraso = -4,
            .Valor = 1107.54};
}

struct Esperado {
    std::int64_t bruto, acrescimo1, desconto1, desconto2, liquido;
};

TEST(PreparaLinhaTest, EachPartTakesItsShareAndThePartsAddUpToTheWhole) {
    struct Caso {
        const char* nome;
        VarianteAcrescimos variante;
        ComponentesTitulo titulo;
        FatorDaLinha fator;
        std::vector<double> brutos;  // each row's gross, in the paying currency
        std::vector<Esperado> linhas;
    };
    using V = VarianteAcrescimos;
    const std::vector<Caso> casos = {
        // All at once: every component whole (19 = 10 + 3 + 2 + 4).
        {"late, real, one row (A)", V::A, atrasado(), {1, 1, 1}, {100}, {{10000, 1900, 0, 0, 11900}}},
        {"late, real, one row (B)", V::B, atrasado(), {1, 1, 1}, {100}, {{10000, 1900, 0, 0, 11900}}},
        {"late, real, two parts",
         V::A,
         atrasado(),
         {1, 1, 1},
         {40, 60},
         {{4000, 760, 0, 0, 4760}, {6000, 1140, 0, 0, 7140}}},
        {"late, real, three parts",
         V::B,
         atrasado(),
         {1, 1, 1},
         {25, 25, 50},
         {{2500, 475, 0, 0, 2975}, {2500, 475, 0, 0, 2975}, {5000, 950, 0, 0, 5950}}},
        // Dollars at 5,00 into reais: US$ 119 is R$ 595 in all.
        {"late, dollar into reais, two parts",
         V::A,
         atrasado(),
         {2, 1, 5},
         {200, 300},
         {{20000, 3800, 0, 0, 23800}, {30000, 5700, 0, 0, 35700}}},
        // A closing rate of 5,20: US$ 119 is R$ 618,80.
        {"late, closing rate, three parts",
         V::B,
         atrasado(),
         {2, 1, 5.2},
         {104, 104, 312},
         {{10400, 1976, 0, 0, 12376}, {10400, 1976, 0, 0, 12376}, {31200, 5928, 0, 0, 37128}}},
        // Third parts of 100: 6,333... each, rounded per row; a cent a row.
        {"late, real, thirds",
         V::A,
         atrasado(),
         {1, 1, 1},
         {33.33, 33.33, 33.34},
         {{3333, 633, 0, 0, 3966}, {3333, 633, 0, 0, 3966}, {3334, 633, 0, 0, 3967}}},
        // Early: no abatement share (the open value is without it); the
        // discount of 6 and 4 days of 0,50 are 8 for the open 190.
        {"early, real, one row", V::A, adiantado(), {1, 1, 1}, {190}, {{19000, 0, 0, 800, 18200}}},
        {"early, real, two parts",
         V::B,
         adiantado(),
         {1, 1, 1},
         {76, 114},
         {{7600, 0, 0, 320, 7280}, {11400, 0, 0, 480, 10920}}},
        // The fixed discount is an amount of the title: US$ 6 is R$ 30.
        {"early, dollar into reais, one row", V::A, adiantado(), {2, 1, 5}, {950}, {{95000, 0, 0, 4000, 91000}}},
        {"early, euro into dollars",
         V::B,
         adiantado(),
         {3, 2, 1.2},
         {91.2, 136.8},
         {{9120, 0, 0, 384, 8736}, {13680, 0, 0, 576, 13104}}},
        // What is open after a part of 56,54: 234,73 of 291,27. Each share
        // goes to the cent on its own, 1,45 + 4,73 + 2,59 (of 1,45059,
        // 4,73054 and 2,59495), and the bucket is their sum, 8,77: not
        // 8,78, the sum's own rounding.
        {"a bucket of three shares (A)",
         V::A,
         tresParcelasNumBalde(),
         {1, 1, 1},
         {234.73},
         {{23473, 877, 0, 0, 24350}}},
        {"a bucket of three shares (B)",
         V::B,
         tresParcelasNumBalde(),
         {1, 1, 1},
         {234.73},
         {{23473, 877, 0, 0, 24350}}},
        // What is open after a part of 600,81: 506,73. The percentage of
        // that gross, 21,54 (of 21,536), and the four days' share, 0,99 (of
        // 2,16 × 506,73 ÷ 1107,54 = 0,98826), each to the cent: 22,53. Not
        // 22,52, their sum's rounding, nor 1,00 for a day's share rounded
        // (0,25) times four.
        {"early, percentage and days, a part",
         V::B,
         percentualEDiario(),
         {1, 1, 1},
         {506.73},
         {{50673, 0, 0, 2253, 48420}}},
        // A percentage discount is of each row's own gross: 6 % of it.
        {"early, percentage, two parts",
         V::B,
         adiantado("P"),
         {1, 1, 1},
         {76, 114},
         {{7600, 0, 0, 456 + 80, 7064}, {11400, 0, 0, 684 + 120, 10596}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_EQ(c.brutos.size(), c.linhas.size());
        for (std::size_t i = 0; i < c.brutos.size(); ++i) {
            SCOPED_TRACE(i);
            const LinhaDoTitulo l = PreparaLinha(c.variante, c.titulo, c.brutos[i], c.fator, Hoje, Hoje, flags());
            const Esperado& e = c.linhas[i];
            EXPECT_EQ(l.Bruto.Centavos(), e.bruto);
            EXPECT_EQ(l.Acrescimo1.Centavos(), e.acrescimo1);
            EXPECT_EQ(l.Acrescimo2.Centavos(), 0);
            EXPECT_EQ(l.Desconto1.Centavos(), e.desconto1);
            EXPECT_EQ(l.Desconto2.Centavos(), e.desconto2);
            EXPECT_EQ(l.Liquido.Centavos(), e.liquido);
            EXPECT_EQ(l.Liquido.Indice(), c.fator.Para);
        }
    }
}

TEST(ParteDaFaceTest, AllOfItWithinHalfACentAndNeverMore) {
    const ComponentesTitulo t = adiantado();  // 190 to settle
    EXPECT_DOUBLE_EQ(ParteDaFace(t, 190, {1, 1, 1}), 1);
    // US$ 190 at 4,8: R$ 912 rounded either way is all of it.
    EXPECT_DOUBLE_EQ(ParteDaFace(t, 912.004, {2, 1, 4.8}), 1);
    EXPECT_DOUBLE_EQ(ParteDaFace(t, 95, {1, 1, 1}), 0.5);
    // A gross beyond the face is refused elsewhere; it is never charged more.
    EXPECT_DOUBLE_EQ(ParteDaFace(t, 250, {1, 1, 1}), 1);
    ComponentesTitulo semFace;
    EXPECT_DOUBLE_EQ(ParteDaFace(semFace, 10, {1, 1, 1}), 1);
}

TEST(MoedaDoValorAbertoTest, TheNationalCurrencyWithoutAFirstForeignOne) {
    EXPECT_EQ(MoedaDoValorAberto(2, 0, 1), 1);
    EXPECT_EQ(MoedaDoValorAberto(2, 2, 1), 2);
    EXPECT_EQ(MoedaDoValorAberto(3, 2, 1), 3);
}

}  // namespace
}  // namespace settlement

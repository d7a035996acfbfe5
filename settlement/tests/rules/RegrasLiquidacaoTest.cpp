// Rounding of the settlement and the days late of a title.
#include <string>

#include <gtest/gtest.h>

#include "settlement/RegrasLiquidacao.h"

namespace settlement {
namespace {

TEST(RedondaTest, HalvesGoToTheEvenNeighbourOfTheBinaryValue) {
    struct {
        double vr;
        int casas;
        double esperado;
    } casos[] = {
        {0.125, 2, 0.12},        {0.375, 2, 0.38},  {2.5, 0, 2},      {3.5, 0, 4},
        {-2.5, 0, -2},           {2.675, 2, 2.68},  {1.015, 2, 1.01}, {10.0, 2, 10.0},
        {1234.5678, 2, 1234.57}, {-0.005, 2, -0.0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.vr);
        EXPECT_DOUBLE_EQ(Redonda(c.vr, c.casas), c.esperado);
    }
}

// A row's amounts as stored: each to the cent, and a net that was the sum of
// its parts stays that sum after rounding.
TEST(LinhaEmCentavosTest, TheNetIsTheSumOfTheRoundedParts) {
    struct {
        ValoresLinha linha, esperado;
    } casos[] = {
        // A dollar title's write-off at 4,80: rounded alone the net would be 1296,77.
        {{1286.064, 10.704, 0, 0, 0, 1296.768}, {1286.06, 10.70, 0, 0, 0, 1296.76}},
        {{11.005, 0, 0, 0, 0, 11.005}, {11.01, 0, 0, 0, 0, 11.01}},
        {{100.004, 0.005, 0, 1.115, 0, 98.894}, {100.00, 0.01, 0, 1.12, 0, 98.89}},
        {{50.0, 0, 2.333, 0, 0.333, 52.0}, {50.0, 0, 2.33, 0, 0.33, 52.0}},
        // A compensation's net is not the sum of its parts: rounded on its own.
        {{100.0, 5.0, 0, 0, 0, 100.004}, {100.0, 5.0, 0, 0, 0, 100.0}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha.Liquido);
        const ValoresLinha r = LinhaEmCentavos(c.linha);
        EXPECT_DOUBLE_EQ(r.Bruto, c.esperado.Bruto);
        EXPECT_DOUBLE_EQ(r.Acrescimo1, c.esperado.Acrescimo1);
        EXPECT_DOUBLE_EQ(r.Acrescimo2, c.esperado.Acrescimo2);
        EXPECT_DOUBLE_EQ(r.Desconto1, c.esperado.Desconto1);
        EXPECT_DOUBLE_EQ(r.Desconto2, c.esperado.Desconto2);
        EXPECT_DOUBLE_EQ(r.Liquido, c.esperado.Liquido);
    }
}

// The gross against the open value and the additions, each in cents with
// its half cent away from zero, as the open value is shown and as the
// server refuses the row: a converted open value with a half cent takes a
// gross of the cent it is shown as, and not one more.
TEST(UltrapassaAbertoTest, EachSideToTheCentAsShown) {
    struct {
        double bruto, aberto;
        bool ultrapassa;
    } casos[] = {
        {550.39, 550.385, false},  // US$ 100,07 at 5,50, shown 550,39
        {550.385, 550.385, false}, {550.40, 550.385, true},
        {1.02, 1.015, false},  // 1,01499... as a double, 1,015 as typed
        {1.03, 1.015, true},       {100.004, 100, false},
        {100.006, 100, true},      {100.01, 100, true},  // a gross with a fine of 5 is still only the face
        {105.00, 100, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.bruto) + " / " + std::to_string(c.aberto));
        EXPECT_EQ(UltrapassaAberto(c.bruto, c.aberto), c.ultrapassa);
    }
}

// Day numbers: 46027 is Monday 05/01/2026, 46025 Saturday, 46026 Sunday.
TEST(DiasAtrasoTest, WeekendDueDatesSeenOnAMonday) {
    const double segunda = 46027, sabado = 46025, domingo = 46026, sexta = 46024;
    ASSERT_EQ(DiaSemana(segunda), 2);
    ASSERT_EQ(DiaSemana(sabado), 7);
    ASSERT_EQ(DiaSemana(domingo), 1);
    struct {
        const char* nome;
        std::optional<double> vencimento;
        double hoje;
        double esperado;
    } casos[] = {
        {"Monday, due Saturday", sabado, segunda + 0.7, 0},
        {"Monday, due Sunday", domingo, segunda, 0},
        {"Monday, due Friday", sexta, segunda, 3},
        {"Monday, due the Saturday before", sabado - 7, segunda, 7},
        {"Tuesday, due Saturday", sabado, segunda + 1, 3},
        {"Tuesday, due Sunday", domingo + 0.9, segunda + 1.2, 2},
        {"no due date", std::nullopt, segunda, 0},
        {"not yet due", segunda + 3, segunda, -3},
        {"Monday, due a later Saturday: moved too", sabado + 7, segunda, -7},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_DOUBLE_EQ(DiasAtraso(c.vencimento, c.hoje), c.esperado);
    }
}

}  // namespace
}  // namespace settlement

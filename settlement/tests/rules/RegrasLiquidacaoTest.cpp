// Rounding of the settlement and the days late of a title.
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
        {0.125, 2, 0.12}, {0.375, 2, 0.38}, {2.5, 0, 2},     {3.5, 0, 4},       {-2.5, 0, -2},
        {2.675, 2, 2.68}, {1.015, 2, 1.01}, {10.0, 2, 10.0}, {1234.5678, 2, 1234.57}, {-0.005, 2, -0.0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.vr);
        EXPECT_DOUBLE_EQ(Redonda(c.vr, c.casas), c.esperado);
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

// The stand-ins keep money as the database does: ROUND(v, 2) over the
// NUMBER the double stands for, so a half cent the double holds a little
// below (1.005 is 1.00499999...) still goes up.
#include <gtest/gtest.h>

#include <string>

#include "platform/oracle/functions/SettlementStandIns.h"
#include "platform/oracle/functions/StandInTools.h"

namespace platform::oracle {
namespace {

TEST(StandInCents, MoneyIsRoundedOnTheDecimalImage) {
    const struct {
        double valor, esperado;
    } casos[] = {
        {1.005, 1.01}, {1.015, 1.02},   {2.675, 2.68},    {-1.005, -1.01}, {10.004, 10.00},
        {0.125, 0.13}, {-0.125, -0.13}, {1250.0, 1250.0}, {0.29, 0.29},    {123456789.995, 123456790.00},
    };
    for (const auto& c : casos) EXPECT_EQ(standin::cents(c.valor), c.esperado) << c.valor;
}

TEST(StandInCents, TheSpanishWordsTakeTheSameCents) {
    const struct {
        double valor;
        const char* palavras;
    } casos[] = {
        {1.005, "UN PESOS CON UN CENTAVO"},
        {2.675, "DOS PESOS CON SESENTA Y OCHO CENTAVOS"},
        {-1.015, "MENOS UN PESOS CON DOS CENTAVOS"},
    };
    for (const auto& c : casos) EXPECT_EQ(extensoEspanhol(c.valor, "PESOS"), c.palavras) << c.valor;
}

}  // namespace
}  // namespace platform::oracle

// The four roundings side by side over the amounts where they part: halves
// that the double holds a little below or above, exact binary halves,
// negatives, amounts near the fifteen digits a double keeps, and cuts.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/Rounding.h"

namespace platform {
namespace {

constexpr Rounding kModes[] = {Rounding::HalfAway, Rounding::HalfEven, Rounding::ProcessorHalfEven, Rounding::Truncate};

const char* name(Rounding m) {
    switch (m) {
    case Rounding::HalfAway: return "HalfAway";
    case Rounding::HalfEven: return "HalfEven";
    case Rounding::ProcessorHalfEven: return "ProcessorHalfEven";
    case Rounding::Truncate: return "Truncate";
    }
    return "?";
}

// One amount and what each rule makes of it, in the order of kModes.
struct Caso {
    double valor;
    int casas;
    double esperado[4];
};

TEST(Rounding, EachRuleOverTheAmountsWhereTheyPart) {
    const Caso casos[] = {
        // 2.675 is 2.67499999... as a double, but ×100 lands on 267.5.
        {2.675, 2, {2.68, 2.68, 2.68, 2.67}},
        // 1.005 and 1.015: below the half as doubles and ×100.
        {1.005, 2, {1.01, 1.00, 1.00, 1.00}},
        {1.015, 2, {1.02, 1.02, 1.01, 1.01}},
        // 11.005 is above the half as a double, and ×100 is 1100.5.
        {11.005, 2, {11.01, 11.00, 11.00, 11.00}},
        // Exact binary halves.
        {0.125, 2, {0.13, 0.12, 0.12, 0.12}},
        {0.375, 2, {0.38, 0.38, 0.38, 0.37}},
        {0.5, 0, {1, 0, 0, 0}},
        {2.5, 0, {3, 2, 2, 2}},
        {3.5, 0, {4, 4, 4, 3}},
        // Negatives: away from zero, to even, and the cut toward zero.
        {-0.125, 2, {-0.13, -0.12, -0.12, -0.12}},
        {-2.665, 2, {-2.67, -2.66, -2.66, -2.66}},
        {-2.5, 0, {-3, -2, -2, -2}},
        {-1.999, 2, {-2.00, -2.00, -2.00, -1.99}},
        // 0.29 is 0.28999... as a double: the cut keeps the cent typed.
        {0.29, 2, {0.29, 0.29, 0.29, 0.29}},
        {-0.29, 2, {-0.29, -0.29, -0.29, -0.29}},
        {1234.5678, 2, {1234.57, 1234.57, 1234.57, 1234.56}},
        // Near the fifteen digits a double keeps.
        {12345678901.235, 2, {12345678901.24, 12345678901.24, 12345678901.24, 12345678901.23}},
        {1234567890123.45, 1, {1234567890123.5, 1234567890123.4, 1234567890123.4, 1234567890123.4}},
        {9999999999999.99, 2, {9999999999999.99, 9999999999999.99, 9999999999999.99, 9999999999999.99}},
        // To tens and hundreds.
        {1250, -2, {1300, 1200, 1200, 1200}},
    };
    for (const Caso& c : casos)
        for (int m = 0; m < 4; ++m)
            EXPECT_EQ(roundTo(c.valor, c.casas, kModes[m]), c.esperado[m])
                << c.valor << " a " << c.casas << " casas por " << name(kModes[m]);
}

// The image's rounding as the formatter writes it: printf's 15 digits, kept
// by the digit rule, read back by strtod. roundTo works on the same digits
// without the text and must give the same double for every value.
double pelaImagem(double v, int casas, Rounding m) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
    DecimalDigits d;
    d.negative = v < 0;
    for (const char* c = buf; *c != 'e'; ++c)
        if (*c != '.') d.digits += *c;
    d.point = std::atoi(std::strchr(buf, 'e') + 1) + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return toDouble(roundDigits(d, casas, m));
}

TEST(Rounding, TheQuickRoundingIsTheImagesOwn) {
    std::mt19937_64 sorteio(20261217);
    std::uniform_int_distribution<int> escala(-6, 14), casas(-3, 15);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::vector<double> valores{9.995, 0.6, 0.5, 1.5, 999999999999999.0, 0.000045, 5e-16, 123456789012345678.0};
    for (int i = 0; i < 8000; ++i) {
        // Amounts typed to the cent or the thousandth as often as any double.
        double v = mantissa(sorteio) * std::pow(10.0, escala(sorteio));
        if (i % 3 == 0) v = std::round(v * 1000) / 1000;
        valores.push_back(v);
    }
    for (double v : valores)
        for (Rounding m : {Rounding::HalfAway, Rounding::HalfEven, Rounding::Truncate})
            for (int c : {casas(sorteio), 2, 0, -1}) {
                const double esperado = pelaImagem(v, c, m);
                ASSERT_EQ(roundTo(v, c, m), esperado) << v << " a " << c << " casas por " << name(m);
                ASSERT_EQ(std::signbit(roundTo(v, c, m)), std::signbit(esperado)) << v;
            }
}

TEST(Rounding, TheImageRulesNeverGiveMinusZero) {
    for (Rounding m : {Rounding::HalfAway, Rounding::HalfEven, Rounding::Truncate}) {
        EXPECT_FALSE(std::signbit(roundTo(-0.001, 2, m))) << name(m);
        EXPECT_EQ(toCents(-0.001, m), 0) << name(m);
    }
}

struct CasoCentavos {
    double valor;
    std::int64_t esperado[4];
};

TEST(Rounding, WholeCentsByEachRule) {
    const CasoCentavos casos[] = {
        {10.005, {1001, 1000, 1001, 1000}},
        {1.005, {101, 100, 100, 100}},
        {2.675, {268, 268, 268, 267}},
        {0.125, {13, 12, 12, 12}},
        {-0.125, {-13, -12, -12, -12}},
        {0.29, {29, 29, 29, 29}},
        {-0.29, {-29, -29, -29, -29}},
        {1.1, {110, 110, 110, 110}},
        {-1.999, {-200, -200, -200, -199}},
        {1250.0, {125000, 125000, 125000, 125000}},
        {9999999999999.99, {999999999999999, 999999999999999, 999999999999999, 999999999999999}},
        {-9999999999999.99, {-999999999999999, -999999999999999, -999999999999999, -999999999999999}},
        {12345678901234.5, {1234567890123450, 1234567890123450, 1234567890123450, 1234567890123450}},
    };
    for (const CasoCentavos& c : casos)
        for (int m = 0; m < 4; ++m)
            EXPECT_EQ(toCents(c.valor, kModes[m]), c.esperado[m]) << c.valor << " por " << name(kModes[m]);
}

// A routine before (a driver, a library) may leave the thread rounding
// upwards, downwards or towards zero; the processor's rounding is to the
// nearest all the same, and the thread gets its own direction back.
TEST(Rounding, TheProcessorsRoundingIsToTheNearestWhateverTheThreadWasLeftIn) {
    struct Caso {
        double valor;
        double arredondado;
        std::int64_t centavos;
    };
    const Caso casos[] = {
        {1.234, 1.23, 123}, {1.236, 1.24, 124}, {-1.234, -1.23, -123}, {-1.236, -1.24, -124},
        {0.125, 0.12, 12},  {2.675, 2.68, 268}, {1.015, 1.01, 101},    {-0.135, -0.14, -14},
    };
    const struct {
        int direcao;
        const char* nome;
    } direcoes[] = {{FE_UPWARD, "para cima"}, {FE_DOWNWARD, "para baixo"}, {FE_TOWARDZERO, "para o zero"}};
    const int original = std::fegetround();
    for (const auto& d : direcoes) {
        for (const Caso& c : casos) {
            ASSERT_EQ(std::fesetround(d.direcao), 0);
            const double arredondado = roundTo(c.valor, 2, Rounding::ProcessorHalfEven);
            const std::int64_t centavos = toCents(c.valor, Rounding::ProcessorHalfEven);
            const int depois = std::fegetround();
            std::fesetround(original);
            EXPECT_EQ(arredondado, c.arredondado) << c.valor << ", " << d.nome;
            EXPECT_EQ(centavos, c.centavos) << c.valor << ", " << d.nome;
            EXPECT_EQ(depois, d.direcao) << "a direção " << d.nome << " não foi devolvida";
        }
    }
}

TEST(Rounding, NoRuleMakesCentsOfWhatIsNoAmount) {
    for (Rounding m : kModes) {
        EXPECT_THROW(toCents(std::numeric_limits<double>::quiet_NaN(), m), EValorForaDoLimite) << name(m);
        EXPECT_THROW(toCents(std::numeric_limits<double>::infinity(), m), EValorForaDoLimite) << name(m);
        EXPECT_THROW(toCents(1e300, m), EValorForaDoLimite) << name(m);
    }
}

TEST(Rounding, CentsTextHasTheSignThenTheZeroFilledCents) {
    const struct {
        double valor;
        int digitos;
        Rounding modo;
        const char* texto;
    } casos[] = {
        {103.5, 5, Rounding::HalfAway, "10350"},
        {103.5, 3, Rounding::HalfAway, "10350"},
        {0.5, 3, Rounding::HalfAway, "050"},
        {-0.05, 3, Rounding::HalfAway, "-005"},
        {-0.001, 3, Rounding::HalfAway, "000"},
        {0.0, 1, Rounding::HalfAway, "0"},
        {10.005, 15, Rounding::HalfAway, "000000000001001"},
        {10.005, 15, Rounding::HalfEven, "000000000001000"},
        {-1.999, 6, Rounding::Truncate, "-000199"},
        {9999999999999990.0, 18, Rounding::HalfAway, "999999999999999000"},
    };
    for (const auto& c : casos) EXPECT_EQ(centsText(c.valor, c.digitos, c.modo), c.texto) << c.valor;
}

// A settlement's part against what its title owed and its own additions,
// each to the cent: the 43,935 a conversion left is paid as the 43,94 shown.
TEST(Rounding, APartBeyondWhatIsOwedIsWeighedInCents) {
    const struct {
        double parte, devido, acrescimos;
        bool alem;
    } casos[] = {
        {43.94, 305.21 - 1254.12 / 4.8, 0, false},
        {43.95, 305.21 - 1254.12 / 4.8, 0, true},
        {1254.12 / 4.8, 305.21, 0, false},
        {50.01, 50.01, 0, false},
        {50.02, 50.01, 0, true},
        {100.004, 100, 0, false},
        {105, 100, 5, false},
        {105.01, 100, 5, true},
        {40.01, 40, -5, true},  // a negative addition takes nothing off
        {0.01, 0, 0, true},
        {0, 0, 0, false},
        {0.02 / 4.8, 0, 0, true},  // two centavos of reais on a settled dollar title
        {0.02 / 4.8, 0.004, 0, true},
        {0.02 / 4.8, -0.004, 0.004, true},
        {0.02 / 4.8, 0.005, 0, false},  // the cent the open value shows
        {3, -2, 5, false},              // additions settled beyond the face before
        {3.01, -2, 5, true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(beyondOwedInCents(c.parte, c.devido, c.acrescimos), c.alem) << c.parte << " / " << c.devido;
}

}  // namespace
}  // namespace platform

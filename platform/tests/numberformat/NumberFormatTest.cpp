/*
 * Checks number formatting, rounding, conversion to cents and the rules for typed numbers. The
 * common ground is the decimal image, the value written with fifteen significant digits: rounding
 * works on those digits rather than on the binary value, so a number that reads as a tie is
 * treated as one. Formatted text and cents must therefore agree for the same amount and the same
 * way of rounding halves. Most tests are tables of cases run through one loop, with the value
 * streamed into the failure message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/base/NumberFormat.h"

using platform::decimalImage;
using platform::FormatFloat;
using platform::roundHalfAway;
using platform::roundHalfEven;
using platform::toCents;
using platform::FormatCurrency;
using platform::FormatNumber;
using platform::FormatWhole;

TEST(NumberFormat, DecimalImageHasFifteenSignificantDigitsInPlainNotation) {
    struct Case {
        double v;
        const char* text;
    };
    // Fifteen digits hide binary residue: 0.1 + 0.2 is 0.30000000000000004 with seventeen digits
    // but gives 0.3. An integer with more digits is rounded at the fifteenth and padded with
    // zeros, so 123456789012345678 ends in 346000. Negative zero loses its sign.
    const Case cases[] = {
        // clang-format off
        {2.675, "2.675"},      {-0.5, "-0.5"},          {1234567, "1234567"},
        {0.1 + 0.2, "0.3"},    {1e20, "100000000000000000000"},
        {0.000012, "0.000012"}, {0, "0"},               {-0.0, "0"},
        // clang-format on
        {123456789012345678.0, "123456789012346000"},
    };
    for (const auto& c : cases) EXPECT_EQ(decimalImage(c.v), c.text) << c.v;
}

TEST(NumberFormat, RoundingWorksOnTheDecimalImage) {
    struct Case {
        double v;
        int decimals;
        double away, even;
    };
    // The tie is judged on the image: 2.675 is stored slightly below that value but still gives
    // 2.68 both ways, since 7 is odd, while 1.005 splits into 1.01 and 1.00. Negative decimals
    // round to the left of the point: 1250 to -2 gives 1300 away from zero and 1200 to even.
    // 1.0049 is no tie and goes down both ways.
    const Case cases[] = {
        {2.675, 2, 2.68, 2.68},  {2.665, 2, 2.67, 2.66}, {-2.665, 2, -2.67, -2.66},
        {0.125, 2, 0.13, 0.12},  {0.135, 2, 0.14, 0.14}, {2.5, 0, 3, 2},
        {3.5, 0, 4, 4},          {-0.5, 0, -1, 0},       {1.0049, 2, 1.0, 1.0},
        {0.2651, 2, 0.27, 0.27}, {9.995, 2, 10.0, 10.0}, {1250, -2, 1300, 1200},
        {1.005, 2, 1.01, 1.0},   {12.3, 5, 12.3, 12.3},
    };
    for (const auto& c : cases) {
        // Compared exactly, not within a tolerance: the result has to be the very double that the
        // decimal literal gives.
        EXPECT_EQ(roundHalfAway(c.v, c.decimals), c.away) << c.v << " to " << c.decimals;
        EXPECT_EQ(roundHalfEven(c.v, c.decimals), c.even) << c.v << " to " << c.decimals;
    }
    // A small negative that rounds to nothing must become plain zero, or its sign could come out
    // as -0,00.
    EXPECT_FALSE(std::signbit(roundHalfAway(-0.001, 2)));
}

TEST(NumberFormat, PatternsUseBrazilianSeparators) {
    struct Case {
        const char* pattern;
        double v;
        const char* text;
    };
    // A 0 in the pattern forces a digit and a # allows one. Rounding comes before grouping, so
    // 999.999 carries into 1.000,00. Zeros set a minimum width and never cut: 1234567 through six
    // zeros keeps its seven digits. A second section after the semicolon replaces the minus sign
    // with its own text, and a third is used for zero.
    const Case cases[] = {
        {"0.00", 2.675, "2,68"},
        {"0.00", 0, "0,00"},
        {"0.00", -1.5, "-1,50"},
        {"0.00", -0.001, "0,00"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {",0.00", 1234567.891, "1.234.567,89"},
        {",0.00", 999.999, "1.000,00"},
        {",0.00", -1234.5, "-1.234,50"},
        {"#,##0.00", 0.5, "0,50"},
        {"#,##0.00", 1000, "1.000,00"},
        {"#,##0.00", 123, "123,00"},
        {"#,##0.00", -98765.432, "-98.765,43"},
        {"#,##0.000", 1234.5678, "1.234,568"},
        {"000000", 42, "000042"},
        {"000000", 1234567, "1234567"},
        {"000000", 0, "000000"},
        {"00000000000000", 1234.56 * 100, "00000000123456"},
        {"000", -7, "-007"},
        {"0.##", 1.5, "1,5"},
        {"0.##", 2, "2"},
        {"#,##0.00;(#,##0.00)", -1234.5, "(1.234,50)"},
        {"#,##0.00;(#,##0.00)", 1234.5, "1.234,50"},
        {"0.00;-0.00;zero", 0, "zero"},
        {"R$ #,##0.00", 10, "R$ 10,00"},
        {"", 2.5, "2,5"},  // no pattern: the general format
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.pattern, c.v), c.text) << c.pattern << " " << c.v;
}

TEST(NumberFormat, PatternsCanRoundHalvesToEven) {
    // 2.665 falls to 2,66 because 6 is even, and 2.675 rises to 2,68 because 7 is odd.
    EXPECT_EQ(FormatFloat("0.00", 2.665, true), "2,66");
    EXPECT_EQ(FormatFloat("0.00", 2.675, true), "2,68");
    EXPECT_EQ(FormatFloat("#,##0", 2500.5, true), "2.500");
    EXPECT_EQ(FormatFloat("#,##0", 2501.5, true), "2.502");
    // The negative section rounds the same way, at its own places.
    EXPECT_EQ(FormatFloat("0.00;(0.0)", -2.25, true), "(2,2)");
    // One decimal here, from the negative section: 2.35 lies between 2,3 and 2,4 and goes to the
    // even 4.
    EXPECT_EQ(FormatFloat("0.00;(0.0)", -2.35, true), "(2,4)");
    // Without the third argument halves go away from zero, so the same -2.25 gives 2,3 instead of
    // 2,2.
    EXPECT_EQ(FormatFloat("0.00;(0.0)", -2.25), "(2,3)");
}

TEST(NumberFormat, CentsAreWholeAndRoundedOnTheImage) {
    struct Case {
        double amount;
        std::int64_t away, even;
    };
    // 10.005 is 1000.5 cents, giving 1001 away from zero and 1000 to even; 10.015 is 1001.5 cents
    // and gives 1002 both ways.
    const Case cases[] = {
        // clang-format off
        {10.005, 1001, 1000}, {10.015, 1002, 1002}, {0.0, 0, 0},         {-10.005, -1001, -1000},
        {1234.56, 123456, 123456}, {0.1 + 0.2, 30, 30}, {19.999, 2000, 2000},
        {99999999999.99, 9999999999999, 9999999999999}, {0.004, 0, 0},
        // clang-format on
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toCents(c.amount), c.away) << c.amount;
        EXPECT_EQ(toCents(c.amount, true), c.even) << c.amount;
    }
}

// The cents of every amount are those of its printed image, rounded either
// way: amounts of whole cents, ties of half a cent at every magnitude (their
// doubles lie just under or over the half), values a sum leaves a hair off,
// and large amounts.
TEST(NumberFormat, CentsAgreeWithThePrintedImage) {
    // Reads the cents back from the text by joining its digits, so -12,34 becomes -1234. This
    // works because the pattern always prints two decimals.
    auto printed = [](double v, bool halfEven) {
        const std::string t = FormatFloat("0.00", v, halfEven);
        std::int64_t cents = 0;
        for (char c : t)
            if (c >= '0' && c <= '9') cents = cents * 10 + (c - '0');
        return t[0] == '-' ? -cents : cents;
    };
    std::vector<double> amounts;
    // Steps of five thousandths alternate between whole cents and ties of half a cent. The three
    // extra amounts per base add the residue of a sum and values just under and just over half a
    // cent.
    for (double base : {0.0, 1.0, 10.0, 1234.0, 98765.0, 1e6, 123456789.0, 4e9, 1e12}) {
        for (int milli = 0; milli < 1000; milli += 5) amounts.push_back(base + milli / 1000.0);
        amounts.push_back(base + 0.1 + 0.2);
        amounts.push_back(base + 0.004999999999);
        amounts.push_back(base + 0.00500000001);
    }
    // Grows by a factor of 3.7 with a small offset, giving 0.01, 0.05, 0.198 and so on, to cover
    // magnitudes between the fixed bases. Below 1e13 the cents have at most fifteen digits.
    for (double v = 0.01; v < 1e13; v = v * 3.7 + 0.013) amounts.push_back(v);
    for (double v : amounts)
        for (double signed_ : {v, -v})
            for (bool halfEven : {false, true})
                EXPECT_EQ(toCents(signed_, halfEven), printed(signed_, halfEven)) << signed_;
}

// Cents never wrap: a value the conversion cannot hold raises, naming it,
// instead of giving a record of the right width with a wrong amount.
TEST(NumberFormat, CentsOutOfRangeRaiseInsteadOfWrapping) {
    // 18 digits of cents still fit (15 significant digits, as every amount has).
    EXPECT_EQ(toCents(9999999999999990.0), 999999999999999000);
    EXPECT_EQ(toCents(-9999999999999990.0), -999999999999999000);
    struct Case {
        double amount;
        const char* named;
    };
    // 1e16 makes 1e18 cents, which has 19 digits: it would fit a signed 64-bit integer, but the
    // limit is 18 digits. 1.84e17 makes 1.84e19, beyond that type's maximum of about 9.22e18. NaN
    // and the infinities have messages of their own.
    const Case cases[] = {
        {1e16, "não pode ser convertido em centavos: passa de 18 dígitos"},
        {1e17, "não pode ser convertido em centavos"},
        {1.84e17, "não pode ser convertido em centavos"},
        {1e300, "não pode ser convertido em centavos"},
        {-1e300, "não pode ser convertido em centavos"},
        {std::nan(""), "O valor NaN não é um número"},
        {HUGE_VAL, "O valor infinito"},
        {-HUGE_VAL, "O valor -infinito"},
    };
    for (const Case& c : cases) {
        try {
            // The failure line is reached only if nothing is thrown. An exception of another type
            // is not caught here and fails the test too.
            toCents(c.amount);
            ADD_FAILURE() << c.amount << " converted";
        } catch (const platform::EValorForaDoLimite& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

// FormatNumber gives two decimals and FormatWhole none, both with grouping. FormatCurrency puts
// the minus sign before the currency symbol.
TEST(NumberFormat, WorkstationFormatsAndThePrintedFormsPatterns) {
    EXPECT_EQ(FormatNumber(1234.56), "1.234,56");
    EXPECT_EQ(FormatNumber(0.5), "0,50");
    EXPECT_EQ(FormatWhole(1500), "1.500");
    EXPECT_EQ(FormatWhole(500), "500");
    EXPECT_EQ(FormatCurrency(1234.56), "R$ 1.234,56");
    EXPECT_EQ(FormatCurrency(-1), "-R$ 1,00");
    EXPECT_EQ(FormatFloat("###,###,##0.00", 1234567.891), "1.234.567,89");
    EXPECT_EQ(FormatFloat("###,##0.00", 0.0), "0,00");
    EXPECT_EQ(FormatFloat(",0.00", 1234.5), "1.234,50");
    EXPECT_EQ(FormatFloat("000000", 4521), "004521");
}

// A typed number goes into a field only as the number typed: more digits
// than a double keeps, and for an amount a sign, a size or a fraction of a
// cent it cannot have, are refused naming the field and the text.
TEST(NumberFormat, ATypedNumberIsTakenOnlyWhenTheFieldHoldsItAsTyped) {
    const platform::TypedNumberRule anyNumber{};
    // The rule is held by reference, so the rule objects must outlive the table; anyNumber is
    // declared before it for that reason.
    struct Case {
        const char* text;
        const platform::TypedNumberRule& rule;
        const char* refusal;  // after "Campo: "; "" when taken
    } cases[] = {
        {"9999999999999999", platform::kTypedAmount,
         "o valor 9999999999999999 tem mais de 15 dígitos e não pode ser guardado exatamente"},
        {"9999999999999999", anyNumber,
         "o valor 9999999999999999 tem mais de 15 dígitos e não pode ser guardado exatamente"},
        {"0,1234567890123456", anyNumber,
         "o valor 0,1234567890123456 tem mais de 15 dígitos e não pode ser guardado exatamente"},
        {"10000000000000000", anyNumber, ""},
        {"000123,4500", anyNumber, ""},
        {"-1", anyNumber, ""},
        {"-1", platform::kTypedAmount, "o valor -1 não pode ser negativo"},
        {"1e308", platform::kTypedAmount, "o valor 1e308 passa do máximo de 9.999.999.999.999,99"},
        {"10000000000000", platform::kTypedAmount, "o valor 10000000000000 passa do máximo de 9.999.999.999.999,99"},
        {"9999999999999,99", platform::kTypedAmount, ""},
        {"0,001", platform::kTypedAmount, "o valor 0,001 tem frações de centavo; informe no máximo 2 casas decimais"},
        {"1e-3", platform::kTypedAmount, "o valor 1e-3 tem frações de centavo; informe no máximo 2 casas decimais"},
        {"0,001", anyNumber, ""},
        {"12,50", platform::kTypedAmount, ""},
        {"0", platform::kTypedAmount, ""},
        {"1.5.0", platform::kTypedAmount, "'1.5.0' não é um valor numérico válido"},
        {"inf", anyNumber, "'inf' não é um valor numérico válido"},
    };
    // Only significant digits count toward the fifteen: 10000000000000000 has one and is taken,
    // while sixteen nines are refused. Under the amount rule those nines also pass the maximum,
    // but the message is about the digits, so that check has to come first. An exponent is judged
    // by its value: 1e-3 is refused as a fraction of a cent just like 0,001. An empty result means
    // the text was accepted.
    for (const Case& c : cases)
        EXPECT_EQ(platform::RefusalOfTypedNumber(c.text, "Campo", c.rule),
                  *c.refusal ? "Campo: " + std::string(c.refusal) : std::string())
            << c.text;
}

/*
 * Checks the number functions against tables of cases: cleaning a double to 15 significant digits,
 * reading text with a decimal comma, writing numbers with and without a format, and truncating,
 * rounding and taking remainders. Two concerns run through the tables. Whole numbers must stay
 * exact up to the ends of the 64-bit range, beyond what a double can hold, and fractions must
 * behave as the decimals they print as, not as their binary approximations. The functions are
 * called directly, and failures are checked by ORA code.
 */
#include <cstdint>
#include <limits>

#include "OracleTestSupport.h"
#include "platform/oracle/functions/OracleFunctions.h"

using namespace platform;
using namespace platform::oracle;

TEST(OracleNumbers, Round15RemovesBinaryNoise) {
    struct Case {
        double in, out;
    };
    // The comparison is exact, so the result must be the very double that the literal denotes. The
    // digits counted are significant ones, not decimal places, which is why 1e-20 survives.
    const Case cases[] = {
        // clang-format off
        {0.1 + 0.2, 0.3}, {0.30 / 0.10, 3.0}, {1234.56 * 100, 123456.0}, {-0.1 - 0.2, -0.3},
        {1.0 / 3.0, 0.333333333333333}, {1e-20, 1e-20}, {0.0, 0.0},
        // clang-format on
    };
    for (const auto& c : cases) EXPECT_EQ(round15(c.in), c.out) << c.in;
}

TEST(OracleNumbers, ToNumberReadsTheSessionDecimalAndIsExactForIntegers) {
    struct Case {
        const char* text;
        Value expected;
    };
    // A whole result comes back as an integer even when written with a fraction or exponent:
    // "2,50E1" is 25. The comma is the decimal mark, so "1,000" is one, not a thousand.
    // 40900011234567890 lies above 2^53 and isn't a multiple of 8, the spacing of doubles there,
    // so a detour through double would change its last digits. Blank text is NULL, not an error.
    const Case cases[] = {
        {"123", std::int64_t(123)},
        {"  -42 ", std::int64_t(-42)},
        {"+7", std::int64_t(7)},
        {"1,5", 1.5},
        {",5", 0.5},
        {"-0,25", -0.25},
        {"1E3", std::int64_t(1000)},
        {"2,50E1", std::int64_t(25)},
        {"15E-1", 1.5},
        {"1,000", std::int64_t(1)},
        {"040900011234567890", std::int64_t(40900011234567890)},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"", Value()},
        {"   ", Value()},
        // An exponent of up to four digits.
        {"1E0003", std::int64_t(1000)},
        {"25E-0001", 2.5},
    };
    for (const auto& c : cases) EXPECT_EQ(toNumber(c.text), c.expected) << c.text;
}

TEST(OracleNumbers, ToNumberFailsLikeOracle) {
    struct Case {
        const char* text;
        int code;
    };
    // One past either end of the 64-bit range is an overflow (1426); malformed text is 1722. A
    // point is refused both as decimal mark and as group separator. An exponent of five digits
    // fails even when its value is small, as in "1E00003", while four digits are read.
    const Case cases[] = {
        // clang-format off
        {"9223372036854775808", 1426}, {"99999999999999999999", 1426}, {"-9223372036854775809", 1426},
        {"1E19", 1426}, {"1.5", 1722}, {"1.000,5", 1722}, {"abc", 1722}, {"1,2,3", 1722},
        {"-", 1722}, {"1 2", 1722}, {"12a", 1722}, {"1E", 1722}, {",", 1722}, {"1E00003", 1722}, {"1E-00001", 1722},
        // clang-format on
    };
    for (const auto& c : cases) EXPECT_EQ(oraCodeOf([&] { toNumber(c.text); }), c.code) << c.text;
    // The table above already requires this text to raise; here just the message is checked.
    try {
        toNumber("99999999999999999999");
    } catch (const db::DatabaseError& e) {
        EXPECT_STREQ(e.what(), "ORA-01426: numeric overflow");
    }
}

TEST(OracleNumbers, TextOfANumberWithoutFormat) {
    struct Case {
        Value n;
        const char* text;
    };
    // The zero before the decimal comma is dropped, so 0.5 is ",5". Digits beyond the fifteenth
    // are rounded away, which turns 0.1 + 0.2 into ",3", and 1e20 is written out in full without
    // an exponent.
    const Case cases[] = {
        // clang-format off
        {std::int64_t(100), "100"}, {0.5, ",5"}, {-0.25, "-,25"}, {1234.5, "1234,5"}, {0.0, "0"},
        {1234.56 * 100, "123456"}, {0.1 + 0.2, ",3"}, {1e20, "100000000000000000000"},
        // clang-format on
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(numberText(c.n), c.text);
}

TEST(OracleNumbers, FormatModels) {
    struct Case {
        Value n;
        const char* format;
        const char* text;
    };
    // Without FM a column is kept for the sign, so 5 through "000" is " 005". A number that
    // doesn't fit fills the format's width plus the sign with #: 99.96 through "99D9" rounds to
    // 100,0, needs a third whole digit, and gives five marks. G and D print the session's marks,
    // while a literal comma and point print as themselves. FM also drops trailing zeros under a 9
    // but keeps those under a 0.
    const Case cases[] = {
        {1234.56 * 100, "FM999999999990", "123456"},
        {std::int64_t(5), "000", " 005"},
        {std::int64_t(5), "09", " 05"},
        {std::int64_t(5), "FM09", "05"},
        {std::int64_t(-5), "000", "-005"},
        {std::int64_t(5), "999", "   5"},
        {std::int64_t(-5), "999", "  -5"},
        {std::int64_t(0), "9999", "    0"},
        {0.5, "9D99", "  ,50"},
        {0.05, "FM9990D000", "0,050"},
        {5.12351, "FM9990D000", "5,124"},
        {1.005, "FM990D00", "1,01"},
        {1234567.891, "FM99G999G990D00", "1.234.567,89"},
        {999.5, "FM99G999G990D00", "999,50"},
        {1234567.0, "FM9G999G999D90", "1.234.567,00"},
        {12345678.0, "FM9G999G999D90", "#############"},
        {1.5, "FM9G999G999D90", "1,50"},
        {1234.5, "FM9G999D99", "1.234,5"},
        {std::int64_t(1), "FM9D99", "1,"},
        {1234.5, "9,999.99", " 1,234.50"},
        {1234.5, "S9999D99", "+1234,50"},
        {-1234.5, "9999D99S", "1234,50-"},
        {-1234.5, "9999D99MI", "1234,50-"},
        {1234.5, "9999D99MI", "1234,50 "},
        {std::int64_t(1000), "999", "####"},
        {99.96, "99D9", "#####"},
        {std::int64_t(204500056172889450), "FM999999999999000000000000000000", "204500056172889450"},
        {std::int64_t(0), "FM999999999999000000000000000000", "000000000000000000"},
        {std::int64_t(8999999999999999991), "FM999999999999000000000000000000", "8999999999999999991"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatNumber(c.n, c.format), c.text) << c.format;
    for (const char* bad : {"99X", "9D9D9", "G99", "$999", "9EEEE"})
        EXPECT_EQ(oraCodeOf([&] { formatNumber(Value(1), bad); }), 1481) << bad;
}

TEST(OracleNumbers, TruncRoundFloorCeilMod) {
    struct Case {
        Value got, expected;
    };
    // Halves round away from zero, so -2.5 gives -3. Negative places work left of the decimal
    // mark: 1250 at -2 is 1300. MOD takes the dividend's sign, and a zero divisor returns the
    // dividend. The smallest integer modulo -1 needs care because C++ leaves that % undefined; the
    // answer is 0.
    const Case cases[] = {
        {truncNumber(0.30 / 0.10), std::int64_t(3)},
        {truncNumber(15.79, 1), 15.7},
        {truncNumber(15.79, -1), std::int64_t(10)},
        {truncNumber(-15.79), std::int64_t(-15)},
        {truncNumber(std::numeric_limits<std::int64_t>::max(), -1), std::int64_t(9223372036854775800)},
        {truncNumber(std::int64_t(987), 2), std::int64_t(987)},
        {roundNumber(15.75, 1), 15.8},
        {roundNumber(2.5), std::int64_t(3)},
        {roundNumber(-2.5), std::int64_t(-3)},
        {roundNumber(1.005, 2), 1.01},
        {roundNumber(2.675, 2), 2.68},
        {roundNumber(std::int64_t(1250), -2), std::int64_t(1300)},
        {roundNumber(std::int64_t(1249), -2), std::int64_t(1200)},
        {roundNumber(std::int64_t(49), -2), std::int64_t(0)},
        {roundNumber(std::int64_t(950), -3), std::int64_t(1000)},
        {roundNumber(0.999, 2), std::int64_t(1)},
        {floorNumber(-0.5), std::int64_t(-1)},
        {floorNumber(2.9999999999999996), std::int64_t(3)},
        {ceilNumber(2.0000000000000004), std::int64_t(2)},
        {ceilNumber(2.1), std::int64_t(3)},
        {absNumber(std::int64_t(-4)), std::int64_t(4)},
        {modNumber(std::int64_t(11), std::int64_t(4)), std::int64_t(3)},
        {modNumber(std::int64_t(-11), std::int64_t(4)), std::int64_t(-3)},
        {modNumber(std::int64_t(11), std::int64_t(0)), std::int64_t(11)},
        {modNumber(std::numeric_limits<std::int64_t>::min(), std::int64_t(-1)), std::int64_t(0)},
        {modNumber(5.5, std::int64_t(2)), 1.5},
        {truncNumber(Value()), Value()},
        {modNumber(Value(), std::int64_t(2)), Value()},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST(OracleNumbers, TruncAndRoundReadTheDecimalImageNotTheBinaryNoise) {
    // Each value's 16th significant digit is binary noise: 0.29 * 100 is
    // 28.999999999999996, 4.35 * 100 is 434.99999999999994, 0.7 + 0.1 is
    // 0.7999999999999999, 0.285 is 0.28499999999999998.
    struct Case {
        // Names the expression in a failure message, since the values alone wouldn't show which
        // calculation was tested.
        const char* what;
        Value got, expected;
    };
    // At 15 digits 0.29 * 100 reads 29.0000000000000 and truncates to 29, where the raw double
    // would give 28. Likewise 4.35 * 100 - 0.5 is just under 434.5 in binary but must round up to
    // 435.
    const Case cases[] = {
        {"0.29 * 100", truncNumber(0.29 * 100), std::int64_t(29)},
        {"-(0.29 * 100)", truncNumber(-(0.29 * 100)), std::int64_t(-29)},
        {"4.35 * 100", truncNumber(4.35 * 100), std::int64_t(435)},
        {"0.7 + 0.1 to one place", truncNumber(0.7 + 0.1, 1), 0.8},
        {"1.1 * 3 to one place", truncNumber(1.1 * 3, 1), 3.3},
        {"0.285 to two places", roundNumber(0.285, 2), 0.29},
        {"-0.285 to two places", roundNumber(-0.285, 2), -0.29},
        {"1.0049999999999999 to two places", roundNumber(1.0049999999999999, 2), 1.01},
        {"4.35 * 100 - 0.5", roundNumber(4.35 * 100 - 0.5), std::int64_t(435)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

// Text read as a number: what the platform's conversion accepts, and the one
// message the user gets for everything else.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/base/Value.h"
#include "platform/db/TField.h"

using platform::Value;

namespace {

// The expected value counts only when valid is true; refused rows carry a filler 0.
struct NumberCase {
    const char* text;
    bool valid;
    double value;
};

// The table the readers and the edits are held to as well.
const NumberCase kNumbers[] = {
    {"1", true, 1},        {"-1,5", true, -1.5},    {"1E5", true, 1e5},  {"nan", false, 0},   {"NaN", false, 0},
    {"inf", false, 0},     {"-Infinity", false, 0}, {"0x1A", false, 0},  {"1e400", false, 0}, {"", false, 0},
    {"12a", false, 0},     {"+2.25", true, 2.25},   {" 7 ", true, 7},    {",5", true, 0.5},   {"3,", true, 3},
    {"1e-3", true, 0.001}, {"1E+2", true, 100},     {"1,2,3", false, 0}, {"1e", false, 0},    {"-", false, 0},
    {",", false, 0},       {"1 000", false, 0},     {"--1", false, 0},   {"1e-400", true, 0},
};

}  // namespace

// Each text goes through two doors that must agree: parseFloat answers with an empty optional for
// a bad text, while Value::asDouble throws. The table takes a comma or a point as the decimal
// mark.
TEST(ValueConversion, TextToFloatAcceptsOnlyTheFiniteDecimalForms) {
    for (const auto& c : kNumbers) {
        // The quotes keep an empty text or outer blanks visible in a failure report.
        SCOPED_TRACE(std::string("'") + c.text + "'");
        auto parsed = platform::parseFloat(c.text);
        EXPECT_EQ(parsed.has_value(), c.valid);
        if (c.valid) {
            // Ends the test before an empty optional would be dereferenced on the next line.
            ASSERT_TRUE(parsed);
            EXPECT_DOUBLE_EQ(*parsed, c.value);
            EXPECT_DOUBLE_EQ(Value(c.text).asDouble(), c.value);
        } else {
            try {
                (void)Value(c.text).asDouble();
                ADD_FAILURE() << "converted";
            } catch (const std::invalid_argument& e) {
                // The message repeats the text as it was given, so the empty text is reported as a
                // pair of quotes with nothing between them.
                EXPECT_EQ(std::string(e.what()), std::string("'") + c.text + "' não é um valor numérico válido");
            }
        }
    }
}

TEST(ValueConversion, TextToIntegerTakesSignedDigitsThatFit) {
    struct Case {
        const char* text;
        bool valid;
        std::int64_t value;
    } cases[] = {
        {"42", true, 42},
        {"-7", true, -7},
        {" 5", true, 5},
        {"9223372036854775807", true, std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", true, std::numeric_limits<std::int64_t>::min()},
        // Past 64 bits the value is refused, never clamped to the largest one.
        {"9223372036854775808", false, 0},
        {"99999999999999999999", false, 0},
        {"0x1A", false, 0},
        {"1,5", false, 0},
        {"nan", false, 0},
        {"", false, 0},
    };
    // Both 64-bit limits must convert exactly, and one step past the upper limit is already
    // refused. "1,5" is a valid float text, but it is refused here instead of being cut to 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.valid) {
            EXPECT_EQ(Value(c.text).asInt(), c.value);
        } else {
            EXPECT_FALSE(platform::parseInteger(c.text));
            EXPECT_THROW((void)Value(c.text).asInt(), std::invalid_argument);
        }
    }
}

// A double that is not finite or does not fit 64 bits is an error when an
// integer is asked for, never an undefined cast.
TEST(ValueConversion, NonFiniteOrHugeDoublesAreNoIntegers) {
    // 1e19 is finite but lies above the 64-bit maximum of about 9.22e18, so a check for infinity
    // and NaN alone would let it through.
    for (double d : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e19, -1e300}) {
        SCOPED_TRACE(d);
        EXPECT_THROW((void)Value(d).asInt(), std::invalid_argument);
        // The field conversion refuses the same doubles but reports them with the database
        // exception type.
        EXPECT_THROW((void)platform::db::convertValue(Value(d), platform::DataType::Integer),
                     platform::db::EDatabaseError);
    }
    // The fraction is dropped towards zero: -2.9 gives -2, where rounding or flooring would give
    // -3.
    EXPECT_EQ(Value(-2.9).asInt(), -2);
    EXPECT_EQ(platform::db::convertValue(Value(2.5), platform::DataType::Integer), Value(std::int64_t{2}));
}

TEST(ValueConversion, FieldConversionRaisesTheSameMessage) {
    try {
        (void)platform::db::convertValue(Value("nan"), platform::DataType::Float);
        ADD_FAILURE() << "converted";
    } catch (const platform::db::EDatabaseError& e) {
        EXPECT_EQ(std::string(e.what()), "'nan' não é um valor numérico válido");
    }
    // "12a" starts with digits, but the whole text must be a number; 12 is not taken from it.
    EXPECT_THROW((void)platform::db::convertValue(Value("12a"), platform::DataType::Integer),
                 platform::db::EDatabaseError);
    EXPECT_EQ(platform::db::convertValue(Value("-1,5"), platform::DataType::Float), Value(-1.5));
}

TEST(ValueConversion, TextsThatAreNoDateRaiseThePortugueseMessage) {
    // The first text has the right shape but names a day that February lacks, so the calendar is
    // checked and the date is not rolled over into March.
    for (const char* text : {"31/02/2024", "abc", "32/01/2024"}) {
        SCOPED_TRACE(text);
        try {
            (void)Value(text).asDate();
            ADD_FAILURE() << "converted";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), std::string("'") + text + "' não é uma data válida");
        }
    }
    // 2024 is a leap year, so day 29 exists and passes the same check.
    EXPECT_EQ(Value("29/02/2024").asDate().days(), platform::DateTime::fromDate(2024, 2, 29).days());
}

// The decimal and date-time values of the SOAP runtime: texts read into
// values and written back as they came, and texts that are no such value
// refused without touching what was held.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/soap/Remotable.h"

namespace platform::soap {
namespace {

// The value is held as a sign, a string of digits and a scale, the number of digits after the
// point, so no binary rounding comes in. "-1234.50" is negative, digits 123450, scale 2.
TEST(XSDecimal, ValidTextsBecomeExactValuesAndComeBackTheSame) {
    struct Case {
        const char* text;
        // Differs from the text read where that has a plus sign, extra leading zeros or a bare
        // point: "+7" is written "7" and ".5" is written "0.5".
        const char* written;
        bool negative;
        // Holds no leading zeros; the scale restores them when writing. "0.1" and
        // "0.000000000000000000001" both have the digits "1", with scales 1 and 21.
        const char* digits;
        int scale;
    };
    const Case cases[] = {
        {"0.1", "0.1", false, "1", 1},
        {"99999999999999.99", "99999999999999.99", false, "9999999999999999", 2},
        {"-1234.50", "-1234.50", true, "123450", 2},  // the trailing zero is part of the value given
        {"0", "0", false, "0", 0},
        {"123456789012345678901234567890", "123456789012345678901234567890", false, "123456789012345678901234567890",
         0},  // beyond any binary number
        {"0.000000000000000000001", "0.000000000000000000001", false, "1", 21},
        {"+7", "7", false, "7", 0},
        {"007.5", "7.5", false, "75", 1},
        {".5", "0.5", false, "5", 1},
        {"5.", "5", false, "5", 0},
        {"-0.00", "0.00", true, "0", 2},       // zero has no sign when written
        {" 12.5\n", "12.5", false, "125", 1},  // XML's blanks around the value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TXSDecimal d(c.text);
        EXPECT_TRUE(d.Assigned());
        EXPECT_EQ(d.NativeToXS(), c.written);
        // The sign is kept even where writing drops it: "-0.00" reads as negative but is written
        // "0.00".
        EXPECT_EQ(d.Negative(), c.negative);
        EXPECT_EQ(d.Digits(), c.digits);
        EXPECT_EQ(d.Scale(), c.scale);
        // The written form is stable: reading it and writing it again changes nothing more.
        EXPECT_EQ(TXSDecimal(d.NativeToXS()).NativeToXS(), c.written);
    }
    EXPECT_FALSE(TXSDecimal().Assigned());
    // An unassigned value writes an empty text, but an empty text is refused on reading, so the
    // two states do not convert into each other.
    EXPECT_EQ(TXSDecimal().NativeToXS(), "");
}

TEST(XSDecimal, TextsThatAreNoDecimalAreRefusedAndTheValueKept) {
    // The trailing zero is deliberate: a refused text that partly overwrote the value or caused it
    // to be reformatted would show up as something other than "10.50".
    TXSDecimal d("10.50");
    for (const char* bad : {"abc", "1e-10", "1E5", "", " ", "-", "+", ".", "1.2.3", "1,5", "1 000", "0x1A", "nan",
                            "inf", "--1", "+-1", "12a", "1.5\x01"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(d.XSToNative(bad), std::invalid_argument);
        EXPECT_EQ(d.NativeToXS(), "10.50");
    }
    try {
        // An exponent that a floating-point parser would accept is refused here, and the message
        // quotes the text and shows the form to use.
        TXSDecimal("1e-10");
        FAIL() << "not refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "Valor decimal inválido: \"1e-10\" (escreva como 1234.56, sem expoente).");
    }
}

TEST(XSDateTime, ValidTextsBecomeTheirPartsAndComeBackTheSame) {
    using Z = TXSDateTime::TimeZone;
    struct Case {
        const char* text;
        int year, month, day, hour, minute, second;
        // Kept as the digits written, not as a number, so "125" and "1234567" come back with
        // exactly as many digits as they had.
        const char* fraction;
        Z zone;
        // Signed minutes from UTC: "-03:00" gives -(3 * 60) = -180 and "+05:30" gives 5 * 60 + 30
        // = 330. Both "Z" and "-00:00" give 0, and only the zone kind tells them apart, which is
        // what lets each be written back as it came.
        int offset;
    };
    const Case cases[] = {
        {"2024-05-17T08:30:00", 2024, 5, 17, 8, 30, 0, "", Z::None, 0},
        {"1899-12-30T00:00:00", 1899, 12, 30, 0, 0, 0, "", Z::None, 0},  // before 1900
        {"0001-01-01T00:00:00", 1, 1, 1, 0, 0, 0, "", Z::None, 0},
        {"1600-02-29T23:59:59", 1600, 2, 29, 23, 59, 59, "", Z::None, 0},  // a leap year of 400
        {"2024-02-29T12:00:00.125", 2024, 2, 29, 12, 0, 0, "125", Z::None, 0},
        {"2024-01-01T00:00:00Z", 2024, 1, 1, 0, 0, 0, "", Z::Utc, 0},
        {"2024-01-01T00:00:00-03:00", 2024, 1, 1, 0, 0, 0, "", Z::Offset, -180},
        {"2024-01-01T00:00:00+14:00", 2024, 1, 1, 0, 0, 0, "", Z::Offset, 840},
        {"2024-01-01T00:00:00.1234567+05:30", 2024, 1, 1, 0, 0, 0, "1234567", Z::Offset, 330},
        {"2024-01-01T00:00:00-00:00", 2024, 1, 1, 0, 0, 0, "", Z::Offset, 0},
        {"2024-12-31T24:00:00", 2024, 12, 31, 24, 0, 0, "", Z::None, 0},  // the end of the day
        {"9999-12-31T23:59:59.999", 9999, 12, 31, 23, 59, 59, "999", Z::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TXSDateTime d(c.text);
        EXPECT_TRUE(d.Assigned());
        // Compared with the text itself, as there is no normal form here. Hour 24 stays 24 on the
        // same day and is not turned into 00:00:00 of the next one.
        EXPECT_EQ(d.NativeToXS(), c.text);
        EXPECT_EQ(d.Year(), c.year);
        EXPECT_EQ(d.Month(), c.month);
        EXPECT_EQ(d.Day(), c.day);
        EXPECT_EQ(d.Hour(), c.hour);
        EXPECT_EQ(d.Minute(), c.minute);
        EXPECT_EQ(d.Second(), c.second);
        EXPECT_EQ(d.Fraction(), c.fraction);
        EXPECT_EQ(d.Zone(), c.zone);
        EXPECT_EQ(d.ZoneOffsetMinutes(), c.offset);
    }
    EXPECT_EQ(TXSDateTime("\t2024-05-17T08:30:00Z \r\n").NativeToXS(), "2024-05-17T08:30:00Z");
    EXPECT_EQ(TXSDateTime().NativeToXS(), "");
}

// The calendar and the limits are checked, not only the shape. 1900 has no 29 February, being
// divisible by 100 but not by 400, whereas 1600 has one. Hour 24 is accepted only with zero
// minutes, seconds and fraction. Offsets end at 14:00, so "+14:30" is refused.
TEST(XSDateTime, TextsThatAreNoDateAndTimeAreRefusedAndTheValueKept) {
    TXSDateTime d("2026-01-01T08:00:00");
    // clang-format off
    for (const char* bad : {"2024-13-45T00:00:00", "abc", "", "2024-01-01", "2024-00-10T00:00:00",
                            "2023-02-29T00:00:00", "1900-02-29T00:00:00", "2024-04-31T00:00:00",
                            "2024-01-01T25:00:00", "2024-01-01T24:00:01", "2024-01-01T24:00:00.5",
                            "2024-01-01T12:60:00", "2024-01-01T12:00:60", "0000-01-01T00:00:00",
                            "24-01-01T00:00:00", "2024-1-01T00:00:00", "2024-01-01 00:00:00", "2024-01-01T00:00",
                            "2024-01-01T00:00:00.", "2024-01-01T00:00:00+15:00", "2024-01-01T00:00:00+14:30",
                            "2024-01-01T00:00:00+03", "2024-01-01T00:00:00+0300", "2024-01-01T00:00:00z",
                            "2024-01-01T00:00:00Zx", "-2024-01-01T00:00:00", "2024-01-01T00:00:00\n1"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(d.XSToNative(bad), std::invalid_argument);
        // Several of these texts fail only after their first parts have been read, so the held
        // value must not change until the whole text is accepted.
        EXPECT_EQ(d.NativeToXS(), "2026-01-01T08:00:00");
    }
    // clang-format on
    try {
        // Month 13 and day 45 are both out of range; the message names the month, the first of the
        // two.
        TXSDateTime("2024-13-45T00:00:00");
        FAIL() << "not refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "Data e hora inválida: \"2024-13-45T00:00:00\" (mês fora de 01 a 12).");
    }
}

}  // namespace
}  // namespace platform::soap

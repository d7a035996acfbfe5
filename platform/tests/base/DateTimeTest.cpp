#include <gtest/gtest.h>
#include <cmath>

#include "platform/base/DateTime.h"
#include "platform/base/Utf8.h"
#include "platform/base/Value.h"

using platform::DateTime;

TEST(DateTime, DayNumbersMatchThePlatform) {
    struct Case {
        int y, m, d;
        double days;
        int dow;
    };
    const Case cases[] = {
        {1899, 12, 30, 0, 7},    {1899, 12, 31, 1, 1},    {1900, 1, 1, 2, 2},    {1900, 3, 1, 61, 5},
        {2000, 2, 29, 36585, 3}, {2024, 3, 15, 45366, 6}, {1899, 12, 29, -1, 6}, {1, 1, 1, -693593, 2},
    };
    for (const auto& c : cases) {
        DateTime dt = DateTime::fromDate(c.y, c.m, c.d);
        EXPECT_DOUBLE_EQ(dt.days(), c.days) << c.d << "/" << c.m << "/" << c.y;
        auto p = dt.parts();
        EXPECT_EQ(p.year, c.y);
        EXPECT_EQ(p.month, c.m);
        EXPECT_EQ(p.day, c.d);
        EXPECT_EQ(p.dayOfWeek, c.dow) << c.d << "/" << c.m << "/" << c.y;
    }
}

TEST(DateTime, TimeFractionAndText) {
    DateTime noon = DateTime::fromDateTime(2024, 3, 15, 12, 0, 0);
    EXPECT_DOUBLE_EQ(noon.days(), 45366.5);
    EXPECT_EQ(noon.toString(), "15/03/2024 12:00:00");
    EXPECT_EQ(noon.toDateString(), "15/03/2024");
    EXPECT_EQ(noon.dateOnly(), DateTime::fromDate(2024, 3, 15));
    EXPECT_EQ(DateTime::fromDate(2024, 3, 15).toString(), "15/03/2024");
    EXPECT_EQ(DateTime().toDateString(), "30/12/1899");
    // The last millisecond of a day does not roll into the next day's text.
    DateTime late = DateTime::fromDateTime(2024, 3, 15, 23, 59, 59, 999);
    EXPECT_EQ(late.parts().day, 15);
}

TEST(DateTime, ParseAcceptsValidDatesOnly) {
    EXPECT_EQ(DateTime::parse("15/03/2024"), DateTime::fromDate(2024, 3, 15));
    EXPECT_EQ(DateTime::parse("1/2/2024 08:30"), DateTime::fromDateTime(2024, 2, 1, 8, 30, 0));
    EXPECT_FALSE(DateTime::parse("31/02/2024"));
    EXPECT_FALSE(DateTime::parse("29/02/2023"));
    EXPECT_FALSE(DateTime::parse("abc"));
    EXPECT_FALSE(DateTime::parse("15/03/2024 25:00:00"));
}

TEST(Utf8, CountsCutsAndFillsCharacters) {
    EXPECT_EQ(platform::utf8::length("Ação"), 4u);
    EXPECT_EQ(platform::utf8::substr("Ação", 1, 2), "çã");
    EXPECT_EQ(platform::utf8::padRight("Não", 5), "Não  ");
    EXPECT_EQ(platform::utf8::padLeft("7", 3, U'0'), "007");
    EXPECT_EQ(platform::utf8::upperAscii("ação"), "AçãO");
    EXPECT_EQ(platform::utf8::upperLatin("ação"), "AÇÃO");
    EXPECT_EQ(platform::utf8::lowerLatin("ÉDSON"), "édson");
}

TEST(Value, TextImagesAndNullDefaults) {
    using platform::Value;
    EXPECT_EQ(Value().toString(), "");
    EXPECT_EQ(Value().asDouble(), 0.0);
    EXPECT_EQ(Value().asInt(), 0);
    EXPECT_TRUE(Value().asDate().isZero());
    EXPECT_EQ(Value(1234.5).toString(), "1234,5");
    EXPECT_EQ(Value(0.1 + 0.2).toString(), "0,3");
    EXPECT_EQ(Value(std::int64_t{123456789012345678}).toString(), "123456789012345678");
    EXPECT_EQ(Value(DateTime::fromDate(2024, 1, 2)).toString(), "02/01/2024");
}

// Whole numbers take a path of their own up to fifteen digits; past them,
// and for fractions, the text is that of fifteen significant digits.
TEST(Value, FloatImagesAroundTheWholeNumberBoundary) {
    struct Case {
        double value;
        const char* image;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {-42.0, "-42"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {1234567890123456.0, "1,23456789012346E+15"},
        {-1e15 - 2, "-1E+15"},
        {123456789012345.6, "123456789012346"},
        {1425.25, "1425,25"},
        {0.0001, "0,0001"},
        {0.00001, "1E-05"},
        {1.0 / 3.0, "0,333333333333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::formatFloat(c.value), c.image) << c.value;
    EXPECT_EQ(platform::formatFloat(1425.25, '.'), "1425.25");
}

#include "platform/base/Strings.h"

TEST(Strings, LinesTextAndNamedValues) {
    platform::TStrings s;
    s.SetText("USER NAME=ana\r\nLANGUAGE=2\nSERVER=a=b");
    ASSERT_EQ(s.Count(), 3);
    EXPECT_EQ(s.Values("language"), "2");
    EXPECT_EQ(s.Values("server"), "a=b");  // split at the first "="
    EXPECT_EQ(s.Values("missing"), "");
    EXPECT_EQ(s.Text(), "USER NAME=ana\r\nLANGUAGE=2\r\nSERVER=a=b\r\n");
    s.SetValues("Language", "3");
    EXPECT_EQ(s[1], "Language=3");
    s.SetValues("LANGUAGE", "");
    EXPECT_EQ(s.Count(), 2);
}

// A day number outside the years 1 to 9999 is no date: taking it apart
// raises a clear error instead of overflowing.
TEST(DateTime, DayNumbersOutsideTheYearsOneTo9999AreRefused) {
    EXPECT_EQ(DateTime::fromDate(9999, 12, 31).toDateString(), "31/12/9999");
    EXPECT_EQ(DateTime::fromDateTime(9999, 12, 31, 23, 59, 59).parts().second, 59);
    EXPECT_EQ(DateTime::fromDate(1, 1, 1).toDateString(), "01/01/0001");
    EXPECT_EQ(DateTime::fromDateTime(1, 1, 1, 12, 0, 0).parts().hour, 12);
    for (double days : {DateTime::fromDate(9999, 12, 31).days() + 1, DateTime::fromDate(1, 1, 1).days() - 1, 1e300,
                        -1e300, std::nan(""), HUGE_VAL}) {
        try {
            DateTime(days).toDateString();
            ADD_FAILURE() << days << " taken apart";
        } catch (const platform::EDataForaDoLimite& e) {
            EXPECT_NE(std::string(e.what()).find("Data fora do intervalo aceito (anos 1 a 9999)"), std::string::npos);
        }
    }
}

// Each ill-formed byte is one character, so nothing after it is swallowed.
TEST(Utf8, IllFormedBytesCountOneEachAndSwallowNothing) {
    using namespace platform::utf8;
    EXPECT_EQ(length("\xC3"
                     "A"),
              2u);  // a lead byte without its continuation
    EXPECT_EQ(substr("\xC3"
                     "AB",
                     1, 1),
              "A");
    EXPECT_EQ(length("\xE2\x82"
                     "X"),
              3u);                              // a cut three-byte sequence
    EXPECT_EQ(length("\xC0\xAF"), 2u);          // overlong
    EXPECT_EQ(length("\xED\xA0\x80"), 3u);      // a surrogate
    EXPECT_EQ(length("\xF4\x90\x80\x80"), 4u);  // beyond U+10FFFF
    EXPECT_EQ(length("\xF0\x9F\x98\x80"
                     "é"),
              2u);
    EXPECT_EQ(decode("\xFF"
                     "a"),
              (std::vector<char32_t>{kReplacementCharacter, U'a'}));
    EXPECT_EQ(upperLatin("\xC3"
                         "a"),
              "\xEF\xBF\xBD"
              "A");
}

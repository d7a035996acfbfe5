/*
 * Checks the date functions against tables of cases: writing a DateTime through a format, reading
 * text back through one, the error code that bad input raises, and month, truncation and rounding
 * arithmetic. The functions are called directly, without a database. Parsing takes the current day
 * as an argument, so a fixed day replaces the clock and results don't depend on when the tests
 * run. Error cases go through oraCodeOf, which yields 0 when nothing is raised, so a missing error
 * fails the comparison.
 */
#include "OracleTestSupport.h"
#include "platform/oracle/functions/OracleFunctions.h"

using namespace platform;
using namespace platform::oracle;

namespace {
// Omitted time parts are zero, so comparing with at(2024, 3, 15) also checks that no time of day
// is left over.
DateTime at(int y, int m, int d, int h = 0, int mi = 0, int s = 0) { return DateTime::fromDateTime(y, m, d, h, mi, s); }
// Supplies what a format leaves out: "15" read as DD becomes 15 June 2024. The 10:00 here must not
// leak into the result, which is midnight.
const DateTime kToday = at(2024, 6, 20, 10, 0, 0);
}  // namespace

TEST(OracleDates, ToCharFormats) {
    // An afternoon hour tells HH24 (14) from HH (02), and one-digit minutes and seconds show the
    // zero padding.
    const DateTime friday = at(2024, 3, 15, 14, 5, 9);
    struct Case {
        DateTime d;
        const char* format;
        const char* text;
    };
    // Month names are padded to nine characters, not bytes: "Março" gets four blanks although ç
    // takes two bytes in UTF-8. FM drops both the blanks and leading zeros, and stays in force for
    // later elements, hence "5/3 7". D counts from Sunday as 1, so Saturday the 16th is 7.
    const Case cases[] = {
        {friday, "DD/MM/YYYY", "15/03/2024"},
        {friday, "DDMMYY", "150324"},
        {friday, "DDMMYYYY", "15032024"},
        {friday, "dd/mm/rrrr", "15/03/2024"},
        {friday, "DD/MM/YYYY HH24:MI:SS", "15/03/2024 14:05:09"},
        {friday, "DD/MM/YYYY HH:MI:SS", "15/03/2024 02:05:09"},
        {friday, "HH12 AM", "02 PM"},
        {at(2024, 3, 15, 0, 30), "HH:MI am", "12:30 am"},
        {friday, "D", "6"},
        {at(2024, 3, 17), "D", "1"},
        {at(2024, 3, 16), "D", "7"},
        {friday, "Month", "Março    "},
        {friday, "MONTH", "MARÇO    "},
        {friday, "FMmonth", "março"},
        {friday, "DD \"de\" FMMonth \"de\" YYYY", "15 de Março de 2024"},
        {at(2024, 2, 1), "Mon/YY", "Fev/24"},
        {at(2024, 3, 5, 7), "FMDD/MM HH24", "5/3 7"},
        {at(45, 1, 2), "DD/MM/YYYY", "02/01/0045"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatDate(c.d, c.format), c.text) << c.format;
    // DDD must be refused as a whole, not read as DD followed by D, both of which are accepted
    // above.
    for (const char* bad : {"DAY", "DY", "DDD", "Q", "J", "\"open", "SSSSS"})
        EXPECT_EQ(oraCodeOf([&] { formatDate(DateTime(), bad); }), 1821) << bad;
}

TEST(OracleDates, ToDateAcceptsAnyPunctuationForSeparators) {
    struct Case {
        const char* text;
        const char* format;
        DateTime expected;
    };
    // Separators may differ from the format's or be absent from it, as with YYYYMMDD. A missing
    // time means midnight. RR picks the nearer century, so 99 is 1999, while YY keeps the century
    // of kToday and gives 2099.
    const Case cases[] = {
        {"15/03/2024", "DD-MM-YYYY", at(2024, 3, 15)},
        {"15.03.2024", "DD/MM/YYYY", at(2024, 3, 15)},
        {"15-03-2024", "DD/MM/YYYY", at(2024, 3, 15)},
        {"5/3/2024", "DD/MM/YYYY", at(2024, 3, 5)},
        {"15032024", "DDMMYYYY", at(2024, 3, 15)},
        {"2024/03/15", "YYYYMMDD", at(2024, 3, 15)},
        {"15/03/2024 14:05:09", "DD/MM/YYYY HH24:MI:SS", at(2024, 3, 15, 14, 5, 9)},
        {"15/03/2024", "DD/MM/YYYY HH24:MI:SS", at(2024, 3, 15)},
        {"15/03/2024 02:05 PM", "DD/MM/YYYY HH:MI AM", at(2024, 3, 15, 14, 5)},
        {"15/03/2024 12:05 AM", "DD/MM/YYYY HH:MI AM", at(2024, 3, 15, 0, 5)},
        {"15/03/24", "DD/MM/RR", at(2024, 3, 15)},
        {"15/03/99", "DD/MM/RR", at(1999, 3, 15)},
        {"15/03/99", "DD/MM/YY", at(2099, 3, 15)},
        {"15/03/24", "DD/MM/RRRR", at(2024, 3, 15)},
        {"15 de março de 2024", "DD \"de\" MONTH \"de\" YYYY", at(2024, 3, 15)},
        {"15-MAR-2024", "DD-MON-YYYY", at(2024, 3, 15)},
        {"  15/03/2024  ", "DD/MM/YYYY", at(2024, 3, 15)},
        {"15", "DD", at(2024, 6, 15)},
        {"29/02/2024", "DD/MM/YYYY", at(2024, 2, 29)},
    };
    for (const auto& c : cases) EXPECT_EQ(parseDate(c.text, c.format, kToday), c.expected) << c.text << " " << c.format;
}

TEST(OracleDates, ToDateRejectsInvalidDates) {
    struct Case {
        const char* text;
        const char* format;
        int code;
    };
    // The code tells which check failed: day 32 is out of range for any month (1847), while 31
    // February fails only against its month (1839). A four-digit year stops after 2024 in "20245",
    // and the leftover 5 raises 1830.
    const Case cases[] = {
        {"32/01/2024", "DD/MM/YYYY", 1847},
        {"00/01/2024", "DD/MM/YYYY", 1847},
        {"31/02/2024", "DD/MM/YYYY", 1839},
        {"29/02/2023", "DD/MM/YYYY", 1839},
        {"15/13/2024", "DD/MM/YYYY", 1843},
        {"15/00/2024", "DD/MM/YYYY", 1843},
        {"15-XYZ-2024", "DD-MON-YYYY", 1843},
        {"aa/03/2024", "DD/MM/YYYY", 1858},
        {"15/03/2024x", "DD/MM/YYYY", 1830},
        {"15/03/20245", "DD/MM/YYYY", 1830},
        {"15/03/2024 25:00", "DD/MM/YYYY HH24:MI", 1850},
        {"15/03/2024 13:00 PM", "DD/MM/YYYY HH:MI AM", 1849},
        {"15/03/2024 10:60", "DD/MM/YYYY HH24:MI", 1851},
        {"15/03/2024 10:59:60", "DD/MM/YYYY HH24:MI:SS", 1852},
        {"15/03/0000", "DD/MM/YYYY", 1841},
        {"15 em 2024", "DD \"de\" YYYY", 1861},
    };
    for (const auto& c : cases)
        EXPECT_EQ(oraCodeOf([&] { parseDate(c.text, c.format, kToday); }), c.code) << c.text << " " << c.format;
}

TEST(OracleDates, CalendarArithmetic) {
    struct Case {
        DateTime got, expected;
    };
    // A last day of the month stays a last day: 29 February plus one month is 31 March. Otherwise
    // the day is cut to fit, so 30 January gives 29 February. Rounding to the month goes up from
    // the 16th, and 23:00 on the 15th still goes down.
    const Case cases[] = {
        {addMonths(at(2024, 1, 31), 1), at(2024, 2, 29)},
        {addMonths(at(2024, 1, 31), 2), at(2024, 3, 31)},
        {addMonths(at(2024, 1, 31), 3), at(2024, 4, 30)},
        {addMonths(at(2024, 2, 29), 1), at(2024, 3, 31)},
        {addMonths(at(2023, 2, 28), 1), at(2023, 3, 31)},
        {addMonths(at(2024, 1, 30), 1), at(2024, 2, 29)},
        {addMonths(at(2024, 3, 15), -3), at(2023, 12, 15)},
        {addMonths(at(2024, 3, 31), -1), at(2024, 2, 29)},
        {addMonths(at(2024, 3, 15, 10, 30), 12), at(2025, 3, 15, 10, 30)},
        {lastDay(at(2023, 2, 15, 8)), at(2023, 2, 28, 8)},
        {truncDate(at(2024, 3, 15, 14, 5)), at(2024, 3, 15)},
        {truncDate(at(2024, 3, 15, 14, 5), "MM"), at(2024, 3, 1)},
        {truncDate(at(2024, 3, 15, 14, 5), "yyyy"), at(2024, 1, 1)},
        {truncDate(at(2024, 3, 15, 14, 5), "D"), at(2024, 3, 10)},
        {truncDate(at(2024, 3, 17, 9), "D"), at(2024, 3, 17)},
        {truncDate(at(2024, 3, 15, 14, 5, 9), "HH24"), at(2024, 3, 15, 14)},
        {roundDate(at(2024, 3, 15, 12)), at(2024, 3, 16)},
        {roundDate(at(2024, 3, 15, 11, 59, 59)), at(2024, 3, 15)},
        {roundDate(at(2024, 3, 16), "MM"), at(2024, 4, 1)},
        {roundDate(at(2024, 3, 15, 23), "MM"), at(2024, 3, 1)},
        {roundDate(at(2024, 7, 1), "YYYY"), at(2025, 1, 1)},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i << ": " << cases[i].got.toString();
    EXPECT_EQ(oraCodeOf([] { truncDate(DateTime(), "Q"); }), 1821);
}

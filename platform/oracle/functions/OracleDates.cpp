/*
 * Turns dates into text and back by Oracle format strings, and truncates, rounds and shifts dates
 * by calendar units. formatDate and parseDate both walk the element list made by
 * tokenizeDateFormat, so a format word is accepted or refused alike in both directions. The
 * calendar functions take a date apart with parts() and mostly rebuild it from its fields. Bad
 * formats and bad input end in raiseOracleError, and nothing is remembered between calls.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>

#include "platform/base/Utf8.h"
#include "platform/oracle/functions/OracleFunctions.h"

namespace platform::oracle {

namespace {

// Indexed by month - 1, in step with kMonthAbbrev. In UTF-8 the Ç takes two bytes, so byte length
// and character count differ for MARÇO.
const char* const kMonths[12] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                 "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
const char* const kMonthAbbrev[12] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                      "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
constexpr std::size_t kLongestMonth = 9;  // FEVEREIRO: MONTH pads to it without FM

// The Year and RoundYear elements print alike and differ only when text is read. HH and HH12 share
// Hour12, AM and PM share Meridian.
enum class Elem {
    Literal,
    Quoted,
    FillMode,
    Year4,
    Year2,
    RoundYear4,
    RoundYear2,
    Month,
    MonthName,
    MonthAbbrev,
    Day,
    WeekDay,
    Hour24,
    Hour12,
    Minute,
    Second,
    Meridian
};

struct Token {
    Elem elem;
    std::string text;  // the element as written (its case picks the case of names)
};

[[noreturn]] void formatNotRecognized() { raiseOracleError(1821, "date format not recognized"); }

// Words are matched on the upper-cased copy but cut from the original at the same index, so each
// token keeps the case it was written in.
std::vector<Token> tokenizeDateFormat(const std::string& format) {
    // The first match wins, so a longer word must stand before its own prefixes: MONTH before MON,
    // HH24 before HH, DD before D.
    static const struct {
        const char* word;
        Elem elem;
    } kWords[] = {
        {"YYYY", Elem::Year4},      {"RRRR", Elem::RoundYear4}, {"HH24", Elem::Hour24}, {"HH12", Elem::Hour12},
        {"MONTH", Elem::MonthName}, {"MON", Elem::MonthAbbrev}, {"YY", Elem::Year2},    {"RR", Elem::RoundYear2},
        {"MM", Elem::Month},        {"MI", Elem::Minute},       {"DD", Elem::Day},      {"HH", Elem::Hour12},
        {"SS", Elem::Second},       {"AM", Elem::Meridian},     {"PM", Elem::Meridian}, {"FM", Elem::FillMode},
        {"D", Elem::WeekDay},
    };
    // Oracle elements the library never uses: refused rather than misread as shorter ones.
    static const char* const kRefused[] = {"DDD", "DAY", "DY", "YYY", "SSSSS"};
    std::vector<Token> tokens;
    std::string upper = utf8::upperAscii(format);
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '"') {
            std::size_t close = format.find('"', i + 1);
            if (close == std::string::npos) formatNotRecognized();
            tokens.push_back({Elem::Quoted, format.substr(i + 1, close - i - 1)});
            i = close + 1;
            continue;
        }
        // Anything that is not a letter, digits included, becomes a one-byte literal; letters must
        // form a known word or be quoted.
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            tokens.push_back({Elem::Literal, std::string(1, c)});
            ++i;
            continue;
        }
        // The longest refused word starting here beats any shorter known one. For DAY the length
        // is 3 and the known D has 1, so the format is refused; for YYYY the refused YYY has 3 but
        // the known word has 4, so it passes.
        std::size_t refusedLength = 0;
        for (const char* refused : kRefused) {
            std::size_t n = std::char_traits<char>::length(refused);
            if (upper.compare(i, n, refused) == 0) refusedLength = std::max(refusedLength, n);
        }
        bool matched = false;
        for (const auto& w : kWords) {
            std::size_t n = std::char_traits<char>::length(w.word);
            if (upper.compare(i, n, w.word) == 0) {
                if (refusedLength > n) break;
                tokens.push_back({w.elem, format.substr(i, n)});
                i += n;
                matched = true;
                break;
            }
        }
        if (!matched) formatNotRecognized();
    }
    return tokens;
}

// "MONTH" gives upper case, "Month" capitalized, "month" lower case, as Oracle.
std::string inCaseOf(const std::string& element, const std::string& upperName) {
    bool firstUpper = std::isupper(static_cast<unsigned char>(element[0]));
    bool secondUpper = element.size() > 1 && std::isupper(static_cast<unsigned char>(element[1]));
    // The first two letters decide alone, so "MOnth" counts as upper case.
    if (firstUpper && secondUpper) return upperName;
    std::string lower = utf8::lowerLatin(upperName);
    if (!firstUpper) return lower;
    return utf8::substr(upperName, 0, 1) + utf8::substr(lower, 1);
}

// FM only drops the zeros: 7 at width 2 gives "07", or "7" with FM. A number wider than the width
// is never cut.
std::string zeroPadded(int n, int width, bool fillMode) {
    std::string s = std::to_string(n);
    if (!fillMode && static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
    return s;
}

// Only the clock fields of time are used, down to the millisecond; its date fields are ignored.
DateTime withParts(int year, int month, int day, const DateTime::Parts& time) {
    return DateTime::fromDateTime(year, month, day, time.hour, time.minute, time.second, time.millisecond);
}

// Bytes with the top bit set count as letters, so skipping separators does not eat the bytes of an
// accented UTF-8 character.
bool isAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) || (static_cast<unsigned char>(c) & 0x80); }

}  // namespace

DateTime localClock() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    // tm_year counts from 1900 and tm_mon from 0, hence the corrections below. localtime_r fills
    // our own tm instead of a shared static one.
    localtime_r(&t, &tm);
    return DateTime::fromDateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

// HH24 and HH12 contain neither 9 nor 0, so clock formats are still taken as date formats.
bool isNumberFormat(const std::string& format) {
    bool quoted = false;
    for (char c : format) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '9' || c == '0'))
            return true;
    }
    return false;
}

std::string formatDate(DateTime d, const std::string& format) {
    DateTime::Parts p = d.parts();
    bool fm = false;
    std::string out;
    for (const Token& t : tokenizeDateFormat(format)) {
        switch (t.elem) {
        case Elem::Literal:
        case Elem::Quoted: out += t.text; break;
        // FM is a switch, not a prefix of one element: 5 March under FMDD/FMMM gives "5/03", since
        // the second FM turns padding back on.
        case Elem::FillMode: fm = !fm; break;
        case Elem::Year4:
        case Elem::RoundYear4: out += zeroPadded(p.year, 4, fm); break;
        case Elem::Year2:
        case Elem::RoundYear2: out += zeroPadded(p.year % 100, 2, fm); break;
        case Elem::Month: out += zeroPadded(p.month, 2, fm); break;
        case Elem::MonthName: {
            std::string name = inCaseOf(t.text, kMonths[p.month - 1]);
            out += fm ? name : utf8::padRight(name, kLongestMonth);
            break;
        }
        case Elem::MonthAbbrev: out += inCaseOf(t.text, kMonthAbbrev[p.month - 1]); break;
        case Elem::Day: out += zeroPadded(p.day, 2, fm); break;
        case Elem::WeekDay: out += std::to_string(p.dayOfWeek); break;
        case Elem::Hour24: out += zeroPadded(p.hour, 2, fm); break;
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        case Elem::Hour12: out += zeroPadded(p.hour % 12 == 0 ? 12 : p.hour % 12, 2, fm); break;
        case Elem::Minute: out += zeroPadded(p.minute, 2, fm); break;
        case Elem::Second: out += zeroPadded(p.second, 2, fm); break;
        // The hour picks AM or PM; the marker written in the format only sets the case.
        case Elem::Meridian: out += inCaseOf(t.text, p.hour < 12 ? "AM" : "PM"); break;
        }
    }
    return out;
}

// Reads left to right, with pos as the next unread byte, and overwrites the default fields as they
// are found. The range checks wait until after the loop, because a day can only be judged once
// month and year are known, and an hour once a meridian may have been seen.
DateTime parseDate(const std::string& text, const std::string& format, DateTime today) {
    DateTime::Parts now = today.parts();
    int year = now.year, month = now.month, day = 1, hour = 0, minute = 0, second = 0;
    bool hour12 = false, pm = false;
    std::size_t pos = 0;
    auto skipSeparators = [&] {
        while (pos < text.size() && !isAlnum(text[pos])) ++pos;
    };
    // Returns the number of digits read. At the end of the text it returns 0 and leaves target
    // alone, so short input keeps the defaults; any other non-digit is an error. The digit limit
    // lets DDMMYYYY split "05032024" into 05, 03 and 2024.
    auto readNumber = [&](std::size_t maxDigits, int& target) -> std::size_t {
        skipSeparators();
        std::size_t start = pos;
        int value = 0;
        while (pos < text.size() && pos - start < maxDigits && std::isdigit(static_cast<unsigned char>(text[pos])))
            value = value * 10 + (text[pos++] - '0');
        if (pos == start) {
            if (pos >= text.size()) return 0;
            raiseOracleError(1858, "a non-numeric character was found where a numeric was expected");
        }
        target = value;
        return pos - start;
    };
    // Picks the century from the halves both years fall in. In 2024, 49 gives 2049 and 50 gives
    // 1950; in 2060, 49 gives 2149 and 50 gives 2050.
    auto roundYear = [&](int twoDigits) {
        int century = now.year / 100 * 100, current = now.year % 100;
        if (current < 50) return twoDigits < 50 ? century + twoDigits : century - 100 + twoDigits;
        return twoDigits < 50 ? century + 100 + twoDigits : century + twoDigits;
    };

    for (const Token& t : tokenizeDateFormat(format)) {
        int n = 0;
        switch (t.elem) {
        // The character itself is not compared and may be absent, so DD/MM reads "05/03", "05-03"
        // and "0503" alike.
        case Elem::Literal: skipSeparators(); break;
        case Elem::Quoted:
            // No separators are skipped first, and text that has run out fails here instead of
            // falling back to a default. Case is ignored.
            if (utf8::upperLatin(text.substr(pos, t.text.size())) != utf8::upperLatin(t.text))
                raiseOracleError(1861, "literal does not match format string");
            pos += t.text.size();
            break;
        case Elem::FillMode: break;
        case Elem::Year4:
            if (readNumber(4, n)) year = n;
            break;
        case Elem::RoundYear4:
            // The digit count decides, not the value: "24" goes through the century rule, while
            // "0024" stays year 24.
            if (std::size_t got = readNumber(4, n)) year = got <= 2 ? roundYear(n) : n;
            break;
        case Elem::Year2:
            // YY stays in the current century: in 2024, 99 is 2099 here but 1999 under RR.
            if (readNumber(2, n)) year = now.year / 100 * 100 + n;
            break;
        case Elem::RoundYear2:
            if (readNumber(2, n)) year = roundYear(n);
            break;
        case Elem::Month:
            if (readNumber(2, n)) month = n;
            break;
        case Elem::MonthName:
        case Elem::MonthAbbrev: {
            skipSeparators();
            if (pos >= text.size()) break;
            std::string rest = utf8::upperLatin(text.substr(pos));
            bool found = false;
            for (int m = 0; m < 12 && !found; ++m) {
                // The full name is tried before the abbreviation, otherwise "MARÇO" would match
                // MAR and leave "ÇO" unread. MONTH and MON both accept either form.
                for (const char* name : {kMonths[m], kMonthAbbrev[m]}) {
                    std::size_t len = std::char_traits<char>::length(name);
                    if (rest.compare(0, len, name) == 0) {
                        month = m + 1;
                        pos += len;
                        found = true;
                        break;
                    }
                }
            }
            if (!found) raiseOracleError(1843, "not a valid month");
            break;
        }
        case Elem::Day:
            if (readNumber(2, n)) day = n;
            break;
        // The digit is consumed but not compared with the date.
        case Elem::WeekDay: readNumber(1, n); break;
        case Elem::Hour24:
            if (readNumber(2, n)) hour = n;
            break;
        case Elem::Hour12:
            // hour12 is set only when digits were read, so a text that ends before its time part
            // keeps midnight and passes the 1 to 12 check below.
            if (readNumber(2, n)) {
                hour = n;
                hour12 = true;
            }
            break;
        case Elem::Minute:
            if (readNumber(2, n)) minute = n;
            break;
        case Elem::Second:
            if (readNumber(2, n)) second = n;
            break;
        case Elem::Meridian: {
            skipSeparators();
            // Four bytes are enough for the dotted form. Either form and either marker is
            // accepted, whatever the format wrote.
            std::string rest = utf8::upperAscii(text.substr(pos, 4));
            if (rest.compare(0, 2, "AM") == 0 || rest.compare(0, 2, "PM") == 0) {
                pm = rest[0] == 'P';
                pos += 2;
            } else if (rest == "A.M." || rest == "P.M.") {
                pm = rest[0] == 'P';
                pos += 4;
            } else if (pos < text.size()) {
                raiseOracleError(1855, "AM/A.M. or PM/P.M. required");
            }
            hour12 = true;
            break;
        }
        }
    }
    while (pos < text.size() && text[pos] == ' ') ++pos;
    // Trailing blanks are forgiven, nothing else: "05/03/2024 10:00" under DD/MM/YYYY fails here.
    if (pos < text.size()) raiseOracleError(1830, "date format picture ends before converting entire input string");

    if (year == 0 || year > 9999) raiseOracleError(1841, "(full) year must be between -4713 and +9999, and not be 0");
    // The month must be checked before daysInMonth is asked about it. Day 32 gives ORA-01847,
    // while 31 in April gives ORA-01839.
    if (month < 1 || month > 12) raiseOracleError(1843, "not a valid month");
    if (day < 1 || day > 31) raiseOracleError(1847, "day of month must be between 1 and last day of month");
    if (day > daysInMonth(year, month)) raiseOracleError(1839, "date not valid for month specified");
    if (hour12) {
        if (hour < 1 || hour > 12) raiseOracleError(1849, "hour must be between 1 and 12");
        // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. Without a marker pm is false, so a
        // lone 12 is midnight.
        hour = hour % 12 + (pm ? 12 : 0);
    } else if (hour > 23) {
        raiseOracleError(1850, "hour must be between 0 and 23");
    }
    if (minute > 59) raiseOracleError(1851, "minutes must be between 0 and 59");
    if (second > 59) raiseOracleError(1852, "seconds must be between 0 and 59");
    return DateTime::fromDateTime(year, month, day, hour, minute, second);
}

// Empty text is treated as NULL before parsing. Fields that the session's format lacks are filled
// from localClock().
std::optional<DateTime> toDateValue(const Value& v, const NlsSettings& nls) {
    if (v.isNull()) return std::nullopt;
    if (v.isDate()) return v.asDate();
    if (v.isNumber()) return DateTime(v.asDouble());
    if (v.isText()) {
        if (v.text().empty()) return std::nullopt;
        return parseDate(v.text(), nls.dateFormat, localClock());
    }
    raiseOracleError(932, "inconsistent datatypes: expected DATE");
}

// The units are their own list, apart from the format words: DAY, DY and DDD are valid here
// although tokenizeDateFormat refuses them.
DateTime truncDate(DateTime d, const std::string& unit) {
    std::string u = utf8::upperAscii(unit);
    DateTime::Parts p = d.parts();
    if (u == "DD" || u == "DDD" || u == "J") return DateTime::fromDate(p.year, p.month, p.day);
    if (u == "MM" || u == "MON" || u == "MONTH") return DateTime::fromDate(p.year, p.month, 1);
    if (u == "YYYY" || u == "YY" || u == "YEAR" || u == "RRRR" || u == "RR" || u == "Y")
        return DateTime::fromDate(p.year, 1, 1);
    // With Sunday as 1, a Wednesday is 4 and goes back 3 days; a Sunday stays where it is.
    if (u == "D" || u == "DY" || u == "DAY")
        return DateTime(DateTime::fromDate(p.year, p.month, p.day).days() - (p.dayOfWeek - 1));
    if (u == "HH" || u == "HH24" || u == "HH12") return DateTime::fromDateTime(p.year, p.month, p.day, p.hour, 0, 0);
    if (u == "MI") return DateTime::fromDateTime(p.year, p.month, p.day, p.hour, p.minute, 0);
    formatNotRecognized();
}

DateTime roundDate(DateTime d, const std::string& unit) {
    std::string u = utf8::upperAscii(unit);
    DateTime::Parts p = d.parts();
    if (u == "DD" || u == "DDD" || u == "J") {
        DateTime day = truncDate(d, "DD");
        // Noon itself already rounds up, so the hour alone decides.
        return p.hour >= 12 ? DateTime(day.days() + 1) : day;
    }
    // The 16th is the limit in every month, February included. addMonths carries December into the
    // next year, and day 1 is never a month's end, so its last-day rule does not interfere.
    if (u == "MM" || u == "MON" || u == "MONTH")
        return p.day >= 16 ? addMonths(truncDate(d, "MM"), 1) : truncDate(d, "MM");
    if (u == "YYYY" || u == "YY" || u == "YEAR" || u == "RRRR" || u == "RR" || u == "Y")
        return p.month >= 7 ? DateTime::fromDate(p.year + 1, 1, 1) : DateTime::fromDate(p.year, 1, 1);
    formatNotRecognized();
}

DateTime addMonths(DateTime d, std::int64_t months) {
    DateTime::Parts p = d.parts();
    // Months are counted from year 0 so that carrying over years is plain division. For 31 January
    // 2024 plus 1, 24288 + 0 + 1 = 24289 gives year 2024 and month 2.
    std::int64_t index = static_cast<std::int64_t>(p.year) * 12 + (p.month - 1) + months;
    // C++ division rounds toward zero; subtracting 11 makes it round down for negative indexes, so
    // -1 gives year -1 and month 12 and the range check sees the right year.
    int year = static_cast<int>(index >= 0 ? index / 12 : (index - 11) / 12);
    int month = static_cast<int>(index - static_cast<std::int64_t>(year) * 12) + 1;
    if (year < 1 || year > 9999) raiseOracleError(1841, "(full) year must be between -4713 and +9999, and not be 0");
    int last = daysInMonth(year, month);
    // A month's last day maps to the last day even when the target is longer: 28 February 2025
    // plus 1 is 31 March. Otherwise the day is only cut when it does not fit, as 30 January 2024
    // plus 1 becomes 29 February.
    int day = p.day == daysInMonth(p.year, p.month) || p.day > last ? last : p.day;
    return withParts(year, month, day, p);
}

// The time of day is kept, so the result is midnight only if d was.
DateTime lastDay(DateTime d) {
    DateTime::Parts p = d.parts();
    return withParts(p.year, p.month, daysInMonth(p.year, p.month), p);
}

}  // namespace platform::oracle

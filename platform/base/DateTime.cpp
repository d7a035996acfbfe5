/*
 * Converts between calendar dates and a signed day number whose fraction holds the time of day.
 * Building goes through daysFromCivil, and taking apart goes through parts, which calls
 * civilFromDays; both shift by kUnixEpochDay between the 1970 count and the platform's. The text,
 * dateOnly and hasTime methods all rely on parts, so they share its rounding and its
 * EDataForaDoLimite. Only parse validates its fields before building a value.
 */
#include "platform/base/DateTime.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace platform {

namespace {
// Day 0 of the platform (30/12/1899) counted from 01/01/1970 is -25569.
constexpr std::int64_t kUnixEpochDay = 25569;

// Days since 01/01/1970 of a proleptic Gregorian date.
std::int64_t daysFromCivil(int y, int m, int d) {
    // Years run from March here, so a leap day falls at the end. 01/01/1970 becomes year 1969 with
    // doy 306, giving 4 * 146097 + 135080 - 719468 = 0.
    std::int64_t yy = m <= 2 ? y - 1 : y;
    std::int64_t era = (yy >= 0 ? yy : yy - 399) / 400;
    std::int64_t yoe = yy - era * 400;
    std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(std::int64_t n, int& y, int& m, int& d) {
    std::int64_t z = n + 719468;
    // Division truncates towards zero, so negative values are shifted first to get the floor and
    // keep doe within 0 to 146096.
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    std::int64_t doe = z - era * 146097;
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}
}  // namespace

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    static const int dm[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isLeapYear(year)) return 29;
    return dm[month - 1];
}

bool DateTime::isValidDate(int year, int month, int day) {
    // The month test must come before daysInMonth, which indexes its table with month - 1
    // unchecked.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

DateTime DateTime::fromDate(int year, int month, int day) {
    return DateTime(static_cast<double>(daysFromCivil(year, month, day) + kUnixEpochDay));
}

DateTime DateTime::fromDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    double frac = (hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + millisecond) / 86400000.0;
    // Day -1 at 18:00 is stored as -1.75, not -0.25.
    double d = fromDate(year, month, day).days();
    // Before the epoch the fraction still counts forward from midnight, as on the platform.
    return DateTime(d >= 0 ? d + frac : d - frac);
}

DateTime::Parts DateTime::parts() const {
    // 01/01/0001 and the day after 31/12/9999: outside them a day number is
    // no date this system writes, and its conversion would overflow.
    static const double first = fromDate(1, 1, 1).days(), after = fromDate(9999, 12, 31).days() + 1;
    // Written as a negation so that NaN, which fails every comparison, is refused too. The lower
    // limit is first - 1.0 because times on a negative day lie below its number: 18:00 on
    // 01/01/0001 is first - 0.75.
    if (!(days_ > first - 1.0 && days_ < after)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15g", days_);
        throw EDataForaDoLimite(std::string("Data fora do intervalo aceito (anos 1 a 9999): dia ") + buf +
                                " contado a partir de 30/12/1899!");
    }
    // Truncation and the absolute fraction undo fromDateTime: -1.75 gives day -1 and 0.75, which
    // is 18:00.
    double whole = std::trunc(days_);
    double frac = std::fabs(days_ - whole);
    auto dayNumber = static_cast<std::int64_t>(whole);
    // Round to the millisecond so that 0.5 of a day is exactly 12:00:00.000.
    auto ms = static_cast<std::int64_t>(std::llround(frac * 86400000.0));
    if (ms >= 86400000) {
        ms -= 86400000;
        dayNumber += days_ >= 0 ? 1 : -1;
    }
    Parts p{};
    civilFromDays(dayNumber - kUnixEpochDay, p.year, p.month, p.day);
    p.hour = static_cast<int>(ms / 3600000);
    p.minute = static_cast<int>(ms / 60000 % 60);
    p.second = static_cast<int>(ms / 1000 % 60);
    p.millisecond = static_cast<int>(ms % 1000);
    // 30/12/1899 was a Saturday.
    std::int64_t w = ((dayNumber % 7) + 7 + 6) % 7;  // 0 = Sunday
    // Day 0 gives w = 6, hence 7 for Saturday.
    p.dayOfWeek = static_cast<int>(w) + 1;
    return p;
}

DateTime DateTime::dateOnly() const {
    Parts p = parts();
    return fromDate(p.year, p.month, p.day);
}

bool DateTime::hasTime() const {
    Parts p = parts();
    return p.hour != 0 || p.minute != 0 || p.second != 0 || p.millisecond != 0;
}

std::string DateTime::toDateString() const {
    Parts p = parts();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", p.day, p.month, p.year);
    return buf;
}

std::string DateTime::toString() const {
    Parts p = parts();
    char buf[48];
    // Milliseconds count here though they are not printed, so half a second past midnight shows
    // 00:00:00.
    if (p.hour == 0 && p.minute == 0 && p.second == 0 && p.millisecond == 0)
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", p.day, p.month, p.year);
    else
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", p.day, p.month, p.year, p.hour, p.minute,
                      p.second);
    return buf;
}

std::optional<DateTime> DateTime::parse(const std::string& text) {
    int d = 0, m = 0, y = 0, h = 0, n = 0, s = 0;
    char tail = 0;
    int got = std::sscanf(text.c_str(), " %d/%d/%d %d:%d:%d %c", &d, &m, &y, &h, &n, &s, &tail);
    // Three fields are a date alone, five add h:n and six add seconds. Four means an hour without
    // minutes, seven a character after the seconds; empty text yields EOF, which is below 3.
    if (got < 3 || got == 4 || got == 7) return std::nullopt;
    // %d accepts a minus sign, hence the tests below zero. Time fields not read stay 0, so a lone
    // date means midnight.
    if (!isValidDate(y, m, d) || h < 0 || h > 23 || n < 0 || n > 59 || s < 0 || s > 59) return std::nullopt;
    return fromDateTime(y, m, d, h, n, s);
}

}  // namespace platform

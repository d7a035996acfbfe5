#pragma once
// Dates as the original platform keeps them: days since 30/12/1899, with the
// time of day as the fraction. The zero date is 30/12/1899 00:00.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/base/Visibility.h"

namespace platform {

// A day number outside the years 1 to 9999 (or not a number) where a date is
// taken apart; the message is in Portuguese and names the number.
class TORVO_VISIBLE EDataForaDoLimite : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(double days) : days_(days) {}

    static DateTime fromDate(int year, int month, int day);
    static DateTime fromDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond = 0);
    static bool isValidDate(int year, int month, int day);

    constexpr double days() const { return days_; }
    constexpr bool isZero() const { return days_ == 0.0; }

    struct Parts {
        int year, month, day, hour, minute, second, millisecond;
        int dayOfWeek;  // 1 = Sunday ... 7 = Saturday
    };
    // Raises EDataForaDoLimite outside the years 1 to 9999.
    Parts parts() const;

    // The date alone (the fraction dropped, towards the past for negative days).
    DateTime dateOnly() const;
    bool hasTime() const;

    // "dd/mm/yyyy"
    std::string toDateString() const;
    // "dd/mm/yyyy", followed by " hh:nn:ss" when the time is not midnight.
    std::string toString() const;
    // Parses "d/m/yyyy" with an optional " h:n[:s]"; nullopt when not a valid date.
    static std::optional<DateTime> parse(const std::string& text);

    friend constexpr bool operator==(DateTime a, DateTime b) { return a.days_ == b.days_; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.days_ <=> b.days_; }

private:
    double days_ = 0.0;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);

}  // namespace platform

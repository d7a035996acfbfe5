#pragma once
// The one number formatter of the system. Numbers are rounded by the rules
// of Rounding.h, halves away from zero on their decimal image unless the
// caller names another, with pt-BR separators: decimal ",", thousands ".".
#include <cstdint>
#include <string>

#include "platform/base/Rounding.h"

namespace platform {

// The shorthands that state a rule by a flag, as the platform's first tests do:
// halves away from zero, or to even when `halfEven` is set. The library names
// its rule (Rounding.h).
inline double roundHalfAway(double v, int decimals) { return roundTo(v, decimals, Rounding::HalfAway); }
inline double roundHalfEven(double v, int decimals) { return roundTo(v, decimals, Rounding::HalfEven); }
inline std::int64_t toCents(double amount, bool halfEven = false) {
    return toCents(amount, halfEven ? Rounding::HalfEven : Rounding::HalfAway);
}

// Delphi's FormatFloat over the patterns the system uses: "0", "0.00",
// ",0.00", "#,##0.00", "#,##0.000", "000000" (all-zero patterns fill with
// zeros on the left), with an optional ';'-separated negative section.
// The digits shown are rounded by `mode`.
std::string FormatFloat(const std::string& pattern, double v, Rounding mode = Rounding::HalfAway);
inline std::string FormatFloat(const std::string& pattern, double v, bool halfEven) {
    return FormatFloat(pattern, v, halfEven ? Rounding::HalfEven : Rounding::HalfAway);
}

// The workstation's number formats: with thousands and two decimals
// ("1.234,56"), as a whole number with thousands ("1.500"), as currency
// ("R$ 1.234,56", "-R$ 1,00").
std::string FormatNumber(double v);
std::string FormatWhole(double v);
std::string FormatCurrency(double v);

// What a field of numbers takes from the keyboard. A double keeps 15
// significant digits: a typed number of more would be stored as another
// one (9999999999999999 as 1E+16), so it is refused, whatever the rule.
struct TypedNumberRule {
    int decimals = 15;     // places after the separator the field keeps
    bool negative = true;  // whether a value below zero is taken
    double maximum = 0;    // the greatest magnitude taken; 0: any held exactly
};
// An amount of money: cents at most, never negative, up to
// 9.999.999.999.999,99 (15 digits).
inline constexpr TypedNumberRule kTypedAmount{2, false, 9999999999999.99};

// The refusal of a typed text by the rule, in Portuguese, naming the field
// (`what`) and the text as typed; empty when the text passes. The text is
// read as parseFloat reads it.
std::string RefusalOfTypedNumber(const std::string& text, const std::string& what, const TypedNumberRule& rule);

}  // namespace platform

#pragma once
// The one number formatter of the system. Numbers are rounded on their
// 15-significant-digit decimal image (so 2.675, stored as 2.67499999..., is
// 2.675 and rounds to 2.68), with pt-BR separators: decimal ",", thousands ".".
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/base/Visibility.h"

namespace platform {

// An amount the cents conversion cannot hold: not a number, infinite, or
// with more than 18 digits of cents. The message is in Portuguese and names
// the value.
class TORVO_VISIBLE EValorForaDoLimite : public std::range_error {
public:
    using std::range_error::range_error;
};

// The value's decimal image with 15 significant digits, in plain notation
// with '.' as decimal point and no exponent ("2.675", "-0.5", "1234567").
std::string decimalImage(double v);

// Rounded to `decimals` places (0..15; negative rounds to tens, hundreds...)
// on the decimal image: halves away from zero, or halves to even.
double roundHalfAway(double v, int decimals);
double roundHalfEven(double v, int decimals);

// Delphi's FormatFloat over the patterns the system uses: "0", "0.00",
// ",0.00", "#,##0.00", "#,##0.000", "000000" (all-zero patterns fill with
// zeros on the left), with an optional ';'-separated negative section.
// Halves round away from zero (or to even when `halfEven` is set).
std::string FormatFloat(const std::string& pattern, double v, bool halfEven = false);

// The workstation's number formats: with thousands and two decimals
// ("1.234,56"), as a whole number with thousands ("1.500"), as currency
// ("R$ 1.234,56", "-R$ 1,00").
std::string FormatNumber(double v);
std::string FormatWhole(double v);
std::string FormatCurrency(double v);

// An amount as whole cents, rounded half away from zero on the decimal image
// (or halves to even when `halfEven` is set). 10.005 gives 1001. Raises
// EValorForaDoLimite rather than wrap: NaN, infinity, or cents beyond 18 digits.
std::int64_t toCents(double amount, bool halfEven = false);

}  // namespace platform

#pragma once
// Every rounding of an amount in the system, each rule named once. A caller
// names the rule its screen, layout or package gives; where nothing else is
// said, numbers round as the original platform does: halves away from zero
// on the value's 15-significant-digit decimal image, so that 2.675, stored
// as 2.67499999..., counts as the 2.675 the user typed.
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

enum class Rounding {
    // Halves away from zero on the decimal image: 2.675 gives 2.68, -0.125 -0.13.
    HalfAway,
    // Halves to the even digit on the decimal image: 2.665 gives 2.66, 2.5 gives 2.
    HalfEven,
    // Halves to even on the double value × 10^decimals, as the processor rounds
    // it: 1.015 × 100 is 101.4999... and gives 1.01, 2.675 × 100 is 267.5 and
    // gives 2.68. The routines ported from Round(x * 100) / 100 keep it.
    ProcessorHalfEven,
    // The digits beyond dropped, toward zero, on the decimal image: 0.29
    // (0.28999... as a double) keeps 0.29, -1.999 gives -1.99.
    Truncate,
};

// A decimal number as sign, digits and the position of its point:
// value = 0.<digits> × 10^point. The digits carry no zeros at either end
// (none at all is zero).
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int point = 0;
};

// The value's 15-significant-digit image (zero for NaN and infinity).
DecimalDigits decimalDigits(double v);
// `d` kept to `decimals` places (negative: to tens, hundreds...) by `mode`.
// ProcessorHalfEven has no digits to work on and raises std::logic_error.
DecimalDigits roundDigits(DecimalDigits d, int decimals, Rounding mode);
// The digits as a double (never -0).
double toDouble(const DecimalDigits& d);
// The integer part's digits ("0" for none), and the fraction's digits padded
// or cut to `decimals` places.
std::string integerDigits(const DecimalDigits& d);
std::string fractionDigits(const DecimalDigits& d, int decimals);

// The value's decimal image in plain notation with '.' as decimal point and
// no exponent ("2.675", "-0.5", "1234567").
std::string decimalImage(double v);

// Rounded to `decimals` places (0..15; negative rounds to tens, hundreds...).
double roundTo(double v, int decimals, Rounding mode);

// An amount as whole cents. 10.005 gives 1001 by HalfAway. Raises
// EValorForaDoLimite rather than wrap: NaN, infinity, or
// cents beyond 18 digits.
std::int64_t toCents(double amount, Rounding mode);

// Whether a settlement of `part` goes beyond what its title still owed before
// it (`owed`, below 0 once additions settled more than the face value) plus
// the settlement's own `additions` (none when negative), all in one
// currency. Each is taken to whole cents by HalfAway, as the open value is
// shown, before they are compared: paying exactly the open value shown
// passes and a cent more does not, whatever fractions of a cent a
// conversion left in what was paid before. When nothing is left in cents,
// any part above zero is beyond, however small.
bool beyondOwedInCents(double part, double owed, double additions);

// The whole cents as the files write them: a minus sign for a negative
// amount, then the cents' digits zero-filled to `digits` (never cut).
// 103.5 to 5 gives "10350"; -0.05 to 3 gives "-005"; an amount that rounds
// to zero has no sign.
std::string centsText(double amount, int digits, Rounding mode);

}  // namespace platform

#include "platform/oracle/functions/DecimalArithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::oracle {

namespace {

constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxPlaces = 22;
// Below this a scaled result keeps its rounding errors under half a unit,
// so the nearest integer is the exact decimal one: 15 digits.
constexpr double kExactLimit = 1e15;

// Positive zero: a decimal has no sign of zero.
double clean(double d) { return d == 0.0 ? 0.0 : d; }

// s, known to be a decimal of `places` decimals up to rounding noise, as the
// double nearest to that decimal; s itself when the decimal would need more
// than 15 digits.
double atPlaces(double s, int places) {
    if (places > kMaxPlaces) return s;
    double v = s * kPow10[places];
    if (!(std::fabs(v) < kExactLimit)) return s;
    return clean(std::nearbyint(v) / kPow10[places]);
}

__int128 pow10i(int n) {
    __int128 p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

}  // namespace

int decimalPlaces(double x) {
    double a = std::fabs(x);
    if (a == 0.0) return 0;
    if (!std::isfinite(a)) return -1;
    for (int d = 0; d <= kMaxPlaces; ++d) {
        double v = a * kPow10[d];
        if (v >= kExactLimit) return d == 0 && v == std::floor(v) ? 0 : -1;
        double r = std::nearbyint(v);
        // The double nearest to r / 10^d, times 10^d, is r within two units
        // in the last place.
        if (std::fabs(v - r) <= r * 4.5e-16) return d;
    }
    return -1;
}

double decimalSum(double a, double b) {
    int pa = decimalPlaces(a);
    int pb = pa < 0 ? -1 : decimalPlaces(b);
    if (pb < 0) return a + b;
    return atPlaces(a + b, std::max(pa, pb));
}

double decimalDifference(double a, double b) { return decimalSum(a, -b); }

double decimalProduct(double a, double b) {
    int pa = decimalPlaces(a);
    int pb = pa < 0 ? -1 : decimalPlaces(b);
    if (pb < 0) return a * b;
    return atPlaces(a * b, pa + pb);
}

double decimalQuotient(double a, double b) {
    double q = a / b;
    if (q == 0.0 || !std::isfinite(q)) return clean(q);
    // A quotient that ends within 15 digits (0.3 / 0.1) is that decimal;
    // one that does not end (10 / 3) stays the nearest double, as Oracle's
    // 38 digits read back.
    int exponent = static_cast<int>(std::floor(std::log10(std::fabs(q))));
    int places = 14 - exponent;
    if (places < 0 || places > kMaxPlaces) return q;
    double candidate = atPlaces(q, places);
    int pc = decimalPlaces(candidate);
    if (pc < 0) return q;
    double back = decimalProduct(candidate, b);
    return back == a ? atPlaces(candidate, pc) : q;
}

__int128 DecimalAccumulator::scaled() const {
    __int128 v;
    std::memcpy(&v, scaledBytes, sizeof v);
    return v;
}

void DecimalAccumulator::setScaled(__int128 v) { std::memcpy(scaledBytes, &v, sizeof v); }

void DecimalAccumulator::add(double x, bool storedAsInteger) { apply(x, storedAsInteger, 1); }
void DecimalAccumulator::remove(double x, bool storedAsInteger) { apply(x, storedAsInteger, -1); }

void DecimalAccumulator::apply(double x, bool storedAsInteger, int sign) {
    count += sign;
    binary += sign * x;
    if (!storedAsInteger) fractional = true;
    if (inexact) return;
    int p = decimalPlaces(x);
    if (p < 0 || p > 15) {
        inexact = true;
        return;
    }
    // x * 10^p is an integer of at most 15 digits, or x is a large integer;
    // one beyond what the scaled sum holds goes on in the binary sum, which
    // has carried every value from the start.
    constexpr double kLargest = 1e36;
    const double m = std::nearbyint(x * kPow10[p]);
    if (!(std::fabs(m) < kLargest)) {
        inexact = true;
        return;
    }
    __int128 mantissa = static_cast<__int128>(m);
    __int128 total = scaled();
    bool overflow = false;
    if (p > places) {
        overflow = __builtin_mul_overflow(total, pow10i(p - places), &total);
        places = p;
    } else if (p < places) {
        overflow = __builtin_mul_overflow(mantissa, pow10i(places - p), &mantissa);
    }
    overflow = overflow || __builtin_add_overflow(total, sign * mantissa, &total);
    constexpr __int128 limit = static_cast<__int128>(kLargest);
    if (overflow || total > limit || total < -limit) {
        inexact = true;
        return;
    }
    setScaled(total);
}

double DecimalAccumulator::sum() const {
    if (inexact) return binary;
    // Exact below 2^53; above, one more rounding than the binary sum has.
    return clean(static_cast<double>(scaled()) / kPow10[places]);
}

}  // namespace platform::oracle

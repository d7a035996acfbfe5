#include "platform/base/Rounding.h"

#include <algorithm>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/base/Value.h"

namespace platform {

namespace {

std::string plain(const DecimalDigits& d) {
    if (d.digits.empty()) return "0";
    std::string out = d.negative ? "-" : "";
    out += integerDigits(d);
    int fraction = static_cast<int>(d.digits.size()) - d.point;
    if (fraction > 0) out += "." + fractionDigits(d, fraction);
    return out;
}

// Rounds to the nearest while it lives and gives the thread its own
// direction back: a driver or library called before may have left it
// upwards, downwards or towards zero, and the scale, the product and the
// division back would each take that direction (0,125 × 100,00000000000001
// upwards is 13 cents). The file is built with -frounding-math, so that the
// compiler keeps each of them after the switch.
class NearestRounding {
public:
    NearestRounding() : previous_(std::fegetround()) { std::fesetround(FE_TONEAREST); }
    ~NearestRounding() { std::fesetround(previous_); }
    NearestRounding(const NearestRounding&) = delete;
    NearestRounding& operator=(const NearestRounding&) = delete;

private:
    int previous_;
};

// The processor's rounding of v × 10^decimals to a whole number, halves to
// even; with `back`, divided by 10^decimals again.
double processorRounded(double v, int decimals, bool back = false) {
    const NearestRounding nearest;
    const double scale = std::pow(10.0, decimals);
    const double whole = std::nearbyint(v * scale);
    return back ? whole / scale : whole;
}

void checkCents(double amount) {
    if (std::isnan(amount))
        throw EValorForaDoLimite("O valor NaN não é um número e não pode ser convertido em centavos!");
    if (std::isinf(amount))
        throw EValorForaDoLimite(std::string("O valor ") + (amount < 0 ? "-" : "") +
                                 "infinito não pode ser convertido em centavos!");
}

constexpr std::size_t kMaxCentsDigits = 18;

[[noreturn]] void tooManyDigits(double amount) {
    throw EValorForaDoLimite("O valor " + formatFloat(amount) + " não pode ser convertido em centavos: passa de " +
                             std::to_string(kMaxCentsDigits) + " dígitos!");
}

}  // namespace

std::string integerDigits(const DecimalDigits& d) {
    if (d.digits.empty() || d.point <= 0) return "0";
    std::string s = d.digits.substr(0, std::min<std::size_t>(d.digits.size(), static_cast<std::size_t>(d.point)));
    s.append(static_cast<std::size_t>(d.point) - s.size(), '0');
    return s;
}

std::string fractionDigits(const DecimalDigits& d, int decimals) {
    std::string s;
    for (int i = 0; i < decimals; ++i) {
        int idx = d.point + i;
        s += (idx >= 0 && idx < static_cast<int>(d.digits.size())) ? d.digits[static_cast<std::size_t>(idx)] : '0';
    }
    return s;
}

namespace {

constexpr int kImageDigits = 15;

// The 15 significant digits of |v| (finite, not zero) and the exponent of
// the first, as printf's "%.14e" writes them; to_chars gives the same text
// without the locale and the formatting machinery, which a value function
// run for every listed row pays for several times.
int imageDigits(double v, char (&digits)[kImageDigits]) {
    char buf[40];
    const auto end =
        std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, kImageDigits - 1).ptr;
    // buf: "d.dddddddddddddde[+-]xx"
    digits[0] = buf[0];
    std::copy(buf + 2, buf + 1 + kImageDigits, digits + 1);
    int exponent = 0;
    const char* e = buf + 2 + kImageDigits;
    std::from_chars(e + (e[0] == '+' ? 1 : 0), end, exponent);
    return exponent;
}

}  // namespace

DecimalDigits decimalDigits(double v) {
    DecimalDigits d;
    if (!std::isfinite(v) || v == 0.0) return d;
    d.negative = v < 0;
    char digits[kImageDigits];
    d.point = imageDigits(v, digits) + 1;
    d.digits.assign(digits, kImageDigits);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

DecimalDigits roundDigits(DecimalDigits d, int decimals, Rounding mode) {
    if (mode == Rounding::ProcessorHalfEven)
        throw std::logic_error("arredondamento do processador sem dígitos decimais");
    int keep = d.point + decimals;  // digits kept
    if (keep >= static_cast<int>(d.digits.size())) return d;
    if (keep < 0) return DecimalDigits{};
    std::string kept = d.digits.substr(0, static_cast<std::size_t>(keep));
    std::string dropped = d.digits.substr(static_cast<std::size_t>(keep));
    bool up;
    if (mode == Rounding::Truncate) {
        up = false;
    } else if (dropped[0] > '5') {
        up = true;
    } else if (dropped[0] < '5') {
        up = false;
    } else if (dropped.find_first_not_of('0', 1) != std::string::npos) {
        up = true;
    } else if (mode == Rounding::HalfEven) {
        up = !kept.empty() && (kept.back() - '0') % 2 == 1;
    } else {
        up = true;
    }
    if (up) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++kept[static_cast<std::size_t>(i)];
        } else {
            kept.insert(kept.begin(), '1');
            ++d.point;
        }
    }
    while (!kept.empty() && kept.back() == '0') kept.pop_back();
    d.digits = kept;
    if (d.digits.empty()) return DecimalDigits{};
    return d;
}

double toDouble(const DecimalDigits& d) {
    double r = std::strtod(plain(d).c_str(), nullptr);
    return r == 0.0 ? 0.0 : r;  // never -0
}

std::string decimalImage(double v) { return plain(decimalDigits(v)); }

// The same rounding as roundDigits on the image, without building its
// strings: the kept digits as a whole number, one added when the dropped
// ones round up, read back as that number × 10^exponent (both conversions
// are exact to the nearest double, so the result is the one the image's
// plain text would give).
double roundTo(double v, int decimals, Rounding mode) {
    if (mode == Rounding::ProcessorHalfEven) return processorRounded(v, decimals, true);
    if (!std::isfinite(v) || v == 0.0) return 0.0;
    char digits[kImageDigits];
    const int point = imageDigits(v, digits) + 1;
    const int keep = std::min(point + decimals, kImageDigits);
    if (keep < 0) return 0.0;
    std::uint64_t whole = 0;
    for (int i = 0; i < keep; ++i) whole = whole * 10 + static_cast<std::uint64_t>(digits[i] - '0');
    if (keep < kImageDigits && mode != Rounding::Truncate) {
        const char first = digits[keep];
        bool up = first > '5';
        if (first == '5') {
            up = std::any_of(digits + keep + 1, digits + kImageDigits, [](char c) { return c != '0'; }) ||
                 mode == Rounding::HalfAway || (keep > 0 && whole % 2 == 1);
        }
        if (up) ++whole;
    }
    if (whole == 0) return 0.0;
    char text[48];
    char* end = std::to_chars(text, text + sizeof text, whole).ptr;
    *end++ = 'e';
    end = std::to_chars(end, text + sizeof text, point - keep).ptr;
    double r = 0;
    std::from_chars(text, end, r);
    return v < 0 ? -r : r;
}

std::int64_t toCents(double amount, Rounding mode) {
    checkCents(amount);
    const double hundredfold = amount * 100;
    if (mode == Rounding::ProcessorHalfEven) {
        if (std::fabs(hundredfold) >= 1e18) tooManyDigits(amount);
        return static_cast<std::int64_t>(processorRounded(amount, 2));
    }
    // An amount whose hundredfold lies clearly off the point where the rule
    // turns (a half cent, or for truncation a whole cent) has the cents of
    // the double itself: the image (15 significant digits) lies within
    // 5E-15 of it, relatively, and cannot cross that point. Amounts near
    // it, and those of more than 15 digits of cents, are decided on the
    // image's digits.
    if (std::fabs(hundredfold) < 1e15) {
        const double fraction = std::fabs(hundredfold - std::trunc(hundredfold));
        const double margin = 1e-12 * std::max(1.0, std::fabs(hundredfold));
        if (mode == Rounding::Truncate) {
            if (fraction > margin && 1 - fraction > margin) return static_cast<std::int64_t>(std::trunc(hundredfold));
        } else if (std::fabs(fraction - 0.5) > margin) {
            return static_cast<std::int64_t>(std::llround(hundredfold));
        }
    }
    DecimalDigits r = roundDigits(decimalDigits(amount), 2, mode);
    if (r.digits.empty()) return 0;
    std::int64_t cents = 0;
    std::string all = integerDigits(r) + fractionDigits(r, 2);
    all.erase(0, std::min(all.find_first_not_of('0'), all.size()));
    if (all.size() > kMaxCentsDigits) tooManyDigits(amount);
    for (char c : all) cents = cents * 10 + (c - '0');
    return r.negative ? -cents : cents;
}

bool beyondOwedInCents(double part, double owed, double additions) {
    const std::int64_t allowed =
        toCents(owed, Rounding::HalfAway) + std::max<std::int64_t>(0, toCents(additions, Rounding::HalfAway));
    // With nothing left to take, a part too small to show a cent is still
    // money paid on a settled title.
    if (allowed <= 0) return part > 0;
    return toCents(part, Rounding::HalfAway) > allowed;
}

std::string centsText(double amount, int digits, Rounding mode) {
    // The cents as the integer they are: through a double, 18 digits would
    // not all survive.
    const std::int64_t cents = toCents(amount, mode);
    std::string text = std::to_string(cents < 0 ? -cents : cents);
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return (cents < 0 ? "-" : "") + text;
}

}  // namespace platform

#include "platform/base/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/base/Value.h"

namespace platform {

namespace {

// A decimal number as sign, digit string and the position of the decimal
// point: value = 0.<digits> * 10^point. Digits carry no leading zeros
// (an empty string is zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;
};

Decimal imageOf(double v) {
    Decimal d;
    if (!std::isfinite(v) || v == 0.0) return d;
    d.negative = v < 0;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
    // buf: "d.dddddddddddddde[+-]xx"
    std::string text(buf);
    std::size_t e = text.find('e');
    int exponent = std::atoi(text.c_str() + e + 1);
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') d.digits += text[i];
    d.point = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Keeps `decimals` places after the point; the dropped part decides.
Decimal rounded(Decimal d, int decimals, bool halfEven) {
    int keep = d.point + decimals;  // digits kept
    if (keep >= static_cast<int>(d.digits.size())) return d;
    if (keep < 0) return Decimal{};
    std::string kept = d.digits.substr(0, static_cast<std::size_t>(keep));
    std::string dropped = d.digits.substr(static_cast<std::size_t>(keep));
    bool up;
    if (dropped[0] > '5') {
        up = true;
    } else if (dropped[0] < '5') {
        up = false;
    } else if (dropped.find_first_not_of('0', 1) != std::string::npos) {
        up = true;
    } else if (halfEven) {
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
    if (d.digits.empty()) return Decimal{};
    return d;
}

// The integer part's digits ("0" for none) and the fraction's digits padded
// or cut to `decimals` places.
std::string integerDigits(const Decimal& d) {
    if (d.digits.empty() || d.point <= 0) return "0";
    std::string s = d.digits.substr(0, std::min<std::size_t>(d.digits.size(), static_cast<std::size_t>(d.point)));
    s.append(static_cast<std::size_t>(d.point) - s.size(), '0');
    return s;
}

std::string fractionDigits(const Decimal& d, int decimals) {
    std::string s;
    for (int i = 0; i < decimals; ++i) {
        int idx = d.point + i;
        s += (idx >= 0 && idx < static_cast<int>(d.digits.size())) ? d.digits[static_cast<std::size_t>(idx)] : '0';
    }
    return s;
}

std::string plain(const Decimal& d) {
    if (d.digits.empty()) return "0";
    std::string out = d.negative ? "-" : "";
    out += integerDigits(d);
    int fraction = static_cast<int>(d.digits.size()) - d.point;
    if (fraction > 0) out += "." + fractionDigits(d, fraction);
    return out;
}

double toDouble(const Decimal& d) {
    double r = std::strtod(plain(d).c_str(), nullptr);
    return r == 0.0 ? 0.0 : r;  // never -0
}

// One section of a pattern: text before the first placeholder, the
// placeholders, and text after the last.
struct Section {
    std::string prefix, suffix;
    int minInteger = 0;     // '0's before the decimal point
    int minFraction = 0;    // '0's after it
    int maxFraction = 0;    // '0's and '#'s after it
    bool thousands = false; // a ',' among the integer placeholders
};

Section parseSection(const std::string& s) {
    Section sec;
    std::size_t first = s.find_first_of("0#.,");
    std::size_t last = s.find_last_of("0#.,");
    if (first == std::string::npos) {
        sec.prefix = s;
        return sec;
    }
    // Quoted literals outside the placeholders are copied without quotes.
    auto literal = [](const std::string& t) {
        std::string out;
        for (char c : t)
            if (c != '"' && c != '\'') out += c;
        return out;
    };
    sec.prefix = literal(s.substr(0, first));
    sec.suffix = literal(s.substr(last + 1));
    bool afterPoint = false;
    for (std::size_t i = first; i <= last; ++i) {
        char c = s[i];
        if (c == '.') {
            afterPoint = true;
        } else if (c == ',') {
            if (!afterPoint) sec.thousands = true;
        } else if (c == '0') {
            if (afterPoint) {
                ++sec.maxFraction;
                sec.minFraction = sec.maxFraction;
            } else {
                ++sec.minInteger;
            }
        } else if (c == '#') {
            if (afterPoint) ++sec.maxFraction;
        }
    }
    return sec;
}

std::vector<std::string> splitSections(const std::string& pattern) {
    std::vector<std::string> out(1);
    char quote = 0;
    for (char c : pattern) {
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            out.emplace_back();
            continue;
        }
        out.back() += c;
    }
    return out;
}

std::string render(const Section& sec, const Decimal& d, bool withSign) {
    std::string integer = integerDigits(d);
    if (integer == "0" && sec.minInteger == 0) integer.clear();
    if (static_cast<int>(integer.size()) < sec.minInteger)
        integer.insert(0, static_cast<std::size_t>(sec.minInteger) - integer.size(), '0');
    if (sec.thousands) {
        std::string grouped;
        int n = static_cast<int>(integer.size());
        for (int i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0) grouped += '.';
            grouped += integer[static_cast<std::size_t>(i)];
        }
        integer = grouped;
    }
    std::string fraction = fractionDigits(d, sec.maxFraction);
    while (static_cast<int>(fraction.size()) > sec.minFraction && fraction.back() == '0') fraction.pop_back();
    std::string out = withSign && d.negative ? "-" : "";
    out += sec.prefix + integer;
    if (!fraction.empty()) out += "," + fraction;
    return out + sec.suffix;
}

}  // namespace

std::string decimalImage(double v) { return plain(imageOf(v)); }

double roundHalfAway(double v, int decimals) { return toDouble(rounded(imageOf(v), decimals, false)); }

double roundHalfEven(double v, int decimals) { return toDouble(rounded(imageOf(v), decimals, true)); }

std::string FormatFloat(const std::string& pattern, double v, bool halfEven) {
    // No pattern at all is the general format, as the platform gives it.
    if (pattern.empty()) return formatFloat(v);
    std::vector<std::string> sections = splitSections(pattern);
    Decimal d = imageOf(v);
    Section sec = parseSection(sections[0]);
    Decimal r = rounded(d, sec.maxFraction, halfEven);
    // A value that rounds to zero shows as zero, not "-0,00".
    if (r.digits.empty()) {
        if (sections.size() >= 3 && !sections[2].empty()) return render(parseSection(sections[2]), r, false);
        return render(sec, r, false);
    }
    if (r.negative && sections.size() >= 2 && !sections[1].empty()) {
        Section neg = parseSection(sections[1]);
        Decimal rn = rounded(d, neg.maxFraction, halfEven);
        return render(neg, rn, false);
    }
    return render(sec, r, true);
}

std::int64_t toCents(double amount, bool halfEven) {
    constexpr std::size_t kMaxDigits = 18;
    if (std::isnan(amount)) throw EValorForaDoLimite("O valor NaN não é um número e não pode ser convertido em centavos!");
    if (std::isinf(amount))
        throw EValorForaDoLimite(std::string("O valor ") + (amount < 0 ? "-" : "") +
                                 "infinito não pode ser convertido em centavos!");
    // An amount whose hundredfold lies clearly off a half cent has the cents
    // of the double itself: the image (15 significant digits) lies within
    // 5E-15 of it, relatively, and cannot cross the half. Amounts near a half
    // cent, and those of more than 15 digits of cents, are decided on the
    // image's digits.
    const double hundredfold = amount * 100;
    if (std::fabs(hundredfold) < 1e15) {
        const double fraction = std::fabs(hundredfold - std::trunc(hundredfold));
        if (std::fabs(fraction - 0.5) > 1e-12 * std::max(1.0, std::fabs(hundredfold)))
            return static_cast<std::int64_t>(std::llround(hundredfold));
    }
    Decimal r = rounded(imageOf(amount), 2, halfEven);
    if (r.digits.empty()) return 0;
    std::int64_t cents = 0;
    std::string all = integerDigits(r) + fractionDigits(r, 2);
    all.erase(0, std::min(all.find_first_not_of('0'), all.size()));
    if (all.size() > kMaxDigits)
        throw EValorForaDoLimite("O valor " + formatFloat(amount) + " não pode ser convertido em centavos: passa de " +
                                 std::to_string(kMaxDigits) + " dígitos!");
    for (char c : all) cents = cents * 10 + (c - '0');
    return r.negative ? -cents : cents;
}

std::string FormatNumber(double v) { return FormatFloat(",0.00", v); }

std::string FormatWhole(double v) { return FormatFloat(",0", v); }

std::string FormatCurrency(double v) {
    std::string n = FormatFloat(",0.00", v);
    if (!n.empty() && n[0] == '-') return "-R$ " + n.substr(1);
    return "R$ " + n;
}

}  // namespace platform

/*
 * Turns doubles into pt-BR text from a pattern and checks numbers typed into fields. FormatFloat
 * splits the pattern at ';', parses a section into digit counts and literal text, rounds the
 * value's decimal digits to that section's places and hands both to render. Rounding has to come
 * first, since render only lays digits out and would cut any beyond the section's places.
 * RefusalOfTypedNumber applies its checks in order and returns the first refusal that fits. No
 * state is kept between calls.
 */
#include "platform/base/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Value.h"

namespace platform {

namespace {

// One section of a pattern: text before the first placeholder, the
// placeholders, and text after the last.
struct Section {
    std::string prefix, suffix;
    int minInteger = 0;      // '0's before the decimal point
    int minFraction = 0;     // '0's after it
    int maxFraction = 0;     // '0's and '#'s after it
    bool thousands = false;  // a ',' among the integer placeholders
};

Section parseSection(const std::string& s) {
    Section sec;
    std::size_t first = s.find_first_of("0#.,");
    std::size_t last = s.find_last_of("0#.,");
    // Without placeholders the counts stay 0, so a zero value adds no digits to the text:
    // "0.00;;-" shows zero as "-".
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
                // A '0' makes every place up to it mandatory, including a '#' before it: ".#0"
                // requires two places, ".0#" one.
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

// Starts with one section, so sections[0] exists even for an empty pattern. A ';' inside quotes
// does not split; the quotes stay in the text for parseSection to drop.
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

std::string render(const Section& sec, const DecimalDigits& d, bool withSign) {
    std::string integer = integerDigits(d);
    // Without a '0' before the point, a zero integer part disappears: 0.5 by "#.00" gives ",50".
    if (integer == "0" && sec.minInteger == 0) integer.clear();
    if (static_cast<int>(integer.size()) < sec.minInteger)
        integer.insert(0, static_cast<std::size_t>(sec.minInteger) - integer.size(), '0');
    // Grouping follows the zero fill, so filled zeros are grouped too: 12 by ",0000" gives
    // "0.012". A '.' goes wherever a multiple of three digits remains: 1234567 gets one at i = 1
    // (6 left) and at i = 4 (3 left).
    if (sec.thousands) {
        std::string grouped;
        int n = static_cast<int>(integer.size());
        for (int i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0) grouped += '.';
            grouped += integer[static_cast<std::size_t>(i)];
        }
        integer = grouped;
    }
    // Takes the most places the section allows, then drops trailing zeros down to the mandatory
    // ones: 1.5 by "0.0##" goes from "500" to "5".
    std::string fraction = fractionDigits(d, sec.maxFraction);
    while (static_cast<int>(fraction.size()) > sec.minFraction && fraction.back() == '0') fraction.pop_back();
    std::string out = withSign && d.negative ? "-" : "";
    out += sec.prefix + integer;
    if (!fraction.empty()) out += "," + fraction;
    return out + sec.suffix;
}

}  // namespace

std::string FormatFloat(const std::string& pattern, double v, Rounding mode) {
    // No pattern at all is the general format, as the platform gives it.
    if (pattern.empty()) return formatFloat(v);
    std::vector<std::string> sections = splitSections(pattern);
    // The processor's rule rounds the double before its digits are taken.
    if (mode == Rounding::ProcessorHalfEven) {
        v = roundTo(v, parseSection(sections[0]).maxFraction, mode);
        mode = Rounding::HalfAway;
    }
    // Kept unrounded so that each section can round from the same digits. NaN and infinity have no
    // digits here and so print as zero.
    DecimalDigits d = decimalDigits(v);
    Section sec = parseSection(sections[0]);
    DecimalDigits r = roundDigits(d, sec.maxFraction, mode);
    // A value that rounds to zero shows as zero, not "-0,00".
    if (r.digits.empty()) {
        if (sections.size() >= 3 && !sections[2].empty()) return render(parseSection(sections[2]), r, false);
        return render(sec, r, false);
    }
    if (r.negative && sections.size() >= 2 && !sections[1].empty()) {
        Section neg = parseSection(sections[1]);
        // Rounds from d, not from r, because rounding twice can shift the result: with "0.00;0.0",
        // -0.146 would pass through 0.15 to 0.2 instead of 0.1. The section's own text marks the
        // negative, so no sign is added.
        DecimalDigits rn = roundDigits(d, neg.maxFraction, mode);
        return render(neg, rn, false);
    }
    return render(sec, r, true);
}

std::string FormatNumber(double v) { return FormatFloat(",0.00", v); }

std::string FormatWhole(double v) { return FormatFloat(",0", v); }

std::string FormatCurrency(double v) {
    std::string n = FormatFloat(",0.00", v);
    // Moves the minus ahead of the symbol: "-1,00" becomes "-R$ 1,00". An amount that rounds to
    // zero arrives without a sign, so -0.001 gives "R$ 0,00".
    if (!n.empty() && n[0] == '-') return "-R$ " + n.substr(1);
    return "R$ " + n;
}

}  // namespace platform

namespace platform {

namespace {

// The significant digits of a typed number's mantissa: no sign, separator,
// exponent, nor zeros at either end.
std::size_t significantDigits(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c == 'e' || c == 'E') break;
        if (c >= '0' && c <= '9') digits += c;
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    // Zeros between other digits count: "0,01050" collects "001050", whose nonzero ends are at 2
    // and 4, giving 3.
    return digits.find_last_not_of('0') + 1 - first;
}

}  // namespace

std::string RefusalOfTypedNumber(const std::string& text, const std::string& what, const TypedNumberRule& rule) {
    const std::optional<double> v = parseFloat(text);
    if (!v) return what + ": " + notANumberMessage(text);
    const std::string value = what + ": o valor " + text;
    // Counted on the text, because the parsed double may already be a different number; the later
    // checks can then rely on *v.
    if (significantDigits(text) > 15) return value + " tem mais de 15 dígitos e não pode ser guardado exatamente";
    if (!rule.negative && *v < 0) return value + " não pode ser negativo";
    if (rule.maximum > 0 && std::fabs(*v) > rule.maximum)
        return value + " passa do máximo de " + FormatFloat("#,##0.00", rule.maximum);
    const DecimalDigits d = decimalDigits(*v);
    // Places come from the value, so trailing zeros typed after the separator do not count: 12.345
    // has digits "12345" and point 2, giving 3 places; 1500 has "15" and point 4, giving -2, which
    // passes.
    const int places = static_cast<int>(d.digits.size()) - d.point;
    if (places > rule.decimals)
        return value + (rule.decimals == 2 ? std::string(" tem frações de centavo; informe no máximo 2 casas decimais")
                                           : " tem mais de " + std::to_string(rule.decimals) + " casas decimais");
    return {};
}

}  // namespace platform

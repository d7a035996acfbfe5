/*
 * Does Oracle-style arithmetic and conversion between numbers and text on Value. Parsing,
 * rounding, truncating and printing go through Decimal, which holds decimal digits as strings, so
 * that they work on digits and not on binary fractions; a result returns to Value as an int64 when
 * it is whole and fits, else as a double. Doubles enter Decimal through 15 significant digits,
 * which drops binary noise; floor and ceil round their input the same way with round15, and mod
 * its result. Errors leave as db::DatabaseError with an ORA code.
 */
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/base/Utf8.h"
#include "platform/db/Connection.h"
#include "platform/oracle/functions/OracleFunctions.h"

namespace platform::oracle {

// Built on the first call and shared by all later ones, so callers may keep the reference.
const NlsSettings& defaultNls() {
    static const NlsSettings nls;
    return nls;
}

// Always throws. The code is padded to five digits: 1722 gives "ORA-01722: ", 11 characters, which
// fit the prefix buffer.
void raiseOracleError(int code, const std::string& text) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "ORA-%05d: ", code);
    throw db::DatabaseError(code, prefix + text);
}

namespace {

[[noreturn]] void invalidNumber() { raiseOracleError(1722, "invalid number"); }

// A number as decimal digits, the way Oracle's NUMBER holds it: the integer
// digits without leading zeros ("" for zero) and the fraction without
// trailing zeros.
struct Decimal {
    bool negative = false;
    std::string whole;
    std::string fraction;

    bool isZero() const { return whole.empty() && fraction.empty(); }

    // Has to run whenever outer zeros may be present: isZero and the digit count in formatNumber
    // rely on stripped strings. Clearing the sign of zero keeps "-0" from being printed, for
    // instance after -0.4 is rounded to 0.
    void normalize() {
        std::size_t nz = whole.find_first_not_of('0');
        whole = nz == std::string::npos ? std::string() : whole.substr(nz);
        std::size_t last = fraction.find_last_not_of('0');
        fraction = last == std::string::npos ? std::string() : fraction.substr(0, last + 1);
        if (isZero()) negative = false;
    }

    // Digits and sign with the exponent applied: digits "12345", exponent
    // 1 means 12.345.
    static Decimal fromDigits(bool negative, const std::string& digits, long exponent) {
        Decimal r;
        r.negative = negative;
        // point is the number of digits before the decimal point. Digits "5" with exponent -2 give
        // point -1, so one zero goes in front and the fraction is "05"; digits "15" with exponent
        // 2 give point 3 and the whole part "150".
        long point = exponent + 1;
        if (point <= 0) {
            r.fraction = std::string(static_cast<std::size_t>(-point), '0') + digits;
        } else if (static_cast<std::size_t>(point) >= digits.size()) {
            r.whole = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
        } else {
            r.whole = digits.substr(0, static_cast<std::size_t>(point));
            r.fraction = digits.substr(static_cast<std::size_t>(point));
        }
        r.normalize();
        return r;
    }

    static Decimal fromInt(std::int64_t i) {
        Decimal r;
        r.negative = i < 0;
        // Negated as unsigned, because the magnitude of the smallest int64 does not fit in an
        // int64.
        std::uint64_t mag = r.negative ? 0 - static_cast<std::uint64_t>(i) : static_cast<std::uint64_t>(i);
        r.whole = mag == 0 ? std::string() : std::to_string(mag);
        return r;
    }

    // The double's 15-significant-digit image.
    static Decimal fromDouble(double d) {
        // Infinity and NaN have no decimal digits to take, so they are refused with ORA-01722.
        if (!std::isfinite(d)) invalidNumber();
        char buf[64];
        // One digit before the point and 14 after it make 15 significant digits. 0.1 + 0.2, held
        // as 0.30000000000000004, becomes 3.00000000000000e-01 and so exactly .3 after
        // normalizing.
        std::snprintf(buf, sizeof buf, "%.14e", d);
        std::string s = buf;
        bool neg = s[0] == '-';
        if (neg) s.erase(0, 1);
        std::size_t e = s.find('e');
        long exponent = std::strtol(s.c_str() + e + 1, nullptr, 10);
        std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
        return fromDigits(neg, digits, exponent);
    }

    static Decimal fromValue(const Value& v) {
        if (v.isInt()) return fromInt(v.asInt());
        if (v.isBool()) return fromInt(v.asBool() ? 1 : 0);
        return fromDouble(v.asDouble());
    }

    // Keeps `places` digits after the point (negative: zeros before it).
    Decimal cut(std::int64_t places, bool roundHalfUp) const {
        std::string all = whole + fraction;
        std::int64_t point = static_cast<std::int64_t>(whole.size());
        // keep counts the surviving digits of whole and fraction taken together: 12.345 to 2
        // places has point 2 and keep 4, leaving "1234". When nothing would be dropped, the number
        // is returned as it is.
        std::int64_t keep = point + places;
        if (keep >= static_cast<std::int64_t>(all.size())) return *this;
        Decimal r;
        r.negative = negative;
        // The cut falls left of even the place before the first digit, so rounding cannot reach it
        // either: 5 to -2 places has keep -1 and gives zero.
        if (keep < 0) return Decimal();
        std::string kept = all.substr(0, static_cast<std::size_t>(keep));
        // The first dropped digit alone decides. The sign plays no part, so halves go away from
        // zero: -2.5 becomes -3.
        if (roundHalfUp && all[static_cast<std::size_t>(keep)] >= '5') {
            std::size_t i = kept.size();
            while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
            // The carry ran past the first digit, so the number grows by one place. 9.96 to 1
            // place keeps "99", turns it into "00" and then "100"; moving point and keep along
            // makes that 10.0. It also covers keep 0, where 5 to -1 places becomes 10.
            if (i == 0) {
                kept.insert(kept.begin(), '1');
                ++point;
                ++keep;
            } else {
                ++kept[i - 1];
            }
        }
        // Places dropped before the point are filled with zeros to keep the magnitude: 1250
        // rounded to -2 places keeps "13" and becomes 1300.
        if (keep <= point) {
            r.whole = kept + std::string(static_cast<std::size_t>(point - keep), '0');
        } else {
            r.whole = kept.substr(0, static_cast<std::size_t>(point));
            r.fraction = kept.substr(static_cast<std::size_t>(point));
        }
        r.normalize();
        return r;
    }

    // Exact int64 when integral and in range; otherwise a double (or, when
    // asked, the overflow error of an integral value out of range).
    Value toValue(bool overflowIsError = false) const {
        if (fraction.empty()) {
            std::uint64_t mag = 0;
            // Any 19-digit number fits in a uint64, so longer ones are ruled out without being
            // read.
            bool fits = whole.size() <= 19;
            for (char c : whole) {
                if (!fits) break;
                std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
                if (mag > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
                    fits = false;
                else
                    mag = mag * 10 + digit;
            }
            // The negative range reaches one further than the positive one, so
            // -9223372036854775808 stays an int64 while 9223372036854775808 does not.
            const std::uint64_t limit = negative ? std::uint64_t(1) << 63 : (std::uint64_t(1) << 63) - 1;
            if (fits && mag <= limit)
                return negative ? static_cast<std::int64_t>(0 - mag) : static_cast<std::int64_t>(mag);
            if (overflowIsError) raiseOracleError(1426, "numeric overflow");
        }
        // The full digit text is converted in one step, so the double is rounded once and not
        // digit by digit.
        std::string s =
            (negative ? "-" : "") + (whole.empty() ? "0" : whole) + "." + (fraction.empty() ? "0" : fraction);
        return std::strtod(s.c_str(), nullptr);
    }
};

}  // namespace

// Drops the noise beyond 15 significant digits, as fromDouble does, but stays in double. Zero,
// infinity and NaN come back unchanged.
double round15(double d) {
    if (!std::isfinite(d) || d == 0.0) return d;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", d);
    return std::strtod(buf, nullptr);
}

// Blank text gives NULL. Otherwise the whole trimmed text must match sign, digits, decimal
// separator, digits and exponent, or ORA-01722 is raised; whole numbers beyond int64 raise
// ORA-01426 instead of losing digits in a double.
Value toNumber(const std::string& text, const NlsSettings& nls) {
    std::size_t b = text.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return Value();
    std::size_t e = text.find_last_not_of(" \t\r\n");
    std::string s = text.substr(b, e - b + 1);

    std::size_t i = 0;
    bool negative = false;
    // Trimming left at least one character, so reading s[i] is valid here.
    if (s[i] == '+' || s[i] == '-') negative = s[i++] == '-';
    std::string whole, fraction;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) whole += s[i++];
    if (i < s.size() && s[i] == nls.decimalSeparator) {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) fraction += s[i++];
    }
    if (whole.empty() && fraction.empty()) invalidNumber();
    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
        std::string digits;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) digits += s[i++];
        // Four digits at most keep the exponent within 9999, which bounds the zeros fromDigits may
        // have to write.
        if (digits.empty() || digits.size() > 4) invalidNumber();
        exponent = std::strtol(digits.c_str(), nullptr, 10) * (expNegative ? -1 : 1);
    }
    // Whatever the steps above did not consume, such as a group separator or an inner blank, makes
    // the text invalid.
    if (i != s.size()) invalidNumber();
    std::string digits = whole + fraction;
    // The exponent just moves the point: "-1.5e2" has digits "15" and point 1 + 2 = 3, giving
    // -150. fromDigits counts from the first digit, hence the minus one.
    long point = static_cast<long>(whole.size()) + exponent;
    return Decimal::fromDigits(negative, digits, point - 1).toValue(true);
}

// NULL and numbers pass through untouched, and a date becomes its day count. Kinds without a
// numeric reading raise ORA-01722.
Value toNumberValue(const Value& v, const NlsSettings& nls) {
    if (v.isNull() || v.isNumber()) return v;
    if (v.isBool()) return Value(static_cast<std::int64_t>(v.asBool()));
    if (v.isText()) return toNumber(v.text(), nls);
    if (v.isDate()) return v.asDate().days();
    invalidNumber();
}

// Never uses an exponent and prints no zero before the point: 0.5 gives ".5" and -0.5 gives "-.5"
// with a point as separator.
std::string numberText(const Value& number, const NlsSettings& nls) {
    Decimal d = Decimal::fromValue(number);
    if (d.isZero()) return "0";
    std::string s = d.negative ? "-" : "";
    s += d.whole;
    if (!d.fraction.empty()) s += nls.decimalSeparator + d.fraction;
    return s;
}

namespace {

struct NumberFormat {
    bool fillMode = false;
    enum class Sign { Default, LeadingS, TrailingS, TrailingMinus } sign = Sign::Default;
    std::string wholeSlots;  // '9', '0' or the group character to print
    bool hasPoint = false;
    char point = '.';
    std::string fractionSlots;  // '9' or '0'
    std::size_t width = 0;      // characters of the format, for the '#' fill
};

[[noreturn]] void invalidFormat() { raiseOracleError(1481, "invalid number format model"); }

// Strips the FM prefix and one sign mark first, so that the loop sees only digit slots, group
// marks and the point. Anything else raises ORA-01481, including a second point, a group mark
// before the first digit slot or after the point, and a second sign mark.
NumberFormat parseNumberFormat(const std::string& format, const NlsSettings& nls) {
    NumberFormat f;
    std::string u = utf8::upperAscii(format);
    std::size_t i = 0, end = u.size();
    if (u.compare(0, 2, "FM") == 0) {
        f.fillMode = true;
        i = 2;
    }
    if (i < end && u[i] == 'S') {
        f.sign = NumberFormat::Sign::LeadingS;
        ++i;
    } else if (end - i >= 2 && u.compare(end - 2, 2, "MI") == 0) {
        f.sign = NumberFormat::Sign::TrailingMinus;
        end -= 2;
    } else if (end > i && u[end - 1] == 'S') {
        f.sign = NumberFormat::Sign::TrailingS;
        --end;
    }
    for (; i < end; ++i) {
        char c = u[i];
        if (c == '9' || c == '0') {
            (f.hasPoint ? f.fractionSlots : f.wholeSlots) += c;
        } else if ((c == 'D' || c == '.') && !f.hasPoint) {
            f.hasPoint = true;
            f.point = c == 'D' ? nls.decimalSeparator : '.';
        } else if ((c == 'G' || c == ',') && !f.hasPoint && !f.wholeSlots.empty()) {
            f.wholeSlots += c == 'G' ? nls.groupSeparator : ',';
        } else {
            invalidFormat();
        }
    }
    // The extra one is the sign's column; FM and the sign mark itself are not counted.
    f.width = f.wholeSlots.size() + (f.hasPoint ? 1 : 0) + f.fractionSlots.size() + 1;
    return f;
}

}  // namespace

std::string formatNumber(const Value& number, const std::string& format, const NlsSettings& nls) {
    NumberFormat f = parseNumberFormat(format, nls);
    // Rounding comes before the size check because it can add a digit: 99.96 in "99.9" becomes
    // 100.0, which needs three integer slots and is shown as "#####".
    Decimal d = Decimal::fromValue(number).cut(static_cast<std::int64_t>(f.fractionSlots.size()), true);

    std::size_t digitSlots = 0, firstZero = std::string::npos;
    for (std::size_t i = 0; i < f.wholeSlots.size(); ++i) {
        char c = f.wholeSlots[i];
        if (c == '9' || c == '0') {
            if (c == '0' && firstZero == std::string::npos) firstZero = i;
            ++digitSlots;
        }
    }
    if (d.whole.size() > digitSlots) return std::string(f.width, '#');

    // Integer slots, left to right; a slot is significant from the first
    // digit of the value or the first '0' of the format onwards.
    std::string body;
    std::size_t leadingBlanks = 0;
    std::size_t digitIndex = 0;
    bool significant = false;
    for (std::size_t i = 0; i < f.wholeSlots.size(); ++i) {
        char c = f.wholeSlots[i];
        bool isDigit = c == '9' || c == '0';
        if (isDigit) {
            // Place of this slot counted from the right, 1 for the units. With 1234 in "9,999,999"
            // the slots at 7, 6 and 5 stay blank, as does the first comma; slot 4 prints the 1,
            // and from there commas are printed too.
            std::size_t fromRight = digitSlots - digitIndex;
            if (fromRight <= d.whole.size() || (firstZero != std::string::npos && i >= firstZero)) significant = true;
        }
        if (!significant) {
            ++leadingBlanks;
            body += ' ';
        } else if (isDigit) {
            std::size_t fromRight = digitSlots - digitIndex;
            body += fromRight <= d.whole.size() ? d.whole[d.whole.size() - fromRight] : '0';
        } else {
            body += c;
        }
        if (isDigit) ++digitIndex;
    }
    // Without fraction slots a zero would come out entirely blank, so its last position shows 0.
    // With them, 0.5 in "99.9" keeps its integer part blank.
    if (!significant && f.fractionSlots.empty() && digitSlots > 0) {
        body.back() = '0';
        --leadingBlanks;
    }
    if (f.hasPoint) {
        // The cut above left no more fraction digits than slots, so this subtraction cannot wrap.
        std::string frac = d.fraction + std::string(f.fractionSlots.size() - d.fraction.size(), '0');
        // FM drops trailing zeros only in '9' slots: 1.5 in "FM9.909" loses the last zero, stops
        // at the '0' slot and gives "1.50". The point itself stays.
        if (f.fillMode) {
            while (!frac.empty() && frac.back() == '0' && f.fractionSlots[frac.size() - 1] == '9') frac.pop_back();
        }
        body += f.point + frac;
    }

    // The blanks are split off so that a leading sign stands right before the first digit: -5 in
    // "999" gives "  -5".
    std::string blanks = body.substr(0, leadingBlanks);
    std::string digits = body.substr(leadingBlanks);
    std::string out;
    switch (f.sign) {
    case NumberFormat::Sign::Default: out = blanks + (d.negative ? "-" : " ") + digits; break;
    case NumberFormat::Sign::LeadingS: out = blanks + (d.negative ? "-" : "+") + digits; break;
    case NumberFormat::Sign::TrailingS: out = blanks + digits + (d.negative ? "-" : "+"); break;
    case NumberFormat::Sign::TrailingMinus: out = blanks + digits + (d.negative ? "-" : " "); break;
    }
    if (f.fillMode) {
        std::size_t b = out.find_first_not_of(' ');
        std::size_t e = out.find_last_not_of(' ');
        out = b == std::string::npos ? std::string() : out.substr(b, e - b + 1);
    }
    return out;
}

// Cuts toward zero, on the 15-digit form for doubles. A negative places clears digits before the
// point, which is why integers take the shortcut only from 0 upwards.
Value truncNumber(const Value& number, std::int64_t places) {
    if (number.isNull()) return Value();
    if (number.isInt() && places >= 0) return number;
    return Decimal::fromValue(number).cut(places, false).toValue();
}

Value roundNumber(const Value& number, std::int64_t places) {
    if (number.isNull()) return Value();
    if (number.isInt() && places >= 0) return number;
    return Decimal::fromValue(number).cut(places, true).toValue();
}

namespace {
Value wholeOf(double d) {
    // The bound lies just under 2^63, where the cast would be undefined. NaN fails the comparison
    // and stays a double.
    if (std::fabs(d) < 9.2e18) return static_cast<std::int64_t>(d);
    return d;
}
}  // namespace

Value floorNumber(const Value& number) {
    if (number.isNull() || number.isInt()) return number;
    // Without round15, a computed 2.9999999999999996 would floor to 2 and not 3.
    return wholeOf(std::floor(round15(number.asDouble())));
}

Value ceilNumber(const Value& number) {
    if (number.isNull() || number.isInt()) return number;
    return wholeOf(std::ceil(round15(number.asDouble())));
}

Value absNumber(const Value& number) {
    if (number.isNull()) return Value();
    if (number.isInt()) {
        std::int64_t i = number.asInt();
        // Its magnitude does not fit in an int64, so this one integer yields a double.
        if (i == std::numeric_limits<std::int64_t>::min()) return -static_cast<double>(i);
        return i < 0 ? -i : i;
    }
    return std::fabs(number.asDouble());
}

Value modNumber(const Value& a, const Value& b) {
    if (a.isNull() || b.isNull()) return Value();
    if (a.isInt() && b.isInt()) {
        std::int64_t x = a.asInt(), y = b.asInt();
        // A zero divisor returns the dividend, not an error.
        if (y == 0) return x;
        // The smallest int64 % -1 overflows in C++, while the remainder by -1 is 0 for every
        // integer.
        if (y == -1) return std::int64_t(0);
        return x % y;
    }
    double y = b.asDouble();
    if (y == 0.0) return a;
    // fmod, like % above, gives the dividend's sign. Rounding cleans the result: 5.3 mod 1 comes
    // out as 0.29999999999999982 and is returned as 0.3.
    return round15(std::fmod(a.asDouble(), y));
}

}  // namespace platform::oracle

/*
 * Converts a Value to a Boolean, number, date or text, and reads and writes numbers as text. The
 * accessors choose by the index of the stored alternative. Text goes through parseFloat or
 * parseInteger, which report a refusal as an empty optional, and asInt and asDouble turn that into
 * std::invalid_argument quoting the text. In the other direction toString writes doubles through
 * formatFloat, whose decimal comma parseFloat accepts again.
 */
#include "platform/base/Value.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/base/ConversionMessages.h"

namespace platform {

namespace {
// A long value (a picture, a file) read as a number or a date.
const char* const kConversaoInvalida = "Conversão de tipo de variante inválida";
}  // namespace

const char* dataTypeName(DataType t) {
    switch (t) {
    case DataType::Unknown: return "Unknown";
    case DataType::String: return "String";
    case DataType::Integer: return "Integer";
    case DataType::Float: return "Float";
    case DataType::DateTime: return "DateTime";
    case DataType::Boolean: return "Boolean";
    case DataType::Blob: return "Blob";
    case DataType::Memo: return "Memo";
    }
    return "Unknown";
}

// Text is compared, not parsed: "1" is true, but "2" and "TRUE" are false. Dates and raw bytes
// give false instead of raising.
bool Value::asBool() const {
    if (isNull()) return false;
    if (isBool()) return std::get<bool>(v_);
    if (isNumber()) return asDouble() != 0.0;
    if (isText()) return text() == "True" || text() == "true" || text() == "1";
    return false;
}

namespace {

// Strips spaces only, so a tab or line break stays and makes the parsers refuse the text. The
// result is a view into the caller's characters.
std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Largest magnitude a double holds, as an integer may reach it.
constexpr double kInt64Limit = 9223372036854775808.0;  // 2^63

std::int64_t doubleToInt(double d) {
    const double t = std::trunc(d);
    // The bounds are uneven because -2^63 is an exact int64 value while 2^63 is one too many. The
    // test must precede the cast, which is undefined for a value out of range.
    if (!std::isfinite(t) || t >= kInt64Limit || t < -kInt64Limit)
        throw std::invalid_argument(notANumberMessage(formatFloat(d)));
    return static_cast<std::int64_t>(t);
}

}  // namespace

std::optional<double> parseFloat(std::string_view text) {
    const std::string_view s = trimBlanks(text);
    // The form is checked here, so strtod only computes the value and
    // none of its own extensions (nan, inf, hexadecimal) can slip through.
    std::string plain;
    plain.reserve(s.size());
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain += s[i++];
    // Counts digits on both sides of the separator together, so "5," and ",5" are accepted but a
    // lone "," is not.
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) plain += s[i++], ++digits;
    if (i < s.size() && (s[i] == ',' || s[i] == '.')) {
        plain += '.';
        ++i;
        while (i < s.size() && isDigit(s[i])) plain += s[i++], ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain += s[i++];
        std::size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i])) plain += s[i++], ++expDigits;
        if (expDigits == 0) return std::nullopt;
    }
    // Leftover characters refuse the whole text. In "1.234,56" the point is taken as the decimal
    // separator, the scan stops at the comma and no value results.
    if (i != s.size()) return std::nullopt;
    const double r = std::strtod(plain.c_str(), nullptr);
    // An overflow such as "1e999" makes strtod return infinity, which is refused here; a result
    // too small for a double is not refused.
    if (!std::isfinite(r)) return std::nullopt;
    return r;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    std::string_view s = trimBlanks(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Only one sign has been removed, so "--5" fails here, as does a sign with nothing after it.
    if (s.empty() || !std::all_of(s.begin(), s.end(), isDigit)) return std::nullopt;
    // Read as unsigned so that the most negative value fits too.
    std::uint64_t magnitude = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), magnitude);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    constexpr std::uint64_t kMax = static_cast<std::uint64_t>(INT64_MAX);
    // A negative number may reach one further than a positive one: 9223372036854775808 is accepted
    // only with a minus sign.
    if (magnitude > kMax + (negative ? 1u : 0u)) return std::nullopt;
    // 2^63 has no positive int64 counterpart to negate, so that magnitude is answered with
    // INT64_MIN directly.
    if (negative) return magnitude == kMax + 1u ? INT64_MIN : -static_cast<std::int64_t>(magnitude);
    return static_cast<std::int64_t>(magnitude);
}

std::string notANumberMessage(std::string_view text) {
    return "'" + std::string(text) + "' não é um valor numérico válido";
}

std::string notADateMessage(std::string_view text) { return "'" + std::string(text) + "' não é uma data válida"; }

std::string notAnIntegerMessage(std::string_view text) {
    return "'" + std::string(text) + "' não é um valor inteiro válido";
}

double textToFloat(std::string_view text) {
    auto r = parseFloat(text);
    if (!r) throw std::invalid_argument(notANumberMessage(text));
    return *r;
}

// Fractions are treated by kind: the double 2.5 is cut to 2, but the text "2,5" is refused because
// parseInteger takes digits only. A date gives its day number without the time of day.
std::int64_t Value::asInt() const {
    switch (v_.index()) {
    case 0: return 0;
    case 1: return std::get<bool>(v_) ? 1 : 0;
    case 2: return std::get<std::int64_t>(v_);
    case 3: return doubleToInt(std::get<double>(v_));
    case 4: {
        auto r = parseInteger(text());
        if (!r) throw std::invalid_argument(notANumberMessage(text()));
        return *r;
    }
    case 5: return doubleToInt(std::get<DateTime>(v_).days());
    default: throw std::invalid_argument(kConversaoInvalida);
    }
}

double Value::asDouble() const {
    switch (v_.index()) {
    case 0: return 0.0;
    case 1: return std::get<bool>(v_) ? 1.0 : 0.0;
    case 2: return static_cast<double>(std::get<std::int64_t>(v_));
    case 3: return std::get<double>(v_);
    case 4: return textToFloat(text());
    case 5: return std::get<DateTime>(v_).days();
    default: throw std::invalid_argument(kConversaoInvalida);
    }
}

// Numbers are taken as a day count, the same scale asDouble returns for a date. A Boolean has no
// case here and raises, although asInt and asDouble accept it.
DateTime Value::asDate() const {
    switch (v_.index()) {
    case 0: return DateTime();
    case 2:
    case 3: return DateTime(asDouble());
    case 4: {
        auto d = DateTime::parse(text());
        if (!d) throw std::invalid_argument(notADateMessage(text()));
        return *d;
    }
    case 5: return std::get<DateTime>(v_);
    default: throw std::invalid_argument(kConversaoInvalida);
    }
}

std::string formatFloat(double d, char decimalSeparator) {
    if (std::isnan(d)) return "NAN";
    if (std::isinf(d)) return d > 0 ? "INF" : "-INF";
    // As printf's "%.15g" writes it, without going through printf; a whole
    // number (most amounts and keys) as the integer it is.
    char buf[64];
    // Below 1e15 a whole number has at most 15 digits, so nothing is rounded and the cast fits.
    // From 1e15 on the general form takes over, giving "1E+15".
    if (d == std::trunc(d) && std::fabs(d) < 1e15) {
        // No exponent, no separator, and -0 is written as 0.
        auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(d));
        return std::string(buf, r.ptr);
    }
    // Fifteen significant digits hide the usual binary residue: 0.1 + 0.2 is written as "0,3".
    auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15);
    std::string s(buf, r.ptr);
    if (s.find('e') != std::string::npos) {
        // Keep the platform's exponent form: mantissa, "E", sign and at least two digits.
        auto e = s.find('e');
        std::string mant = s.substr(0, e);
        int exp = std::atoi(s.c_str() + e + 1);
        char eb[16];
        // Rebuilds the exponent from its number: 1.5e-7 splits into "1.5" and -7 and becomes
        // "1.5E-07". The separator is replaced afterwards, giving "1,5E-07".
        std::snprintf(eb, sizeof eb, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
        s = mant + eb;
    }
    for (char& c : s)
        if (c == '.') c = decimalSeparator;
    return s;
}

std::string Value::toString() const {
    switch (v_.index()) {
    case 0: return "";
    case 1: return std::get<bool>(v_) ? "True" : "False";
    case 2: return std::to_string(std::get<std::int64_t>(v_));
    case 3: return formatFloat(std::get<double>(v_));
    case 4: return text();
    case 5: return std::get<DateTime>(v_).toString();
    // Raw bytes are returned unchanged, so the string may hold zero bytes or text that is not
    // UTF-8.
    case 6: return bytes().data;
    }
    return "";
}

}  // namespace platform

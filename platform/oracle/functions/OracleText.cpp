/*
 * Implements Oracle-style text functions and the NULL-handling nvl, nvl2 and decode on Value.
 * Arguments pass through textOf and wholeOf, which convert them and report NULL as nullopt; built
 * texts leave through textResult. Both ends treat empty text as NULL, the rule the functions here
 * share. Positions, widths and trimming work on decoded code points, while replacement works on
 * the UTF-8 bytes. Nothing is kept between calls.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Utf8.h"
#include "platform/oracle/functions/OracleFunctions.h"

namespace platform::oracle {

namespace {

// A text argument after Oracle's implicit conversion; nullopt for NULL.
std::optional<std::string> textOf(const Value& v) {
    // Conversion already turns empty text into NULL, so callers need only test for nullopt.
    Value t = toTextValue(v);
    if (t.isNull()) return std::nullopt;
    return t.text();
}

// A whole-number argument (positions, lengths), truncated as Oracle does.
std::optional<std::int64_t> wholeOf(const Value& v) {
    Value n = toNumberValue(nullIfEmpty(v));
    if (n.isNull()) return std::nullopt;
    if (n.isInt()) return n.asInt();
    // round15 comes first so that a computed 2.9999999999999996 counts as 3. Values outside the
    // int64 range are clamped below, because casting them would be undefined.
    double d = std::trunc(round15(n.asDouble()));
    if (d >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (d <= -9.2e18) return std::numeric_limits<std::int64_t>::min() + 1;
    return static_cast<std::int64_t>(d);
}

Value textResult(std::string s) {
    if (s.empty()) return Value();
    return Value(std::move(s));
}

}  // namespace

Value nullIfEmpty(Value v) {
    if (v.isText() && v.text().empty()) return Value();
    return v;
}

// Empty text and empty bytes both become NULL. Bytes are taken over as text without conversion.
Value toTextValue(const Value& v, const NlsSettings& nls) {
    if (v.isNull()) return Value();
    if (v.isText()) return nullIfEmpty(v);
    if (v.isBool()) return Value(v.asBool() ? "1" : "0");
    if (v.isNumber()) return numberText(v, nls);
    if (v.isDate()) return formatDate(v.asDate(), nls.dateFormat);
    return textResult(v.bytes().data);
}

// NULL parts add nothing; the result is NULL only when no part added any text.
Value concatValues(const std::vector<Value>& parts, const NlsSettings& nls) {
    std::string out;
    for (const Value& part : parts) {
        Value t = toTextValue(part, nls);
        if (!t.isNull()) out += t.text();
    }
    return textResult(std::move(out));
}

Value substrText(const Value& s, const Value& position, const std::optional<Value>& length) {
    auto text = textOf(s);
    auto pos = wholeOf(position);
    if (!text || !pos) return Value();
    std::int64_t len = static_cast<std::int64_t>(utf8::length(*text));
    // Turns the position into a 0-based start: 1 and 0 both mean the first character, and a
    // negative one counts from the end, so -2 in a text of 6 starts at index 4. A start outside
    // the text gives NULL.
    std::int64_t start = *pos > 0 ? *pos - 1 : *pos == 0 ? 0 : len + *pos;
    if (start < 0 || start >= len) return Value();
    std::size_t count = std::string::npos;
    // An absent length means up to the end, whereas a length that is NULL or below 1 makes the
    // result NULL.
    if (length) {
        auto n = wholeOf(*length);
        if (!n || *n < 1) return Value();
        count = static_cast<std::size_t>(*n);
    }
    return textResult(utf8::substr(*text, static_cast<std::size_t>(start), count));
}

Value instrText(const Value& s, const Value& sub, const Value& position, const Value& occurrence) {
    auto text = textOf(s);
    auto needle = textOf(sub);
    auto pos = wholeOf(position);
    auto occ = wholeOf(occurrence);
    if (!text || !needle || !pos || !occ) return Value();
    // Checked after the NULL tests, so a NULL argument gives NULL even with a bad occurrence.
    if (*occ < 1) raiseOracleError(1428, "argument '" + std::to_string(*occ) + "' is out of range");
    if (*pos == 0) return std::int64_t(0);
    std::vector<char32_t> hay = utf8::decode(*text), pin = utf8::decode(*needle);
    std::int64_t n = static_cast<std::int64_t>(hay.size()), m = static_cast<std::int64_t>(pin.size());
    auto matchesAt = [&](std::int64_t i) {
        return i >= 0 && i + m <= n && std::equal(pin.begin(), pin.end(), hay.begin() + i);
    };
    std::int64_t found = 0;
    // The start advances by one after a match, so overlapping matches count: the second "aa" in
    // "aaa" is at 2.
    if (*pos > 0) {
        for (std::int64_t i = *pos - 1; i + m <= n; ++i)
            if (matchesAt(i) && ++found == *occ) return i + 1;
    } else {
        // Searches backwards from the given place, but no later than the last start where the
        // needle fits. For "an" in "banana" from -1 that is min(5, 4) = 4; index 3 matches and 4
        // is returned, still counted from the left.
        for (std::int64_t i = std::min(n + *pos, n - m); i >= 0; --i)
            if (matchesAt(i) && ++found == *occ) return i + 1;
    }
    return std::int64_t(0);
}

Value padText(const Value& s, const Value& width, const Value& pad, bool left) {
    auto text = textOf(s);
    auto w = wholeOf(width);
    auto fill = textOf(pad);
    if (!text || !w || !fill || *w < 1) return Value();
    std::vector<char32_t> cps = utf8::decode(*text);
    // Caps the result at 1048576 code points, so a huge width cannot exhaust memory.
    std::size_t target = static_cast<std::size_t>(std::min<std::int64_t>(*w, 1 << 20));
    // Text that is too long loses its end, whichever side is padded.
    if (cps.size() >= target)
        return textResult(utf8::encode({cps.begin(), cps.begin() + static_cast<std::ptrdiff_t>(target)}));
    // The pad text repeats and is cut where the width is reached: "abc" to 8 with "xy" needs
    // "xyxyx". An empty pad has already returned NULL, so the modulo has a divisor.
    std::vector<char32_t> fillCps = utf8::decode(*fill), filler;
    while (filler.size() < target - cps.size()) filler.push_back(fillCps[filler.size() % fillCps.size()]);
    if (left)
        filler.insert(filler.end(), cps.begin(), cps.end());
    else
        filler.insert(filler.begin(), cps.begin(), cps.end());
    return textResult(utf8::encode(filler));
}

Value upperText(const Value& s) {
    auto text = textOf(s);
    return text ? textResult(utf8::upperLatin(*text)) : Value();
}

Value lowerText(const Value& s) {
    auto text = textOf(s);
    return text ? textResult(utf8::lowerLatin(*text)) : Value();
}

// Empty text gives NULL, not 0.
Value lengthText(const Value& s) {
    auto text = textOf(s);
    return text ? Value(static_cast<std::int64_t>(utf8::length(*text))) : Value();
}

Value trimText(const Value& s, const Value& set, bool leading, bool trailing) {
    auto text = textOf(s);
    auto chars = textOf(set);
    if (!text || !chars) return Value();
    std::vector<char32_t> cps = utf8::decode(*text), strip = utf8::decode(*chars);
    // The set is a list of single characters in any order, not a string to match: "xyxabcx"
    // trimmed on both sides with "xy" gives "abc".
    auto stripped = [&](char32_t c) { return std::find(strip.begin(), strip.end(), c) != strip.end(); };
    auto b = cps.begin();
    auto e = cps.end();
    if (leading)
        while (b != e && stripped(*b)) ++b;
    if (trailing)
        while (e != b && stripped(*(e - 1))) --e;
    return textResult(utf8::encode({b, e}));
}

Value replaceText(const Value& s, const Value& search, const Value& replacement) {
    auto text = textOf(s);
    if (!text) return Value();
    auto from = textOf(search);
    if (!from) return Value(*text);
    std::string to = textOf(replacement).value_or("");
    std::string out;
    std::size_t at = 0;
    // Continues after each hit, so inserted text is not searched again. The search text is not
    // empty here, which makes every round advance. Comparing bytes is enough, since valid UTF-8
    // characters never match inside one another.
    for (std::size_t hit; (hit = text->find(*from, at)) != std::string::npos; at = hit + from->size())
        out += text->substr(at, hit - at) + to;
    out += text->substr(at);
    return textResult(std::move(out));
}

// The chosen argument is returned as it came, without converting it to the other's type.
Value nvl(const Value& a, const Value& b) { return nullIfEmpty(a).isNull() ? b : a; }

Value nvl2(const Value& a, const Value& notNull, const Value& ifNull) {
    return nullIfEmpty(a).isNull() ? ifNull : notNull;
}

// Takes the expression, then pairs of search and result, then an optional default. The first
// matching pair wins.
Value decode(const std::vector<Value>& args, const NlsSettings& nls) {
    if (args.size() < 3) raiseOracleError(938, "not enough arguments for function");
    const Value expr = nullIfEmpty(args[0]);
    const Value first = nullIfEmpty(args[1]);
    // The first search value sets the comparison for all pairs. Against text '01' the number 1 is
    // compared as "1" and differs; against the number 1 the text '01' is converted and matches.
    bool asText = first.isText() || (first.isNull() && expr.isText());
    auto same = [&](const Value& searchArg) {
        Value search = nullIfEmpty(searchArg);
        // Unlike the SQL = operator, two NULLs match here.
        if (expr.isNull() || search.isNull()) return expr.isNull() && search.isNull();
        if (asText) return toTextValue(expr, nls) == toTextValue(search, nls);
        // Dates are compared by their day count; text that is no number raises ORA-01722.
        Value x = toNumberValue(expr, nls), y = toNumberValue(search, nls);
        if (x.isInt() && y.isInt()) return x.asInt() == y.asInt();
        return x.asDouble() == y.asDouble();
    };
    std::size_t i = 1;
    for (; i + 1 < args.size(); i += 2)
        if (same(args[i])) return args[i + 1];
    // An argument left without a partner is the default: of 4 arguments the loop stops at index 3
    // and returns it. With 5 it stops past the end, giving NULL.
    return i < args.size() ? args[i] : Value();
}

}  // namespace platform::oracle

/*
 * Cuts, counts, pads and re-cases UTF-8 text by character rather than by byte. The character-wise
 * routines step through the text with sequenceAt, so they agree on where a character begins,
 * ill-formed input included. Cutting and padding copy the original bytes, while the accented case
 * changes go through decode, a per-character mapping and encode. No state is kept between calls.
 */
#include "platform/base/Utf8.h"

namespace platform::utf8 {

namespace {
// Turns a character count into a byte position, stopping at the end of the text when there are
// fewer characters. The result is never past s.size(), which substr needs because
// string_view::substr throws beyond it.
std::size_t byteOffset(std::string_view s, std::size_t chars) {
    std::size_t i = 0;
    while (chars > 0 && i < s.size()) {
        i += static_cast<unsigned char>(s[i]) < 0x80 ? 1 : sequenceAt(s, i);
        --chars;
    }
    return i < s.size() ? i : s.size();
}

char32_t upper1(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    // 0xE0-0xFE sit 32 above their capitals (0xE9 becomes 0xC9), except 0xF7, the division sign.
    // 0xFF has its capital outside this block, at 0x178, and 0xDF stays as it is.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
    if (c == 0xFF) return 0x178;
    return c;
}
char32_t lower1(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
    if (c == 0x178) return 0xFF;
    return c;
}
}  // namespace

// The caller must pass i < s.size(), since the lead byte is read unchecked. Leads 0x80-0xC1 and
// 0xF5-0xFF match no branch, leave n at 0 and so count as ill-formed.
std::size_t sequenceAt(std::string_view s, std::size_t i, bool* valid) {
    auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = at(i);
    std::size_t n = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (c < 0x80) {
        n = 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) low = 0xA0;   // overlong
        if (c == 0xED) high = 0x9F;  // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) low = 0x90;   // overlong
        if (c == 0xF4) high = 0x8F;  // beyond U+10FFFF
    }
    // The size test comes before the loop so that no continuation byte is read past the end. With
    // E2 82 at the end of the text, n is 3 but only two bytes remain, so the answer is 1 and the
    // 82 is then judged by itself.
    bool ok = n > 0 && i + n <= s.size();
    for (std::size_t k = 1; ok && k < n; ++k) {
        const unsigned char b = at(i + k);
        ok = k == 1 ? (b >= low && b <= high) : (b >= 0x80 && b <= 0xBF);
    }
    if (valid) *valid = ok;
    return ok ? n : 1;
}

std::size_t length(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size();) {
        // An ASCII byte is one character by itself.
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
        } else {
            i += sequenceAt(s, i);
        }
        ++n;
    }
    return n;
}

std::string substr(std::string_view s, std::size_t start, std::size_t count) {
    std::size_t b = byteOffset(s, start);
    if (count == std::string::npos) return std::string(s.substr(b));
    // The second walk starts at b, so its offset is relative to the tail. For "ação", start 1 and
    // count 2: b is 1, the tail gives 4, e is 5 and the result is "çã".
    std::size_t e = b + byteOffset(s.substr(b), count);
    return std::string(s.substr(b, e - b));
}

void append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::vector<char32_t> decode(std::string_view s) {
    std::vector<char32_t> out;
    // Every character takes at least one byte, so the byte count is an upper bound and the vector
    // never regrows.
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        bool valid = false;
        std::size_t n = sequenceAt(s, i, &valid);
        if (!valid) {
            // An ill-formed byte stays one character, and one that is plainly
            // not text: re-encoded it can never pass for a letter.
            out.push_back(kReplacementCharacter);
            ++i;
            continue;
        }
        if (n == 1) {
            out.push_back(c);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits and each continuation adds six more: C3 A7
        // gives 3, then (3 << 6) | 0x27 = 0xE7.
        char32_t cp = n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

std::string encode(const std::vector<char32_t>& cps) {
    std::string out;
    out.reserve(cps.size());
    for (char32_t c : cps) append(out, c);
    return out;
}

// Width counts characters, so a fill of several bytes still counts as one. A text already at or
// over the width comes back whole, not cut.
std::string padLeft(std::string_view s, std::size_t width, char32_t fill) {
    std::size_t n = length(s);
    std::string out;
    for (std::size_t i = n; i < width; ++i) append(out, fill);
    out += s;
    return out;
}

std::string padRight(std::string_view s, std::size_t width, char32_t fill) {
    std::string out(s);
    for (std::size_t i = length(s); i < width; ++i) append(out, fill);
    return out;
}

std::string upperAscii(std::string_view s) {
    std::string out(s);
    // Bytes of multi-byte characters lie outside a-z, so accented letters pass through untouched
    // and the byte length stays the same.
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return out;
}

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

std::string upperLatin(std::string_view s) {
    // An ill-formed byte does not survive the round trip: it comes back as the three bytes of
    // U+FFFD, so the result can be longer than the input.
    auto cps = decode(s);
    for (auto& c : cps) c = upper1(c);
    return encode(cps);
}

std::string lowerLatin(std::string_view s) {
    auto cps = decode(s);
    for (auto& c : cps) c = lower1(c);
    return encode(cps);
}

}  // namespace platform::utf8

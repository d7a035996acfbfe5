#pragma once
// Text is UTF-8; these routines count, cut and fill in characters, not bytes.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::utf8 {

// The bytes of the character that starts at byte i: a well-formed sequence
// counts as one character, and so does each byte of an ill-formed one (a
// stray continuation byte, a lead byte without its continuations, an
// overlong form, a surrogate), so nothing after a bad byte is swallowed.
// `valid` tells the two apart.
std::size_t sequenceAt(std::string_view s, std::size_t i, bool* valid = nullptr);

std::size_t length(std::string_view s);
// Characters [start, start+count) counted from 0; clipped to the text.
std::string substr(std::string_view s, std::size_t start, std::size_t count = std::string::npos);
std::string padLeft(std::string_view s, std::size_t width, char32_t fill = U' ');
std::string padRight(std::string_view s, std::size_t width, char32_t fill = U' ');

// Each ill-formed byte decodes as U+FFFD, the replacement character.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;
std::vector<char32_t> decode(std::string_view s);
std::string encode(const std::vector<char32_t>& cps);
void append(std::string& out, char32_t cp);

// Upper/lower case of letters a-z only (the platform's AnsiUpperCase of plain letters).
std::string upperAscii(std::string_view s);
std::string lowerAscii(std::string_view s);
// Upper/lower case that also folds the accented Latin letters (as Oracle's UPPER).
std::string upperLatin(std::string_view s);
std::string lowerLatin(std::string_view s);

}  // namespace platform::utf8

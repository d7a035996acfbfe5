/*
 * Writes attribute texts and reads them back, doubling quotes on the way out and halving them on
 * the way in. AttributeValue parses the whole text at each call, so a fault after the wanted key
 * still throws.
 */
#include "platform/soap/Attributes.h"

#include <stdexcept>

namespace platform::soap {

std::string ComposeAttributes(const TAttributes& pairs) {
    std::string out;
    for (const auto& [key, value] : pairs) {
        if (value.empty()) continue;
        // The bracket opens with the first pair written, not the first given, so a skipped pair
        // leaves no stray comma.
        out += out.empty() ? "[" : ", ";
        out += key;
        out += "=\"";
        for (char c : value) {
            out += c;
            if (c == '"') out += '"';
        }
        out += '"';
    }
    if (!out.empty()) out += ']';
    return out;
}

TAttributes ParseAttributes(const std::string& text) {
    TAttributes pairs;
    if (text.empty()) return pairs;
    auto bad = [&]() { return std::invalid_argument("attribute text malformed: " + text); };
    if (text.front() != '[' || text.back() != ']') throw bad();
    std::size_t i = 1;
    // Index of the closing bracket; "[]" starts with i at end and gives no pairs.
    const std::size_t end = text.size() - 1;
    while (i < end) {
        std::size_t eq = text.find('=', i);
        if (eq == std::string::npos || eq >= end || eq + 1 >= end || text[eq + 1] != '"') throw bad();
        std::string key = text.substr(i, eq - i);
        if (key.empty()) throw bad();
        std::string value;
        std::size_t j = eq + 2;
        for (;; ++j) {
            if (j >= end) throw bad();
            if (text[j] == '"') {
                // A doubled quote is one quote of the value: "x""y" reads as x"y.
                if (j + 1 < end && text[j + 1] == '"') {
                    value += '"';
                    ++j;
                    continue;
                }
                break;
            }
            value += text[j];
        }
        pairs.emplace_back(std::move(key), std::move(value));
        i = j + 1;
        if (i == end) break;
        if (text.compare(i, 2, ", ") != 0) throw bad();
        i += 2;
        // A separator must be followed by another pair.
        if (i >= end) throw bad();
    }
    return pairs;
}

std::string AttributeValue(const std::string& text, const std::string& key) {
    // The first of repeated keys wins.
    for (const auto& [k, v] : ParseAttributes(text))
        if (k == key) return v;
    return {};
}

}  // namespace platform::soap

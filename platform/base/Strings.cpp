/*
 * Keeps an ordered list of lines that can also be read as name=value pairs, with no separate
 * index: each lookup by name scans the lines and the first match wins. Methods that alter lines_
 * call changed() once the new content is in place, directly or through Add and Delete, and a new
 * mutator must do the same.
 */
#include "platform/base/Strings.h"

namespace platform {

// Folds only ASCII a-z; other bytes, such as those of accented letters, must match exactly.
bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Names are mostly asked in the case they were given.
    if (a == b) return true;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
        if (x != y) return false;
    }
    return true;
}

int TStrings::Add(std::string line) {
    lines_.push_back(std::move(line));
    changed();
    return Count() - 1;
}

// index may run from 0 to Count(), the latter appending; Delete needs an existing line.
void TStrings::Insert(int index, std::string line) {
    lines_.insert(lines_.begin() + index, std::move(line));
    changed();
}

void TStrings::Delete(int index) {
    lines_.erase(lines_.begin() + index);
    changed();
}

void TStrings::Clear() {
    lines_.clear();
    changed();
}

int TStrings::IndexOf(std::string_view line) const {
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i] == line) return static_cast<int>(i);
    return -1;
}

std::string TStrings::Text() const {
    std::string out;
    for (const auto& l : lines_) {
        out += l;
        out += "\r\n";
    }
    return out;
}

// Accepts CRLF, a lone CR or a lone LF. A final break adds no empty line, so Text() reads back as
// the same lines: "a\r\n" gives one, "a\n\nb" three.
void TStrings::SetText(std::string_view text) {
    lines_.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t j = text.find_first_of("\r\n", i);
        if (j == std::string_view::npos) {
            lines_.emplace_back(text.substr(i));
            break;
        }
        lines_.emplace_back(text.substr(i, j - i));
        if (text[j] == '\r' && j + 1 < text.size() && text[j + 1] == '\n') ++j;
        i = j + 1;
    }
    changed();
}

int TStrings::IndexOfName(std::string_view name) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        auto eq = lines_[i].find('=');
        if (eq != std::string::npos && sameText(std::string_view(lines_[i]).substr(0, eq), name))
            return static_cast<int>(i);
    }
    return -1;
}

std::string TStrings::Names(int i) const {
    const std::string& l = (*this)[i];
    auto eq = l.find('=');
    return eq == std::string::npos ? std::string() : l.substr(0, eq);
}

// Splits at the first '=' only: "a=b=c" has the value "b=c".
std::string TStrings::ValueFromIndex(int i) const {
    const std::string& l = (*this)[i];
    auto eq = l.find('=');
    return eq == std::string::npos ? std::string() : l.substr(eq + 1);
}

// A missing name and an empty value both give "".
std::string TStrings::Values(std::string_view name) const {
    int i = IndexOfName(name);
    return i < 0 ? std::string() : ValueFromIndex(i);
}

// An empty value removes the line; otherwise the whole line is replaced in place, taking the
// name's spelling from this call.
void TStrings::SetValues(std::string_view name, std::string_view value) {
    int i = IndexOfName(name);
    if (value.empty()) {
        if (i >= 0) Delete(i);
        return;
    }
    std::string line = std::string(name) + "=" + std::string(value);
    if (i >= 0) {
        lines_[static_cast<std::size_t>(i)] = line;
        changed();
    } else {
        Add(line);
    }
}

}  // namespace platform

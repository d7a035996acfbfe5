#pragma once
// A list of text lines as the platform's TStrings: multi-line text joins the
// lines with CR LF, and "name=value" lines are looked up by name without
// regard to case.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TStrings {
public:
    TStrings() = default;
    TStrings(std::initializer_list<std::string> lines) : lines_(lines) {}
    virtual ~TStrings() = default;

    int Count() const { return static_cast<int>(lines_.size()); }
    const std::string& operator[](int i) const { return lines_.at(static_cast<std::size_t>(i)); }
    std::string& operator[](int i) { return lines_.at(static_cast<std::size_t>(i)); }
    const std::vector<std::string>& Lines() const { return lines_; }

    int Add(std::string line);
    void Insert(int index, std::string line);
    void Delete(int index);
    void Clear();
    int IndexOf(std::string_view line) const;  // exact match, -1 when absent
    void Assign(const TStrings& other) {
        lines_ = other.lines_;
        changed();
    }

    // Every line followed by CR LF.
    std::string Text() const;
    // Splits at CR LF, LF or CR; a final line break adds no empty line.
    void SetText(std::string_view text);

    // "name=value" lines: the name before the first "=", matched ignoring case.
    int IndexOfName(std::string_view name) const;
    std::string Names(int i) const;
    std::string ValueFromIndex(int i) const;
    std::string Values(std::string_view name) const;                // "" when absent
    void SetValues(std::string_view name, std::string_view value);  // "" removes

protected:
    // Called after every change, for lists that react (a query's SQL).
    virtual void changed() {}

private:
    std::vector<std::string> lines_;
};

using TStringList = TStrings;

bool sameText(std::string_view a, std::string_view b);  // ASCII case-insensitive

}  // namespace platform

/*
 * Looks up the grid pack's texts by key, first in a process-wide table of overrides and then among
 * the built-in English ones. Both lookups ignore case, so a key finds its text however it is
 * spelled. Setting a text touches only the overrides, which is why a reset brings the built-in
 * texts back.
 */
#include "platform/ui/GridTexts.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "platform/base/Strings.h"

namespace platform::ui {

namespace {

struct BuiltIn {
    const char* key;
    const char* text;
};

constexpr BuiltIn kBuiltIn[] = {
    {"scxGridNoDataInfoText", "<No data to display>"},
    {"scxGridGroupByBoxCaption", "Drag a column header here to group by that column"},
    {"scxGridFilterIsEmpty", "<Filter is Empty>"},
    {"scxGridFilterCustomizeButtonCaption", "Customize..."},
    {"scxGridColumnsQuickCustomizationHint", "Click here to show/hide/move columns"},
    {"cxSFilterBoxAllCaption", "(All)"},
    {"cxSFilterBoxCustomCaption", "(Custom...)"},
    {"cxSFilterBoxBlanksCaption", "(Blanks)"},
    {"cxSFilterBoxNonBlanksCaption", "(NonBlanks)"},
    {"cxSEditValueOutOfBounds", "Value out of bounds"},
    {"cxSEditInvalidInput", "Invalid input"},
    {"cxSNavigatorFirst", "First"},
    {"cxSNavigatorPrior", "Prior"},
    {"cxSNavigatorNext", "Next"},
    {"cxSNavigatorLast", "Last"},
    {"cxSDateToday", "Today"},
    {"cxSDateClear", "Clear"},
};

// Overrides by key, matched without regard to case as the pack's INI reading does.
struct CaseLess {
    bool operator()(const std::string& a, const std::string& b) const {
        // The common length is compared in upper case, and on a tie the shorter key sorts first.
        // Two keys that differ only in case are thus one entry, and a later override replaces the
        // earlier. The casts to unsigned char are needed because toupper is undefined for negative
        // values.
        std::size_t n = std::min(a.size(), b.size());
        for (std::size_t i = 0; i < n; ++i) {
            char x = static_cast<char>(std::toupper(static_cast<unsigned char>(a[i])));
            char y = static_cast<char>(std::toupper(static_cast<unsigned char>(b[i])));
            if (x != y) return x < y;
        }
        return a.size() < b.size();
    }
};

std::map<std::string, std::string, CaseLess>& overrides() {
    // Built at first use, so it is ready even for a call made during static initialisation.
    static std::map<std::string, std::string, CaseLess> table;
    return table;
}

}  // namespace

std::string cxGetResourceString(std::string_view key) {
    auto& table = overrides();
    auto it = table.find(std::string(key));
    // An override wins even when its text is empty.
    if (it != table.end()) return it->second;
    for (const BuiltIn& b : kBuiltIn)
        if (sameText(b.key, key)) return b.text;
    return {};
}

void cxSetResourceString(std::string_view key, std::string text) { overrides()[std::string(key)] = std::move(text); }

void cxResetResourceStrings() { overrides().clear(); }

std::vector<std::string> cxBuiltInResourceKeys() {
    std::vector<std::string> keys;
    for (const BuiltIn& b : kBuiltIn) keys.emplace_back(b.key);
    return keys;
}

}  // namespace platform::ui

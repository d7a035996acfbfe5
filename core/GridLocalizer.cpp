/*
 * Turns translation text into per-language lists of keys and texts, and lays one list over the
 * resource strings of the interface pack. Loading, choosing a language and switching on all go
 * through apply while the localizer is active. The overrides live outside the object, which is why
 * the destructor has to take them back.
 */
#include "core/GridLocalizer.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <filesystem>

#include "platform/ui/GridTexts.h"

namespace core {

namespace {

std::string trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    std::size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

}  // namespace

std::vector<TcxLocalizer::Language> ParseTranslationIni(const std::string& text) {
    std::vector<TcxLocalizer::Language> languages;
    std::istringstream in(text);
    std::string raw;
    bool first = true;
    while (std::getline(in, raw)) {
        if (first) {
            // A byte-order mark written by Windows editors.
            if (raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);
            first = false;
        }
        std::string line = trim(raw);
        if (line.empty() || line[0] == ';') continue;
        // "[ Deutsch ]" opens a section named "Deutsch". A repeated name opens a second entry and
        // does not join the first.
        if (line.front() == '[' && line.back() == ']') {
            languages.push_back({trim(line.substr(1, line.size() - 2)), {}});
            continue;
        }
        if (languages.empty()) continue;
        std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        // The key is trimmed, but blanks right after the "=" belong to the text: "a = b" gives "a"
        // and " b".
        languages.back().texts.emplace_back(trim(line.substr(0, eq)), line.substr(eq + 1));
    }
    return languages;
}

TcxLocalizer::~TcxLocalizer() {
    if (active_) platform::ui::cxResetResourceStrings();
}

void TcxLocalizer::LoadFromFile() {
    std::error_code ec;
    // A directory may open as a stream on some systems, so it is refused first. With ec a failing
    // check does not throw, and a missing path is left to the open below.
    if (std::filesystem::is_directory(fileName_, ec))
        throw std::runtime_error("Não foi possível ler o arquivo de tradução " + fileName_);
    std::ifstream in(fileName_, std::ios::binary);
    if (!in) throw std::runtime_error("Não foi possível ler o arquivo de tradução " + fileName_);
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) throw std::runtime_error("Não foi possível ler o arquivo de tradução " + fileName_);
    languages_ = ParseTranslationIni(content.str());
    // The new file may hold fewer languages; -1 selects none and keeps apply inside the vector.
    if (languageIndex_ >= static_cast<int>(languages_.size())) languageIndex_ = -1;
    if (active_) apply();
}

void TcxLocalizer::SetLanguageIndex(int index) {
    languageIndex_ = index >= 0 && index < static_cast<int>(languages_.size()) ? index : -1;
    if (active_) apply();
}

void TcxLocalizer::SetActive(bool on) {
    if (on && languages_.empty()) on = false;
    active_ = on;
    if (active_)
        apply();
    else
        platform::ui::cxResetResourceStrings();
}

void TcxLocalizer::apply() const {
    // The new language may lack keys the previous one had, and those would otherwise keep the
    // previous texts.
    platform::ui::cxResetResourceStrings();
    if (languageIndex_ < 0) return;
    for (const auto& [key, text] : languages_[static_cast<std::size_t>(languageIndex_)].texts)
        platform::ui::cxSetResourceString(key, text);
}

}  // namespace core

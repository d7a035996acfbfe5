#pragma once
// The localizer of the grid and editor pack: it reads a translation file
// (an INI file, one section per language in file order, each line
// "key=text"), and while active puts the selected language's texts over the
// pack's built-in ones.
#include <string>
#include <utility>
#include <vector>

namespace core {

class TcxLocalizer {
public:
    struct Language {
        std::string name;  // the section's name
        std::vector<std::pair<std::string, std::string>> texts;
    };

    TcxLocalizer() = default;
    TcxLocalizer(const TcxLocalizer&) = delete;
    TcxLocalizer& operator=(const TcxLocalizer&) = delete;
    // An active localizer puts the built-in texts back.
    ~TcxLocalizer();

    const std::string& FileName() const { return fileName_; }
    void SetFileName(std::string fileName) { fileName_ = std::move(fileName); }
    // Reads FileName; raises std::runtime_error when it cannot be read,
    // leaving the languages read before.
    void LoadFromFile();

    const std::vector<Language>& Languages() const { return languages_; }
    int LanguageIndex() const { return languageIndex_; }
    // Index counted from 0; the texts change at once while active.
    void SetLanguageIndex(int index);

    bool Active() const { return active_; }
    // Switching on without any language leaves it inactive.
    void SetActive(bool on);

private:
    void apply() const;

    std::string fileName_;
    std::vector<Language> languages_;
    int languageIndex_ = -1;
    bool active_ = false;
};

// The sections of an INI text in file order; lines before the first section,
// blank lines and ";" comments are skipped; a line is split at its first "=".
std::vector<TcxLocalizer::Language> ParseTranslationIni(const std::string& text);

}  // namespace core

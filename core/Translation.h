#pragma once
// The translation dispatcher and its translators. The dispatcher holds the
// library's active language (1 Portuguese, 2 Spanish, 3 English); every
// translator bound to it follows that language and gives, for each of its
// keys, the text of the active language.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace core {

constexpr int kLanguageCount = 3;
constexpr int kPortuguese = 1, kSpanish = 2, kEnglish = 3;

class TsiLang;

class TsiLangDispatcher {
public:
    TsiLangDispatcher() = default;
    TsiLangDispatcher(const TsiLangDispatcher&) = delete;
    TsiLangDispatcher& operator=(const TsiLangDispatcher&) = delete;
    // Translators still bound lose their dispatcher and keep their language.
    ~TsiLangDispatcher();

    // "Portuguese", "Spanish", "English", numbered from 1.
    static const std::array<std::string, kLanguageCount>& LangNames();
    int NumOfLanguages() const { return kLanguageCount; }

    int ActiveLanguage() const { return language_; }
    // A number outside 1 to 3 counts as 1. Every bound translator follows,
    // in the order they were bound.
    void SetActiveLanguage(int language);

    const std::vector<TsiLang*>& Translators() const { return translators_; }

private:
    friend class TsiLang;
    void bind(TsiLang* translator);
    void unbind(TsiLang* translator);

    int language_ = kPortuguese;
    std::vector<TsiLang*> translators_;
};

// One screen's translator: a table of texts per language by key.
class TsiLang {
public:
    using Texts = std::array<std::string, kLanguageCount>;

    explicit TsiLang(TsiLangDispatcher* dispatcher = nullptr);
    TsiLang(const TsiLang&) = delete;
    TsiLang& operator=(const TsiLang&) = delete;
    ~TsiLang();

    TsiLangDispatcher* LangDispatcher() const { return dispatcher_; }
    // Binds to a dispatcher (nullptr unbinds) and takes its language at once.
    void SetLangDispatcher(TsiLangDispatcher* dispatcher);

    int ActiveLanguage() const { return language_; }
    // Outside 1 to 3 counts as 1; runs OnChangeLanguage when it changes.
    void SetActiveLanguage(int language);

    // The texts of one key, Portuguese first.
    void AddText(std::string key, std::string portuguese, std::string spanish, std::string english);
    bool HasText(std::string_view key) const;
    // The key's text in the active language; the Portuguese one when that
    // language has none; "" for an unknown key.
    std::string Text(std::string_view key) const;
    std::string Text(std::string_view key, int language) const;

    // Runs after the language changed, with the new language.
    std::function<void(int language)> OnChangeLanguage;

private:
    friend class TsiLangDispatcher;
    TsiLangDispatcher* dispatcher_ = nullptr;
    int language_ = kPortuguese;
    std::map<std::string, Texts, std::less<>> texts_;
};

// A language number as the dispatcher takes it: 1 to 3, anything else 1.
int NormalizeLanguage(int language);

}  // namespace core

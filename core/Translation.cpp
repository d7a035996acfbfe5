/*
 * Keeps tables of translated texts in step with one active language. Dispatcher and translators
 * point at each other without owning, so whichever is destroyed first removes itself from the
 * other. A language change runs from the dispatcher through its bound translators to their
 * OnChangeLanguage handlers, and binding brings in the current language the same way.
 */
#include "core/Translation.h"

#include <algorithm>

namespace core {

int NormalizeLanguage(int language) { return language >= 1 && language <= kLanguageCount ? language : kPortuguese; }

TsiLangDispatcher::~TsiLangDispatcher() {
    for (TsiLang* t : translators_) t->dispatcher_ = nullptr;
}

const std::array<std::string, kLanguageCount>& TsiLangDispatcher::LangNames() {
    static const std::array<std::string, kLanguageCount> names{"Portuguese", "Spanish", "English"};
    return names;
}

void TsiLangDispatcher::SetActiveLanguage(int language) {
    // Stored before the walk, so a translator bound by a handler meanwhile already takes the new
    // language.
    language_ = NormalizeLanguage(language);
    // A translator's handler may bind or unbind others: walk a copy.
    auto translators = translators_;
    // Looking the pointer up again before using it keeps a translator that an earlier handler
    // freed from being called.
    for (TsiLang* t : translators)
        if (std::find(translators_.begin(), translators_.end(), t) != translators_.end())
            t->SetActiveLanguage(language_);
}

void TsiLangDispatcher::bind(TsiLang* translator) {
    if (std::find(translators_.begin(), translators_.end(), translator) == translators_.end())
        translators_.push_back(translator);
}

void TsiLangDispatcher::unbind(TsiLang* translator) { std::erase(translators_, translator); }

TsiLang::TsiLang(TsiLangDispatcher* dispatcher) { SetLangDispatcher(dispatcher); }

TsiLang::~TsiLang() {
    if (dispatcher_) dispatcher_->unbind(this);
}

void TsiLang::SetLangDispatcher(TsiLangDispatcher* dispatcher) {
    if (dispatcher_ == dispatcher) return;
    if (dispatcher_) dispatcher_->unbind(this);
    dispatcher_ = dispatcher;
    if (dispatcher_) {
        dispatcher_->bind(this);
        SetActiveLanguage(dispatcher_->ActiveLanguage());
    }
}

void TsiLang::SetActiveLanguage(int language) {
    language = NormalizeLanguage(language);
    if (language == language_) return;
    // Set before the handler runs, so Text called inside it gives the new language.
    language_ = language;
    if (OnChangeLanguage) OnChangeLanguage(language_);
}

void TsiLang::AddText(std::string key, std::string portuguese, std::string spanish, std::string english) {
    // A key added again replaces its earlier texts.
    texts_[std::move(key)] = Texts{std::move(portuguese), std::move(spanish), std::move(english)};
}

bool TsiLang::HasText(std::string_view key) const { return texts_.find(key) != texts_.end(); }

std::string TsiLang::Text(std::string_view key) const { return Text(key, language_); }

std::string TsiLang::Text(std::string_view key, int language) const {
    auto it = texts_.find(key);
    if (it == texts_.end()) return {};
    // Normalizing keeps the index within 0 to 2 for any language passed in.
    const std::string& text = it->second[static_cast<std::size_t>(NormalizeLanguage(language) - 1)];
    return text.empty() ? it->second[0] : text;
}

}  // namespace core

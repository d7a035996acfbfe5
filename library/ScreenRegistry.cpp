#include "library/ScreenRegistry.h"

#include <map>

namespace library {

namespace {

struct DefaultScreen {
    const char* globalName;
    const char* caption;
};

// Until the settlement and cheque subsystems land, their screens are plain ones.
const std::map<std::string, DefaultScreen>& defaults() {
    static const std::map<std::string, DefaultScreen> table{
        {"ex_pagamento_titulo", {"F_Pagamento_Titulo_Novo", "Pagamento de Títulos"}},
        {"ex_impressao_cheque_duravil", {"F_Impressao_Cheque_Duravil", "Impressão de Cheques"}},
    };
    return table;
}

std::map<std::string, ScreenMaker>& registered() {
    static std::map<std::string, ScreenMaker> makers;
    return makers;
}

}  // namespace

platform::ui::TForm* PlainScreen(platform::ui::TComponent* owner, const std::string& globalName,
                                 const std::string& caption) {
    // Several screens of one export may live at once: only the first takes
    // the global's name, the owner refusing a name twice.
    std::string name = globalName;
    for (int n = 1; owner->FindComponent(name); ++n) name = globalName + "_" + std::to_string(n);
    platform::ui::TForm* form = platform::ui::Create<platform::ui::TForm>(owner, name);
    form->SetCaption(caption);
    return form;
}

ScreenMaker ScreenMakerFor(const std::string& exportName) {
    auto it = registered().find(exportName);
    if (it != registered().end()) return it->second;
    auto d = defaults().find(exportName);
    if (d == defaults().end()) return {};
    DefaultScreen screen = d->second;
    return [screen](platform::ui::TComponent* owner) { return PlainScreen(owner, screen.globalName, screen.caption); };
}

void RegisterScreen(const std::string& exportName, ScreenMaker maker) {
    if (maker)
        registered()[exportName] = std::move(maker);
    else
        registered().erase(exportName);
}

void ResetScreens() { registered().clear(); }

}  // namespace library

/*
 * Turns the name of a screen export into the function that builds its form. A name is looked up
 * first among the makers registered at run time, then in a fixed built-in table; a name found in
 * neither gives an empty function, which must be tested before it is called. Both built-in makers
 * ask for a free component name before they create, so one owner can hold several screens of the
 * same export.
 */
#include "library/ScreenRegistry.h"

#include <map>

#include "printing/U_Impressao_Cheque_Duravil.h"
#include "settlement/U_Pagamento_Titulo_Novo.h"

namespace library {

namespace {

// The maker of each screen export; one line each, replaced as the settlement
// and cheque subsystems land.
const std::map<std::string, ScreenMaker>& defaults() {
    static const std::map<std::string, ScreenMaker> table{
        {"ex_pagamento_titulo",
         [](platform::ui::TComponent* owner) -> platform::ui::TForm* {
             auto* screen = platform::ui::Create<settlement::TF_Pagamento_Titulo_Novo>(
                 owner, FreeScreenName(owner, "F_Pagamento_Titulo_Novo"));
             // The global moves to the newest screen; an earlier one still open is no longer
             // reached through it.
             settlement::F_Pagamento_Titulo_Novo = screen;
             return screen;
         }},
        {"ex_impressao_cheque_duravil",
         [](platform::ui::TComponent* owner) -> platform::ui::TForm* {
             return platform::ui::Create<printing::TF_Impressao_Cheque_Duravil>(
                 owner, FreeScreenName(owner, "F_Impressao_Cheque_Duravil"));
         }},
    };
    return table;
}

std::map<std::string, ScreenMaker>& registered() {
    static std::map<std::string, ScreenMaker> makers;
    return makers;
}

}  // namespace

std::string FreeScreenName(platform::ui::TComponent* owner, const std::string& globalName) {
    // Several screens of one export may live at once: only the first takes
    // the global's name, the owner refusing a name twice.
    std::string name = globalName;
    // With F_Pagamento_Titulo_Novo and F_Pagamento_Titulo_Novo_1 already owned, n runs to 2 and
    // the result is F_Pagamento_Titulo_Novo_2.
    for (int n = 1; owner->FindComponent(name); ++n) name = globalName + "_" + std::to_string(n);
    return name;
}

platform::ui::TForm* PlainScreen(platform::ui::TComponent* owner, const std::string& globalName,
                                 const std::string& caption) {
    platform::ui::TForm* form = platform::ui::Create<platform::ui::TForm>(owner, FreeScreenName(owner, globalName));
    form->SetCaption(caption);
    return form;
}

ScreenMaker ScreenMakerFor(const std::string& exportName) {
    auto it = registered().find(exportName);
    if (it != registered().end()) return it->second;
    auto d = defaults().find(exportName);
    return d == defaults().end() ? ScreenMaker() : d->second;
}

void RegisterScreen(const std::string& exportName, ScreenMaker maker) {
    // An empty maker is erased and not stored, since a stored one would be found first and hide
    // the built-in maker.
    if (maker)
        registered()[exportName] = std::move(maker);
    else
        registered().erase(exportName);
}

void ResetScreens() { registered().clear(); }

}  // namespace library

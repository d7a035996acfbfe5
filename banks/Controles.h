#pragma once
// What the bank screens share in building themselves: data controls placed
// on a parent, buttons, F3 on a code edit, and the global look-up dialog
// over a statement of their own.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "framework/GlobalDialogs.h"
#include "platform/base/Value.h"
#include "platform/db/TDataSet.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace banks::controles {

namespace ui = platform::ui;

template <class T>
T* controle(ui::TForm* form, ui::TWinControl* pai, const std::string& nome) {
    T* c = ui::Create<T>(form, nome);
    c->SetParent(pai);
    return c;
}

inline ui::TDBEdit* edit(ui::TForm* form, ui::TWinControl* pai, const std::string& nome, const std::string& campo) {
    auto* e = controle<ui::TDBEdit>(form, pai, nome);
    e->SetDataField(campo);
    return e;
}

inline ui::TButton* botao(ui::TForm* form, ui::TWinControl* pai, const std::string& nome, const std::string& caption) {
    auto* b = controle<ui::TButton>(form, pai, nome);
    b->SetCaption(caption);
    return b;
}

// F3 (key code 114) in the edit presses its look-up button.
inline void f3Pressiona(ui::TWinControl& e, ui::TSpeedButton& b) {
    ui::TSpeedButton* alvo = &b;
    e.OnKeyDown = [alvo](ui::TComponent*, std::uint16_t& key, ui::TShiftState) {
        if (key == 114) alvo->Click();
    };
}

inline bool editandoOuInserindo(platform::db::TDataSet& d) {
    return d.State() == platform::db::dsEdit || d.State() == platform::db::dsInsert;
}

// The global look-up dialog over the lines of Sql: column ResultField of the
// row chosen, Null on Cancel.
inline platform::Value pesquisaGlobal(std::initializer_list<std::string> Sql, int ResultField, bool WordSearch) {
    framework::TF_PesquisaGlobal& p = *framework::F_PesquisaGlobal;
    p.Query.SQL().Clear();
    for (const auto& l : Sql) p.Query.SQL().Add(l);
    p.ResultField = ResultField;
    p.WordSearch = WordSearch;
    return p.Open();
}

}  // namespace banks::controles

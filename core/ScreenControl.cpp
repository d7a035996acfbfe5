/*
 * Locks and unlocks entry controls by walking a container's children and matching class names, and
 * places toolbar buttons by tag. HabilitaControles sets states itself, mostly by disabling.
 * HabilitaEdicao passes edits to AjustaControleEdicao, which locks by read-only, Tab stop and
 * colour and does not disable.
 */
#include "core/ScreenControl.h"

#include <initializer_list>
#include <string_view>

#include "platform/ui/CxEditors.h"

namespace core {

namespace ui = platform::ui;

namespace {

bool isAny(const ui::TControl* c, std::initializer_list<std::string_view> kinds) {
    for (std::string_view k : kinds)
        if (c->InheritsFrom(k)) return true;
    return false;
}

bool isExactly(const ui::TControl* c, std::initializer_list<std::string_view> kinds) {
    for (std::string_view k : kinds)
        if (c->ClassNameIs(k)) return true;
    return false;
}

// The pack's editors keep read-only in their editing properties and their
// colour in their style.
ui::TcxCustomEdit* packEditor(ui::TControl* c) {
    return isExactly(c, {"TcxDateEdit", "TcxDBDateEdit", "TcxDBCalcEdit", "TcxDBMemo"})
               ? dynamic_cast<ui::TcxCustomEdit*>(c)
               : nullptr;
}

}  // namespace

void HabilitaControles(ui::TWinControl* Container, bool Habilita) {
    if (!Container) return;
    for (int i = 0; i < Container->ControlCount(); ++i) {
        ui::TControl* child = Container->Controls(i);
        auto* windowed = dynamic_cast<ui::TWinControl*>(child);
        // No else follows: a group that has children is walked and then still matched by its own
        // kind below.
        if (windowed && windowed->ControlCount() > 0) HabilitaControles(windowed, Habilita);
        // Must stay ahead of the "TCustomEdit" test, so that an edit matching both becomes
        // read-only and is not disabled.
        if (isAny(child, {"TEdit", "TDBEdit"})) {
            child->SetReadOnly(!Habilita);
        } else if (isAny(child, {"TCustomEdit", "TButton", "TSpeedButton", "TCustomRadioGroup", "TCheckBox",
                                 "TDBCheckBox", "TcxRadioGroup", "TcxDBRadioGroup", "TcxDateEdit", "TcxDBDateEdit",
                                 "TDBLookupComboBox", "TcxGrid", "TcxDBCheckBox"})) {
            child->SetEnabled(Habilita);
        }
    }
}

void HabilitaEdicao(ui::TWinControl* Container, int Habilita) {
    if (!Container) return;
    for (int i = 0; i < Container->ControlCount(); ++i) {
        ui::TControl* child = Container->Controls(i);
        auto* windowed = dynamic_cast<ui::TWinControl*>(child);
        // A container that is entered is not switched itself, unlike in HabilitaControles.
        if (windowed && windowed->ControlCount() > 1) {
            HabilitaEdicao(windowed, Habilita);
        } else if (isAny(child, {"TCustomEdit"})) {
            AjustaControleEdicao(child, Habilita);
        } else if (isAny(child, {"TButton", "TSpeedButton", "TCustomRadioGroup", "TCheckBox", "TDBCheckBox",
                                 "TcxRadioGroup"})) {
            // Pass only 0 or 1: a 2 would disable these buttons while the edits became editable.
            child->SetEnabled(Habilita == 1);
        } else if (isAny(child, {"TcxDBRadioGroup"})) {
            if (auto* group = dynamic_cast<ui::TcxCustomEdit*>(child)) group->Properties().SetReadOnly(Habilita == 0);
        } else if (isAny(child,
                         {"TcxDateEdit", "TcxDBDateEdit", "TDBLookupComboBox", "TcxDBCalcEdit", "TDBComboBox"})) {
            AjustaControleEdicao(child, Habilita);
        }
    }
}

void AjustaControleEdicao(ui::TControl* Controle, int Habilita) {
    if (!Controle ||
        !isExactly(Controle, {"TEdit", "TDBEdit", "TMemo", "TDBMemo", "TcxDateEdit", "TcxDBDateEdit",
                              "TDBLookupComboBox", "TDBDateEdit", "TcxDBCalcEdit", "TDBComboBox", "TcxDBMemo"}))
        return;
    ui::TcxCustomEdit* pack = packEditor(Controle);
    auto* windowed = dynamic_cast<ui::TWinControl*>(Controle);
    const bool memo = Controle->ClassNameIs("TcxDBMemo");
    const bool editable = Habilita != 0;
    // The pack's data-aware memo keeps its enabled state; read-only alone unlocks it.
    if (editable && !memo) Controle->SetEnabled(true);
    if (pack)
        pack->Properties().SetReadOnly(!editable);
    else
        Controle->SetReadOnly(!editable);
    // Locked plain memos stay reachable by Tab; the other kinds drop out of the Tab order, except
    // the pack's memo, whose Tab stop is not touched.
    if (windowed && !memo) windowed->SetTabStop(editable || isExactly(Controle, {"TMemo", "TDBMemo"}));
    const ui::TColor colour = editable ? ui::clWhite : ui::clMenu;
    if (pack)
        pack->Style().SetColor(colour);
    else
        Controle->SetColor(colour);
}

void AjustaControleEdicao(ui::TControl* Controle, bool Habilita) { AjustaControleEdicao(Controle, Habilita ? 1 : 0); }

void OrganizaBotoesBarra(ui::TWinControl* Barra) {
    if (!Barra) return;
    const int n = Barra->ControlCount();
    int x = 0;
    // Tags 0, 1 and 2 with widths 20, 30 and 25, the second hidden, put the first at 0 and the
    // third at 20. Controls with a tag of n or more, or a negative one, are not moved.
    for (int tag = 0; tag < n; ++tag) {
        for (int i = 0; i < n; ++i) {
            ui::TControl* c = Barra->Controls(i);
            if (c->Tag() != tag) continue;
            if (c->Visible()) {
                c->SetLeft(x);
                x += c->Width();
            }
            // The first control with the tag ends the search even when hidden, so a later one
            // sharing the tag keeps its place.
            break;
        }
    }
}

}  // namespace core

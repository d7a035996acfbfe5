/*
 * Gives the toolbar screens their common parts: the frame, buttons and menu entries, the exit
 * button with its menu, and the answer to Enter. The builders take any TForm, so both frame
 * generations use the same code. A frame must be built before its buttons, which take their parent
 * and size from its tool bar. Creation, showing and destruction of a screen go through three
 * functions that write the state shared in core, and the print permission is asked by the screen's
 * name.
 */
#include "framework/C_Global_Form.h"

#include <exception>

#include "core/SharedDatabase.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"
#include "platform/ui/Grids.h"

namespace framework {

using namespace platform::ui;

void DeclareBaseScreenClasses() {
    static const char* const kClasses[][2] = {
        {"TF_Global_Form", "TForm"},  {"TF_Single_Form", "TF_Global_Form"},
        {"TF_Global_Form5", "TForm"}, {"TF_Single_Form5", "TF_Global_Form5"},
        {"TFilter", "TForm"},         {"TFilter5", "TForm"},
        {"TF_Print_Form", "TForm"},   {"TF_Detail_Grid", "TForm"},
    };
    // Each parent in the table is TForm or a class of an earlier entry, so a class is declared
    // after the one it descends from.
    for (const auto& row : kClasses) RegisterClass(row[0], row[1]);
}

ToolBarFrame BuildToolBarFrame(TForm& form, int buttonWidth, int buttonHeight, TColor panelColor) {
    ToolBarFrame f;
    f.Panel_ToolBar = Create<TPanel>(&form, "Panel_ToolBar");
    f.Panel_ToolBar->SetParent(&form);
    f.Panel_ToolBar->SetColor(panelColor);
    f.Panel_ToolBar->SetBevelOuter(bvNone);
    f.Bevel_Panel = Create<TBevel>(&form, "Bevel_Panel");
    f.Bevel_Panel->SetParent(f.Panel_ToolBar);
    f.Panel_TopToolBar = Create<TPanel>(&form, "Panel_TopToolBar");
    f.Panel_TopToolBar->SetParent(f.Panel_ToolBar);
    f.Panel_TopToolBar->SetColor(clWhite);
    f.Panel_TopToolBar->SetBevelOuter(bvNone);
    f.ToolBar1 = Create<TToolBar>(&form, "ToolBar1");
    f.ToolBar1->SetParent(f.Panel_ToolBar);
    f.ToolBar1->SetColor(clWhite);
    f.ToolBar1->SetButtonWidth(buttonWidth);
    f.ToolBar1->SetButtonHeight(buttonHeight);
    return f;
}

TSpeedButton* AddToolButton(TForm& form, TToolBar& bar, const std::string& name, const std::string& caption,
                            const std::string& hint) {
    auto* b = Create<TSpeedButton>(&form, name);
    b->SetParent(&bar);
    b->SetCaption(caption);
    b->SetHint(hint);
    // The size is copied from the bar at this moment, so the bar needs its button width and height
    // before a button is added.
    b->SetWidth(bar.ButtonWidth());
    b->SetHeight(bar.ButtonHeight());
    return b;
}

TMenuItem* AddMenuEntry(TForm& form, TPopupMenu& menu, const std::string& name, const std::string& caption,
                        const std::string& shortcut) {
    auto* item = Create<TMenuItem>(&form, name);
    item->SetCaption(caption);
    if (!shortcut.empty()) item->SetShortCut(TextToShortCut(shortcut));
    menu.Items().Add(item);
    return item;
}

ExitParts AddExitParts(TForm& form, TToolBar& bar, const std::string& hint, const std::string& menuCaption) {
    ExitParts p;
    p.B_Sair = AddToolButton(form, bar, "B_Sair", "&Sair", hint);
    p.B_Sair->SetFlat(true);
    p.PopupMenu3 = Create<TPopupMenu>(&form, "PopupMenu3");
    p.Sair1 = AddMenuEntry(form, *p.PopupMenu3, "Sair1", menuCaption, "Esc");
    form.SetPopupMenu(p.PopupMenu3);
    return p;
}

void HandleEnterKey(TForm& form, char32_t& key, EnterStyle style) {
    if (key != U'\r') return;
    TWinControl* active = form.ActiveControl();
    if (active && active->InheritsFrom("TDBGrid")) {
        // The grid keeps the key: only its column moves.
        if (auto* grid = dynamic_cast<TCustomDBGrid*>(active)) {
            // With three columns, a step from index 2 gives 3, which is past the end, so the
            // selection goes back to 0.
            const int next = grid->SelectedIndex() + 1;
            grid->SetSelectedIndex(next < grid->ColumnCount() ? next : 0);
        }
        return;
    }
    if (active && style == EnterStyle::MemoNewLine && active->InheritsFrom("TCustomMemo")) return;
    if (style == EnterStyle::Tolerant) {
        if (!active) return;
        // The key is consumed before the move, so a move that throws leaves no Enter behind for
        // the control to handle.
        key = 0;
        try {
            form.SelectNext(active, true, true);
        } catch (const std::exception&) {
            // A field that refuses to be left keeps the focus; Enter says nothing.
        }
        return;
    }
    key = 0;
    form.SelectNext(active, true, true);
}

void ToolBarScreenCreated() {
    // The flag is raised after the pending messages, so a handler they run still finds its former
    // value.
    Application().ProcessMessages();
    core::FormularioCriado = true;
}

void ToolBarScreenShown(const TForm& form) { core::FormularioAtual = form.Name(); }

void ToolBarScreenDestroyed() { core::FormularioAtual.clear(); }

bool ScreenMayPrint(const TForm& form) { return core::VerificaPermissao("print", form.Name()); }

TF_Global_Form::TF_Global_Form(std::string className) : TForm(std::move(className)) {
    DeclareBaseScreenClasses();
    SetCaption("<Inserir um Título>");
    // The frame is a second base class, so the built pointers are assigned to that part of the
    // object alone; descendants can use ToolBar1 in their own constructors.
    static_cast<ToolBarFrame&>(*this) = BuildToolBarFrame(*this, 70, 26);
}

void TF_Global_Form::B_SairClick(TComponent*) { Close(); }

}  // namespace framework

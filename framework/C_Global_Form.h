#pragma once
// The toolbar screen every screen of the library stands on, with what its
// relatives share: the white frame across the top (panel, bottom line, thin
// strip and tool bar) and the Enter key that walks the screen like Tab.
//
// How a screen plugs in: the base binds its events (creation, showing,
// closing, keys, button clicks) to the virtual handlers of the same name, so
// a derived screen overrides a handler and calls the base's handler from its
// own; it may instead bind an event slot of its own in its constructor.
// Derived screens declare their class with platform::ui::RegisterClass under
// the base's class name, so "is a" tests see them.
#include <string>

#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace framework {

namespace ui = platform::ui;

// The frame across the top that every base screen carries; descendants put
// their buttons on ToolBar1.
struct ToolBarFrame {
    ui::TPanel* Panel_ToolBar = nullptr;
    ui::TBevel* Bevel_Panel = nullptr;
    ui::TPanel* Panel_TopToolBar = nullptr;
    ui::TToolBar* ToolBar1 = nullptr;
};

// Builds the frame on Form: the panel in PanelColor without bevel, the tool
// bar's buttons ButtonWidth by ButtonHeight.
ToolBarFrame BuildToolBarFrame(ui::TForm& form, int buttonWidth, int buttonHeight, ui::TColor panelColor = ui::clWhite);

// A speed button on the tool bar.
ui::TSpeedButton* AddToolButton(ui::TForm& form, ui::TToolBar& bar, const std::string& name, const std::string& caption,
                                const std::string& hint = "");
// An entry of a pop-up menu; Shortcut as "Esc", "Ctrl+P" ("" for none).
ui::TMenuItem* AddMenuEntry(ui::TForm& form, ui::TPopupMenu& menu, const std::string& name, const std::string& caption,
                            const std::string& shortcut = "");

// The exit button of the toolbar screens with its pop-up menu, whose one
// entry answers Esc; the menu becomes the screen's.
struct ExitParts {
    ui::TSpeedButton* B_Sair = nullptr;
    ui::TPopupMenu* PopupMenu3 = nullptr;
    ui::TMenuItem* Sair1 = nullptr;
};
ExitParts AddExitParts(ui::TForm& form, ui::TToolBar& bar, const std::string& hint, const std::string& menuCaption);

// What Enter does on a screen that sees keys before its controls.
enum class EnterStyle {
    // A memo loses the key too and the focus moves on.
    MemoMovesOn,
    // A memo keeps the key and writes a new line.
    MemoNewLine,
    // As MemoMovesOn, but only while a control has the focus, and a move
    // that fails is ignored.
    Tolerant,
};

// The classic data grid (TDBGrid and its descendants) takes Enter as a step
// to its next column, back to the first after the last, and keeps the key;
// other keys pass unchanged.
void HandleEnterKey(ui::TForm& form, char32_t& key, EnterStyle style);

// The shared state the toolbar screens keep for the rest of the library: a
// creation handles the pending window messages and marks that a screen was
// created; a showing records the screen as the current one; a destruction
// clears it.
void ToolBarScreenCreated();
void ToolBarScreenShown(const ui::TForm& form);
void ToolBarScreenDestroyed();
// The permission to print from a print dialog.
bool ScreenMayPrint(const ui::TForm& form);

class TF_Global_Form : public ui::TForm, public ToolBarFrame {
public:
    explicit TF_Global_Form(std::string className = "TF_Global_Form");

    // Closes the screen.
    virtual void B_SairClick(ui::TComponent* Sender);
};

// The toolbar screen with its exit button "&Sair" and Esc, over either
// generation's frame: creation, showing and destruction keep the shared
// state, Esc and the menu entry go through B_Sair (so a descendant's own
// handler of B_Sair is the one that runs), Enter walks the screen.
template <class Frame>
class TSingleScreen : public Frame {
public:
    ui::TSpeedButton* B_Sair = nullptr;
    ui::TPopupMenu* PopupMenu3 = nullptr;
    ui::TMenuItem* Sair1 = nullptr;

    // Descendants call it first in their own creation.
    virtual void FormCreate(ui::TComponent*) { ToolBarScreenCreated(); }
    virtual void FormShow(ui::TComponent*) { ToolBarScreenShown(*this); }
    virtual void FormDestroy(ui::TComponent*) { ToolBarScreenDestroyed(); }
    virtual void Sair1Click(ui::TComponent*) { B_Sair->Click(); }
    virtual void FormKeyPress(ui::TComponent*, char32_t& Key) { HandleEnterKey(*this, Key, enter_); }

protected:
    TSingleScreen(std::string className, const std::string& exitHint, const std::string& menuCaption, EnterStyle enter)
        : Frame(std::move(className)), enter_(enter) {
        this->SetKeyPreview(true);
        const ExitParts exit = AddExitParts(*this, *this->ToolBar1, exitHint, menuCaption);
        B_Sair = exit.B_Sair;
        PopupMenu3 = exit.PopupMenu3;
        Sair1 = exit.Sair1;
        this->OnCreate = [this](ui::TComponent* s) { FormCreate(s); };
        this->OnShow = [this](ui::TComponent* s) { FormShow(s); };
        this->OnDestroy = [this](ui::TComponent* s) { FormDestroy(s); };
        this->OnKeyPress = [this](ui::TComponent* s, char32_t& k) { FormKeyPress(s, k); };
        B_Sair->OnClick = [this](ui::TComponent* s) { this->B_SairClick(s); };
        Sair1->OnClick = [this](ui::TComponent* s) { Sair1Click(s); };
    }

private:
    EnterStyle enter_;
};

// Declares the framework's base screen classes in the ancestry table (done by
// their constructors too); a derived screen's own declaration needs them.
void DeclareBaseScreenClasses();

}  // namespace framework

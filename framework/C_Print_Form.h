#pragma once
// The print-options dialog. Its two buttons are guarded: while the preview
// or the printing started by one click runs (and handles window messages), a
// second click on either button ends silently, so nothing runs twice.
//
// A descendant gives B_Visualiza and B_Imprime their work by overriding
// B_VisualizaClick and B_ImprimeClick (or by binding the buttons' OnClick in
// its constructor); the creation puts the guards in front of whatever it
// finds there.
#include <string>

#include "framework/C_Global_Form.h"
#include "platform/ui/Dialogs.h"

namespace framework {

class TF_Print_Form : public ui::TForm, public ToolBarFrame {
public:
    explicit TF_Print_Form(std::string className = "TF_Print_Form");

    ui::TSpeedButton* B_Visualiza = nullptr;
    ui::TSpeedButton* B_Imprime = nullptr;
    ui::TToolButton* ToolButton1 = nullptr;  // the divider before B_Sair
    ui::TSpeedButton* B_Sair = nullptr;
    ui::TPrintDialog* PrintDialog1 = nullptr;
    ui::TPopupMenu* PopupMenu1 = nullptr;
    ui::TMenuItem* Visualiza1 = nullptr;
    ui::TMenuItem* Imprime1 = nullptr;
    ui::TMenuItem* N1 = nullptr;
    ui::TMenuItem* Sair1 = nullptr;

    // Descendants call it first in their own creation.
    virtual void FormCreate(ui::TComponent* Sender);
    virtual void FormShow(ui::TComponent* Sender);
    virtual void VisualizaProtegido(ui::TComponent* Sender);
    virtual void ImprimeProtegido(ui::TComponent* Sender);
    // Empty: descendants replace them.
    virtual void B_VisualizaClick(ui::TComponent* Sender);
    virtual void B_ImprimeClick(ui::TComponent* Sender);
    // For a descendant's set-up button.
    virtual void B_ConfiguraClick(ui::TComponent* Sender);
    virtual void B_SairClick(ui::TComponent* Sender);
    // Enter moves on, in a memo too.
    virtual void FormKeyPress(ui::TComponent* Sender, char32_t& Key);

protected:
    // The handlers the descendant gave to the two buttons.
    ui::TNotifyEvent EventoVisualizaFilho;
    ui::TNotifyEvent EventoImprimeFilho;

private:
    void runGuarded(ui::TComponent* sender, const ui::TNotifyEvent& handler);

    // A guarded handler is running.
    bool BotaoClicado = false;
};

}  // namespace framework

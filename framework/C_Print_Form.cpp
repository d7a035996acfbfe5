/*
 * Builds the print dialog and puts a guard in front of its two report buttons. The constructor
 * binds the events to virtual methods through lambdas, so overrides in descendants are reached.
 * FormCreate then moves the buttons' handlers into the Evento fields and binds the guards instead;
 * a click runs through runGuarded, which calls the stored handler. Both buttons share
 * BotaoClicado, so a running preview also blocks printing.
 */
#include "framework/C_Print_Form.h"

#include "platform/ui/Application.h"

namespace framework {

using namespace platform::ui;

TF_Print_Form::TF_Print_Form(std::string className) : TForm(std::move(className)) {
    DeclareBaseScreenClasses();
    SetCaption("Relatorio");
    SetKeyPreview(true);
    // Fills the inherited frame fields, ToolBar1 among them, so it has to come before the buttons
    // are added.
    static_cast<ToolBarFrame&>(*this) = BuildToolBarFrame(*this, 87, 26);
    B_Visualiza = AddToolButton(*this, *ToolBar1, "B_Visualiza", "&Visualiza", "Exibe o relatório no vídeo");
    B_Imprime = AddToolButton(*this, *ToolBar1, "B_Imprime", "&Imprime", "Imprime o relatório");
    ToolButton1 = Create<TToolButton>(this, "ToolButton1");
    ToolButton1->SetParent(ToolBar1);
    ToolButton1->SetStyle(tbsDivider);
    B_Sair = AddToolButton(*this, *ToolBar1, "B_Sair", "&Sair", "Fecha a tela");
    PrintDialog1 = Create<TPrintDialog>(this, "PrintDialog1");
    PrintDialog1->PageNumbers = true;
    // The menu only shows the keys; its entries do nothing of their own.
    PopupMenu1 = Create<TPopupMenu>(this, "PopupMenu1");
    Visualiza1 = AddMenuEntry(*this, *PopupMenu1, "Visualiza1", "&Visualiza", "Ctrl+L");
    Imprime1 = AddMenuEntry(*this, *PopupMenu1, "Imprime1", "&Imprime", "Ctrl+P");
    N1 = AddMenuEntry(*this, *PopupMenu1, "N1", "-");
    Sair1 = AddMenuEntry(*this, *PopupMenu1, "Sair1", "&Sair", "Esc");
    SetPopupMenu(PopupMenu1);

    OnCreate = [this](TComponent* s) { FormCreate(s); };
    OnShow = [this](TComponent* s) { FormShow(s); };
    OnKeyPress = [this](TComponent* s, char32_t& k) { FormKeyPress(s, k); };
    B_Visualiza->OnClick = [this](TComponent* s) { B_VisualizaClick(s); };
    B_Imprime->OnClick = [this](TComponent* s) { B_ImprimeClick(s); };
    B_Sair->OnClick = [this](TComponent* s) { B_SairClick(s); };
}

// Has to run once only: a second call would store the guards as the handlers, and each click would
// then meet its own flag and abort. A handler bound to either button after this call replaces the
// guard.
void TF_Print_Form::FormCreate(TComponent*) {
    Application().ProcessMessages();
    EventoVisualizaFilho = B_Visualiza->OnClick;
    EventoImprimeFilho = B_Imprime->OnClick;
    B_Visualiza->OnClick = [this](TComponent* s) { VisualizaProtegido(s); };
    B_Imprime->OnClick = [this](TComponent* s) { ImprimeProtegido(s); };
    BotaoClicado = false;
}

// One permission governs both buttons, so a user who may not print gets no preview either.
void TF_Print_Form::FormShow(TComponent*) {
    const bool allowed = ScreenMayPrint(*this);
    B_Imprime->SetEnabled(allowed);
    B_Visualiza->SetEnabled(allowed);
}

void TF_Print_Form::VisualizaProtegido(TComponent* Sender) { runGuarded(Sender, EventoVisualizaFilho); }

void TF_Print_Form::ImprimeProtegido(TComponent* Sender) { runGuarded(Sender, EventoImprimeFilho); }

void TF_Print_Form::runGuarded(TComponent* sender, const TNotifyEvent& handler) {
    // The focused field is left first, so its exit check runs before the report.
    SetActiveControl(nullptr);
    // Abort raises the silent exception, which ends the second click without a message. It comes
    // before Reset exists, so the refused click leaves the flag of the running one set.
    if (BotaoClicado) Abort();
    BotaoClicado = true;
    // The destructor clears the flag even when the handler throws; otherwise both buttons would
    // stay blocked after one failed report.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{BotaoClicado};
    if (handler) handler(sender);
}

void TF_Print_Form::B_VisualizaClick(TComponent*) {}

void TF_Print_Form::B_ImprimeClick(TComponent*) {}

void TF_Print_Form::B_ConfiguraClick(TComponent*) { PrintDialog1->Execute(); }

void TF_Print_Form::B_SairClick(TComponent*) { Close(); }

void TF_Print_Form::FormKeyPress(TComponent*, char32_t& Key) { HandleEnterKey(*this, Key, EnterStyle::MemoMovesOn); }

}  // namespace framework

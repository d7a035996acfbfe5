/*
 * A modal prompt with one edit, preset to 0: the buttons only set the modal result, and the caller
 * reads the typed text, unchecked, from E_Copia.
 */
#include "printing/U_Impressao_Cheque_Duravil_Numero.h"

namespace printing {

using namespace platform::ui;

TF_Impressao_Cheque_Duravil_Numero::TF_Impressao_Cheque_Duravil_Numero() : TForm("TF_Impressao_Cheque_Duravil_Numero") {
    SetCaption("Informe o número da cópia cheque...");
    // Must come before the buttons: the assignment fills the ToolBar1 that AddToolButton is given.
    static_cast<framework::ToolBarFrame&>(*this) = framework::BuildToolBarFrame(*this, 67, 26);
    B_OK = framework::AddToolButton(*this, *ToolBar1, "B_OK", "&OK");
    B_Cancela = framework::AddToolButton(*this, *ToolBar1, "B_Cancela", "&Cancela");
    Label1 = Create<TLabel>(this, "Label1");
    Label1->SetParent(this);
    Label1->SetCaption("Cópia");
    E_Copia = Create<TEdit>(this, "E_Copia");
    E_Copia->SetParent(this);
    E_Copia->SetText("0");
    B_OK->OnClick = [this](TComponent*) { SetModalResult(mrOk); };
    B_Cancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
}

}  // namespace printing

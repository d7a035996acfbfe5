#pragma once
// The error dialog of the library's screens. Every exception that escapes a
// screen event is shown here in the user's wording that the server gives
// for it, with the raw message kept as technical information the user can
// copy. Errors of the server's online accounting ("CTB_ONLINE") show the
// accounting inconsistencies the server recorded instead.
#include <exception>
#include <string>

#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace framework {

class TF_Erro : public platform::ui::TForm {
public:
    TF_Erro();

    platform::ui::TMemo* Memo1 = nullptr;
    platform::ui::TSpeedButton* SpeedButton1 = nullptr;
    platform::ui::TPopupMenu* PopupMenu1 = nullptr;
    platform::ui::TMenuItem* Copiarinformaestcnicas1 = nullptr;
    platform::ui::TMenuItem* Fechar1 = nullptr;

    // The application's handler of the errors of screen events. It never
    // raises: a failure of its own work is added to the technical text.
    void Translate(platform::ui::TComponent* Sender, const std::exception& E);

    void SpeedButton1Click(platform::ui::TComponent* Sender);
    void Copiarinformaestcnicas1Click(platform::ui::TComponent* Sender);

    // The technical text of the error shown last.
    const std::string& MensagemTecnica() const { return sMensagemTecnica; }

private:
    // The accounting branch; false when nothing was shown and the error
    // must still reach the user, with Falha holding what went wrong here.
    bool MostraInconsistenciasContabeis(std::string& Falha);
    // Mensagem goes to the server for its wording; Tecnica is kept to copy.
    void MostraMensagem(const std::string& Mensagem, const std::string& Tecnica);

    std::string sMensagemTecnica;
};

}  // namespace framework

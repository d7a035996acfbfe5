#pragma once
// The library's global dialogs: the four lookup dialogs and the error
// dialog, created hidden at load and owned by the application object.
// For now they are plain stand-in forms of the same names; the error
// dialog's Translate shows an error as a plain error message.
#include <exception>
#include <string>

#include "platform/ui/Forms.h"

namespace framework {

class TF_ErroPlaceholder : public platform::ui::TForm {
public:
    TF_ErroPlaceholder() = default;
    // The handler of errors that escaped a screen's event.
    void Translate(platform::ui::TComponent* Sender, const std::exception& E);
};

extern platform::ui::TForm* F_PesquisaGlobal;
extern platform::ui::TForm* F_PesquisaGlobal2;
extern platform::ui::TForm* F_PesquisaGlobal5;
extern platform::ui::TForm* F_PesquisaGlobal5Report;
extern TF_ErroPlaceholder* F_Erro;

// Creates, owned by the application object and in this order,
// F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5,
// F_PesquisaGlobal5Report and F_Erro.
void CriaDialogosGlobais();
// F_Erro's Translate becomes the application's handler of unhandled errors.
void InstalaTratadorDeErros();
// Frees F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5 and F_Erro, in
// this order; F_PesquisaGlobal5Report stays with the application object.
void LiberaDialogosGlobais();

}  // namespace framework

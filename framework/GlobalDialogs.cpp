/*
 * Fills the global dialog pointers, routes the application's exceptions to the error dialog and
 * frees four of the five dialogs at the end. The handler captures nothing and reads F_Erro anew at
 * each error, so it may be installed before the dialogs are created and stays usable after they
 * are freed.
 */
#include "framework/GlobalDialogs.h"

#include "platform/ui/Application.h"

namespace framework {

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;
TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;
TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;
TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;
TF_Erro* F_Erro = nullptr;

namespace {

using platform::ui::Application;
using platform::ui::Create;

// The global is cleared before its object goes, so nothing reaches a dialog being freed.
template <class T>
void release(T*& global) {
    T* dialog = global;
    global = nullptr;
    if (dialog) dialog->Free();
}

}  // namespace

void CriaDialogosGlobais() {
    F_PesquisaGlobal = Create<TF_PesquisaGlobal>(&Application(), "F_PesquisaGlobal");
    F_PesquisaGlobal2 = Create<TF_PesquisaGlobal2>(&Application(), "F_PesquisaGlobal2");
    F_PesquisaGlobal5 = Create<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
    F_PesquisaGlobal5Report = Create<TF_PesquisaGlobal5Report>(&Application(), "F_PesquisaGlobal5Report");
    F_Erro = Create<TF_Erro>(&Application(), "F_Erro");
}

void InstalaTratadorDeErros() {
    Application().OnException = [](platform::ui::TComponent* sender, const std::exception& e) {
        // F_Erro is null until CriaDialogosGlobais has made it and again once release has cleared
        // it; ShowException takes the error then.
        if (F_Erro)
            F_Erro->Translate(sender, e);
        else
            Application().ShowException(e);
    };
}

void LiberaDialogosGlobais() {
    release(F_PesquisaGlobal);
    release(F_PesquisaGlobal2);
    release(F_PesquisaGlobal5);
    release(F_Erro);
}

}  // namespace framework

#include "framework/GlobalDialogs.h"

#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace framework {

platform::ui::TForm* F_PesquisaGlobal = nullptr;
platform::ui::TForm* F_PesquisaGlobal2 = nullptr;
platform::ui::TForm* F_PesquisaGlobal5 = nullptr;
platform::ui::TForm* F_PesquisaGlobal5Report = nullptr;
TF_ErroPlaceholder* F_Erro = nullptr;

namespace {

using platform::ui::Application;
using platform::ui::Create;
using platform::ui::TForm;

// The global is cleared before its object goes, so nothing reaches a dialog being freed.
template <class T>
void release(T*& global) {
    T* dialog = global;
    global = nullptr;
    if (dialog) dialog->Free();
}

}  // namespace

void TF_ErroPlaceholder::Translate(platform::ui::TComponent*, const std::exception& E) {
    platform::ui::MessageDlg(E.what(), platform::ui::mtError, platform::ui::mbOK);
}

void CriaDialogosGlobais() {
    F_PesquisaGlobal = Create<TForm>(&Application(), "F_PesquisaGlobal");
    F_PesquisaGlobal2 = Create<TForm>(&Application(), "F_PesquisaGlobal2");
    F_PesquisaGlobal5 = Create<TForm>(&Application(), "F_PesquisaGlobal5");
    F_PesquisaGlobal5Report = Create<TForm>(&Application(), "F_PesquisaGlobal5Report");
    F_Erro = Create<TF_ErroPlaceholder>(&Application(), "F_Erro");
}

void InstalaTratadorDeErros() {
    Application().OnException = [](platform::ui::TComponent* sender, const std::exception& e) {
        if (F_Erro) F_Erro->Translate(sender, e);
        else Application().ShowException(e);
    };
}

void LiberaDialogosGlobais() {
    release(F_PesquisaGlobal);
    release(F_PesquisaGlobal2);
    release(F_PesquisaGlobal5);
    release(F_Erro);
}

}  // namespace framework

#pragma once
// The library's global dialogs: the four lookup dialogs and the error
// dialog, created hidden at load and owned by the application object.
#include "framework/C_Erro.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"

namespace framework {

extern TF_PesquisaGlobal* F_PesquisaGlobal;
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
extern TF_Erro* F_Erro;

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

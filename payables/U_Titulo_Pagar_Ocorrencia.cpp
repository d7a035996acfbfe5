/*
 * Constructs the window by registering its class under the parent's name, setting the caption and
 * creating the memo, which starts empty, so its text must be supplied after construction.
 */
#include "payables/U_Titulo_Pagar_Ocorrencia.h"

#include "payables/ControlesTela.h"

namespace payables {

using namespace platform::ui;

TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(std::string className)
    : framework::TF_Single_Form5(std::move(className)) {
    RegisterClass("TF_Titulo_Pagar_Ocorrencia", "TF_Single_Form5");
    SetCaption("Observação");
    mObservacao = poe<TMemo>(this, this, "mObservacao");
    mObservacao->SetReadOnly(true);
    mObservacao->Lines().Clear();
}

}  // namespace payables

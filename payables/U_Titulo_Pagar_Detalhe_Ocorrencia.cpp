#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

namespace payables {

using platform::ui::RegisterClass;

TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;

TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(std::string className) : platform::ui::TForm(std::move(className)) {
    RegisterClass("TF_Titulo_Pagar_Detalhe_Ocorrencia", "TForm");
    SetCaption("Ocorrência");
}

TF_Titulo_Pagar_Detalhe_Ocorrencia::~TF_Titulo_Pagar_Detalhe_Ocorrencia() {
    if (F_Titulo_Pagar_Detalhe_Ocorrencia == this) F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;
}

}  // namespace payables

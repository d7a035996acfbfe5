#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"

namespace payables {

using platform::ui::RegisterClass;

TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos = nullptr;

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(std::string className) : platform::ui::TForm(std::move(className)) {
    RegisterClass("TF_Titulo_Pagar_Detalhe_Anexos", "TForm");
    SetCaption("Anexos");
}

TF_Titulo_Pagar_Detalhe_Anexos::~TF_Titulo_Pagar_Detalhe_Anexos() {
    if (F_Titulo_Pagar_Detalhe_Anexos == this) F_Titulo_Pagar_Detalhe_Anexos = nullptr;
}

}  // namespace payables

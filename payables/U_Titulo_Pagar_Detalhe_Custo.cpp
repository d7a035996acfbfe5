#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"

namespace payables {

using platform::ui::RegisterClass;

TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo = nullptr;

TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(std::string className) : platform::ui::TForm(std::move(className)) {
    RegisterClass("TF_Titulo_Pagar_Detalhe_Custo", "TForm");
    SetCaption("Linha de Custo");
}

TF_Titulo_Pagar_Detalhe_Custo::~TF_Titulo_Pagar_Detalhe_Custo() {
    if (F_Titulo_Pagar_Detalhe_Custo == this) F_Titulo_Pagar_Detalhe_Custo = nullptr;
}

}  // namespace payables

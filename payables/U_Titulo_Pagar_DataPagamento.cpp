#include "payables/U_Titulo_Pagar_DataPagamento.h"

namespace payables {

using namespace platform::ui;

TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento = nullptr;

TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento(std::string className)
    : framework::TFilter(std::move(className)) {
    RegisterClass("TF_Titulo_Pagar_DataPagamento", "TFilter");
    SetCaption("Informe a data");
    data_pagamento = Create<TCustomDateEdit>(this, "data_pagamento");
    data_pagamento->SetParent(this);
    data_pagamento->SetTabStop(true);
}

TF_Titulo_Pagar_DataPagamento::~TF_Titulo_Pagar_DataPagamento() {
    if (F_Titulo_Pagar_DataPagamento == this) F_Titulo_Pagar_DataPagamento = nullptr;
}

}  // namespace payables

#pragma once
// The payment-receipt screen as the title list creates and releases it: a
// small modal dialog with the payment date and the flag that makes its
// queries take the current settlement's amounts. Its receipt queries and
// layouts come with it later.
#include "framework/C_Filter.h"
#include "platform/ui/DBCtrls.h"

namespace payables {

namespace ui = platform::ui;

class TF_Titulo_Pagar_DataPagamento : public framework::TFilter {
public:
    explicit TF_Titulo_Pagar_DataPagamento(std::string className = "TF_Titulo_Pagar_DataPagamento");
    ~TF_Titulo_Pagar_DataPagamento() override;

    ui::TCustomDateEdit* data_pagamento = nullptr;
    std::string v_lista_valor_liquidado = "N";
    double v_valor_titulo = 0;
};

extern TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento;

}  // namespace payables

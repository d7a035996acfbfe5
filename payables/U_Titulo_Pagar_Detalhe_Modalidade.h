#pragma once
// The payment-modality editor of one modality row of a title. Until its own
// screen lands it is the bare record editor: the detail's modality buttons
// insert, change and delete rows of its modality query through it. It
// carries what the rows' checks read of it: the bank's remittance layout as
// last loaded, the amount field, the payment-kind list and the writing of
// its boleto fields into the row.
#include <string>

#include "framework/C_DetailGrid2.h"
#include "platform/ui/DBCtrls.h"

namespace payables {

class TF_Titulo_Pagar_Detalhe_Modalidade : public framework::TF_DetailGrid2 {
public:
    explicit TF_Titulo_Pagar_Detalhe_Modalidade(std::string className = "TF_Titulo_Pagar_Detalhe_Modalidade");
    ~TF_Titulo_Pagar_Detalhe_Modalidade() override;

    std::string leiaute_pagfor;
    platform::ui::TDBEdit* DBEditValor = nullptr;       // VALOR
    platform::ui::TDBComboBox* DBComboBox1 = nullptr;   // the payment kind
    virtual void SetaValorCampoBoleto() {}
};

extern TF_Titulo_Pagar_Detalhe_Modalidade* F_Titulo_Pagar_Detalhe_Modalidade;

}  // namespace payables

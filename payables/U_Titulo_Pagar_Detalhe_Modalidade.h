#pragma once
// The payment-modality editor of one modality row of a title. Until its own
// screen lands it is the bare record editor: the detail's modality buttons
// insert, change and delete rows of its modality query through it.
#include <string>

#include "framework/C_DetailGrid2.h"

namespace payables {

class TF_Titulo_Pagar_Detalhe_Modalidade : public framework::TF_DetailGrid2 {
public:
    explicit TF_Titulo_Pagar_Detalhe_Modalidade(std::string className = "TF_Titulo_Pagar_Detalhe_Modalidade");
    ~TF_Titulo_Pagar_Detalhe_Modalidade() override;
};

extern TF_Titulo_Pagar_Detalhe_Modalidade* F_Titulo_Pagar_Detalhe_Modalidade;

}  // namespace payables

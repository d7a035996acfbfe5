#pragma once
// The cost-line dialog of a title's apportionment. Until its own screen lands it
// is an empty form the detail creates and releases.
#include <string>

#include "platform/ui/Forms.h"

namespace payables {

class TF_Titulo_Pagar_Detalhe_Custo : public platform::ui::TForm {
public:
    explicit TF_Titulo_Pagar_Detalhe_Custo(std::string className = "TF_Titulo_Pagar_Detalhe_Custo");
    ~TF_Titulo_Pagar_Detalhe_Custo() override;
};

extern TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo;

}  // namespace payables

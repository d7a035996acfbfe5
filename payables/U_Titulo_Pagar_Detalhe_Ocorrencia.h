#pragma once
// The occurrence dialog of a title. Until its own screen lands it is an empty
// form the detail creates and releases.
#include <string>

#include "platform/ui/Forms.h"

namespace payables {

class TF_Titulo_Pagar_Detalhe_Ocorrencia : public platform::ui::TForm {
public:
    explicit TF_Titulo_Pagar_Detalhe_Ocorrencia(std::string className = "TF_Titulo_Pagar_Detalhe_Ocorrencia");
    ~TF_Titulo_Pagar_Detalhe_Ocorrencia() override;
};

extern TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia;

}  // namespace payables

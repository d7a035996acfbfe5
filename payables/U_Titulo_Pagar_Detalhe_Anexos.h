#pragma once
// The attachment dialog of a title. Until its own screen lands it is an empty
// form the detail creates and releases.
#include <string>

#include "platform/ui/Forms.h"

namespace payables {

class TF_Titulo_Pagar_Detalhe_Anexos : public platform::ui::TForm {
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos(std::string className = "TF_Titulo_Pagar_Detalhe_Anexos");
    ~TF_Titulo_Pagar_Detalhe_Anexos() override;
};

extern TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos;

}  // namespace payables

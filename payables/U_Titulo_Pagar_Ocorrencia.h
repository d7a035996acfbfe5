#pragma once
// The viewer of an occurrence's remark ("Observação"): a read-only memo
// filling the window, for the text the occurrence grid shows cut short.
#include <string>

#include "framework/C_Single_Form5.h"
#include "platform/ui/StdCtrls.h"

namespace payables {

class TF_Titulo_Pagar_Ocorrencia : public framework::TF_Single_Form5 {
public:
    explicit TF_Titulo_Pagar_Ocorrencia(std::string className = "TF_Titulo_Pagar_Ocorrencia");

    platform::ui::TMemo* mObservacao = nullptr;
};

}  // namespace payables

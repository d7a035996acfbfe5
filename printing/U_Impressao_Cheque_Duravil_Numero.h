#pragma once
// "Informe o número da cópia cheque...": the number the first copy carries.
#include "framework/C_Global_Form.h"

namespace printing {

class TF_Impressao_Cheque_Duravil_Numero : public platform::ui::TForm, public framework::ToolBarFrame {
public:
    TF_Impressao_Cheque_Duravil_Numero();

    platform::ui::TSpeedButton* B_OK = nullptr;
    platform::ui::TSpeedButton* B_Cancela = nullptr;
    platform::ui::TLabel* Label1 = nullptr;  // "Cópia"
    platform::ui::TEdit* E_Copia = nullptr;
};

}  // namespace printing

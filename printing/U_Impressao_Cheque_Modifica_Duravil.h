#pragma once
// "Modificar Cheque": the payee of the current cheque of the screen's list;
// number and value are shown only.
#include "framework/C_Detail_Grid.h"
#include "platform/db/TDataSource.h"
#include "platform/ui/DBCtrls.h"

namespace printing {

class TF_Impressao_Cheque_Duravil;

class TF_Impressao_Cheque_Modifica_Duravil : public framework::TF_Detail_Grid {
public:
    explicit TF_Impressao_Cheque_Modifica_Duravil(TF_Impressao_Cheque_Duravil& Tela);

    platform::db::TDataSource DS_Cheque;
    platform::ui::TDBEdit* E_Documento = nullptr;  // "Nº"
    platform::ui::TDBEdit* E_Valor = nullptr;      // "Valor"
    platform::ui::TDBEdit* E_Nominal = nullptr;    // "Nominal"
};

}  // namespace printing

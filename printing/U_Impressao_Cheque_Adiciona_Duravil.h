#pragma once
// "Adicionar Cheques": the account's cheques not yet printed, or those
// printed in a period, that the screen's list does not hold; each one
// confirmed goes (back) into the list.
#include "framework/C_Global_Form.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TMemTable.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/Grids.h"

namespace printing {

class TF_Impressao_Cheque_Duravil;

class TF_Impressao_Cheque_Adiciona_Duravil : public platform::ui::TForm, public framework::ToolBarFrame {
public:
    explicit TF_Impressao_Cheque_Adiciona_Duravil(TF_Impressao_Cheque_Duravil& Tela);

    platform::ui::TSpeedButton* B_OK = nullptr;
    platform::ui::TSpeedButton* B_Cancela = nullptr;
    platform::ui::TRadioButton* RB_NaoImpressos = nullptr;
    platform::ui::TRadioButton* RB_Impressos = nullptr;
    platform::ui::TcxDateEdit* E_DataInicial = nullptr;
    platform::ui::TcxDateEdit* E_DataFinal = nullptr;
    platform::ui::TSpeedButton* B_Consulta = nullptr;  // "Executa a consulta"
    platform::ui::TDBGrid* DBGrid1 = nullptr;
    // The movements offered: those of the query that the screen does not list.
    platform::db::TMemTable Movimentos;
    platform::db::TDataSource DS_Movimentos;

    void RB_Click(platform::ui::TComponent* Sender);
    void B_ConsultaClick(platform::ui::TComponent* Sender);
    void B_OKClick(platform::ui::TComponent* Sender);

private:
    TF_Impressao_Cheque_Duravil& tela_;
    bool consultado_ = false;
    void consulta();
};

}  // namespace printing

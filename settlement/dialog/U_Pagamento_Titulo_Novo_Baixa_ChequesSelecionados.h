#pragma once
// The "Cheques Selecionados" panel of the settlement dialog (type "T"): the
// received cheques chosen to pay the supplier (scratch key 9), "Adicionar"
// through the picker and "Exclui", and the four blocks that turn the chosen
// cheques into a cheque liquidation on the server once the settlement is
// confirmed. Each block ends with its own COMMIT: what an earlier one wrote
// stays when a later one fails, and cancel_transacaoliquidacao_chq is the
// way back.
#include <vector>

#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace settlement {

namespace ui = platform::ui;
namespace db = platform::db;

class TF_Pagamento_Titulo_Novo;

class TPainelChequesSelecionados {
public:
    // The panel's controls are placed on Pai, owned by the dialog.
    TPainelChequesSelecionados(ui::TForm& Dialogo, ui::TWinControl* Pai, TF_Pagamento_Titulo_Novo& Tela);

    db::TQuery Q_ChequesSelecionados;
    db::TDataSource DS_ChequesSelecionados;
    ui::TcxGrid* Grid_ChequesSelecionados = nullptr;
    ui::TcxGridDBTableView* View_ChequesSelecionados = nullptr;
    ui::TButton* btn_AdicionaCheque = nullptr;  // "Adicionar"
    ui::TButton* btn_ExcluiCheque = nullptr;    // "Exclui"
    ui::TPopupMenu* PopupMenu_Cheques = nullptr;
    ui::TMenuItem* Adcionar1 = nullptr;  // "&Adcionar"
    ui::TMenuItem* Exclui2 = nullptr;    // "&Exclui"

    // Reopens the list of the chosen cheques.
    void Reabre();
    std::vector<double> ChequesSelecionados();
    double TotalValor();

    void btn_AdicionaChequeClick(ui::TComponent* Sender);
    void btn_ExcluiChequeClick(ui::TComponent* Sender);
    void Q_ChequesSelecionadosBeforeOpen(db::TDataSet* DataSet);
    void Q_ChequesSelecionadosAfterOpen(db::TDataSet* DataSet);

    void gera_transacao_liquidacao_chq(double P_id_transacao_liquidacao);
    void gera_transacao_tipo_baixa_chq(double P_id_transacao_liquidacao);
    void liquidacao_Cheques(double P_id_transacao_liquidacao);
    // Cancels the liquidation the dialog holds (0 when its creation failed:
    // nothing to cancel), commits, and empties key 2.
    void cancel_transacaoliquidacao_chq(double v_id_transacao_liquidacao);

private:
    ui::TForm& dialogo_;
    TF_Pagamento_Titulo_Novo& tela_;
};

}  // namespace settlement

#pragma once
// The read-only viewer of a completed compensation: the payables the
// payment transaction settled (" Detalhes ") and the receivables settled
// against them (" Título a Receber Compensados "), each title once, with
// footer sums of the values and the settled values.
#include "framework/C_Single_Form.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Grids.h"

namespace settlement {

namespace ui = platform::ui;
namespace db = platform::db;

class TF_Pagamento_Titulo_Novo_Delathe_Liquidacao : public framework::TF_Single_Form {
public:
    TF_Pagamento_Titulo_Novo_Delathe_Liquidacao();

    db::TQuery Q_Detalhe, Q_Titulo_Compensacao;
    db::TDataSource DS_Detalhe, DS_Titulo_Compensacao;
    ui::TcxGrid* Grid_Detalhe = nullptr;
    ui::TcxGridDBTableView* View_Detalhe = nullptr;
    ui::TcxGrid* Grid_Compensacao = nullptr;
    ui::TcxGridDBTableView* View_Compensacao = nullptr;

    // Both lists opened for the transaction, as the paid page's "&Detalhe"
    // does before showing the viewer.
    void Abre(double id_transacao_pagamento);
    void FormClose(ui::TComponent* Sender, ui::TCloseAction& Action);
};

}  // namespace settlement

#pragma once
// The compensation panel of the settlement dialog (" Título a Receber
// Selecionados "): the supplier's receivables chosen to settle its payables
// against ("Compensação Financeira (Encontro de Contas)"), staged under
// scratch key 7, with "Adicionar" (the receivables picker) and "Exclui".
// The posting itself is the confirmation's.
#include <functional>
#include <string>
#include <vector>

#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

namespace settlement {

namespace ui = platform::ui;
namespace db = platform::db;

class TF_Pagamento_Titulo_Novo;

class TPainelCompensacao {
public:
    // What the panel reads and sets of the dialog that owns it.
    struct Dialogo {
        ui::TForm* Form = nullptr;
        ui::TWinControl* Pai = nullptr;     // where the panel's controls go
        std::function<std::string()> Tipo;  // the settlement type ("CD", ...)
        std::function<double()> TotalACompensar;
        ui::TLabel* lblLiquidoValor = nullptr;  // "Líquido"
        ui::TControl* B_OK = nullptr;
        // The dialog's totals after the list changed.
        std::function<void()> AtualizaTotais;
    };
    TPainelCompensacao(Dialogo D, TF_Pagamento_Titulo_Novo& Tela);

    db::TQuery Q_Titulo_Compensacao;
    db::TDataSource DS_Titulo_Compensacao;
    ui::TcxGrid* Grid_Compensacao = nullptr;
    ui::TcxGridDBTableView* View_Compensacao = nullptr;
    ui::TButton* btn_AdicionaCompensacao = nullptr;  // "Adicionar"
    ui::TButton* btn_ExcluiCompensacao = nullptr;    // "Exclui"

    void Reabre();
    std::vector<double> TitulosReceber();

    void btn_AdicionaCompensacaoClick(ui::TComponent* Sender);
    void btn_ExcluiCompensacaoClick(ui::TComponent* Sender);
    void Q_Titulo_CompensacaoAfterOpen(db::TDataSet* DataSet);

private:
    // For type "CD" the dialog's OK only while "Líquido" is zero, to the cent.
    void habilitaOK();
    Dialogo d_;
    TF_Pagamento_Titulo_Novo& tela_;
};

}  // namespace settlement

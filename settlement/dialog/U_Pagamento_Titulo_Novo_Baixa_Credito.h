#pragma once
// The credits offered during a settlement ("Créditos"): the suppliers'
// credits not yet identified whose supplier has a title in the settlement
// being prepared. The list informs only; "&Detalhes" shows one credit in the
// credit identification's detail, read-only.
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

namespace settlement {

class TF_Pagamento_Titulo_Novo_Baixa_Credito : public platform::ui::TForm {
public:
    TF_Pagamento_Titulo_Novo_Baixa_Credito();

    platform::ui::TDBGrid* DBGrid1 = nullptr;
    platform::ui::TSpeedButton* b_detalhes = nullptr;  // "&Detalhes"
    platform::ui::TSpeedButton* B_Sair = nullptr;
    platform::db::TQuery Q_Credito;
    platform::db::TDataSource DS_Credito;

    // Reopens the list; true when it has credits, and the dialog then
    // shows "Existem Créditos...".
    bool AbreCreditos();
    void b_detalhesClick(platform::ui::TComponent* Sender);
};

}  // namespace settlement

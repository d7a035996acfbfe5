#pragma once
// The due dates of all titles of an entry invoice: its own titles not in
// its due-date rows, with the titles its due-date rows list; read-only.
#include <cstdint>
#include <string>

#include "framework/C_Single_Form5.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Grids.h"

namespace payables {

class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public framework::TF_Single_Form5 {
public:
    explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(
        std::string className = "TF_Titulo_Pagar_Vencimentos_Notas_Entrada");
    ~TF_Titulo_Pagar_Vencimentos_Notas_Entrada() override;

    // The invoice, set by the opener before showing.
    std::int64_t pb_Sequencial_Nota_Entrada = 0;

    platform::db::TQuery Q_VencimentosNotaEntrada;
    platform::db::TDataSource DS_VencimentosNotaEntrada;
    platform::ui::TDBGrid* DBGrid1 = nullptr;

    void FormShow(platform::ui::TComponent* Sender) override;
    void Q_VencimentosNotaEntradaBeforeOpen(platform::db::TDataSet* DataSet);
    void Q_VencimentosNotaEntradaAfterOpen(platform::db::TDataSet* DataSet);
};

}  // namespace payables

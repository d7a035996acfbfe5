#pragma once
// The cheque request: a banded report over the titles staged under scratch
// key 0, read from the title view with their late interest and discount.
// It prints no band of its own; what goes to the printer is the request.
#include "platform/db/TQuery.h"
#include "platform/report/Report.h"

namespace payables {

class TF_Relatorio_Solicitacao_Cheque {
public:
    TF_Relatorio_Solicitacao_Cheque();
    platform::db::TQuery Q_Relatorio;
    platform::report::TReport ppReport1;
    // Opens the query and prints the report straight to the printer.
    void Imprime();
};

}  // namespace payables

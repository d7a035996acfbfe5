#pragma once
// The report of the inconsistencies a generation logged, on the library's
// report frame: one line per row of TORVO_FIN.LOG_REMESSA_PAGFOR with the
// title number and the supplier's name.
#include "framework/U_Relatorio_Default.h"
#include "platform/db/TQuery.h"
#include "remittance/RemittanceServices.h"

namespace remittance {

class TF_Relatorio_Log_Remessa_Pagfor : public framework::TF_Relatorio_Default {
public:
    TF_Relatorio_Log_Remessa_Pagfor();

    platform::db::TQuery Q_Relatorio;
    platform::report::TReportLabel* QRLabel2 = nullptr;   // "Empresa: "
    platform::report::TReportLabel* QRLabel3 = nullptr;   // "Data Pagamento: "
    platform::report::TReportLabel* QRLabel11 = nullptr;  // "Número Pagamento: "
};

// The report while it is shown; nullptr otherwise.
extern TF_Relatorio_Log_Remessa_Pagfor* F_Relatorio_Log_Remessa_Pagfor;

}  // namespace remittance

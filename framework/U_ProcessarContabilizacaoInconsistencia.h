#pragma once
// The accounting inconsistencies the server recorded for the session, shown
// after an error of the online accounting, with a printable report.
#include <string>

#include "framework/C_Single_Form5.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/report/Report.h"
#include "platform/ui/Grids.h"

namespace framework {

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
public:
    TF_ProcessarContabilizacaoInconsistencia();
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    ui::TToolButton* ToolButton1 = nullptr;  // the divider before "&Imprime"
    ui::TSpeedButton* B_Imprime = nullptr;
    platform::db::TQuery Q_Inconsistencia;
    platform::db::TDataSource DS_Inconsistencia;
    ui::TcxGrid* cxGrid1 = nullptr;
    ui::TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;

    platform::report::TReport Relatorio;
    platform::report::TReportLabel* pplbEmpresa = nullptr;
    platform::report::TReportLabel* pplbPeriodo = nullptr;

    void FormCreate(ui::TComponent* Sender) override;
    void FormShow(ui::TComponent* Sender) override;
    void B_ImprimeClick(ui::TComponent* Sender);
    void RelatorioBeforePrint(platform::report::TReport& Sender, bool& PrintReport);

    const std::string& EmpresaContabil() const { return sEmpresaContabil; }
    const std::string& PeriodoContabil() const { return sPeriodoContabil; }

private:
    void MontaGrade();
    void MontaRelatorio();

    std::string sEmpresaContabil;
    std::string sPeriodoContabil;
};

// Lives only while the accounting branch of the error dialog runs.
extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;

}  // namespace framework

#pragma once
// The accounting inconsistencies the server recorded for the session, shown
// after an error of the online accounting, with a printable report.
#include <string>

#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

namespace framework {

class TF_ProcessarContabilizacaoInconsistencia : public platform::ui::TForm {
public:
    TF_ProcessarContabilizacaoInconsistencia();
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    platform::ui::TToolButton* ToolButton_Divisor = nullptr;
    platform::ui::TToolButton* B_Imprime = nullptr;
    platform::db::TQuery Q_Inconsistencia;
    platform::db::TDataSource DS_Inconsistencia;
    platform::ui::TcxGrid* cxGrid1 = nullptr;
    platform::ui::TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;

    void FormCreate(platform::ui::TComponent* Sender);
    void FormShow(platform::ui::TComponent* Sender);
    void B_ImprimeClick(platform::ui::TComponent* Sender);

    const std::string& EmpresaContabil() const { return sEmpresaContabil; }
    const std::string& PeriodoContabil() const { return sPeriodoContabil; }

private:
    std::string sEmpresaContabil;
    std::string sPeriodoContabil;
};

// Lives only while the accounting branch of the error dialog runs.
extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;

}  // namespace framework

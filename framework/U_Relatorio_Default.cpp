/*
 * Gives the frame's two rules their names for this report page and has the logo loaded before
 * printing, through a virtual method that derived reports can extend.
 */
#include "framework/U_Relatorio_Default.h"

namespace framework {

TF_Relatorio_Default::TF_Relatorio_Default()
    : TReportFrame("F_Relatorio_Default", "QRShape1", "QRShape2", kLinhaProduto) {
    QRShape1 = HeaderRule;
    QRShape2 = FooterRule;
    BeforePrint = [this](report::TReport& sender, bool& print) { F_Relatorio_DefaultBeforePrint(sender, print); };
}

void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint(report::TReport&, bool&) { CarregaLogotipo(); }

}  // namespace framework

/*
 * Sets up the second report page on the shared frame. Report and page header each have a hook that
 * loads the logo through a virtual method, so overriding one still leaves the other to load it.
 */
#include "framework/U_Relatorio_Default5.h"

namespace framework {

TF_Relatorio_Default5::TF_Relatorio_Default5()
    : TReportFrame("F_Relatorio_Default5", "QRShape2", "ShapeRodape", std::string(" ") + kLinhaProduto) {
    ReportTitle = "Visualização";
    QRShape2 = HeaderRule;
    ShapeRodape = FooterRule;
    BeforePrint = [this](report::TReport& sender, bool& print) { QuickRepBeforePrint(sender, print); };
    QRBand2->BeforePrint = [this](report::TReportBand& sender, bool& print) { QRBand2BeforePrint(sender, print); };
}

void TF_Relatorio_Default5::QuickRepBeforePrint(report::TReport&, bool&) { CarregaLogotipo(); }

void TF_Relatorio_Default5::QRBand2BeforePrint(report::TReportBand&, bool&) { CarregaLogotipo(); }

}  // namespace framework

#pragma once
// The second generation of the report page: the same header and footer, the
// report titled "Visualização", and the logo loaded both before the report
// and before its page header (once all the same).
#include "framework/ReportFrame.h"

namespace framework {

class TF_Relatorio_Default5 : public TReportFrame {
public:
    TF_Relatorio_Default5();

    report::TReportShape* QRShape2 = nullptr;     // under the header
    report::TReportShape* ShapeRodape = nullptr;  // above the footer

    virtual void QuickRepBeforePrint(report::TReport& Sender, bool& PrintReport);
    virtual void QRBand2BeforePrint(report::TReportBand& Sender, bool& PrintBand);
};

}  // namespace framework

#pragma once
// The page every printed report of the library carries: the current
// company's logo and the title at the top; the product line, the issue date
// and time and the page number at the bottom. Reports derive from it and add
// their own bands; a report that binds its own BeforePrint calls
// F_Relatorio_DefaultBeforePrint from it, or it prints without the logo.
#include "framework/ReportFrame.h"

namespace framework {

class TF_Relatorio_Default : public TReportFrame {
public:
    TF_Relatorio_Default();

    report::TReportShape* QRShape1 = nullptr;  // under the header
    report::TReportShape* QRShape2 = nullptr;  // above the footer

    virtual void F_Relatorio_DefaultBeforePrint(report::TReport& Sender, bool& PrintReport);
};

}  // namespace framework

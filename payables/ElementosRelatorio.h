#pragma once
// Small builders of the payables' printed reports: the A4 page and the
// labels and data texts placed on a band.
#include <string>

#include "platform/report/Report.h"

namespace payables {

namespace rpt = platform::report;

// The report's page: A4 portrait with equal margins.
inline void paginaA4(rpt::TReport& r, double margem) {
    r.Page.PaperWidthMm = 210;
    r.Page.PaperHeightMm = 297;
    r.Page.LeftMargin = r.Page.TopMargin = r.Page.RightMargin = r.Page.BottomMargin = margem;
}

inline rpt::TReportLabel& rotulo(rpt::TReportBand& b, const std::string& nome, const std::string& texto, double left,
                                 double top, double width = 120) {
    auto& l = b.Add<rpt::TReportLabel>(nome);
    l.Caption = texto;
    l.Left = left;
    l.Top = top;
    l.Width = width;
    return l;
}

inline rpt::TReportDBText& campo(rpt::TReportBand& b, const std::string& nome, platform::db::TDataSet* ds,
                                 const std::string& field, double left, double top, double width = 300) {
    auto& t = b.Add<rpt::TReportDBText>(nome);
    t.DataSet = ds;
    t.DataField = field;
    t.Left = left;
    t.Top = top;
    t.Width = width;
    return t;
}

}  // namespace payables

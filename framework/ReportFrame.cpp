/*
 * Builds the page header and footer shared by the reports and places the columns of a listing. The
 * frame constructor adds its elements at set positions; AddListingBands then adds two bands and
 * records in a ListingLayout the footer elements that a turn to landscape shifts. AddListingColumn
 * is called once a column, from left to right, and works out the place from the headings already
 * there, so the layout needs no running position.
 */
#include "framework/ReportFrame.h"

#include <memory>

#include "core/SharedDatabase.h"

namespace framework {

using namespace platform::report;

namespace {

TReportLabel& label(TReportBand& band, const std::string& name, const std::string& caption, double left, double top,
                    double width) {
    TReportLabel& l = band.Add<TReportLabel>(name);
    l.Caption = caption;
    l.Left = left;
    l.Top = top;
    l.Width = width;
    // The footer labels get 8 points, the size sysData gives its fields, so that label and value
    // match.
    l.Font.Size = band.BandType() == rbPageFooter ? 8 : 10;
    return l;
}

TReportShape& rule(TReportBand& band, const std::string& name, double top) {
    TReportShape& s = band.Add<TReportShape>(name);
    s.Shape = TShapeType::HorizontalLine;
    s.Left = 0;
    s.Top = top;
    s.Width = band.Width();
    s.Height = 4;
    return s;
}

TReportSysData& sysData(TReportBand& band, const std::string& name, TSysData data, double left, double top,
                        double width) {
    TReportSysData& d = band.Add<TReportSysData>(name);
    d.Data = data;
    d.Left = left;
    d.Top = top;
    d.Width = width;
    d.Font.Size = 8;
    return d;
}

}  // namespace

TReportFrame::TReportFrame(const std::string& name, const std::string& headerRuleName,
                           const std::string& footerRuleName, const std::string& productLine) {
    Name = name;
    // Taken for the page as it is now; a later turn to landscape does not change the widths
    // computed from it.
    const double width = Page.BandWidth();

    QRBand2 = &AddBand(rbPageHeader, "QRBand2");
    QRBand2->Height = 62;
    QRImage1 = &QRBand2->Add<TReportImage>("QRImage1");
    QRImage1->Left = 0;
    QRImage1->Top = 0;
    QRImage1->Width = 130;
    QRImage1->Height = 52;
    QRImage1->Stretch = true;
    // Starts at 250 and runs to the right edge of the band, clear of the 130 wide logo.
    QRLabel1 = &label(*QRBand2, "QRLabel1", "Título do Relatório", 250, 16, width - 250);
    QRLabel1->Height = 24;
    QRLabel1->Alignment = taRightJustify;
    QRLabel1->Font.Size = 14;
    QRLabel1->Font.Bold = true;
    HeaderRule = &rule(*QRBand2, headerRuleName, 56);

    QRBand4 = &AddBand(rbPageFooter, "QRBand4");
    QRBand4->Height = 28;
    FooterRule = &rule(*QRBand4, footerRuleName, 0);
    QRLabel4 = &label(*QRBand4, "QRLabel4", productLine, 0, 8, 300);
    QRLabel5 = &label(*QRBand4, "QRLabel5", "Emissão:", 400, 8, 50);
    QRSysData1 = &sysData(*QRBand4, "QRSysData1", TSysData::DateTime, 452, 8, 120);
    QRLabel6 = &label(*QRBand4, "QRLabel6", "Página:", 610, 8, 46);
    QRSysData2 = &sysData(*QRBand4, "QRSysData2", TSysData::PageNumber, 658, 8, width - 658);
    QRSysData2->Alignment = taRightJustify;
}

void TReportFrame::CarregaLogotipo() { CarregaLogotipoEmpresa(*QRImage1); }

void CarregaLogotipoEmpresa(TReportImage& Image) {
    if (!Image.Enabled || Image.Tag != 0) return;
    // Marked before the load, so a failed one is not tried again for this image.
    Image.Tag = 1;
    try {
        std::unique_ptr<TRgbImage> logo = core::LogotipoEmpresa();
        // Having no logo is not a failure: the picture is emptied.
        Image.Picture = logo ? std::shared_ptr<const TRgbImage>(std::move(logo)) : nullptr;
    } catch (...) {
        // A report prints without its logo rather than not at all.
    }
}

ListingLayout AddListingBands(TReportFrame& Frame) {
    ListingLayout layout;
    layout.Report = &Frame;
    layout.ColumnHeader = &Frame.AddBand(rbColumnHeader, "ColumnHeaderBand1");
    layout.ColumnHeader->Height = 22;
    layout.Detail = &Frame.AddBand(rbDetail, "DetailBand1");
    layout.Detail->Height = 19;
    layout.FooterFields = {Frame.QRLabel5, Frame.QRSysData1, Frame.QRLabel6, Frame.QRSysData2};
    return layout;
}

void AddListingColumn(ListingLayout& Layout, platform::db::TDataSet* DataSet, const ListingColumn& Column) {
    TReportBand& header = *Layout.ColumnHeader;
    TReportBand& detail = *Layout.Detail;
    // The first column starts at 1, the next one 10 behind the last heading: widths 100 and 50
    // take 1 to 101 and 111 to 161.
    const double left = header.Elements().empty() ? 1.0 : header.RightEdge() + 10.0;

    TReportLabel& heading = header.Add<TReportLabel>();
    heading.Caption = Column.Caption;
    heading.Left = left;
    heading.Top = 2;
    heading.Width = Column.Width;
    heading.Font.Bold = true;
    heading.Alignment = Column.HeadingAlignment;

    TReportDBText& text = detail.Add<TReportDBText>();
    text.DataSet = DataSet;
    text.DataField = Column.FieldName;
    text.Top = 1;
    text.Width = heading.Width;
    text.Left = heading.Left;
    text.Alignment = Column.DataAlignment;

    TReportPage& page = Layout.Report->Page;
    // Portrait is part of the test so that the footer fields move with the turn itself and not
    // again for later columns.
    if (text.Right() > detail.Width() && page.Orientation == poPortrait) {
        page.Orientation = poLandscape;
        for (TReportElement* e : Layout.FooterFields) e->Left += kDeslocamentoPaisagem;
    }
    // Measured again, as the turn may have widened the band. Heading and text go together, which
    // keeps the two bands in step and leaves the place to a narrower column; neither reference may
    // be used afterwards.
    if (text.Right() > detail.Width()) {
        header.Remove(heading);
        detail.Remove(text);
    }
}

}  // namespace framework

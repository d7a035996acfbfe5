#pragma once
// What the two report frames and the two automatic listings share: the page
// header (logo, title, rule) and footer (product line, issue date and time,
// page number, rule) every printed report of the library carries, the loading
// of the company logo, and the placing of one grid column on a listing.
#include <array>
#include <string>

#include "platform/report/Report.h"

namespace framework {

namespace report = platform::report;

// The product line of the footers.
inline constexpr const char* kLinhaProduto = "TORVO - Gestão Empresarial";

// The page both frames build: the page header QRBand2 and the page footer
// QRBand4, A4 portrait. Each frame names its two rules itself.
class TReportFrame : public report::TReport {
public:
    // Reports derive from the frames and are freed as what they are; the
    // report class itself has no virtual destructor.
    virtual ~TReportFrame() = default;

    report::TReportBand* QRBand2 = nullptr;  // page header
    report::TReportImage* QRImage1 = nullptr;
    report::TReportLabel* QRLabel1 = nullptr;
    report::TReportBand* QRBand4 = nullptr;  // page footer
    report::TReportLabel* QRLabel4 = nullptr;
    report::TReportLabel* QRLabel5 = nullptr;
    report::TReportSysData* QRSysData1 = nullptr;
    report::TReportLabel* QRLabel6 = nullptr;
    report::TReportSysData* QRSysData2 = nullptr;

protected:
    TReportFrame(const std::string& name, const std::string& headerRuleName, const std::string& footerRuleName,
                 const std::string& productLine);
    // The logo, loaded once per report object.
    void CarregaLogotipo();

    report::TReportShape* HeaderRule = nullptr;
    report::TReportShape* FooterRule = nullptr;
};

// The company logo into Image, once per image: a disabled image, or one
// whose tag is already set, is left alone. Failures leave it as it was.
void CarregaLogotipoEmpresa(report::TReportImage& Image);

// A listing: its two bands, empty until it is built, and the four footer
// elements that follow the page to landscape.
struct ListingLayout {
    report::TReport* Report = nullptr;
    report::TReportBand* ColumnHeader = nullptr;
    report::TReportBand* Detail = nullptr;
    std::array<report::TReportElement*, 4> FooterFields{};
};

// Adds the column header band ColumnHeaderBand1 and the detail band
// DetailBand1 to Frame.
ListingLayout AddListingBands(TReportFrame& Frame);

struct ListingColumn {
    std::string Caption;
    int Width = 0;
    report::TAlignment HeadingAlignment = report::taLeftJustify;
    std::string FieldName;
    report::TAlignment DataAlignment = report::taLeftJustify;
};

// The width by which the footer's date and page fields move right when a
// listing turns to landscape: what A4 gains across.
inline constexpr double kDeslocamentoPaisagem = 328.0;

// Adds the column's heading and data text after the rightmost heading; the
// first column that does not fit turns the page to landscape, and a column
// that does not fit even then is taken out again.
void AddListingColumn(ListingLayout& Layout, platform::db::TDataSet* DataSet, const ListingColumn& Column);

}  // namespace framework

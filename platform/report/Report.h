#pragma once
// Banded reports. A report has a page, a dataset and bands (title, page
// header, column header, group headers, detail, group footers, summary, page
// footer); each band holds positioned elements: fixed texts, texts of the
// current row, system data (print date, page number), shapes and images.
// Prepare() runs the report over its dataset and gives the prepared report:
// pages of printed bands with their final texts and positions, which the
// preview service shows and the PDF writer draws.
//
// Units: positions and sizes are in units of 1/96 inch, the screen pixel the
// reports were laid out in, so a grid column's width on screen is a width
// here too. Margins and paper sizes are in millimetres, font sizes in points.
// A4 portrait with 10 mm margins gives bands 718 units wide; landscape 1047.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/report/Bitmap.h"
#include "platform/ui/Controls.h"

namespace platform::db {
class TDataSet;
}

namespace platform::report {

using platform::ui::TAlignment;
using platform::ui::taCenter;
using platform::ui::taLeftJustify;
using platform::ui::taRightJustify;

constexpr double UnitsPerInch = 96.0;
constexpr double MmToUnits(double mm) { return mm * UnitsPerInch / 25.4; }
constexpr double UnitsToPoints(double units) { return units * 72.0 / UnitsPerInch; }

enum TPrinterOrientation { poPortrait, poLandscape };

struct TReportPage {
    TPrinterOrientation Orientation = poPortrait;
    // The paper as it stands in portrait (A4).
    double PaperWidthMm = 210.0;
    double PaperHeightMm = 297.0;
    double LeftMargin = 10.0, TopMargin = 10.0, RightMargin = 10.0, BottomMargin = 10.0;  // mm

    // The sheet as printed, orientation applied, in units.
    double Width() const;
    double Height() const;
    // The width of every band: the sheet less the left and right margins.
    double BandWidth() const;
};

// Helvetica (regular or bold) at a size in points.
struct TReportFont {
    double Size = 10.0;
    bool Bold = false;
};

// The width in units of one line of text, and the height of a line.
double TextWidth(std::string_view text, const TReportFont& font);
double LineHeight(const TReportFont& font);
// The lines of a text wrapped into `width` units: at spaces where it can,
// inside a word that alone is too wide; line breaks in the text are kept.
std::vector<std::string> WrapText(std::string_view text, const TReportFont& font, double width);

class TReport;
class TReportBand;

class TReportElement {
public:
    TReportElement(const TReportElement&) = delete;
    TReportElement& operator=(const TReportElement&) = delete;
    virtual ~TReportElement() = default;

    std::string Name;
    double Left = 0.0, Top = 0.0, Width = 64.0, Height = 17.0;
    bool Enabled = true;
    int Tag = 0;

    double Right() const { return Left + Width; }
    TReportBand& Band() const { return *band_; }

protected:
    TReportElement() = default;

private:
    friend class TReportBand;
    TReportBand* band_ = nullptr;
};

// What the text elements share. WordWrap breaks the text into lines within
// Width (lines below Height are cut off); Stretch lets the element, and its
// band, grow to show every line.
class TReportText : public TReportElement {
public:
    TReportFont Font;
    TAlignment Alignment = taLeftJustify;
    bool WordWrap = false;
    bool Stretch = false;
};

class TReportLabel : public TReportText {
public:
    std::string Caption;
};

// The text of the current row: OnGetText's answer when set, otherwise the
// field DataField of DataSet (the report's dataset when none is given).
// DisplayFormat formats numbers as FormatFloat does (",0.00") and dates with
// dd, mm, yyyy, hh, nn and ss.
class TReportDBText : public TReportText {
public:
    db::TDataSet* DataSet = nullptr;
    std::string DataField;
    std::string DisplayFormat;
    std::function<std::string()> OnGetText;
};

enum class TSysData {
    Date,             // "dd/mm/yyyy" of the print date
    Time,             // "hh:nn:ss"
    DateTime,         // "dd/mm/yyyy hh:nn:ss"
    PageNumber,       // "3"
    PageCount,        // "7"
    PageDescription,  // "Página 3 de 7"
};

// System data, after the fixed Text (a prefix such as "Página: ").
class TReportSysData : public TReportText {
public:
    TSysData Data = TSysData::Date;
    std::string Text;
};

enum class TShapeType {
    Rectangle,
    HorizontalLine,  // across the middle of the element's box
    VerticalLine,    // down the middle of the element's box
};

class TReportShape : public TReportElement {
public:
    TShapeType Shape = TShapeType::HorizontalLine;
    double PenWidth = 1.0;  // units
};

// A picture, drawn at one unit per pixel from the box's top left corner, or
// scaled to fill the box when Stretch is on. No picture prints nothing.
class TReportImage : public TReportElement {
public:
    std::shared_ptr<const TRgbImage> Picture;
    bool Stretch = false;
    // Decodes the bytes of a Windows bitmap into Picture (EBitmapError).
    void LoadBitmap(std::string_view bmpBytes);
    void Clear() { Picture.reset(); }
};

enum TBandType {
    rbTitle,         // once, on the first page, under the page header
    rbPageHeader,    // at the top of each page
    rbColumnHeader,  // under the page header (and title) of each page
    rbGroupHeader,   // when the value of GroupField changes, and before the first row
    rbDetail,        // once per row of the report's dataset
    rbGroupFooter,   // after the last row of each group (GroupHeader names its group)
    rbSummary,       // once, after the last row
    rbPageFooter,    // at the bottom of each page
};

class TReportBand {
public:
    TReportBand(const TReportBand&) = delete;
    TReportBand& operator=(const TReportBand&) = delete;
    ~TReportBand();

    TBandType BandType() const { return type_; }
    TReport& Report() const { return *report_; }
    // The report's band width.
    double Width() const;

    std::string Name;
    double Height = 40.0;
    bool Enabled = true;
    // Page header and page footer: printed on the first page, on the last
    // page (a one-page report needs both).
    bool PrintOnFirstPage = true;
    bool PrintOnLastPage = true;
    // Group header: the field of the report's dataset whose change opens a
    // new group. Group footer: the group header it closes.
    std::string GroupField;
    TReportBand* GroupHeader = nullptr;
    // Group header: every group but the first starts on a new page.
    bool NewPage = false;
    // Runs before each printing of the band; PrintBand false skips it.
    std::function<void(TReportBand& Sender, bool& PrintBand)> BeforePrint;

    // A new element owned by the band.
    template <class T>
    T& Add(std::string name = {}) {
        auto element = std::make_unique<T>();
        element->Name = std::move(name);
        T& ref = *element;
        adopt(std::move(element));
        return ref;
    }
    // Frees the element.
    void Remove(TReportElement& element);
    const std::vector<std::unique_ptr<TReportElement>>& Elements() const { return elements_; }
    TReportElement* FindElement(std::string_view name) const;
    // The right edge of the rightmost element; 0 on an empty band.
    double RightEdge() const;

private:
    friend class TReport;
    TReportBand(TReport& report, TBandType type) : report_(&report), type_(type) {}
    void adopt(std::unique_ptr<TReportElement> element);

    TReport* report_;
    TBandType type_;
    std::vector<std::unique_ptr<TReportElement>> elements_;
};

// ---- the prepared report ----

enum class TPreparedKind { Text, Shape, Image };

// One printed element, in units from the sheet's top left corner.
struct TPreparedElement {
    TPreparedKind Kind = TPreparedKind::Text;
    std::string Name;
    double Left = 0.0, Top = 0.0, Width = 0.0, Height = 0.0;
    // Text: the final text and its lines as laid out in the box.
    std::string Text;
    std::vector<std::string> Lines;
    TReportFont Font;
    TAlignment Alignment = taLeftJustify;
    // Shape.
    TShapeType Shape = TShapeType::HorizontalLine;
    double PenWidth = 1.0;
    // Image.
    std::shared_ptr<const TRgbImage> Picture;
    bool Stretch = false;
};

// One printing of a band on a page.
struct TPreparedBand {
    TBandType BandType = rbDetail;
    std::string Name;
    double Top = 0.0, Height = 0.0;
    std::vector<TPreparedElement> Elements;
    // The texts of its text elements, left to right as placed.
    std::vector<std::string> Texts() const;
    const TPreparedElement* Find(std::string_view name) const;
};

struct TPreparedPage {
    int Number = 0;
    TPrinterOrientation Orientation = poPortrait;
    double Width = 0.0, Height = 0.0;
    std::vector<TPreparedBand> Bands;
    // The printings of one kind of band, top to bottom.
    std::vector<const TPreparedBand*> BandsOf(TBandType type) const;
    // Every text on the page, band by band.
    std::vector<std::string> Texts() const;
};

struct TPreparedReport {
    std::string Title;
    std::vector<TPreparedPage> Pages;
    int PageCount() const { return static_cast<int>(Pages.size()); }
    // The texts of every detail band, in the order printed.
    std::vector<std::vector<std::string>> Rows() const;
};

// ---- the report ----

class TReport {
public:
    TReport();
    TReport(const TReport&) = delete;
    TReport& operator=(const TReport&) = delete;
    ~TReport();

    std::string Name;
    // The caption of the preview and the PDF's title.
    std::string ReportTitle;
    TReportPage Page;
    db::TDataSet* DataSet = nullptr;
    // The date and time that system data print; the clock's when unset.
    std::optional<platform::DateTime> PrintDate;
    // What the preview offers and where a print goes: the preview may save
    // to a file, and the device is "Screen" or "Printer".
    bool AllowPrintToFile = false;
    std::string DeviceType = "Screen";
    // Runs before the report is prepared; PrintReport false gives no pages.
    std::function<void(TReport& Sender, bool& PrintReport)> BeforePrint;

    TReportBand& AddBand(TBandType type, std::string name = {});
    void RemoveBand(TReportBand& band);
    const std::vector<std::unique_ptr<TReportBand>>& Bands() const { return bands_; }
    // The first band of that type, or nullptr.
    TReportBand* Band(TBandType type) const;
    TReportBand* FindBand(std::string_view name) const;
    // An element of any band, by name.
    TReportElement* FindElement(std::string_view name) const;
    template <class T>
    T* Find(std::string_view name) const {
        return dynamic_cast<T*>(FindElement(name));
    }

    // Runs the report: the detail band once per row of DataSet (from its
    // first row; none without a dataset), pages broken where a band no longer
    // fits above the page footer.
    TPreparedReport Prepare();
    // Prepares and hands the pages to the report service.
    void Preview();
    void Print();
    // Prepares and writes a PDF file, without any dialog.
    void SaveToPdf(const std::string& path);

private:
    std::vector<std::unique_ptr<TReportBand>> bands_;
};

}  // namespace platform::report

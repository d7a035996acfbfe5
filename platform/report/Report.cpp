/*
 * Turns a report's bands and the rows of its data set into pages of positioned elements with their
 * text already split into lines. TReport owns the bands and each band its elements; Engine walks
 * them for one Prepare and builds the TPreparedReport. Body bands flow down from y_ and break to a
 * new page at limit_, while headers and footers are added as pages open and close. System data
 * wait until the last page is closed, because the page count is unknown before. Preview, Print and
 * SaveToPdf each prepare afresh, so the rows are read again.
 */
#include "platform/report/Report.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "platform/base/NumberFormat.h"
#include "platform/base/Utf8.h"
#include "platform/db/TDataSet.h"
#include "platform/report/Pdf.h"
#include "platform/report/ReportService.h"

namespace platform::report {

// ---- page and text ----

double TReportPage::Width() const { return MmToUnits(Orientation == poPortrait ? PaperWidthMm : PaperHeightMm); }

double TReportPage::Height() const { return MmToUnits(Orientation == poPortrait ? PaperHeightMm : PaperWidthMm); }

double TReportPage::BandWidth() const { return Width() - MmToUnits(LeftMargin + RightMargin); }

namespace {

// Adds whole words while the line fits, and on overflow ends the line, drops the spaces and tries
// the word again on an empty one. If five equal characters fit, "ab cde fghijkl" gives "ab",
// "cde", "fghij", "kl": the last word is too wide even alone, so it is cut, and its rest starts
// the next line.
void wrapParagraph(const std::vector<char32_t>& chars, const TReportFont& font, double width,
                   std::vector<std::string>& lines) {
    auto fits = [&](const std::vector<char32_t>& cps) { return TextWidth(utf8::encode(cps), font) <= width; };
    std::vector<char32_t> line;
    std::size_t i = 0;
    while (i < chars.size()) {
        // The next word, with the spaces before it.
        std::size_t end = i;
        while (end < chars.size() && chars[end] == U' ') ++end;
        while (end < chars.size() && chars[end] != U' ') ++end;
        std::vector<char32_t> candidate = line;
        candidate.insert(candidate.end(), chars.begin() + static_cast<std::ptrdiff_t>(i),
                         chars.begin() + static_cast<std::ptrdiff_t>(end));
        if (fits(candidate)) {
            line = std::move(candidate);
            i = end;
            continue;
        }
        if (!line.empty()) {
            lines.push_back(utf8::encode(line));
            line.clear();
            while (i < chars.size() && chars[i] == U' ') ++i;
            continue;
        }
        // A word wider than the line is cut where it stops fitting (one
        // character at least, so the text always moves on).
        std::size_t cut = i + 1;
        while (cut < end) {
            std::vector<char32_t> part(chars.begin() + static_cast<std::ptrdiff_t>(i),
                                       chars.begin() + static_cast<std::ptrdiff_t>(cut + 1));
            if (!fits(part)) break;
            ++cut;
        }
        lines.push_back(utf8::encode(std::vector<char32_t>(chars.begin() + static_cast<std::ptrdiff_t>(i),
                                                           chars.begin() + static_cast<std::ptrdiff_t>(cut))));
        i = cut;
    }
    // An empty paragraph still gives one blank line, while a cut that ended exactly at the last
    // character adds nothing more.
    if (!line.empty() || lines.empty()) lines.push_back(utf8::encode(line));
}

// The result has at least one line, even for an empty text, and a trailing newline gives a final
// empty one: "a\r\nb\n" becomes "a", "b" and "".
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find('\n', start);
        std::string_view part = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!part.empty() && part.back() == '\r') part.remove_suffix(1);
        out.emplace_back(part);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return out;
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text, const TReportFont& font, double width) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : splitLines(text)) {
        // A fresh list per paragraph: wrapParagraph adds a blank line only when its list is empty,
        // so passing lines itself would lose empty paragraphs after the first.
        std::vector<std::string> part;
        wrapParagraph(utf8::decode(paragraph), font, width, part);
        lines.insert(lines.end(), part.begin(), part.end());
    }
    return lines;
}

void TReportImage::LoadBitmap(std::string_view bmpBytes) {
    // Decoding comes first, so refused bytes leave the old picture in place. A new object is made
    // each time, so reports prepared earlier keep the picture they share.
    Picture = std::make_shared<const TRgbImage>(DecodeBitmap(bmpBytes));
}

// ---- bands ----

TReportBand::~TReportBand() = default;

double TReportBand::Width() const { return report_->Page.BandWidth(); }

void TReportBand::adopt(std::unique_ptr<TReportElement> element) {
    // Set before the move below, after which element is null.
    element->band_ = this;
    elements_.push_back(std::move(element));
}

void TReportBand::Remove(TReportElement& element) {
    auto it = std::find_if(elements_.begin(), elements_.end(), [&](const auto& e) { return e.get() == &element; });
    if (it == elements_.end())
        throw std::logic_error("element \"" + element.Name + "\" is not on band \"" + Name + "\"");
    elements_.erase(it);
}

TReportElement* TReportBand::FindElement(std::string_view name) const {
    for (const auto& e : elements_)
        if (e->Name == name) return e.get();
    return nullptr;
}

double TReportBand::RightEdge() const {
    double right = 0.0;
    for (const auto& e : elements_) right = std::max(right, e->Right());
    return right;
}

// ---- prepared report ----

namespace {
template <class Out>
void appendTexts(const TPreparedBand& band, Out& out) {
    for (const TPreparedElement& e : band.Elements)
        if (e.Kind == TPreparedKind::Text) out.push_back(e.Text);
}
}  // namespace

std::vector<std::string> TPreparedBand::Texts() const {
    std::vector<std::string> out;
    appendTexts(*this, out);
    return out;
}

const TPreparedElement* TPreparedBand::Find(std::string_view name) const {
    for (const TPreparedElement& e : Elements)
        if (e.Name == name) return &e;
    return nullptr;
}

std::vector<const TPreparedBand*> TPreparedPage::BandsOf(TBandType type) const {
    std::vector<const TPreparedBand*> out;
    for (const TPreparedBand& b : Bands)
        if (b.BandType == type) out.push_back(&b);
    return out;
}

std::vector<std::string> TPreparedPage::Texts() const {
    std::vector<std::string> out;
    for (const TPreparedBand& b : Bands) appendTexts(b, out);
    return out;
}

// One entry per printed detail band, not per data row: a row whose BeforePrint declined has none.
std::vector<std::vector<std::string>> TPreparedReport::Rows() const {
    std::vector<std::vector<std::string>> out;
    for (const TPreparedPage& p : Pages)
        for (const TPreparedBand* b : p.BandsOf(rbDetail)) out.push_back(b->Texts());
    return out;
}

// ---- the report ----

TReport::TReport() = default;
TReport::~TReport() = default;

// Bands are held by pointer, so the returned reference stays valid as more are added, until
// RemoveBand. The order of adding matters: it sets the nesting of groups and which band of a type
// is found first.
TReportBand& TReport::AddBand(TBandType type, std::string name) {
    bands_.push_back(std::unique_ptr<TReportBand>(new TReportBand(*this, type)));
    bands_.back()->Name = std::move(name);
    return *bands_.back();
}

void TReport::RemoveBand(TReportBand& band) {
    auto it = std::find_if(bands_.begin(), bands_.end(), [&](const auto& b) { return b.get() == &band; });
    if (it == bands_.end()) throw std::logic_error("band \"" + band.Name + "\" is not on report \"" + Name + "\"");
    // Footers tied to this band are cut loose first, or they would point to a destroyed band.
    // Without a group header they no longer print.
    for (const auto& b : bands_)
        if (b->GroupHeader == &band) b->GroupHeader = nullptr;
    bands_.erase(it);
}

// Finds the first band of the type, enabled or not, whereas Engine::enabled skips disabled ones.
TReportBand* TReport::Band(TBandType type) const {
    for (const auto& b : bands_)
        if (b->BandType() == type) return b.get();
    return nullptr;
}

TReportBand* TReport::FindBand(std::string_view name) const {
    for (const auto& b : bands_)
        if (b->Name == name) return b.get();
    return nullptr;
}

TReportElement* TReport::FindElement(std::string_view name) const {
    for (const auto& b : bands_)
        if (TReportElement* e = b->FindElement(name)) return e;
    return nullptr;
}

namespace {

DateTime clockNow() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 stand for January 2024.
    return DateTime::fromDateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

std::string two(int n) { return utf8::padLeft(std::to_string(n), 2, U'0'); }

// dd, mm, yyyy, yy, hh, nn, ss; other characters are copied.
std::string formatDate(DateTime d, std::string_view format) {
    DateTime::Parts p = d.parts();
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        auto at = [&](std::string_view token) { return format.substr(i, token.size()) == token; };
        // The longer token must be tried first: read as two "yy", the year 2024 would print as
        // 2424.
        if (at("yyyy")) {
            out += utf8::padLeft(std::to_string(p.year), 4, U'0');
            i += 4;
        } else if (at("yy")) {
            out += two(p.year % 100);
            i += 2;
        } else if (at("dd")) {
            out += two(p.day);
            i += 2;
        } else if (at("mm")) {
            out += two(p.month);
            i += 2;
        } else if (at("hh")) {
            out += two(p.hour);
            i += 2;
        } else if (at("nn")) {
            out += two(p.minute);
            i += 2;
        } else if (at("ss")) {
            out += two(p.second);
            i += 2;
        } else
            out += format[i++];
    }
    return out;
}

std::string fieldText(const TReportDBText& e, const TReport& report) {
    if (e.OnGetText) return e.OnGetText();
    db::TDataSet* ds = e.DataSet ? e.DataSet : report.DataSet;
    // A missing or closed data set, or an element with no field name, prints blank rather than
    // raising an error.
    if (!ds || !ds->Active() || e.DataField.empty()) return {};
    db::TField* field = ds->FieldByName(e.DataField);
    platform::Value v = field->Value();
    if (v.isNull()) return {};
    if (!e.DisplayFormat.empty()) {
        if (v.isNumber()) return FormatFloat(e.DisplayFormat, v.asDouble());
        if (v.isDate()) return formatDate(v.asDate(), e.DisplayFormat);
    }
    return field->AsString();
}

std::string sysDataText(const TReportSysData& e, DateTime date, int page, int pages) {
    switch (e.Data) {
    case TSysData::Date: return e.Text + formatDate(date, "dd/mm/yyyy");
    case TSysData::Time: return e.Text + formatDate(date, "hh:nn:ss");
    case TSysData::DateTime: return e.Text + formatDate(date, "dd/mm/yyyy hh:nn:ss");
    case TSysData::PageNumber: return e.Text + std::to_string(page);
    case TSysData::PageCount: return e.Text + std::to_string(pages);
    case TSysData::PageDescription: return e.Text + "Página " + std::to_string(page) + " de " + std::to_string(pages);
    }
    return e.Text;
}

// The lines of a text in its box; a stretching text makes the box as tall
// as its lines, another keeps the lines that fit (one at least).
void layOut(TPreparedElement& out, const TReportText& e) {
    out.Lines = e.WordWrap ? WrapText(out.Text, e.Font, e.Width) : splitLines(out.Text);
    double line = LineHeight(e.Font);
    if (e.Stretch) {
        out.Height = std::max(e.Height, line * static_cast<double>(out.Lines.size()));
    } else {
        auto fit = static_cast<std::size_t>(std::max(1.0, std::floor(e.Height / line + 1e-9)));
        if (out.Lines.size() > fit) out.Lines.resize(fit);
    }
}

class Engine {
public:
    // The clock is read once, so date and time are the same on each page.
    explicit Engine(TReport& report) : r_(report), date_(report.PrintDate.value_or(clockNow())) {}

    TPreparedReport run() {
        out_.Title = r_.ReportTitle;
        bool print = true;
        if (r_.BeforePrint) r_.BeforePrint(r_, print);
        if (!print) return std::move(out_);
        // Gathered after BeforePrint, so a handler can still switch group bands on or off. Their
        // order on the report is the nesting, outermost first.
        for (const auto& b : r_.Bands())
            if (b->Enabled && b->BandType() == rbGroupHeader) groups_.push_back(b.get());
        newPage();
        rows();
        if (TReportBand* s = enabled(rbSummary)) place(*s);
        finishPage(true);
        // Must come before the page header is removed: pending_ finds elements by band index,
        // which the removal shifts.
        fillSysData();
        // Whether a page is the last is known only once it is full.
        TReportBand* header = enabled(rbPageHeader);
        // Only the header's printing is dropped; the bands below it keep their positions.
        if (header && !header->PrintOnLastPage) {
            auto& bands = out_.Pages.back().Bands;
            std::erase_if(bands, [](const TPreparedBand& b) { return b.BandType == rbPageHeader; });
        }
        return std::move(out_);
    }

private:
    // Holds indexes rather than pointers, as the page and band lists may move in memory while they
    // grow. The source element must stay on the report until fillSysData has run.
    struct PendingSysData {
        std::size_t page, band, element;
        const TReportSysData* source;
    };

    TReportBand* enabled(TBandType type) const {
        for (const auto& b : r_.Bands())
            if (b->Enabled && b->BandType() == type) return b.get();
        return nullptr;
    }

    int pageNumber() const { return static_cast<int>(out_.Pages.size()); }
    double sheetBottom() const { return r_.Page.Height() - MmToUnits(r_.Page.BottomMargin); }

    void rows() {
        db::TDataSet* ds = r_.DataSet;
        TReportBand* detail = enabled(rbDetail);
        // Without a data set no detail or group band is printed, but the title, summary and page
        // bands still are.
        if (!ds) return;
        if (!ds->Active()) ds->Open();
        ds->DisableControls();
        // Enables the controls again on each way out, also when a handler or the data set throws.
        struct Enable {
            db::TDataSet* ds;
            ~Enable() { ds->EnableControls(); }
        } enable{ds};
        std::vector<platform::Value> previous;
        bool first = true;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            std::vector<platform::Value> keys;
            for (TReportBand* g : groups_)
                keys.push_back(g->GroupField.empty() ? platform::Value() : ds->FieldByName(g->GroupField)->Value());
            // The outermost group whose key changed; it and the groups inside it restart. Keys (A,
            // 1) then (A, 2) give 1; (A, 1) then (B, 1) give 0, so the inner group restarts though
            // its own key is equal. On the first row it stays 0 and opens every group.
            std::size_t level = 0;
            if (!first) {
                while (level < keys.size() && keys[level] == previous[level]) ++level;
                if (level < keys.size()) {
                    // The footers show the last row of the group they close.
                    ds->Prior();
                    groupFooters(level);
                    ds->Next();
                }
            }
            for (std::size_t g = level; g < groups_.size(); ++g) {
                // A page that has nothing below its headers yet is used as it is, so no blank page
                // comes out.
                if (!first && groups_[g]->NewPage && y_ > bodyTop_) newPage();
                place(*groups_[g]);
            }
            if (detail) place(*detail);
            previous = std::move(keys);
            first = false;
        }
        // No later row triggers the footers of the last groups; without rows there is nothing to
        // close.
        if (!first) groupFooters(0);
    }

    // Closes the groups from the innermost out to `level`.
    void groupFooters(std::size_t level) {
        // With three groups and level 1 this visits 2, then 1. The test comes before the
        // decrement, so the unsigned index is not used once it passes 0.
        for (std::size_t g = groups_.size(); g-- > level;)
            for (const auto& b : r_.Bands())
                if (b->Enabled && b->BandType() == rbGroupFooter && b->GroupHeader == groups_[g]) place(*b);
    }

    // The band's printing at the top of its own box, or nothing when its
    // BeforePrint declines.
    std::optional<TPreparedBand> prepare(TReportBand& band) {
        bool print = true;
        // Runs before the elements are read, so a handler can change captions, fonts or visibility
        // for this printing.
        if (band.BeforePrint) band.BeforePrint(band, print);
        if (!print) return std::nullopt;
        TPreparedBand out;
        out.BandType = band.BandType();
        out.Name = band.Name;
        double grow = 0.0;
        for (const auto& element : band.Elements()) {
            if (!element->Enabled) continue;
            TPreparedElement e;
            e.Name = element->Name;
            e.Left = element->Left;
            e.Top = element->Top;
            e.Width = element->Width;
            e.Height = element->Height;
            if (auto* text = dynamic_cast<const TReportText*>(element.get())) {
                e.Font = text->Font;
                e.Alignment = text->Alignment;
                if (auto* label = dynamic_cast<const TReportLabel*>(text))
                    e.Text = label->Caption;
                else if (auto* field = dynamic_cast<const TReportDBText*>(text))
                    e.Text = fieldText(*field, r_);
                else if (auto* sys = dynamic_cast<const TReportSysData*>(text))
                    pendingInBand_.push_back({0, 0, out.Elements.size(), sys});
                // System data have no text yet and take one blank line here; fillSysData lays them
                // out again.
                layOut(e, *text);
                grow = std::max(grow, e.Height - element->Height);
            } else if (auto* shape = dynamic_cast<const TReportShape*>(element.get())) {
                e.Kind = TPreparedKind::Shape;
                e.Shape = shape->Shape;
                e.PenWidth = shape->PenWidth;
            } else if (auto* image = dynamic_cast<const TReportImage*>(element.get())) {
                e.Kind = TPreparedKind::Image;
                e.Picture = image->Picture;
                e.Stretch = image->Stretch;
            }
            out.Elements.push_back(std::move(e));
        }
        // The band grows by its most stretched element, wherever that sits: one going from 5 to 15
        // units makes a band of 20 units 30 high.
        out.Height = band.Height + grow;
        return out;
    }

    // Puts a band's printing on the page at `top` (from the sheet's top).
    void put(TPreparedBand band, double top) {
        double left = MmToUnits(r_.Page.LeftMargin);
        band.Top = top;
        for (TPreparedElement& e : band.Elements) {
            e.Left += left;
            e.Top += top;
        }
        TPreparedPage& page = out_.Pages.back();
        // The band's index is the count before it is added, so this loop must come before the
        // push_back.
        for (PendingSysData p : pendingInBand_) {
            p.page = out_.Pages.size() - 1;
            p.band = page.Bands.size();
            pending_.push_back(p);
        }
        pendingInBand_.clear();
        page.Bands.push_back(std::move(band));
    }

    // A body band: on this page when it fits above the footer, else on the
    // next. A band taller than an empty page is printed anyway and runs off it.
    void place(TReportBand& band) {
        // Prepared before the page test because the height depends on the texts. BeforePrint
        // therefore runs once, ahead of any new page's headers.
        std::optional<TPreparedBand> b = prepare(band);
        if (!b) return;
        if (y_ + b->Height > limit_ && y_ > bodyTop_) {
            // newPage puts footers and headers of its own, and put would book this band's system
            // data on the first of them and clear the list.
            auto keep = std::move(pendingInBand_);
            newPage();
            pendingInBand_ = std::move(keep);
        }
        double top = y_;
        y_ += b->Height;
        put(std::move(*b), top);
    }

    // Page header and column header go at the top without a page break.
    void placeTop(TReportBand& band) {
        // Does not go through place: bodyTop_ still holds the previous page's value, and a break
        // there would call newPage from within itself.
        std::optional<TPreparedBand> b = prepare(band);
        if (!b) return;
        double top = y_;
        y_ += b->Height;
        put(std::move(*b), top);
    }

    // Closes the current page, then opens the next with page header, title (first page only) and
    // column header. bodyTop_ is taken last, so it marks where the body bands start.
    void newPage() {
        if (!out_.Pages.empty()) finishPage(false);
        TPreparedPage page;
        page.Number = pageNumber() + 1;
        page.Orientation = r_.Page.Orientation;
        page.Width = r_.Page.Width();
        page.Height = r_.Page.Height();
        out_.Pages.push_back(std::move(page));
        bool firstPage = pageNumber() == 1;
        y_ = MmToUnits(r_.Page.TopMargin);
        limit_ = sheetBottom();
        TReportBand* footer = enabled(rbPageFooter);
        // The footer's height is kept free even on what proves to be the last page, which is not
        // known yet.
        if (footer && (!firstPage || footer->PrintOnFirstPage)) limit_ -= footer->Height;
        TReportBand* header = enabled(rbPageHeader);
        if (header && (!firstPage || header->PrintOnFirstPage)) placeTop(*header);
        if (firstPage)
            if (TReportBand* title = enabled(rbTitle)) placeTop(*title);
        if (TReportBand* columns = enabled(rbColumnHeader)) placeTop(*columns);
        bodyTop_ = y_;
    }

    // Must run while the page to close is still the last in out_, since pageNumber and put work on
    // that one. A single page is both first and last, so either switch turns its footer off.
    void finishPage(bool last) {
        TReportBand* footer = enabled(rbPageFooter);
        if (!footer) return;
        bool firstPage = pageNumber() == 1;
        if ((firstPage && !footer->PrintOnFirstPage) || (last && !footer->PrintOnLastPage)) return;
        std::optional<TPreparedBand> b = prepare(*footer);
        if (!b) return;
        double top = sheetBottom() - b->Height;
        put(std::move(*b), top);
    }

    // Page counts are known only now; the other system data are filled here too.
    void fillSysData() {
        int pages = out_.PageCount();
        for (const PendingSysData& p : pending_) {
            TPreparedPage& page = out_.Pages[p.page];
            TPreparedElement& e = page.Bands[p.band].Elements[p.element];
            e.Text = sysDataText(*p.source, date_, page.Number, pages);
            layOut(e, *p.source);
        }
    }

    TReport& r_;
    DateTime date_;
    TPreparedReport out_;
    std::vector<TReportBand*> groups_;
    std::vector<PendingSysData> pendingInBand_;
    std::vector<PendingSysData> pending_;
    // Measured from the sheet's top: where the next band goes, the lowest point body bands should
    // reach, and where the body starts on this page.
    double y_ = 0.0, limit_ = 0.0, bodyTop_ = 0.0;
};

}  // namespace

// An Engine serves a single run, since run moves the result out of it.
TPreparedReport TReport::Prepare() { return Engine(*this).run(); }

void TReport::Preview() { ReportService().Preview(Prepare()); }

void TReport::Print() { ReportService().Print(Prepare()); }

void TReport::SaveToPdf(const std::string& path) { SavePdf(Prepare(), path); }

}  // namespace platform::report

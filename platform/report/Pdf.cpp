/*
 * Draws a prepared report through libharu and returns the finished file as a string. Renderer goes
 * page by page and element by element, turning positions measured down from the sheet's top into
 * points measured up from its bottom. A libharu error is not thrown where it happens: it lands in
 * Document's status_, the drawing code tests it between elements, and run raises it once the
 * page's saved states are undone. Text measuring for the layout shares one Document behind a
 * mutex, while each Renderer has its own.
 */
#include "platform/report/Pdf.h"

#include <hpdf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <stdexcept>

#include "platform/base/Utf8.h"
#include "platform/io/Cp1252File.h"

namespace platform::report {

namespace {

// Windows-1252 bytes 0x80..0x9F; 0 where the code page has no character.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// ASCII and 0xA0..0xFF have the same number in both sets; the rest is looked up by position, so
// U+2013 at index 22 gives 0x80 + 22 = 0x96. The controls U+0080..U+009F are not in the table and
// become "?".
char toCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

// libharu reports errors through this handler; the code is kept and checked
// after each document, since an exception must not cross its C frames.
void keepError(HPDF_STATUS error, HPDF_STATUS detail, void* user) {
    auto* status = static_cast<HPDF_STATUS*>(user);
    if (*status == 0) *status = error ? error : detail;
}

class Document {
public:
    Document() : pdf_(HPDF_New(keepError, &status_)) {
        if (!pdf_) throw std::runtime_error("Não foi possível iniciar o documento PDF.");
    }
    ~Document() { HPDF_Free(pdf_); }
    // libharu holds the address of status_ and the destructor frees pdf_, so a copy would record
    // errors in the wrong object and free the document twice.
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    HPDF_Doc get() const { return pdf_; }
    // Looked up on first use, then cached. The handle belongs to this document and must not be
    // used with another.
    HPDF_Font font(bool bold) {
        HPDF_Font& f = bold ? bold_ : regular_;
        if (!f) f = HPDF_GetFont(pdf_, bold ? "Helvetica-Bold" : "Helvetica", "WinAnsiEncoding");
        return f;
    }
    bool failed() const { return status_ != 0; }
    // Raises the writer's error when libharu recorded one; `where` names
    // the page it stopped at.
    void check(const std::string& where = {}) const {
        if (status_ != 0) {
            char code[16];
            std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(status_));
            throw std::runtime_error(std::string("Erro ao gerar o documento PDF (código ") + code + ")" +
                                     (where.empty() ? "" : " na " + where) + ".");
        }
    }

private:
    // Must stay above pdf_: members are initialised in this order, and HPDF_New may already write
    // an error here.
    HPDF_STATUS status_ = 0;
    HPDF_Doc pdf_;
    HPDF_Font regular_ = nullptr;
    HPDF_Font bold_ = nullptr;
};

// Measuring uses the fonts the PDF is drawn with, so lines wrap in the
// model exactly where they fit on paper.
double textWidthPoints(Document& doc, const std::string& cp1252, const TReportFont& font) {
    if (cp1252.empty()) return 0.0;
    HPDF_TextWidth w = HPDF_Font_TextWidth(doc.font(font.Bold), reinterpret_cast<const HPDF_BYTE*>(cp1252.data()),
                                           static_cast<HPDF_UINT>(cp1252.size()));
    // libharu gives the width in thousandths of the font size: 5560 at size 10 is 5560 * 10 / 1000
    // = 55.6 points.
    return w.width * font.Size / 1000.0;
}

// Guards metricsDocument, whose font cache can change while measuring; hold it as long as that
// document is in use.
std::mutex& metricsMutex() {
    static std::mutex m;
    return m;
}

Document& metricsDocument() {
    static Document doc;
    return doc;
}

constexpr double kLineFactor = 1.2;  // line height over font size

class Renderer {
public:
    explicit Renderer(const TPreparedReport& report) : report_(report) {}

    std::string run() {
        HPDF_SetCompressionMode(doc_.get(), HPDF_COMP_ALL);
        if (!report_.Title.empty()) HPDF_SetInfoAttr(doc_.get(), HPDF_INFO_TITLE, ToWindows1252(report_.Title).c_str());
        for (std::size_t i = 0; i < report_.Pages.size(); ++i) {
            page(report_.Pages[i]);
            if (doc_.failed()) {
                // libharu refuses every call after an error, GRestore
                // included: the states a page saved are given back first,
                // or they stay out of reach of HPDF_Free.
                unwindPage();
                doc_.check("página " + std::to_string(i + 1));
            }
        }
        doc_.check();
        HPDF_SaveToStream(doc_.get());
        doc_.check();
        std::string out(HPDF_GetStreamSize(doc_.get()), '\0');
        // Goes in as the room in out and comes back as the bytes read, to which out is then cut.
        HPDF_UINT32 size = static_cast<HPDF_UINT32>(out.size());
        HPDF_ReadFromStream(doc_.get(), reinterpret_cast<HPDF_BYTE*>(out.data()), &size);
        out.resize(size);
        doc_.check();
        return out;
    }

private:
    double x(double units) const { return UnitsToPoints(units); }
    // PDF counts y from the bottom edge: on a page 842 points high, a position 72 points from the
    // top becomes 770. x has no offset, so it also converts plain widths and heights.
    double y(double units) const { return pageHeight_ - UnitsToPoints(units); }

    // Stops at the first error libharu records: nothing is drawn on a page
    // it refused to make or size.
    void page(const TPreparedPage& p) {
        page_ = HPDF_AddPage(doc_.get());
        if (!page_ || doc_.failed()) return;
        HPDF_Page_SetWidth(page_, static_cast<HPDF_REAL>(UnitsToPoints(p.Width)));
        HPDF_Page_SetHeight(page_, static_cast<HPDF_REAL>(UnitsToPoints(p.Height)));
        if (doc_.failed()) return;
        // y() depends on this, so it is set before the first element is drawn.
        pageHeight_ = UnitsToPoints(p.Height);
        for (const TPreparedBand& b : p.Bands)
            for (const TPreparedElement& e : b.Elements) {
                element(e);
                if (doc_.failed()) return;
            }
    }

    void unwindPage() {
        if (!page_) return;
        // Clears libharu's own error so that the calls below work; status_ keeps the first code,
        // so check still raises it.
        HPDF_ResetError(doc_.get());
        if (HPDF_Page_GetGMode(page_) == HPDF_GMODE_TEXT_OBJECT) HPDF_Page_EndText(page_);
        // The depth starts at 1, so this undoes just the states still saved, and a failing restore
        // ends the loop. Text is closed first because states cannot be restored inside a text
        // object.
        while (HPDF_Page_GetGStateDepth(page_) > 1 && HPDF_Page_GRestore(page_) == HPDF_OK) {}
    }

    // Saves the state and limits drawing to the element's box. A clip can only shrink, so each
    // caller ends with GRestore, or the rest of the page would be cut to this box too.
    void clipTo(const TPreparedElement& e) {
        HPDF_Page_GSave(page_);
        HPDF_Page_Rectangle(page_, static_cast<HPDF_REAL>(x(e.Left)), static_cast<HPDF_REAL>(y(e.Top + e.Height)),
                            static_cast<HPDF_REAL>(x(e.Width)), static_cast<HPDF_REAL>(x(e.Height)));
        HPDF_Page_Clip(page_);
        HPDF_Page_EndPath(page_);
    }

    void element(const TPreparedElement& e) {
        switch (e.Kind) {
        case TPreparedKind::Text: text(e); break;
        case TPreparedKind::Shape: shape(e); break;
        case TPreparedKind::Image: image(e); break;
        }
    }

    void text(const TPreparedElement& e) {
        if (e.Lines.empty()) return;
        clipTo(e);
        HPDF_Page_BeginText(page_);
        HPDF_Page_SetFontAndSize(page_, doc_.font(e.Font.Bold), static_cast<HPDF_REAL>(e.Font.Size));
        double lineHeight = e.Font.Size * kLineFactor;
        // The baseline sits below the line's top by the ascent, centred in the line's leading.
        double ascent = e.Font.Size * (0.718 + (kLineFactor - 0.925) / 2.0);
        for (std::size_t i = 0; i < e.Lines.size(); ++i) {
            std::string line = ToWindows1252(e.Lines[i]);
            double w = textWidthPoints(doc_, line, e.Font);
            double left = x(e.Left);
            if (e.Alignment == taRightJustify)
                left += x(e.Width) - w;
            else if (e.Alignment == taCenter)
                left += (x(e.Width) - w) / 2.0;
            // With a 10 point font the ascent is 10 * (0.718 + 0.1375) = 8.555 and the line height
            // 12, so baselines lie 8.555, 20.555 and 32.555 points below the box's top.
            double base = y(e.Top) - static_cast<double>(i) * lineHeight - ascent;
            HPDF_Page_TextOut(page_, static_cast<HPDF_REAL>(left), static_cast<HPDF_REAL>(base), line.c_str());
        }
        HPDF_Page_EndText(page_);
        HPDF_Page_GRestore(page_);
    }

    void shape(const TPreparedElement& e) {
        HPDF_Page_SetLineWidth(page_, static_cast<HPDF_REAL>(std::max(0.1, x(e.PenWidth))));
        HPDF_Page_SetRGBStroke(page_, 0, 0, 0);
        switch (e.Shape) {
        case TShapeType::Rectangle:
            HPDF_Page_Rectangle(page_, static_cast<HPDF_REAL>(x(e.Left)), static_cast<HPDF_REAL>(y(e.Top + e.Height)),
                                static_cast<HPDF_REAL>(x(e.Width)), static_cast<HPDF_REAL>(x(e.Height)));
            break;
        case TShapeType::HorizontalLine: {
            auto mid = static_cast<HPDF_REAL>(y(e.Top + e.Height / 2.0));
            HPDF_Page_MoveTo(page_, static_cast<HPDF_REAL>(x(e.Left)), mid);
            HPDF_Page_LineTo(page_, static_cast<HPDF_REAL>(x(e.Left + e.Width)), mid);
            break;
        }
        case TShapeType::VerticalLine: {
            auto mid = static_cast<HPDF_REAL>(x(e.Left + e.Width / 2.0));
            HPDF_Page_MoveTo(page_, mid, static_cast<HPDF_REAL>(y(e.Top)));
            HPDF_Page_LineTo(page_, mid, static_cast<HPDF_REAL>(y(e.Top + e.Height)));
            break;
        }
        }
        HPDF_Page_Stroke(page_);
    }

    void image(const TPreparedElement& e) {
        if (!e.Picture || e.Picture->Empty()) return;
        // One entry per picture, keyed by address: a logo repeated on each page is loaded once and
        // drawn many times. The report keeps the pictures alive during the run, so the addresses
        // stay valid.
        HPDF_Image& img = images_[e.Picture.get()];
        if (!img)
            img =
                HPDF_LoadRawImageFromMem(doc_.get(), e.Picture->Pixels.data(), static_cast<HPDF_UINT>(e.Picture->Width),
                                         static_cast<HPDF_UINT>(e.Picture->Height), HPDF_CS_DEVICE_RGB, 8);
        if (!img) return;
        // Without Stretch a pixel counts as one report unit, and what exceeds the box is clipped.
        double w = e.Stretch ? e.Width : e.Picture->Width;
        double h = e.Stretch ? e.Height : e.Picture->Height;
        clipTo(e);
        HPDF_Page_DrawImage(page_, img, static_cast<HPDF_REAL>(x(e.Left)), static_cast<HPDF_REAL>(y(e.Top + h)),
                            static_cast<HPDF_REAL>(x(w)), static_cast<HPDF_REAL>(x(h)));
        HPDF_Page_GRestore(page_);
    }

    const TPreparedReport& report_;
    Document doc_;
    HPDF_Page page_ = nullptr;
    double pageHeight_ = 0.0;
    std::map<const TRgbImage*, HPDF_Image> images_;
};

}  // namespace

std::string ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (char32_t c : utf8::decode(utf8)) out += toCp1252(c);
    return out;
}

// The lock covers the measuring itself, which may add a font to the shared document. The result is
// in report units, with 72 points to the inch.
double TextWidth(std::string_view text, const TReportFont& font) {
    std::lock_guard<std::mutex> lock(metricsMutex());
    return textWidthPoints(metricsDocument(), ToWindows1252(text), font) * UnitsPerInch / 72.0;
}

// Uses the same factor as Renderer::text, so the height the layout reserves matches the spacing of
// the drawn lines.
double LineHeight(const TReportFont& font) { return font.Size * kLineFactor * UnitsPerInch / 72.0; }

std::string RenderPdf(const TPreparedReport& report) { return Renderer(report).run(); }

// The PDF is complete in memory before the file writer is called, so an error while rendering
// leaves the disk untouched.
void SavePdf(const TPreparedReport& report, const std::string& path) {
    platform::io::WriteWholeFile(path, RenderPdf(report));
}

}  // namespace platform::report

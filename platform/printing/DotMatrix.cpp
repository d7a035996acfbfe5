/*
 * Gathers texts page by page in memory and turns them into one printer stream when the job closes.
 * Open starts a fresh page list, Print and NewPage fill it, and Close builds the stream, sends it
 * when a device is set and then keeps it. The settings are locked while a job is open because they
 * are read when the pages are rendered, not when a text is placed. The pages outlive Close and
 * Discard, so the last job can still be rendered until the next Open.
 */
#include "platform/printing/DotMatrix.h"

#include <algorithm>

#include "platform/base/Utf8.h"
#include "platform/io/Cp1252File.h"
#include "platform/printing/RawPrinter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace platform::printing {

namespace {
constexpr char ESC = 27;
constexpr char SI = 15;
constexpr char DC2 = 18;

std::string standardFont(int cpi) { return std::string{ESC, cpi == 12 ? 'M' : 'P'}; }
}  // namespace

std::string StyleNames(Styles styles) {
    std::string out;
    auto add = [&](const char* n) { out += (out.empty() ? "" : " ") + std::string(n); };
    if (styles & kBold) add("bold");
    if (styles & kCpi12) add("12cpi");
    if (styles & kCpi17) add("17cpi");
    if (styles & kCpi20) add("20cpi");
    return out;
}

// Open calls this too, which is how a second Open during a job is refused.
void TDotMatrix::requireClosed(const char* what) const {
    if (open_) throw EDotMatrixError(std::string("Impressão já aberta: ") + what + " não pode ser alterado");
}

void TDotMatrix::SetPageLines(int lines) {
    requireClosed("linhas da página");
    pageLines_ = lines;
    log_.push_back("PageLines " + std::to_string(lines));
}
void TDotMatrix::SetPageColumns(int columns) {
    requireClosed("colunas da página");
    pageColumns_ = columns;
    log_.push_back("PageColumns " + std::to_string(columns));
}
void TDotMatrix::SetStandardCpi(int cpi) {
    requireClosed("fonte padrão");
    // Checked before the assignment, so a refused value leaves both the setting and the log as
    // they were.
    if (cpi != 10 && cpi != 12) throw EDotMatrixError("Fonte padrão inválida: " + std::to_string(cpi));
    standardCpi_ = cpi;
    log_.push_back("StandardCpi " + std::to_string(cpi));
}
void TDotMatrix::SetLinesPerInch(int lpi) {
    requireClosed("linhas por polegada");
    if (lpi != 6 && lpi != 8) throw EDotMatrixError("Linhas por polegada inválidas: " + std::to_string(lpi));
    linesPerInch_ = lpi;
    log_.push_back("LinesPerInch " + std::to_string(lpi));
}

void TDotMatrix::Open() {
    requireClosed("a impressão");
    // The check comes before any state changes: when it throws, the job stays closed and the pages
    // of the previous one are still there.
    if (!device_.empty()) CheckDevice(device_);
    open_ = true;
    // A job starts with one page, so add can rely on pages_.back() and NewPage is needed only from
    // the second page on.
    pages_.assign(1, PrintedPage{});
    replacements_.clear();
    log_.push_back("Open");
}

void TDotMatrix::add(int line, int column, const std::string& text, Styles styles) {
    if (!open_) throw EDotMatrixError("Impressão não aberta");
    std::string printed = text;
    // A control byte is never part of a longer UTF-8 sequence, so it can be
    // replaced byte by byte; its column counts the characters before it.
    int characters = 0;
    for (char& c : printed) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            static const char* const hex = "0123456789ABCDEF";
            // The two hex digits come from the high and low half of the byte: 0x1B gives "U+001B".
            const std::string shown = std::string("U+00") + hex[b >> 4] + hex[b & 15];
            const int page = static_cast<int>(pages_.size());
            replacements_.push_back({line, column + characters, shown, ' ', page});
            io::Log("Impressão: caractere " + shown + " na página " + std::to_string(page) + ", linha " +
                    std::to_string(line) + ", coluna " + std::to_string(column + characters) + "; impresso \" \"");
            c = ' ';
        }
        // UTF-8 continuation bytes (10xxxxxx) are not counted, so an accented letter of two bytes
        // takes one column. In "é\n" placed at column 5 the line feed is reported at column 6.
        if ((b & 0xC0) != 0x80) ++characters;
    }
    // Line and column are stored unchecked. Both renderings leave out a line below 1 and treat a
    // column below 1 as column 1.
    pages_.back().texts.push_back(PlacedText{line, column, printed, styles});
    std::string entry = "Print " + std::to_string(line) + "," + std::to_string(column);
    if (styles != kPlain) entry += " [" + StyleNames(styles) + "]";
    log_.push_back(entry + " \"" + printed + "\"");
}

void TDotMatrix::Print(int line, int column, const std::string& text) { add(line, column, text, kPlain); }
void TDotMatrix::Print(int line, int column, const std::string& text, Styles styles) {
    add(line, column, text, styles);
}

void TDotMatrix::NewPage() {
    if (!open_) throw EDotMatrixError("Impressão não aberta");
    pages_.push_back(PrintedPage{});
    log_.push_back("NewPage");
}

bool TDotMatrix::askSetup() {
    ui::PrintDialogRequest request;
    return ui::Application().Dialogs().PrintDialog(request);
}

bool TDotMatrix::SetupDialog() {
    bool confirmed = askSetup();
    log_.push_back(std::string("SetupDialog ") + (confirmed ? "confirmed" : "cancelled"));
    return confirmed;
}

void TDotMatrix::Close() {
    if (!open_) return;
    // Cleared before the send: if SendBytes throws, the job is already closed, is not added to
    // jobs_, and jobClosed is not called.
    open_ = false;
    log_.push_back("Close");
    std::string bytes = Escp();
    if (!device_.empty()) SendBytes(device_, bytes);
    jobs_.push_back(std::move(bytes));
    jobClosed();
    const std::string warning = io::ReplacementsWarning("Caracteres substituídos na impressão:", replacements_);
    if (!warning.empty()) ui::MessageDlg(warning, ui::mtWarning, ui::mbOK);
}

void TDotMatrix::Discard() {
    if (!open_) return;
    open_ = false;
    log_.push_back("Discard");
}

// The page index counts from 0, and one past the end gives an empty result. Texts are laid down in
// print order, so a later one overwrites the cells it shares with an earlier one.
std::vector<std::string> TDotMatrix::Grid(std::size_t page) const {
    std::vector<std::vector<char32_t>> rows;
    if (page < pages_.size()) {
        int lines = pageLines_;
        // A text below the page length adds rows instead of being dropped.
        for (const PlacedText& t : pages_[page].texts) lines = std::max(lines, t.line);
        rows.assign(static_cast<std::size_t>(std::max(lines, 0)), {});
        for (const PlacedText& t : pages_[page].texts) {
            if (t.line < 1) continue;
            auto& row = rows[static_cast<std::size_t>(t.line - 1)];
            std::vector<char32_t> cps = utf8::decode(t.text);
            std::size_t start = static_cast<std::size_t>(std::max(t.column, 1) - 1);
            // The row grows only as far as its texts reach: three characters at column 5 start at
            // index 4 and need 7 cells. The page's column count does not cut it.
            if (row.size() < start + cps.size()) row.resize(start + cps.size(), U' ');
            std::copy(cps.begin(), cps.end(), row.begin() + static_cast<std::ptrdiff_t>(start));
        }
    }
    std::vector<std::string> out;
    for (auto& row : rows) {
        while (!row.empty() && row.back() == U' ') row.pop_back();
        out.push_back(utf8::encode(row));
    }
    return out;
}

std::string TDotMatrix::GridText() const {
    std::string out;
    for (std::size_t p = 0; p < pages_.size(); ++p) {
        out += "---- página " + std::to_string(p + 1) + " (" + std::to_string(pageLines_) + " linhas, " +
               std::to_string(pageColumns_) + " colunas) ----\n";
        for (const std::string& row : Grid(p)) out += row + "\n";
    }
    return out;
}

std::string TDotMatrix::Escp() const { return EscpStream(pages_, pageLines_, standardCpi_, linesPerInch_); }

std::string EscpStream(const std::vector<PrintedPage>& pages, int pageLines, int standardCpi, int linesPerInch) {
    std::string out{ESC, '@', ESC, linesPerInch == 8 ? '0' : '2'};
    out += standardFont(standardCpi);
    // ESC $ positions in units of 1/60 inch, so a column is 6 units wide at 10 cpi and 5 at 12
    // cpi.
    const int unitsPerColumn = 60 / (standardCpi == 12 ? 12 : 10);
    for (const PrintedPage& page : pages) {
        int lines = pageLines;
        for (const PlacedText& t : page.texts) lines = std::max(lines, t.line);
        // The paper only moves forward, so texts are picked out line by line whatever order they
        // were printed in. Texts on the same line keep their print order.
        for (int line = 1; line <= lines; ++line) {
            for (const PlacedText& t : page.texts) {
                if (t.line != line) continue;
                int units = std::max(t.column - 1, 0) * unitsPerColumn;
                // The position goes out low byte first: column 51 at 10 cpi is 50 * 6 = 300 units,
                // sent as 44 and 1.
                out += std::string{ESC, '$', static_cast<char>(units % 256), static_cast<char>(units / 256)};
                if (t.styles & kBold) out += std::string{ESC, 'E'};
                // 17 cpi is the 10 cpi font condensed by SI, and 20 cpi the 12 cpi font condensed.
                // If styles are combined, the later selection wins, so kCpi17 overrides the 12 cpi
                // font.
                if (t.styles & (kCpi12 | kCpi20)) out += standardFont(12);
                if (t.styles & kCpi17) out += standardFont(10);
                if (t.styles & (kCpi17 | kCpi20)) out += SI;
                out += io::ToCp1252(t.text);
                // Each style is undone right after its text, so the next one starts from the
                // standard font without bold.
                if (t.styles & (kCpi17 | kCpi20)) out += DC2;
                if (t.styles & (kCpi12 | kCpi17 | kCpi20)) out += standardFont(standardCpi);
                if (t.styles & kBold) out += std::string{ESC, 'F'};
            }
            // Empty lines are sent as well, since the line count alone brings the paper to the
            // next page; no form feed is written.
            out += "\r\n";
        }
    }
    return out;
}

}  // namespace platform::printing

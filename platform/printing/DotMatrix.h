#pragma once
// The dot-matrix printing component the boletos, duplicatas and cheques are
// printed with: texts placed at a line and a column of a page, plain or in
// styles, gathered until the job is closed. Every call is kept in a log and
// every page can be rendered as a character grid, so tests and people can
// read what went to the printer. With a device set, closing the job writes
// it as an ESC/P stream for an Epson-compatible printer to that device.
// A control byte in a text (a CR, LF, ESC or FF in a name would move the
// head, reset the printer or feed a page) is printed as a blank, and the
// user is warned with the list of them when the job has gone.
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Visibility.h"
#include "platform/io/Cp1252File.h"

namespace platform::printing {

// Styles of one text; combine with |.
using Styles = unsigned;
inline constexpr Styles kPlain = 0;
inline constexpr Styles kBold = 1;
inline constexpr Styles kCpi12 = 2;
inline constexpr Styles kCpi17 = 4;
inline constexpr Styles kCpi20 = 8;

struct PlacedText {
    int line = 0;
    int column = 0;
    std::string text;  // UTF-8
    Styles styles = kPlain;
};

struct PrintedPage {
    std::vector<PlacedText> texts;
};

// A failed use of the component (a setting changed while the job is open,
// a print without an open job).
class TORVO_VISIBLE EDotMatrixError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class TORVO_VISIBLE TDotMatrix {
public:
    TDotMatrix() = default;
    virtual ~TDotMatrix() = default;
    TDotMatrix(const TDotMatrix&) = delete;
    TDotMatrix& operator=(const TDotMatrix&) = delete;

    // Settings, set before the job is opened.
    int PageLines() const { return pageLines_; }
    void SetPageLines(int lines);
    int PageColumns() const { return pageColumns_; }
    void SetPageColumns(int columns);
    // The standard font in characters per inch: 10 or 12.
    int StandardCpi() const { return standardCpi_; }
    void SetStandardCpi(int cpi);
    // 6 or 8.
    int LinesPerInch() const { return linesPerInch_; }
    void SetLinesPerInch(int lpi);

    // Where the job goes at close: a character device or an existing file,
    // which receives the jobs one after the other. Empty: the job is only
    // kept. Open refuses a device that cannot take a job, before anything
    // of the job is printed.
    const std::string& Device() const { return device_; }
    void SetDevice(std::string path) { device_ = std::move(path); }

    void Open();
    bool IsOpen() const { return open_; }
    void Print(int line, int column, const std::string& text);
    void Print(int line, int column, const std::string& text, Styles styles);
    void NewPage();
    // The printer set-up dialog, through the dialog service; true when the
    // user confirmed it.
    bool SetupDialog();
    // Ends the job and sends it to the device; a failed send raises
    // EPrinterError and the job counts as not sent.
    void Close();
    // Ends an open job without sending it (a job broken off by an error).
    void Discard();
    // The control bytes of the last job's texts, each printed as a blank.
    const std::vector<platform::io::Replacement>& Replacements() const { return replacements_; }

    // Every call since the component was made, one line each.
    const std::vector<std::string>& Log() const { return log_; }
    void ClearLog() { log_.clear(); }
    // The pages of the last job (the open one while it is open).
    const std::vector<PrintedPage>& Pages() const { return pages_; }
    // A page as text: one row per page line, each text placed from its
    // column, one cell per character whatever its size.
    std::vector<std::string> Grid(std::size_t page) const;
    // All pages of the last job, each preceded by a ruler line.
    std::string GridText() const;
    // The last job's ESC/P stream.
    std::string Escp() const;
    // Bytes of the jobs closed so far, in order (sent, with a device).
    const std::vector<std::string>& Jobs() const { return jobs_; }

protected:
    // The answer of the set-up dialog; the default asks the dialog service.
    virtual bool askSetup();
    // Called once a job is closed and sent.
    virtual void jobClosed() {}

private:
    void requireClosed(const char* what) const;
    void add(int line, int column, const std::string& text, Styles styles);

    int pageLines_ = 66;
    int pageColumns_ = 80;
    int standardCpi_ = 10;
    int linesPerInch_ = 6;
    std::string device_;
    bool open_ = false;
    std::vector<PrintedPage> pages_;
    std::vector<platform::io::Replacement> replacements_;
    std::vector<std::string> log_;
    std::vector<std::string> jobs_;
};

// The ESC/P stream of these pages: reset, line spacing, standard font; each
// text reached by absolute horizontal positioning from its column in the
// standard font, in its styles, in Windows-1252; each page padded with CR LF
// to its line count.
std::string EscpStream(const std::vector<PrintedPage>& pages, int pageLines, int standardCpi, int linesPerInch);

// A text of the log naming the styles ("bold 12cpi"); empty for plain.
std::string StyleNames(Styles styles);

}  // namespace platform::printing

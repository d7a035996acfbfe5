#pragma once
// The report viewer control: it generates a report's pages to the screen,
// shows one page at a time at a zoom, scrolls it with two bars, and prints
// the pages through the print dialog. Nothing is drawn; the page shown, the
// zoom and the bars' positions are what code and tests read.
#include <string>

#include "platform/report/Report.h"
#include "platform/ui/StdCtrls.h"

namespace framework {

namespace ui = platform::ui;

constexpr ui::TColor clBtnShadow = ui::clSystemColor | 16;

enum TppZoomSetting { zsWholePage, zsPageWidth, zsPercentage };

// A scroll bar of the viewer's scroll box: from 0 to Range(), one step being
// Increment.
class TppScrollBar {
public:
    int Position() const { return position_; }
    // Kept within 0..Range().
    void SetPosition(int position);
    int Range() const { return range_; }
    int Increment = 8;

private:
    friend class TppViewer;
    void setRange(int range);
    int position_ = 0;
    int range_ = 0;
};

struct TppScrollBox {
    TppScrollBar VertScrollBar;
    TppScrollBar HorzScrollBar;
};

class TppViewer : public ui::TCustomPanel {
public:
    explicit TppViewer(std::string className = "TppViewer");

    platform::report::TReport* Report() const { return report_; }
    // A new report drops the pages of the former one.
    void SetReport(platform::report::TReport* report);

    // The producer prints the report to the screen device: its pages are
    // prepared and the first one is shown.
    void Generate();
    // How many times the pages were prepared.
    int GenerationCount() const { return generations_; }
    const platform::report::TPreparedReport& Pages() const { return pages_; }
    int PageCount() const { return pages_.PageCount(); }
    // The page shown, from 1; 0 before any page is generated.
    int AbsolutePageNo() const { return page_; }

    // Each shows the page at its top; a page beyond either end shows the
    // first or the last one.
    void FirstPage();
    void PriorPage();
    void NextPage();
    void LastPage();
    void GotoPage(int page);

    TppZoomSetting ZoomSetting() const { return zoomSetting_; }
    void SetZoomSetting(TppZoomSetting setting);
    int ZoomPercentage() const { return zoomPercentage_; }
    // Also makes the zoom setting a percentage.
    void SetZoomPercentage(int percentage);
    // The scale the page is shown at, whatever the setting.
    double Scale() const;

    ui::TColor PageColor = ui::clWindow;
    ui::TColor BackgroundColor = clBtnShadow;
    int DeadSpace = 30;  // around the page, in screen units

    TppScrollBox ScrollBox;
    const std::string& Status() const { return status_; }

    // Asks the print dialog for the pages and copies, then prints them; the
    // pages are generated first when they are not yet.
    void Print();

    ui::TNotifyEvent OnPageChange;
    ui::TNotifyEvent OnStatusChange;

private:
    void showPage(int page);
    void updateRanges();
    void setStatus(std::string status);

    platform::report::TReport* report_ = nullptr;
    platform::report::TPreparedReport pages_;
    int page_ = 0;
    int generations_ = 0;
    TppZoomSetting zoomSetting_ = zsPageWidth;
    int zoomPercentage_ = 100;
    std::string status_;
};

}  // namespace framework

/*
 * Prepares a report into pages, shows one of them at a time and prints a chosen range. Generate
 * and the navigation methods meet in showPage, which bounds the page number, recomputes the scroll
 * ranges and tells the listeners. page_ counts from 1, with 0 for nothing shown, so the index into
 * Pages is page_ - 1. Scale depends on the page and the zoom setting, so the methods that change
 * these call updateRanges.
 */
#include "framework/ReportViewer.h"

#include <algorithm>
#include <cmath>

#include "platform/report/ReportService.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace framework {

using namespace platform::report;

void TppScrollBar::SetPosition(int position) { position_ = std::clamp(position, 0, range_); }

void TppScrollBar::setRange(int range) {
    // A page smaller than the box gives a negative range, taken as 0; the position is then pulled
    // back within the new range.
    range_ = std::max(0, range);
    position_ = std::min(position_, range_);
}

TppViewer::TppViewer(std::string className) : ui::TCustomPanel(std::move(className)) {}

void TppViewer::SetReport(TReport* report) {
    report_ = report;
    pages_ = {};
    page_ = 0;
    updateRanges();
}

void TppViewer::Generate() {
    if (!report_) return;
    setStatus("Gerando as páginas...");
    pages_ = report_->Prepare();
    ++generations_;
    showPage(1);
}

void TppViewer::FirstPage() { showPage(1); }

void TppViewer::PriorPage() { showPage(page_ - 1); }

void TppViewer::NextPage() { showPage(page_ + 1); }

void TppViewer::LastPage() { showPage(PageCount()); }

void TppViewer::GotoPage(int page) { showPage(page); }

void TppViewer::showPage(int page) {
    if (PageCount() == 0) return;
    // PriorPage on page 1 asks for 0 and gets 1; NextPage on the last page stays there.
    page_ = std::clamp(page, 1, PageCount());
    updateRanges();
    ScrollBox.VertScrollBar.SetPosition(0);
    ScrollBox.HorzScrollBar.SetPosition(0);
    // Told on every showing, even of the same page, so a page box that asked
    // for a page beyond the report learns which one it got.
    if (OnPageChange) OnPageChange(this);
    setStatus("Página " + std::to_string(page_) + " de " + std::to_string(PageCount()));
}

void TppViewer::SetZoomSetting(TppZoomSetting setting) {
    zoomSetting_ = setting;
    updateRanges();
}

void TppViewer::SetZoomPercentage(int percentage) {
    zoomPercentage_ = percentage;
    zoomSetting_ = zsPercentage;
    updateRanges();
}

// The fit leaves DeadSpace on both sides: 500 units of room for a page 1000 wide give 0.5. The
// room counts as at least 1, so a tiny box still gives a positive scale. Without a page the
// percentage is used.
double TppViewer::Scale() const {
    if (zoomSetting_ == zsPercentage || page_ == 0) return zoomPercentage_ / 100.0;
    const TPreparedPage& page = pages_.Pages[static_cast<std::size_t>(page_ - 1)];
    const double across = std::max(1.0, Width() - 2.0 * DeadSpace) / page.Width;
    if (zoomSetting_ == zsPageWidth) return across;
    return std::min(across, std::max(1.0, Height() - 2.0 * DeadSpace) / page.Height);
}

void TppViewer::updateRanges() {
    if (page_ == 0) {
        ScrollBox.VertScrollBar.setRange(0);
        ScrollBox.HorzScrollBar.setRange(0);
        return;
    }
    const TPreparedPage& page = pages_.Pages[static_cast<std::size_t>(page_ - 1)];
    const double scale = Scale();
    auto range = [&](double size, int client) {
        return static_cast<int>(std::ceil(size * scale + 2.0 * DeadSpace)) - client;
    };
    ScrollBox.VertScrollBar.setRange(range(page.Height, Height()));
    ScrollBox.HorzScrollBar.setRange(range(page.Width, Width()));
}

void TppViewer::setStatus(std::string status) {
    if (status == status_) return;
    status_ = std::move(status);
    if (OnStatusChange) OnStatusChange(this);
}

void TppViewer::Print() {
    if (!report_) return;
    if (PageCount() == 0) Generate();
    ui::PrintDialogRequest request;
    request.minPage = request.fromPage = 1;
    request.maxPage = request.toPage = PageCount();
    request.pageNumbers = true;
    if (!ui::Application().Dialogs().PrintDialog(request)) return;
    TPreparedReport chosen;
    chosen.Title = pages_.Title;
    // The dialog's limits count for prPageNums alone and are held within the report: 0 to 9 of 3
    // pages prints 1 to 3.
    const int from = request.printRange == ui::prPageNums ? std::max(1, request.fromPage) : 1;
    const int to = request.printRange == ui::prPageNums ? std::min(PageCount(), request.toPage) : PageCount();
    // Whole sets follow one another: two copies of pages 1 to 3 go out as 1 2 3 1 2 3. A count
    // below one prints one set.
    for (int copy = 0; copy < std::max(1, request.copies); ++copy)
        for (int p = from; p <= to; ++p) chosen.Pages.push_back(pages_.Pages[static_cast<std::size_t>(p - 1)]);
    ReportService().Print(chosen);
}

}  // namespace framework

/*
 * Routes prepared reports to one process-wide service pointer, which is not owned here. While it
 * is null, a PDF writer stands in, and both its preview and its print just save a numbered file.
 */
#include "platform/report/ReportService.h"

#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "platform/base/Utf8.h"
#include "platform/report/Pdf.h"

namespace platform::report {

namespace {

IReportService*& installed() {
    static IReportService* service = nullptr;
    return service;
}

// The ASCII letters and digits of the title; every other character becomes "_".
std::string fileStem(const std::string& title) {
    std::string stem;
    // Works on code points, so "Ação 1" gives "A__o_1". Without the range test, U+0141 would be
    // cut to 0x41 and pass as "A".
    for (char32_t c : utf8::decode(title))
        stem += (c < 0x80 && std::isalnum(static_cast<unsigned char>(c))) ? static_cast<char>(c) : '_';
    return stem.empty() ? "relatorio" : stem;
}

}  // namespace

IReportService& ReportService() {
    if (installed()) return *installed();
    // Built on first need and then kept, so its file numbers run on between calls.
    static TPdfReportService fallback(std::filesystem::temp_directory_path().string());
    return fallback;
}

void SetReportService(IReportService* service) { installed() = service; }

std::string TPdfReportService::write(const TPreparedReport& report) {
    std::filesystem::path path =
        std::filesystem::path(folder_) / (fileStem(report.Title) + "-" + std::to_string(++count_) + ".pdf");
    // If this throws, the number is used up but lastFile_ still names the previous file.
    SavePdf(report, path.string());
    lastFile_ = path.string();
    return lastFile_;
}

void TPdfReportService::Preview(const TPreparedReport& report) { write(report); }

void TPdfReportService::Print(const TPreparedReport& report) { write(report); }

TRecordingReportService::TRecordingReportService() : previous_(installed()) { SetReportService(this); }

// Nested recorders must end in reverse order of creation, or a stale pointer is put back.
TRecordingReportService::~TRecordingReportService() { SetReportService(previous_); }

const TRecordingReportService::Entry& TRecordingReportService::Last() const {
    if (Reports.empty()) throw std::logic_error("no report was previewed or printed");
    return Reports.back();
}

}  // namespace platform::report

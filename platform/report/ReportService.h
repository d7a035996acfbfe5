#pragma once
// Where prepared reports go: the library's code calls TReport::Preview() or
// Print(), which hand the pages to the installed service. The host shows them
// as PDF files; tests install the recorder and read what was shown.
#include <string>
#include <vector>

#include "platform/report/Report.h"

namespace platform::report {

class IReportService {
public:
    virtual ~IReportService() = default;
    virtual void Preview(const TPreparedReport& report) = 0;
    virtual void Print(const TPreparedReport& report) = 0;
};

// The installed service; without one, a TPdfReportService writing into the
// system's temporary folder.
IReportService& ReportService();
// nullptr puts the default back.
void SetReportService(IReportService* service);

// Writes every report it gets to a PDF file in Folder, named after the
// report's title and a running number.
class TPdfReportService : public IReportService {
public:
    explicit TPdfReportService(std::string folder) : folder_(std::move(folder)) {}
    void Preview(const TPreparedReport& report) override;
    void Print(const TPreparedReport& report) override;
    const std::string& LastFile() const { return lastFile_; }

private:
    std::string write(const TPreparedReport& report);
    std::string folder_;
    std::string lastFile_;
    int count_ = 0;
};

enum class TReportAction { Preview, Print };

// Keeps every report handed to it. It installs itself while it lives and
// puts back the service it found.
class TRecordingReportService : public IReportService {
public:
    struct Entry {
        TReportAction Action;
        TPreparedReport Report;
    };

    TRecordingReportService();
    ~TRecordingReportService() override;
    TRecordingReportService(const TRecordingReportService&) = delete;
    TRecordingReportService& operator=(const TRecordingReportService&) = delete;

    void Preview(const TPreparedReport& report) override { Reports.push_back({TReportAction::Preview, report}); }
    void Print(const TPreparedReport& report) override { Reports.push_back({TReportAction::Print, report}); }

    std::vector<Entry> Reports;
    // The last report handed over; raises when there was none.
    const Entry& Last() const;

private:
    IReportService* previous_;
};

}  // namespace platform::report

#pragma once
// Prepared reports drawn as PDF, with the built-in Helvetica fonts and the
// WinAnsi (Windows-1252) encoding.
#include <string>
#include <string_view>

#include "platform/report/Report.h"

namespace platform::report {

// The PDF file's bytes.
std::string RenderPdf(const TPreparedReport& report);
// Written through the checked file writer: raises platform::io::EFileWriteError
// (a std::runtime_error) naming the file and the cause, and leaves no file
// under the name, when it cannot be written.
void SavePdf(const TPreparedReport& report, const std::string& path);

// UTF-8 to Windows-1252, character by character; "?" for characters that
// code page does not have.
std::string ToWindows1252(std::string_view utf8);

}  // namespace platform::report

#pragma once
// Prepared reports drawn as PDF, with the built-in Helvetica fonts and the
// WinAnsi (Windows-1252) encoding.
#include <string>
#include <string_view>

#include "platform/report/Report.h"

namespace platform::report {

// The PDF file's bytes.
std::string RenderPdf(const TPreparedReport& report);
// Raises std::runtime_error with a message for the user when the file
// cannot be written.
void SavePdf(const TPreparedReport& report, const std::string& path);

// UTF-8 to Windows-1252, character by character; "?" for characters that
// code page does not have.
std::string ToWindows1252(std::string_view utf8);

}  // namespace platform::report

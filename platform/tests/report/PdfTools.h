#pragma once
// What the PDF tests share: a folder in the build tree for the files a person
// may open, and the output of the poppler tools run on them.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/report/Pdf.h"

namespace platform::report::testing {

// Next to the test program, in the build tree.
inline std::filesystem::path OutputDir(const std::string& name) {
    std::filesystem::path dir = std::filesystem::canonical("/proc/self/exe").parent_path() / name;
    std::filesystem::create_directories(dir);
    return dir;
}

// What a command writes to its standard output.
inline std::string CommandOutput(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::string out;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe.get())) out.append(buf, n);
    return out;
}

// A prepared report as a reader of its PDF sees it: written under Nome in
// the test's output folder (kept for a person to open) and read back by
// pdftotext with its layout.
inline std::string TextoDoPdf(const TPreparedReport& Report, const std::string& Nome) {
    const std::string pdf = (OutputDir("pdf") / (Nome + ".pdf")).string();
    std::filesystem::remove(pdf);
    SavePdf(Report, pdf);
    return CommandOutput("pdftotext -layout '" + pdf + "' -");
}

}  // namespace platform::report::testing

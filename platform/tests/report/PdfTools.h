#pragma once
// What the PDF tests share: a folder in the build tree for the files a person
// may open, and the output of the poppler tools run on them.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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

// A prepared report as a reader of its PDF sees it: written under the test's
// name and Nome in the output folder (kept for a person to open) and read back by
// pdftotext with its layout.
inline std::string TextoDoPdf(const TPreparedReport& Report, const std::string& Nome) {
    // Under the running test's name too: ctest runs the tests of one program
    // side by side, and two of them may give a document the same name.
    std::string dono;
    if (const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info())
        dono = std::string(t->test_suite_name()) + "." + t->name() + "_";
    for (char& ch : dono)
        if (ch == '/') ch = '_';
    const std::string pdf = (OutputDir("pdf") / (dono + Nome + ".pdf")).string();
    std::filesystem::remove(pdf);
    SavePdf(Report, pdf);
    return CommandOutput("pdftotext -layout '" + pdf + "' -");
}

// What a document read back says, line by line: the last word of each line
// holding Rotulo (its amount), or (Inteira) the whole line trimmed.
inline std::vector<std::string> naLinha(const std::string& Texto, const std::string& Rotulo, bool Inteira = false) {
    std::vector<std::string> out;
    std::istringstream in(Texto);
    for (std::string l; std::getline(in, l);) {
        if (l.find(Rotulo) == std::string::npos) continue;
        while (!l.empty() && l.back() == ' ') l.pop_back();
        const std::size_t i = Inteira ? l.find_first_not_of(' ') : l.find_last_of(' ') + 1;
        out.push_back(l.substr(i == std::string::npos ? 0 : i));
    }
    return out;
}

// The lines of a document read back that hold a label, each the amount
// ending it or (inteira) the whole line with its blanks closed up.
struct Esperado {
    std::string rotulo;
    bool inteira;
    std::vector<std::string> linhas;
};

inline void confere(const std::string& Lido, const std::vector<Esperado>& Esperados) {
    for (const Esperado& e : Esperados) {
        std::vector<std::string> vistas = naLinha(Lido, e.rotulo, e.inteira);
        if (e.inteira)
            for (std::string& v : vistas) {
                std::string junta;
                std::istringstream palavras(v);
                for (std::string w; palavras >> w;) junta += (junta.empty() ? "" : " ") + w;
                v = junta;
            }
        EXPECT_EQ(vistas, e.linhas) << e.rotulo << "\n" << Lido;
    }
}

}  // namespace platform::report::testing

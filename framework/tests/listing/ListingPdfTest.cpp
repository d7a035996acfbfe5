#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/U_Listagem.h"
#include "framework/tests/listing/ListingFixture.h"
#include "platform/tests/report/PdfTools.h"

namespace framework {
namespace {

namespace fs = std::filesystem;
using namespace platform::report;

fs::path outputDir() { return platform::report::testing::OutputDir("listing-output"); }

std::string run(const std::string& command) { return platform::report::testing::CommandOutput(command); }

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The line of Text holding every one of Parts, left to right; "" when none does.
std::string lineWith(const std::string& text, const std::vector<std::string>& parts) {
    for (const std::string& line : lines(text)) {
        std::size_t at = 0;
        bool all = true;
        for (const std::string& p : parts) {
            at = line.find(p, at);
            if (at == std::string::npos) {
                all = false;
                break;
            }
            at += p.size();
        }
        if (all) return line;
    }
    return {};
}

// A 120 x 48 logo: a blue field with an orange band across the middle.
std::shared_ptr<const TRgbImage> logo() {
    auto img = std::make_shared<TRgbImage>();
    img->Width = 120;
    img->Height = 48;
    for (int y = 0; y < img->Height; ++y)
        for (int x = 0; x < img->Width; ++x) {
            std::uint32_t c = (y > 16 && y < 32) ? 0xF08A24u : 0x1F4E9Cu;
            img->Pixels.push_back(static_cast<std::uint8_t>(c >> 16));
            img->Pixels.push_back(static_cast<std::uint8_t>(c >> 8));
            img->Pixels.push_back(static_cast<std::uint8_t>(c));
        }
    return img;
}

class ListingPdf : public testing::ListingFixture {};

TEST_F(ListingPdf, AWideListingPrintsInLandscapeWithItsCaptionsAndRows) {
    open(suppliers(60));
    TF_Listagem listing;
    // "Observação" turns the page to landscape; "Vencimento" would end beyond
    // even the landscape band and is left out, "Ativo" takes its place.
    listing.CriaRelatorio(dbGrid({{"CODIGO", "Código", 70},
                                  {"RAZAO_SOCIAL", "Razão Social", 300},
                                  {"RAZAO_SOCIAL", "Observação", 400},
                                  {"VALOR", "Valor", 120},
                                  {"EMISSAO", "Vencimento", 200},
                                  {"ATIVO", "Ativo", 60}}));
    listing.QRLabel1->Caption = "Fornecedores Ativos";
    listing.PrintDate = platform::DateTime::fromDateTime(2024, 3, 5, 14, 7, 9);
    // Loaded already: the test has no database.
    listing.QRImage1->Picture = logo();
    listing.QRImage1->Tag = 1;
    ASSERT_EQ(listing.Page.Orientation, poLandscape);

    const fs::path pdf = outputDir() / "listagem-fornecedores.pdf";
    fs::remove(pdf);
    listing.SaveToPdf(pdf.string());
    ASSERT_TRUE(fs::exists(pdf));
    const TPreparedReport shown = listing.Prepare();
    ASSERT_GE(shown.PageCount(), 2);

    const std::string text = run("pdftotext -layout -f 1 -l 1 '" + pdf.string() + "' -");
    EXPECT_NE(lineWith(text, {"Fornecedores Ativos"}), "") << text;
    EXPECT_NE(lineWith(text, {"Código", "Razão Social", "Observação", "Valor", "Ativo"}), "") << text;
    EXPECT_EQ(text.find("Vencimento"), std::string::npos) << text;
    EXPECT_NE(lineWith(text, {"TORVO - Gestão Empresarial", "Emissão:", "05/03/2024 14:07:09", "Página:", "1"}), "")
        << text;
    // Every row of the first page, its texts in order on one line.
    const std::vector<const TPreparedBand*> rows = shown.Pages[0].BandsOf(rbDetail);
    ASSERT_FALSE(rows.empty());
    for (const TPreparedBand* row : rows) EXPECT_NE(lineWith(text, row->Texts()), "") << row->Texts()[1];

    const std::string second = run("pdftotext -layout -f 2 -l 2 '" + pdf.string() + "' -");
    EXPECT_NE(lineWith(second, {"Página:", "2"}), "") << second;

    // The first page as a picture for a person to look at.
    const fs::path png = outputDir() / "listagem-fornecedores.png";
    fs::remove(png);
    const std::string stem = (outputDir() / "listagem-fornecedores").string();
    ASSERT_EQ(std::system(("pdftoppm -r 96 -f 1 -l 1 -singlefile -png '" + pdf.string() + "' '" + stem + "'").c_str()),
              0);
    std::ifstream in(png, std::ios::binary);
    std::string head(24, '\0');
    in.read(head.data(), 24);
    ASSERT_EQ(head.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    auto be32 = [&](std::size_t at) {
        return (static_cast<unsigned char>(head[at]) << 24) | (static_cast<unsigned char>(head[at + 1]) << 16) |
               (static_cast<unsigned char>(head[at + 2]) << 8) | static_cast<unsigned char>(head[at + 3]);
    };
    // A4 across at 96 dots per inch: 1123 by 794.
    EXPECT_NEAR(be32(16), 1123, 2);
    EXPECT_NEAR(be32(20), 794, 2);
}

}  // namespace
}  // namespace framework

/*
 * Takes listings built from rows in memory to finished PDF files and reads those back with
 * poppler's pdftotext and pdftoppm, so that text, row order and pixels are judged as a reader
 * would get them. The service tests swap the object that Preview and Print report to, which
 * outlives a single test, so they put it back or clear it before ending. The remaining tests make
 * writing or rendering fail and check the message the user gets. Tests that write to the output
 * folder use file names of their own there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/report/Pdf.h"
#include "platform/report/ReportService.h"
#include "platform/tests/io/FileSizeLimit.h"
#include "platform/tests/report/PdfTools.h"
#include "platform/tests/report/ReportFixture.h"

namespace platform::report {
namespace {

namespace fs = std::filesystem;
using testing::Listing;
using testing::numberedRows;

fs::path outputDir() { return platform::report::testing::OutputDir("report-output"); }

// The command goes through a shell, hence the quotes the callers put around paths. The exit status
// is not passed on: a tool that cannot start gives an empty string, and the searches in it then
// fail.
std::string run(const std::string& command) { return platform::report::testing::CommandOutput(command); }

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string, so a check for "%PDF-" fails instead of throwing.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A 48 x 24 logo: left half blue, right half orange.
std::shared_ptr<const TRgbImage> logo() {
    auto img = std::make_shared<TRgbImage>();
    img->Width = 48;
    img->Height = 24;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 48; ++x) {
            std::uint32_t c = x < 24 ? 0x1F4E9Cu : 0xF08A24u;
            // Pixels go in row by row as red, green, blue; the cast keeps the low eight bits of
            // each shift, so 0x1F4E9C becomes 1F, 4E, 9C.
            img->Pixels.push_back(static_cast<std::uint8_t>(c >> 16));
            img->Pixels.push_back(static_cast<std::uint8_t>(c >> 8));
            img->Pixels.push_back(static_cast<std::uint8_t>(c));
        }
    return img;
}

// The remittance log's look: logo and title, company lines, column titles
// with a rule, rows whose remark wraps, and the footer with the page count.
struct LogListing : Listing {
    // The base is built first, so rows() is static and needs no finished object, and the four
    // bands already exist when the body below adds to them.
    LogListing() : Listing(rows()) {
        report.ReportTitle = "Inconsistências";
        // Raised from the base's 40 to hold the logo (down to 48), the company line starting at 50
        // and the rule that ends at 68.
        header->Height = 70;
        auto& image = header->Add<TReportImage>("QRImage1");
        image.Left = 0, image.Top = 0, image.Width = 96, image.Height = 48, image.Stretch = true;
        image.Picture = logo();
        report.Find<TReportLabel>("QRLabel1")->Caption = "Inconsistências Arquivo Remessa Pag-For";
        auto& company = header->Add<TReportLabel>("QRLabel2");
        company.Caption = "Empresa: JOÃO & CIA — Comércio", company.Top = 50, company.Left = 1, company.Width = 400;
        company.Font.Bold = true;
        auto& rule = header->Add<TReportShape>("QRShape1");
        rule.Top = 64, rule.Height = 4, rule.Width = header->Width();
        auto& box = columns->Add<TReportShape>("Box");
        box.Shape = TShapeType::Rectangle, box.Width = header->Width(), box.Height = 20;
        auto& obs = columns->Add<TReportLabel>("H_OBS");
        obs.Caption = "Observação", obs.Left = 300, obs.Width = 300, obs.Font.Bold = true;
        auto& note = detail->Add<TReportDBText>("D_OBS");
        note.DataField = "OBS", note.Left = 300, note.Width = 300, note.WordWrap = true, note.Stretch = true;
        auto& pages = footer->Add<TReportSysData>("Desc");
        pages.Data = TSysData::PageDescription, pages.Left = 300, pages.Width = 200;
    }
    static db::ResultSet rows() {
        db::ResultSet rs = numberedRows(60, "Conta corrente do favorecido não informada");
        // Third row, third column (OBS), as numberedRows orders them. No other row holds "título
        // vencido", so the text test finds it only if the later part of this long remark is
        // printed too.
        rs.rows[2][2] = Value(
            "Código do banco do favorecido inválido; agência sem dígito verificador; "
            "título vencido há mais de trinta dias e ainda não liberado para pagamento");
        return rs;
    }
};

TEST(Windows1252, EachCharacterOrAQuestionMark) {
    struct Case {
        const char* utf8;
        std::string cp1252;
    };
    // Each character gives one byte, however many it takes in UTF-8: the four-byte emoji becomes a
    // single question mark. In the expected strings a hex escape runs on while hex digits follow,
    // so a letter from a to f must not come straight after one.
    const Case cases[] = {
        {"Abc 123", "Abc 123"},
        {"ação É ü ñ º ª", "a\xE7\xE3o \xC9 \xFC \xF1 \xBA \xAA"},
        {"€ – — “x” ‘y’ … • ™ Š œ Ÿ", "\x80 \x96 \x97 \x93x\x94 \x91y\x92 \x85 \x95 \x99 \x8A \x9C \x9F"},
        {"ő Ω 日 😀", "? ? ? ?"},
        {"\xC2\x81", "?"},  // a C1 control has no place in the code page
    };
    for (const Case& c : cases) EXPECT_EQ(ToWindows1252(c.utf8), c.cp1252) << c.utf8;
}

TEST(PdfOutput, TextReadsBackWithCaptionsRowsAndAccents) {
    LogListing l;
    TPreparedReport prepared = l.report.Prepare();
    // The checks below look for page 2 and a total of 2, so a listing that fits on one sheet ends
    // the test here.
    ASSERT_GE(prepared.PageCount(), 2);
    fs::path pdf = outputDir() / "listing-text.pdf";
    SavePdf(prepared, pdf.string());
    ASSERT_EQ(readFile(pdf).substr(0, 5), "%PDF-");

    std::string text = run("pdftotext -layout '" + pdf.string() + "' -");
    // The blank after "Fornecedor 1" tells that row from 10 to 19. "Página: 2" comes from the base
    // footer and "Página 1 de 2" from the page description added by LogListing.
    for (const char* expected :
         {"Inconsistências Arquivo Remessa Pag-For", "Empresa: JOÃO & CIA — Comércio", "Chave", "Nome", "Observação",
          "Fornecedor 1 ", "Fornecedor 60", "Emissão: 05/03/2024 14:07:09", "Página: 2", "Página 1 de 2",
          "Conta corrente do favorecido não informada", "título vencido"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // Pages end with a form feed; rows keep their order.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), prepared.PageCount());
    EXPECT_LT(text.find("Fornecedor 59"), text.find("Fornecedor 60"));
    // substr(11) drops "Fornecedor " and leaves "60". The first form feed closes page one, so the
    // last row has to stand on a later page.
    EXPECT_LT(text.find("\f"), text.find("Fornecedor " + prepared.Rows().back()[1].substr(11)));
}

// The sheet rendered at 96 dots per inch puts one report unit on one pixel.
TEST(PdfOutput, PageRenderedToPixelsShowsTheLogoWhereItWasPlaced) {
    LogListing l;
    TPreparedReport prepared = l.report.Prepare();
    fs::path dir = outputDir();
    fs::path pdf = dir / "listing.pdf";
    SavePdf(prepared, pdf.string());
    // A PNG of the first page for a person to look at.
    ASSERT_EQ(std::system(("pdftoppm -r 96 -f 1 -l 1 -singlefile -png '" + pdf.string() + "' '" +
                           (dir / "listing-page1").string() + "'")
                              .c_str()),
              0);
    EXPECT_TRUE(fs::exists(dir / "listing-page1.png"));

    // Without -png and without an output name, pdftoppm writes a binary PPM to its standard
    // output.
    std::string ppm = run("pdftoppm -r 96 -f 1 -l 1 -singlefile '" + pdf.string() + "'");
    int width = 0, height = 0, max = 0, used = 0;
    // %n stores how many characters the header took and is not counted in the result, hence 3 and
    // not 4.
    ASSERT_EQ(std::sscanf(ppm.c_str(), "P6 %d %d %d%n", &width, &height, &max, &used), 3);
    // A single whitespace byte parts the header from the pixels.
    std::size_t start = static_cast<std::size_t>(used) + 1;
    // Fractions are cut, then three bytes are counted per pixel: on a sheet 794 wide, (57.8, 61.8)
    // is read at start + (61 × 794 + 57) × 3. With at(), an image that is too short throws instead
    // of reading past its end.
    auto pixel = [&](double x, double y) {
        std::size_t at =
            start + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
        // Going through unsigned char first matters where char is signed: a byte such as 0x9C
        // would otherwise widen with ones and spoil the higher colours.
        return static_cast<std::uint32_t>(static_cast<unsigned char>(ppm.at(at))) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(ppm.at(at + 1))) << 8 |
               static_cast<unsigned char>(ppm.at(at + 2));
    };
    EXPECT_NEAR(width, l.report.Page.Width(), 1);
    EXPECT_NEAR(height, l.report.Page.Height(), 1);
    // The logo is stretched to 96 x 48 from the margin's corner: blue left, orange right.
    double m = MmToUnits(10);
    // The stretched halves meet 48 units from the margin, so 20 and 76 lie well inside blue and
    // orange, away from blended edges; 100 is just past the logo's right edge at 96, on bare
    // paper.
    EXPECT_EQ(pixel(m + 20, m + 24), 0x1F4E9Cu);
    EXPECT_EQ(pixel(m + 76, m + 24), 0xF08A24u);
    EXPECT_EQ(pixel(m + 100, m + 24), 0xFFFFFFu);
}

TEST(PdfOutput, UnwritableFileIsReportedToTheUser) {
    Listing l(numberedRows(1));
    try {
        l.report.SaveToPdf("/nonexistent-folder/x.pdf");
        // Reached only when nothing was thrown. It records the failure without throwing, so the
        // handler below does not run for it.
        ADD_FAILURE() << "written";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Não foi possível criar o arquivo /nonexistent-folder/x.pdf: a pasta não existe");
    }
}

// A disk that fills while the file is written, for a report smaller than any
// buffer on the way (its bytes reach the disk only at the close) and for one
// far larger: the user is told which file and why, and no empty or partial
// file is left under the name, not even an earlier one of that name.
TEST(PdfOutput, AFullDiskIsReportedAndLeavesNoFileUnderTheName) {
    Listing small(numberedRows(1));
    Listing large(numberedRows(3000));
    struct Case {
        const char* what;
        Listing& listing;
    } cases[] = {{"a report of a few kilobytes", small}, {"a report of many pages", large}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TPreparedReport prepared = c.listing.report.Prepare();
        const fs::path pdf = outputDir() / "full-disk.pdf";
        // The temporary stream closes at the end of this statement, so the earlier file is
        // complete before SavePdf meets it.
        std::ofstream(pdf) << "an earlier report";
        try {
            // Lives only inside the try block: the report is prepared before it, and it is gone by
            // the time the handler and the check for the file run.
            platform::testing::FileSizeLimit limit(512);
            SavePdf(prepared, pdf.string());
            ADD_FAILURE() << "told as saved";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Erro ao gravar o arquivo " + pdf.string() + ": o arquivo excede o tamanho permitido");
        }
        EXPECT_FALSE(fs::exists(pdf));
    }
}

TEST(ReportServices, RecorderKeepsPreviewsAndPrintsAndPutsBackThePreviousService) {
    IReportService* before = &ReportService();
    {
        TRecordingReportService recorder;
        EXPECT_EQ(&ReportService(), &recorder);
        EXPECT_THROW(recorder.Last(), std::logic_error);
        Listing l(numberedRows(3));
        l.report.Find<TReportLabel>("QRLabel1")->Caption = "Relação de Títulos";
        l.report.Preview();
        l.report.Print();
        ASSERT_EQ(recorder.Reports.size(), 2u);
        EXPECT_EQ(recorder.Reports[0].Action, TReportAction::Preview);
        EXPECT_EQ(recorder.Last().Action, TReportAction::Print);
        const TPreparedReport& shown = recorder.Reports[0].Report;
        EXPECT_EQ(shown.Title, "Listagem");
        EXPECT_EQ(shown.PageCount(), 1);
        // Two values per row although the data has three columns: this listing's detail band has
        // no field for OBS.
        EXPECT_EQ(shown.Rows(), (std::vector<std::vector<std::string>>{
                                    {"1", "Fornecedor 1"}, {"2", "Fornecedor 2"}, {"3", "Fornecedor 3"}}));
        EXPECT_EQ(shown.Pages[0].Texts().front(), "Relação de Títulos");
        {
            // Services nest: the inner one takes the preview alone, and its end gives the place
            // back to recorder, whose count stays at 2.
            TRecordingReportService inner;
            l.report.Preview();
            EXPECT_EQ(inner.Reports.size(), 1u);
        }
        EXPECT_EQ(&ReportService(), &recorder);
        EXPECT_EQ(recorder.Reports.size(), 2u);
    }
    EXPECT_EQ(&ReportService(), before);
}

TEST(ReportServices, PdfServiceWritesOneFilePerReport) {
    fs::path dir = outputDir() / "service";
    fs::remove_all(dir);
    fs::create_directories(dir);
    TPdfReportService pdf(dir.string());
    SetReportService(&pdf);
    Listing l(numberedRows(2));
    l.report.ReportTitle = "Relação/Títulos";
    l.report.Preview();
    // Copied now, since the Print below moves LastFile on to the second file.
    std::string first = pdf.LastFile();
    l.report.Print();
    // The service was installed by address, so it is withdrawn before pdf goes out of scope.
    SetReportService(nullptr);
    // One underscore for each of ç, ã, / and í, not one per UTF-8 byte; the slash therefore opens
    // no subfolder. The number goes up with each report, so the second file does not overwrite the
    // first.
    EXPECT_EQ(fs::path(first).filename(), "Rela__o_T_tulos-1.pdf");
    EXPECT_EQ(fs::path(pdf.LastFile()).filename(), "Rela__o_T_tulos-2.pdf");
    EXPECT_EQ(readFile(pdf.LastFile()).substr(0, 5), "%PDF-");
    EXPECT_NE(run("pdftotext '" + first + "' -").find("Fornecedor 2"), std::string::npos);
}

// A page that libharu refuses to draw, with pages after it: the render
// stops at that page with the writer's message, never drawing on a page
// libharu did not give, and what it took is freed (LeakSanitizer watches).
TEST(PdfWriter, APageLibharuRefusesStopsTheRenderWithAMessage) {
    // Builds the page by hand, without Prepare, so that the width and font size reach the renderer
    // exactly as given.
    const auto pagina = [](double largura, double tamanho) {
        TPreparedPage p;
        p.Width = largura, p.Height = 1123;
        TPreparedBand b;
        TPreparedElement e;
        e.Left = 10, e.Top = 10, e.Width = 200, e.Height = 20;
        e.Text = "Fornecedor";
        e.Lines = {"Fornecedor"};
        e.Font.Size = tamanho;
        b.Elements.push_back(e);
        p.Bands.push_back(b);
        return p;
    };
    struct Caso {
        const char* nome;
        TPreparedPage ruim;
    };
    for (const Caso& c :
         {Caso{"font of 1e31 points", pagina(794, 1e31)}, Caso{"page 20000 mm wide", pagina(MmToUnits(20000), 10)}}) {
        SCOPED_TRACE(c.nome);
        TPreparedReport r;
        // The bad page is second of four: one good page is drawn before it and two are still
        // waiting when it fails.
        r.Pages = {pagina(794, 10), c.ruim, pagina(794, 10), pagina(794, 10)};
        try {
            RenderPdf(r);
            ADD_FAILURE() << "rendered";
        } catch (const std::runtime_error& e) {
            // rfind with position 0 matches only at the start of the message; the code number
            // after the prefix is left open.
            EXPECT_EQ(std::string(e.what()).rfind("Erro ao gerar o documento PDF (código ", 0), 0u) << e.what();
            EXPECT_NE(std::string(e.what()).find("página 2"), std::string::npos) << e.what();
        }
    }
    // A good report after them renders as before.
    TPreparedReport bom;
    bom.Pages = {pagina(794, 10)};
    EXPECT_EQ(RenderPdf(bom).substr(0, 5), "%PDF-");
}

}  // namespace
}  // namespace platform::report

/*
 * Lays out reports with Prepare and inspects the resulting pages, bands and element texts. Most
 * tests start from the Listing fixture, a report with page header, column header, detail and page
 * footer over numbered rows; the others build their bands by hand over a MemoryDataSet. A test
 * sets properties or event handlers on the report model first and then calls Prepare, whose result
 * is separate from the model, so several tests change a setting and prepare the same report again.
 * Expected row counts are worked out from the page height, the margins and the band heights.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tests/report/ReportFixture.h"

namespace platform::report {
namespace {

using testing::Listing;
using testing::numberedRows;

// Numbers of the pages holding at least one band of the type, in page order; an empty result means
// the band was not printed anywhere.
std::vector<int> pagesWith(const TPreparedReport& prepared, TBandType type) {
    std::vector<int> pages;
    for (const TPreparedPage& p : prepared.Pages)
        if (!p.BandsOf(type).empty()) pages.push_back(p.Number);
    return pages;
}

TEST(ReportGeometry, A4BandWidthsInScreenUnits) {
    TReport report;
    // A4 is 210 mm wide, and 190 mm remain between two 10 mm margins. The figure matches 96 units
    // to the inch: 190 / 25.4 * 96 = 718.1. Landscape leaves 277 mm, or 1046.9.
    EXPECT_NEAR(report.Page.BandWidth(), 718.1, 0.05);
    report.Page.Orientation = poLandscape;
    EXPECT_NEAR(report.Page.BandWidth(), 1046.9, 0.05);
    EXPECT_NEAR(report.Page.Height(), MmToUnits(210), 1e-9);
}

TEST(ReportPagination, RowsRunOverPagesUnderRepeatedHeaders) {
    Listing l(numberedRows(100));
    TPreparedReport prepared = l.report.Prepare();

    // Every row once, in order.
    auto rows = prepared.Rows();
    ASSERT_EQ(rows.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(rows[i], (std::vector<std::string>{std::to_string(i + 1), "Fornecedor " + std::to_string(i + 1)}));

    // As many 20-unit lines as fit between the headers and the footer.
    double body = l.report.Page.Height() - MmToUnits(20) - 40 - 20 - 30;
    auto perPage = static_cast<std::size_t>(std::floor(body / 20));
    // Integer division rounded up: (100 + 46) / 47 = 3 pages, holding 47, 47 and 6 rows.
    ASSERT_EQ(prepared.PageCount(), static_cast<int>((100 + perPage - 1) / perPage));
    for (const TPreparedPage& page : prepared.Pages) {
        SCOPED_TRACE("page " + std::to_string(page.Number));
        ASSERT_EQ(page.BandsOf(rbPageHeader).size(), 1u);
        ASSERT_EQ(page.BandsOf(rbColumnHeader).size(), 1u);
        ASSERT_EQ(page.BandsOf(rbPageFooter).size(), 1u);
        EXPECT_EQ(page.Bands.front().BandType, rbPageHeader);
        auto details = page.BandsOf(rbDetail);
        // The last page holds just the remainder, so its row count is left out of this check.
        if (page.Number < prepared.PageCount()) {
            EXPECT_EQ(details.size(), perPage);
        }
        const TPreparedBand* footer = page.BandsOf(rbPageFooter).front();
        // The footer ends at the bottom margin on the short last page too, instead of following
        // the last row.
        EXPECT_NEAR(footer->Top + footer->Height, page.Height - MmToUnits(10), 1e-9);
        double columnsBottom = page.BandsOf(rbColumnHeader).front()->Top + 20;
        // y carries the expected top of the next row; a gap or an overlap between rows shows up as
        // a mismatch at the row after it.
        double y = columnsBottom;
        for (const TPreparedBand* d : details) {
            EXPECT_NEAR(d->Top, y, 1e-9);
            y += d->Height;
        }
        EXPECT_LE(y, footer->Top);
        EXPECT_EQ(footer->Find("QRSysData2")->Text, "Página: " + std::to_string(page.Number));
        // A constant text, so the report must be given this moment rather than read the clock.
        EXPECT_EQ(footer->Find("QRSysData1")->Text, "Emissão: 05/03/2024 14:07:09");
    }
    // Elements are placed from the sheet's corner, inside the left margin.
    const TPreparedElement* key = prepared.Pages[0].BandsOf(rbDetail)[0]->Find("D_CHAVE");
    EXPECT_NEAR(key->Left, MmToUnits(10) + 1, 1e-9);
}

// The cases fill this by position: the four flags in this order, then the row count, then the
// pages expected to carry each band.
struct PageRule {
    bool headerFirst, headerLast, footerFirst, footerLast;
    int rows;
    std::vector<int> headerPages, footerPages;
};

// On a sheet that is both first and last, one false flag is enough to drop the band. Leaving out a
// header or footer on page 1 frees room for two more rows there, which still makes three pages: 49
// + 47 + 4.
TEST(ReportPagination, FirstAndLastPageRulesOfHeaderAndFooter) {
    // 100 rows give three pages, 3 rows one page that is first and last.
    const PageRule cases[] = {
        {true, true, true, true, 100, {1, 2, 3}, {1, 2, 3}},
        {false, true, true, false, 100, {2, 3}, {1, 2}},
        {true, false, false, true, 100, {1, 2}, {2, 3}},
        {true, true, true, true, 3, {1}, {1}},
        {true, false, true, true, 3, {}, {1}},
        {true, true, false, true, 3, {1}, {}},
        {false, true, true, true, 3, {}, {1}},
        {true, true, true, false, 3, {1}, {}},
    };
    for (const PageRule& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.headerFirst << c.headerLast << c.footerFirst << c.footerLast << " rows " << c.rows);
        // Built anew for each case so that flags do not carry over.
        Listing l(numberedRows(c.rows));
        l.header->PrintOnFirstPage = c.headerFirst;
        l.header->PrintOnLastPage = c.headerLast;
        l.footer->PrintOnFirstPage = c.footerFirst;
        l.footer->PrintOnLastPage = c.footerLast;
        TPreparedReport prepared = l.report.Prepare();
        EXPECT_EQ(pagesWith(prepared, rbPageHeader), c.headerPages);
        EXPECT_EQ(pagesWith(prepared, rbPageFooter), c.footerPages);
        // Dropping a header or footer must not lose or repeat rows.
        EXPECT_EQ(prepared.Rows().size(), static_cast<std::size_t>(c.rows));
    }
}

TEST(ReportPagination, FirstPageWithoutHeaderStartsItsRowsAtTheMargin) {
    Listing l(numberedRows(2));
    l.header->PrintOnFirstPage = false;
    // Copied, since the prepared report is a temporary that is gone after this statement; a
    // reference into it would dangle.
    TPreparedPage page = l.report.Prepare().Pages.at(0);
    EXPECT_NEAR(page.BandsOf(rbColumnHeader).at(0)->Top, MmToUnits(10), 1e-9);
}

TEST(ReportPagination, FirstPageWithoutFooterUsesItsSpaceForRows) {
    Listing l(numberedRows(100));
    l.footer->PrintOnFirstPage = false;
    TPreparedReport prepared = l.report.Prepare();
    // Without the footer's 30 units about 986.9 remain, room for 49 rows. Page 2 gets its footer
    // back and holds 47; the 51 rows still to come are enough to fill it.
    double body = l.report.Page.Height() - MmToUnits(20) - 40 - 20;
    EXPECT_EQ(prepared.Pages.at(0).BandsOf(rbDetail).size(), static_cast<std::size_t>(std::floor(body / 20)));
    EXPECT_EQ(prepared.Pages.at(1).BandsOf(rbDetail).size(), static_cast<std::size_t>(std::floor((body - 30) / 20)));
}

TEST(ReportPagination, TitleOnceSummaryAfterTheLastRow) {
    Listing l(numberedRows(100));
    l.report.AddBand(rbTitle, "Title").Add<TReportLabel>("T").Caption = "Cabeçalho";
    auto& summary = l.report.AddBand(rbSummary, "Summary");
    summary.Height = 30;
    auto& total = summary.Add<TReportDBText>("Total");
    // The text comes from the handler, with no DataField set. It captures l by reference, so the
    // listing must outlive Prepare.
    total.OnGetText = [&] { return "Total: " + std::to_string(l.data.RecordCount()); };
    TPreparedReport prepared = l.report.Prepare();
    EXPECT_EQ(pagesWith(prepared, rbTitle), (std::vector<int>{1}));
    // The title sits between the page header and the column header.
    const TPreparedPage& first = prepared.Pages.front();
    EXPECT_EQ(first.Bands[0].BandType, rbPageHeader);
    EXPECT_EQ(first.Bands[1].BandType, rbTitle);
    EXPECT_EQ(first.Bands[2].BandType, rbColumnHeader);
    const TPreparedPage& last = prepared.Pages.back();
    ASSERT_EQ(pagesWith(prepared, rbSummary), (std::vector<int>{last.Number}));
    EXPECT_EQ(last.BandsOf(rbSummary)[0]->Texts(), (std::vector<std::string>{"Total: 100"}));
    // 20 is the height of a row, so the summary starts at or below the last row's bottom edge.
    EXPECT_GE(last.BandsOf(rbSummary)[0]->Top, last.BandsOf(rbDetail).back()->Top + 20);
}

// 47 rows use 940 of about 956.9 units, and the 16.9 left are too few for a 20-unit summary. The
// new page repeats the column header although no row follows it.
TEST(ReportPagination, SummaryThatNoLongerFitsGoesToANewPage) {
    // Needed just for its page measurements; the row count depends on them and must be known
    // before the real listing is built.
    Listing probe(numberedRows(1));
    double body = probe.report.Page.Height() - MmToUnits(20) - 40 - 20 - 30;
    int full = static_cast<int>(std::floor(body / 20));
    Listing l(numberedRows(full));
    l.report.AddBand(rbSummary).Height = 20;
    TPreparedReport prepared = l.report.Prepare();
    ASSERT_EQ(prepared.PageCount(), 2);
    EXPECT_TRUE(prepared.Pages[1].BandsOf(rbDetail).empty());
    EXPECT_EQ(prepared.Pages[1].BandsOf(rbSummary).size(), 1u);
    EXPECT_EQ(prepared.Pages[1].BandsOf(rbColumnHeader).size(), 1u);
}

TEST(ReportPagination, WithoutRowsOrDatasetOnePageOfHeadersAndFooter) {
    Listing empty(numberedRows(0));
    TPreparedReport prepared = empty.report.Prepare();
    ASSERT_EQ(prepared.PageCount(), 1);
    EXPECT_TRUE(prepared.Rows().empty());
    EXPECT_EQ(pagesWith(prepared, rbPageFooter), (std::vector<int>{1}));

    Listing none(numberedRows(5));
    // The five rows still exist in the fixture, but with no dataset attached none may be printed.
    none.report.DataSet = nullptr;
    EXPECT_TRUE(none.report.Prepare().Rows().empty());
}

TEST(ReportPagination, ClosedDatasetIsOpenedAndGroupedRowsKeepTheirFooters) {
    db::ResultSet rs;
    rs.columns = {{"TITULO", DataType::Integer, 0}, {"VALOR", DataType::Float, 0}};
    rs.rows = {{Value(7), Value(1.5)}, {Value(7), Value(2.0)}, {Value(8), Value(3.0)}, {Value(9), Value(4.0)}};
    // Handed to the report without being opened here, so Prepare has to do it.
    ui::testing::MemoryDataSet data(rs);
    TReport report;
    report.DataSet = &data;
    auto& head = report.AddBand(rbGroupHeader, "GH");
    head.GroupField = "TITULO";
    auto& headText = head.Add<TReportDBText>();
    headText.DataField = "TITULO";
    auto& detail = report.AddBand(rbDetail);
    auto& value = detail.Add<TReportDBText>();
    value.DataField = "VALOR";
    value.DisplayFormat = ",0.00";
    auto& foot = report.AddBand(rbGroupFooter, "GF");
    // Ties the footer to its group. The address is taken after another band was added, so the
    // report must keep its bands at fixed addresses.
    foot.GroupHeader = &head;
    auto& footText = foot.Add<TReportDBText>();
    // Reads the dataset while the footer prints. A group's end shows only once the next key is
    // seen, yet the text must be "fim 7" and not "fim 8", so the dataset has to stand on a row of
    // the closing group at that moment.
    footText.OnGetText = [&] { return "fim " + data.FieldByName("TITULO")->AsString(); };

    TPreparedReport prepared = report.Prepare();
    std::vector<std::string> seq;
    // Each band here has exactly one element, so its first text identifies it.
    for (const TPreparedBand& b : prepared.Pages.at(0).Bands) seq.push_back(b.Texts().at(0));
    EXPECT_EQ(seq,
              (std::vector<std::string>{"7", "1,50", "2,00", "fim 7", "8", "3,00", "fim 8", "9", "4,00", "fim 9"}));
}

TEST(ReportPagination, GroupHeaderWithNewPageStartsEachLaterGroupOnItsOwnPage) {
    db::ResultSet rs;
    rs.columns = {{"FORNECEDOR", DataType::Integer, 0}, {"VALOR", DataType::Float, 0}};
    rs.rows = {{Value(1), Value(1.0)}, {Value(1), Value(2.0)}, {Value(2), Value(3.0)}, {Value(3), Value(4.0)}};
    ui::testing::MemoryDataSet data(rs);
    TReport report;
    report.DataSet = &data;
    report.AddBand(rbPageHeader, "PH").Add<TReportLabel>().Caption = "cabeçalho";
    auto& head = report.AddBand(rbGroupHeader, "GH");
    head.GroupField = "FORNECEDOR";
    // The break applies between groups: three groups give three pages, with no empty page ahead of
    // the first.
    head.NewPage = true;
    head.Add<TReportDBText>().DataField = "FORNECEDOR";
    report.AddBand(rbDetail).Add<TReportDBText>().DataField = "VALOR";
    TPreparedReport prepared = report.Prepare();
    ASSERT_EQ(prepared.PageCount(), 3);
    std::vector<std::vector<std::string>> paginas;
    for (const TPreparedPage& p : prepared.Pages) {
        std::vector<std::string> textos;
        for (const TPreparedBand& b : p.Bands) textos.push_back(b.Texts().at(0));
        paginas.push_back(textos);
    }
    // Within a page the order is page header, group key, then values: supplier 1 has the values 1
    // and 2, so its page reads 1, 1, 2.
    EXPECT_EQ(paginas, (std::vector<std::vector<std::string>>{
                           {"cabeçalho", "1", "1", "2"}, {"cabeçalho", "2", "3"}, {"cabeçalho", "3", "4"}}));
    // Without the flag the groups share the page.
    head.NewPage = false;
    EXPECT_EQ(report.Prepare().PageCount(), 1);
}

TEST(ReportFields, DisplayFormatsNullsAndMissingFields) {
    db::ResultSet rs;
    rs.columns = {{"VALOR", DataType::Float, 0}, {"DATA", DataType::DateTime, 0}, {"NOME", DataType::String, 20}};
    rs.rows = {{Value(1234.5), Value(DateTime::fromDateTime(2024, 1, 2, 3, 4, 5)), Value("x")},
               {Value(), Value(), Value()}};
    ui::testing::MemoryDataSet data(rs);
    TReport report;
    report.DataSet = &data;
    auto& detail = report.AddBand(rbDetail);
    struct Case {
        const char* field;
        const char* format;
        // Expected texts for the row with values and for the row of nulls.
        std::string first, second;
    };
    const Case cases[] = {
        {"VALOR", ",0.00", "1.234,50", ""},
        {"VALOR", "", "1234,5", ""},
        {"DATA", "dd/mm/yyyy", "02/01/2024", ""},
        {"DATA", "dd/mm/yy hh:nn", "02/01/24 03:04", ""},
        {"NOME", ",0.00", "x", ""},
    };
    // One element per case, added in case order, so column i of a prepared row belongs to
    // cases[i].
    for (const Case& c : cases) {
        auto& e = detail.Add<TReportDBText>();
        e.DataField = c.field;
        e.DisplayFormat = c.format;
        e.Width = 300;
    }
    auto rows = report.Prepare().Rows();
    ASSERT_EQ(rows.size(), 2u);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(std::string(cases[i].field) + " " + cases[i].format);
        EXPECT_EQ(rows[0][i], cases[i].first);
        EXPECT_EQ(rows[1][i], cases[i].second);
    }

    // A wrong field name is accepted when assigned and fails at Prepare. This comes last because
    // the report can no longer be prepared afterwards.
    detail.Add<TReportDBText>().DataField = "NAO_EXISTE";
    EXPECT_THROW(report.Prepare(), std::exception);
}

TEST(ReportStretch, WrappedFieldGrowsItsBandAndLaterBandsMoveDown) {
    std::string longNote = "Título sem fornecedor cadastrado; conta de destino inexistente no banco";
    db::ResultSet rs = numberedRows(3, "curta");
    // Only the middle row gets the long note, leaving a plain row on either side for comparison.
    rs.rows[1][2] = Value(longNote);
    Listing l(rs);
    auto& note = l.detail->Add<TReportDBText>("D_OBS");
    note.DataField = "OBS", note.Left = 300, note.Width = 120, note.Top = 2, note.Height = 16;
    note.WordWrap = true, note.Stretch = true;

    TPreparedReport prepared = l.report.Prepare();
    auto details = prepared.Pages.at(0).BandsOf(rbDetail);
    ASSERT_EQ(details.size(), 3u);
    const TPreparedElement* wrapped = details[1]->Find("D_OBS");
    ASSERT_GT(wrapped->Lines.size(), 2u);
    std::string rejoined;
    for (const std::string& line : wrapped->Lines) {
        EXPECT_LE(TextWidth(line, note.Font), note.Width) << line;
        // Lines break at spaces and drop them, so joining with one space must give back the
        // original text; a lost or repeated word would show.
        rejoined += (rejoined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(rejoined, longNote);
    EXPECT_NEAR(wrapped->Height, LineHeight(note.Font) * static_cast<double>(wrapped->Lines.size()), 1e-9);
    // The band grows by what the element gained over its designed 16 units. The element ends at 2
    // + 16 = 18 in a 20-unit band, so the 2 units below it are kept.
    EXPECT_NEAR(details[1]->Height, 20 + wrapped->Height - 16, 1e-9);
    EXPECT_NEAR(details[0]->Height, 20, 1e-9);
    EXPECT_NEAR(details[2]->Top, details[1]->Top + details[1]->Height, 1e-9);

    // Without Stretch the box keeps its height and the lines that fit in it.
    note.Stretch = false;
    // The same report is prepared again; wrapped still points into the first result, which is
    // unaffected.
    TPreparedReport again = l.report.Prepare();
    const TPreparedElement* cut = again.Pages.at(0).BandsOf(rbDetail)[1]->Find("D_OBS");
    EXPECT_EQ(cut->Lines.size(), 1u);
    EXPECT_NEAR(cut->Height, 16, 1e-9);
}

// After 46 plain rows about 36.9 units remain, enough for an ordinary row but not for the
// stretched one. It must move as a whole, without being split across the pages.
TEST(ReportStretch, StretchedRowThatDoesNotFitMovesWholeToTheNextPage) {
    Listing probe(numberedRows(1));
    double body = probe.report.Page.Height() - MmToUnits(20) - 40 - 20 - 30;
    int full = static_cast<int>(std::floor(body / 20));
    // Empty notes keep the other rows at 20 units, so the page arithmetic holds for them.
    db::ResultSet rs = numberedRows(full, "");
    rs.rows.back()[2] = Value("uma observação longa que ocupa várias linhas na coluna estreita do relatório");
    Listing l(rs);
    auto& note = l.detail->Add<TReportDBText>("D_OBS");
    note.DataField = "OBS", note.Left = 300, note.Width = 80;
    note.WordWrap = true, note.Stretch = true;

    TPreparedReport prepared = l.report.Prepare();
    ASSERT_EQ(prepared.PageCount(), 2);
    EXPECT_EQ(prepared.Pages[0].BandsOf(rbDetail).size(), static_cast<std::size_t>(full - 1));
    auto moved = prepared.Pages[1].BandsOf(rbDetail);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0]->Texts().at(0), std::to_string(full));
    EXPECT_GT(moved[0]->Height, 20);
}

// The width of five letters cuts twenty into four lines, and the line break starts a fifth. Cuts
// fall between characters, not bytes, so an accented letter stays in one piece.
TEST(ReportText, WrapCutsWordsWiderThanTheLineAndKeepsLineBreaks) {
    TReportFont font;
    auto lines = WrapText("AAAAAAAAAAAAAAAAAAAA\nfim", font, TextWidth("AAAAA", font));
    ASSERT_EQ(lines.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[i], "AAAAA");
    EXPECT_EQ(lines[4], "fim");
    // Empty text still gives one empty line, not an empty list.
    EXPECT_EQ(WrapText("", font, 10), (std::vector<std::string>{""}));
    // Narrower than one character: one character per line, never stuck.
    EXPECT_EQ(WrapText("ção", font, 1), (std::vector<std::string>{"ç", "ã", "o"}));
    EXPECT_GT(TextWidth("Fornecedor", TReportFont{10, true}), TextWidth("Fornecedor", font));
}

// The total is known only after the last row has been placed, yet page 2 and its header must
// already show 3, so these texts have to be settled once pagination is done.
TEST(ReportSysData, PageDescriptionCountsAllPages) {
    Listing l(numberedRows(100));
    auto& description = l.footer->Add<TReportSysData>("Desc");
    description.Data = TSysData::PageDescription;
    description.Width = 200;
    auto& count = l.header->Add<TReportSysData>("Count");
    count.Data = TSysData::PageCount;
    auto& time = l.footer->Add<TReportSysData>("Hora");
    time.Data = TSysData::Time;
    auto& date = l.footer->Add<TReportSysData>("Data");
    date.Data = TSysData::Date;
    date.Width = 100;
    TPreparedReport prepared = l.report.Prepare();
    ASSERT_EQ(prepared.PageCount(), 3);
    const TPreparedPage& second = prepared.Pages[1];
    EXPECT_EQ(second.BandsOf(rbPageFooter)[0]->Find("Desc")->Text, "Página 2 de 3");
    EXPECT_EQ(second.BandsOf(rbPageHeader)[0]->Find("Count")->Text, "3");
    EXPECT_EQ(second.BandsOf(rbPageFooter)[0]->Find("Hora")->Text, "14:07:09");
    EXPECT_EQ(second.BandsOf(rbPageFooter)[0]->Find("Data")->Text, "05/03/2024");
}

TEST(ReportEvents, BeforePrintCanSkipBandsRowsOrTheWholeReport) {
    Listing l(numberedRows(6));
    int headerCalls = 0;
    // Leaves the print flag alone, and the header is still printed: the flag arrives as true.
    l.header->BeforePrint = [&](TReportBand&, bool&) { ++headerCalls; };
    // Runs for each row with the dataset standing on it, so the handler can decide by field value;
    // keys 2, 4 and 6 remain.
    l.detail->BeforePrint = [&](TReportBand&, bool& print) {
        print = l.data.FieldByName("CHAVE")->AsInteger() % 2 == 0;
    };
    auto rows = l.report.Prepare().Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], "2");
    // Six rows fit on one page, hence one call. The check comes before the later Prepare calls,
    // which would raise the count.
    EXPECT_EQ(headerCalls, 1);

    bool setCaption = false;
    // Runs before the bands are laid out, so a caption changed here reaches the output. The change
    // is made to the model itself and stays there for later runs.
    l.report.BeforePrint = [&](TReport& r, bool&) {
        r.Find<TReportLabel>("QRLabel1")->Caption = "Relação";
        setCaption = true;
    };
    EXPECT_EQ(l.report.Prepare().Pages.at(0).BandsOf(rbPageHeader)[0]->Texts(), (std::vector<std::string>{"Relação"}));
    EXPECT_TRUE(setCaption);

    l.report.BeforePrint = [](TReport&, bool& print) { print = false; };
    // Refusing the report gives no pages at all, unlike an empty dataset, which still gives one
    // page of headers and footer.
    EXPECT_EQ(l.report.Prepare().PageCount(), 0);
}

TEST(ReportModel, ElementsAreFoundRemovedAndDisabled) {
    Listing l(numberedRows(1));
    // The right edge of the furthest element in the band; taking H_NOME out below brings it back
    // to 61, and a band without elements answers 0.
    EXPECT_EQ(l.columns->RightEdge(), 271);
    EXPECT_EQ(l.report.FindBand("DetailBand1"), l.detail);
    EXPECT_EQ(l.report.Band(rbPageFooter), l.footer);
    TReportElement* name = l.report.FindElement("H_NOME");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(&name->Band(), l.columns);
    // The element no longer belongs to the band after this, so name must not be used again.
    l.columns->Remove(*name);
    EXPECT_EQ(l.report.FindElement("H_NOME"), nullptr);
    EXPECT_EQ(l.columns->RightEdge(), 61);
    EXPECT_EQ(l.report.AddBand(rbSummary).RightEdge(), 0);

    l.detail->FindElement("D_NOME")->Enabled = false;
    // A disabled element leaves no entry in the row, not an empty text.
    EXPECT_EQ(l.report.Prepare().Rows(), (std::vector<std::vector<std::string>>{{"1"}}));
    l.columns->Enabled = false;
    EXPECT_TRUE(l.report.Prepare().Pages.at(0).BandsOf(rbColumnHeader).empty());
}

}  // namespace
}  // namespace platform::report

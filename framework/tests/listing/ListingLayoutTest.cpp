/*
 * Checks what the heading, detail and footer bands of a listing hold once CriaRelatorio has read a
 * grid, and what Prepare makes of them. A test opens rows through the fixture, builds a grid over
 * them, passes it to a listing and reads the bands back as plain values that can be compared. The
 * tests of positions use lettered columns, whose caption and field follow from each other; those
 * of alignment use the suppliers, with a data type per column. The last test looks at the bare
 * report frames, without any grid.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/U_Listagem.h"
#include "framework/U_Listagem5.h"
#include "framework/tests/listing/ListingFixture.h"

namespace framework {
namespace {

using namespace platform::report;
using testing::GridColumn;

class ListingLayout : public testing::ListingFixture {};

// Columns named A, B, C... of the given widths, all texts.
std::vector<GridColumn> lettered(const std::vector<int>& widths) {
    std::vector<GridColumn> out;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        // Letters run from 'A', so up to 26 columns get sensible names. The caption is the name
        // behind a prefix of seven characters, which placed() cuts off again to find the field.
        std::string name(1, static_cast<char>('A' + i));
        out.push_back({name, "Coluna " + name, widths[i]});
    }
    return out;
}

// Has to be given the number of columns in the grid, as the fields are matched by letter. Both
// rows are the same, "va", "vb" and so on, and two are few enough to stay on one page.
platform::db::ResultSet letteredRows(std::size_t columns) {
    platform::db::ResultSet rs;
    std::vector<platform::Value> row;
    for (std::size_t i = 0; i < columns; ++i) {
        rs.columns.push_back({std::string(1, static_cast<char>('A' + i)), platform::DataType::String, 20});
        row.emplace_back("v" + std::string(1, static_cast<char>('a' + i)));
    }
    rs.rows = {row, row};
    return rs;
}

// Compared exactly, although the members are doubles: the expected positions are sums of whole
// numbers.
struct Placed {
    std::string caption;
    double left, width;
    bool operator==(const Placed&) const = default;
};

// Lets the test library print a readable value when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Placed& p) {
    return os << "{" << p.caption << " at " << p.left << ", " << p.width << " wide}";
}

// The headings as placed, after checking that each data text sits under its
// heading with the same width.
std::vector<Placed> placed(const TReportBand& header, const TReportBand& detail) {
    std::vector<Placed> out;
    EXPECT_EQ(header.Elements().size(), detail.Elements().size());
    // Stops at the shorter band. A difference in length has been reported just above and must not
    // lead to reading past the end.
    for (std::size_t i = 0; i < header.Elements().size() && i < detail.Elements().size(); ++i) {
        auto* heading = dynamic_cast<const TReportLabel*>(header.Elements()[i].get());
        auto* text = dynamic_cast<const TReportDBText*>(detail.Elements()[i].get());
        if (!heading || !text) {
            ADD_FAILURE() << "element " << i << " is not a heading over a data text";
            continue;
        }
        EXPECT_EQ(text->Left, heading->Left) << heading->Caption;
        EXPECT_EQ(text->Width, heading->Width) << heading->Caption;
        // "Coluna A" without its first seven characters is "A", the field name lettered() gave
        // that column. This catches a heading placed over another column's data.
        EXPECT_EQ(text->DataField, heading->Caption.substr(7)) << heading->Caption;
        out.push_back({heading->Caption, heading->Left, heading->Width});
    }
    return out;
}

// Keyed by name, so comparing two of these maps also finds an element that was added or removed,
// whatever the order in the band.
std::map<std::string, double> footerLefts(const TF_Listagem& l) {
    std::map<std::string, double> out;
    for (const auto& e : l.QRBand4->Elements()) out[e->Name] = e->Left;
    return out;
}

TEST_F(ListingLayout, ColumnsArePlacedTurnedToLandscapeAndDroppedWhenTheyDoNotFit) {
    struct Case {
        const char* name;
        std::vector<int> widths;
        std::vector<Placed> expected;
        TPrinterOrientation orientation;
    };
    // The first column starts at 1 and each next one 10 units after the right edge before it: 1 +
    // 100 + 10 = 111, then 321, 631 and 841. D ends at 631 + 200 = 831, past the portrait edge. E
    // would end at 841 + 300 = 1141, past the landscape edge too, and uses up no room, so F takes
    // 841 and ends at 991. In the last case the page stays in landscape although B and C would
    // have fitted in portrait.
    const Case cases[] = {
        // The reference layout: D turns the page, E does not fit even then,
        // F fills E's place.
        {"wide grid",
         {100, 200, 300, 200, 300, 150},
         {{"Coluna A", 1, 100},
          {"Coluna B", 111, 200},
          {"Coluna C", 321, 300},
          {"Coluna D", 631, 200},
          {"Coluna F", 841, 150}},
         poLandscape},
        {"narrow grid", {100, 200}, {{"Coluna A", 1, 100}, {"Coluna B", 111, 200}}, poPortrait},
        // The portrait band is a little over 718 units wide: a right edge of 718
        // still fits, one of 719 does not.
        {"right edge on the portrait band's edge", {717}, {{"Coluna A", 1, 717}}, poPortrait},
        {"one unit beyond it", {718}, {{"Coluna A", 1, 718}}, poLandscape},
        // A first column too wide for either page leaves the band empty, and
        // the next one starts at 1 again.
        {"first column wider than landscape", {1100, 50, 60}, {{"Coluna B", 1, 50}, {"Coluna C", 61, 60}}, poLandscape},
    };
    // The positions in a listing that has seen no grid, as the base for every case. The temporary
    // listing lives until the map has been filled.
    const std::map<std::string, double> portraitFooter = footerLefts(TF_Listagem());
    // The only footer elements that move with the page's right side. The others are compared as
    // well and must stay where they were.
    const std::vector<std::string> moving = {"QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(letteredRows(c.widths.size()));
        // A new listing for each case, because the orientation, the columns and the moved footer
        // all stay in the object.
        TF_Listagem listing;
        listing.CriaRelatorio(dbGrid(lettered(c.widths)));
        EXPECT_EQ(placed(*listing.ColumnHeaderBand1, *listing.DetailBand1), c.expected);
        EXPECT_EQ(listing.Page.Orientation, c.orientation);

        std::map<std::string, double> expectedFooter = portraitFooter;
        if (c.orientation == poLandscape)
            for (const std::string& name : moving) expectedFooter[name] += 328;
        EXPECT_EQ(footerLefts(listing), expectedFooter);

        // The bands checked so far are only the design; this checks that the orientation and the
        // columns reach the prepared page. In the wide case a row has five texts out of six
        // columns, since the dropped one prints nothing.
        TPreparedReport shown = listing.Prepare();
        ASSERT_EQ(shown.PageCount(), 1);
        EXPECT_EQ(shown.Pages[0].Orientation, c.orientation);
        ASSERT_EQ(shown.Rows().size(), 2u);
        EXPECT_EQ(shown.Rows()[0].size(), c.expected.size());
    }
}

TEST_F(ListingLayout, LandscapeWidthIsThePortraitWidthAndWhatTheFooterMoves) {
    TF_Listagem listing;
    const double portrait = listing.DetailBand1->Width();
    // Turns the page by hand, without CriaRelatorio, so the band grows while the footer stays in
    // its portrait place. That is why the 328 units are added to QRSysData2's right edge in the
    // last check.
    listing.Page.Orientation = poLandscape;
    EXPECT_NEAR(portrait, 718, 0.5);
    // The page gains 87 mm across, a little over the 328 units the footer
    // moves, so the moved page number still ends inside the band.
    EXPECT_GE(listing.DetailBand1->Width() - portrait, 328);
    // Whoever changes the footer's shift, the page margins or the place of QRSysData2 has to keep
    // this true, or the page number runs out of the band in landscape.
    EXPECT_LE(listing.QRSysData2->Right() + 328, listing.DetailBand1->Width());
}

// ---- what each builder takes and how it aligns ----

struct Column {
    std::string caption;
    TAlignment heading, data;
    bool operator==(const Column&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Column& c) {
    return os << "{" << c.caption << " " << c.heading << "/" << c.data << "}";
}

std::vector<Column> columnsOf(const TReportBand& header, const TReportBand& detail) {
    std::vector<Column> out;
    for (std::size_t i = 0; i < header.Elements().size(); ++i) {
        // Casts to references, so an element of another type throws and ends the test, where
        // placed() reports it and goes on. The detail band is read with the heading's index and
        // must have at least as many elements.
        auto& heading = dynamic_cast<const TReportLabel&>(*header.Elements()[i]);
        auto& text = dynamic_cast<const TReportDBText&>(*detail.Elements()[i]);
        EXPECT_TRUE(heading.Font.Bold) << heading.Caption;
        out.push_back({heading.Caption, heading.Alignment, text.Alignment});
    }
    return out;
}

TEST_F(ListingLayout, BuildersDifferInTheColumnsTakenAndTheirAlignment) {
    open(suppliers(3));
    // RAZAO_SOCIAL is hidden on screen.
    const std::vector<GridColumn> grid = {{"CODIGO", "Código", 60},
                                          {"RAZAO_SOCIAL", "Razão Social", 200, false},
                                          {"VALOR", "Valor", 80},
                                          {"EMISSAO", "Emissão", 80},
                                          {"ATIVO", "Ativo", 40}};
    const auto L = taLeftJustify, R = taRightJustify, C = taCenter;

    // Each build makes its own grid and listing and returns the columns by value, since the
    // listing is gone when the lambda ends.
    struct Case {
        const char* builder;
        std::function<std::vector<Column>()> build;
        std::vector<Column> expected;
    };
    const Case cases[] = {
        {"TF_Listagem over a data grid: visible columns, the grid's own alignments",
         [&] {
             platform::ui::TDBGrid& g = dbGrid(grid);
             for (int i = 0; i < g.ColumnCount(); ++i) {
                 g.Columns(i)->Title.Alignment = C;
                 // The index counts the hidden column too: 0 to 4 get L, R, L, R, L. RAZAO_SOCIAL
                 // at 1 is left out and takes its R with it, so the visible ones keep L, L, R, L.
                 // An alignment picked by printed position would give L, R, L, R.
                 g.Columns(i)->Alignment = i % 2 ? R : L;
             }
             TF_Listagem l;
             l.CriaRelatorio(g);
             return columnsOf(*l.ColumnHeaderBand1, *l.DetailBand1);
         },
         {{"Código", C, L}, {"Valor", C, L}, {"Emissão", C, R}, {"Ativo", C, L}}},
        {"TF_Listagem5 over a data grid: hidden columns too, numbers right-justified",
         [&] {
             platform::ui::TDBGrid& g = dbGrid(grid);
             g.Columns(0)->Title.Alignment = C;  // the grid's own alignments do not count
             g.Columns(1)->Alignment = R;
             TF_Listagem5 l;
             l.CriaRelatorio(g);
             return columnsOf(*l.ColumnHeaderBand1, *l.DetailBand1);
         },
         {{"Código", R, R}, {"Razão Social", L, L}, {"Valor", R, R}, {"Emissão", L, L}, {"Ativo", L, L}}},
        {"TF_Listagem5 over a table view: hidden columns too, texts and dates right-justified as well",
         [&] {
             TF_Listagem5 l;
             l.CriaRelatorio(view<platform::ui::TcxGridDBTableView>(grid));
             return columnsOf(*l.ColumnHeaderBand1, *l.DetailBand1);
         },
         {{"Código", R, R}, {"Razão Social", R, R}, {"Valor", R, R}, {"Emissão", R, R}, {"Ativo", L, L}}},
        {"TF_Listagem5 over a banded table view: visible columns, aligned as the table view",
         [&] {
             TF_Listagem5 l;
             l.CriaRelatorio(view<platform::ui::TcxGridDBBandedTableView>(grid));
             return columnsOf(*l.ColumnHeaderBand1, *l.DetailBand1);
         },
         {{"Código", R, R}, {"Valor", R, R}, {"Emissão", R, R}, {"Ativo", L, L}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.builder);
        EXPECT_EQ(c.build(), c.expected);
    }
}

TEST_F(ListingLayout, AGridWithoutDatasetGivesAnEmptyListing) {
    // The source does have rows here, so an empty listing can only come from the grid not being
    // connected to it.
    open(suppliers(3));
    const std::vector<GridColumn> grid = {{"CODIGO", "Código", 60}, {"VALOR", "Valor", 80}};
    // Generic because TF_Listagem and TF_Listagem5 both go through it. Empty means no dataset and
    // no elements, so not even headings are made from the grid's captions.
    auto check = [](const auto& listing) {
        EXPECT_EQ(listing.DataSet, nullptr);
        EXPECT_TRUE(listing.ColumnHeaderBand1->Elements().empty());
        EXPECT_TRUE(listing.DetailBand1->Elements().empty());
    };
    TF_Listagem plain;
    plain.CriaRelatorio(dbGrid(grid, false));
    check(plain);
    TF_Listagem5 fromGrid, fromView, fromBanded;
    fromGrid.CriaRelatorio(dbGrid(grid, false));
    fromView.CriaRelatorio(view<platform::ui::TcxGridDBTableView>(grid, false));
    fromBanded.CriaRelatorio(view<platform::ui::TcxGridDBBandedTableView>(grid, false));
    // Goes over pointers, as a braced list of the listings themselves would have to copy them.
    for (const TF_Listagem5* l : {&fromGrid, &fromView, &fromBanded}) check(*l);

    // Preparing without a dataset is allowed and still gives one page, only without detail rows.
    TPreparedReport shown = plain.Prepare();
    ASSERT_EQ(shown.PageCount(), 1);
    EXPECT_TRUE(shown.Rows().empty());
}

// ---- the page it prints ----

TEST_F(ListingLayout, PrintsTheCallersTitleTheRowsAndTheFooter) {
    open(suppliers(2));
    TF_Listagem listing;
    listing.CriaRelatorio(dbGrid({{"CODIGO", "Código", 60}, {"RAZAO_SOCIAL", "Razão Social", 200}}));
    // CriaRelatorio leaves the placeholder title alone, so the caller has to set a title of its
    // own before preparing.
    EXPECT_EQ(listing.QRLabel1->Caption, "Título do Relatório");
    listing.QRLabel1->Caption = "Fornecedores";
    // A fixed moment makes the footer text predictable. It prints day first: 5 March 2024 becomes
    // 05/03/2024.
    listing.PrintDate = platform::DateTime::fromDateTime(2024, 3, 5, 14, 7, 9);
    listing.QRImage1->Enabled = false;  // no database here

    TPreparedReport shown = listing.Prepare();
    ASSERT_EQ(shown.PageCount(), 1);
    const TPreparedPage& page = shown.Pages[0];
    // at(0) throws when the page lacks the band, which gives a clear failure in place of a read
    // out of range.
    EXPECT_EQ(page.BandsOf(rbPageHeader).at(0)->Texts(), std::vector<std::string>{"Fornecedores"});
    EXPECT_EQ(page.BandsOf(rbColumnHeader).at(0)->Texts(), (std::vector<std::string>{"Código", "Razão Social"}));
    EXPECT_EQ(shown.Rows(), (std::vector<std::vector<std::string>>{{"1", "Fornecedor 1"}, {"2", "Fornecedor 2"}}));
    EXPECT_EQ(
        page.BandsOf(rbPageFooter).at(0)->Texts(),
        (std::vector<std::string>{"TORVO - Gestão Empresarial", "Emissão:", "05/03/2024 14:07:09", "Página:", "1"}));
    // A listing prints neither rule.
    for (const TPreparedBand& band : page.Bands)
        for (const TPreparedElement& e : band.Elements) EXPECT_NE(e.Kind, TPreparedKind::Shape) << e.Name;
}

TEST_F(ListingLayout, TheTwoFramesDifferInTitleProductLineAndRuleNames) {
    TF_Relatorio_Default first;
    TF_Relatorio_Default5 second;
    EXPECT_EQ(first.ReportTitle, "");
    EXPECT_EQ(second.ReportTitle, "Visualização");
    EXPECT_EQ(first.QRLabel4->Caption, "TORVO - Gestão Empresarial");
    // The leading space is part of the second frame's text; trimming it would break this check.
    EXPECT_EQ(second.QRLabel4->Caption, " TORVO - Gestão Empresarial");
    EXPECT_EQ(first.QRShape1->Band().BandType(), rbPageHeader);
    EXPECT_EQ(first.QRShape2->Band().BandType(), rbPageFooter);
    // QRShape2 is the footer's rule in the first frame and the page header's in the second, where
    // the footer's is ShapeRodape. Code that handles both frames cannot go by that name.
    EXPECT_EQ(second.QRShape2->Band().BandType(), rbPageHeader);
    EXPECT_EQ(second.ShapeRodape->Band().BandType(), rbPageFooter);
    // Both pointers are cast to the common base because a braced list needs elements of a single
    // type.
    for (const TReportFrame* frame :
         {static_cast<const TReportFrame*>(&first), static_cast<const TReportFrame*>(&second)}) {
        EXPECT_EQ(frame->Page.Orientation, poPortrait);
        EXPECT_EQ(frame->QRLabel1->Caption, "Título do Relatório");
        EXPECT_EQ(frame->QRLabel1->Alignment, taRightJustify);
        EXPECT_EQ(frame->QRSysData2->Alignment, taRightJustify);
        EXPECT_TRUE(frame->QRImage1->Stretch);
    }
}

}  // namespace
}  // namespace framework

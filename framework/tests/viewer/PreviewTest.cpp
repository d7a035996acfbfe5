/*
 * Drives the report preview screen as a user would and checks its page navigation, zoom, scrolling
 * and printing on a small report. The fixture builds the report over rows held in memory, and show
 * hands the script a callback that runs while the screen is modal, so checks on the open screen
 * sit inside that callback. One screen object serves all showings of a test, which is why the zoom
 * and the generation count carry over from one to the next. Print jobs are recorded instead of
 * reaching a printer and are read after the screen has closed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/U_Preview.h"
#include "framework/tests/editors/ScreenTexts.h"
#include "platform/report/ReportService.h"
#include "platform/tests/ui/MemoryDataSet.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDialogs.h"

namespace framework {
namespace {

namespace ui = platform::ui;
namespace report = platform::report;
using platform::DataType;
using platform::Value;

// A report of three pages: ten rows of 100 units to an A4 page, 25 rows.
class Preview : public ::testing::Test {
protected:
    Preview() {
        ui::Application().Reset();
        platform::db::ResultSet rs;
        rs.columns = {{"LINHA", DataType::Integer, 0}};
        for (int i = 1; i <= 25; ++i) rs.rows.push_back({Value(i)});
        // The report gets only a bare pointer below; this member owns the rows and keeps them
        // alive during the test.
        rows_ = std::make_unique<ui::testing::MemoryDataSet>(rs);
        report_.ReportTitle = "Títulos";
        report_.DataSet = rows_.get();
        report::TReportBand& detail = report_.AddBand(report::rbDetail, "Detalhe");
        // At this height the 25 rows fall into pages of 10, 10 and 5, the three pages the tests
        // count on.
        detail.Height = 100;
        detail.Add<report::TReportDBText>("Linha").DataField = "LINHA";
    }
    ~Preview() override {
        EXPECT_EQ(script.Verify(), "");
        // Left to itself, the member would be destroyed after this body, and so after the
        // application's reset. Releasing it here puts the screen first.
        preview_.reset();
        ui::Application().Reset();
    }

    // Shows the report in the viewer screen; Work acts on it as the user,
    // who then closes it.
    void show(const std::function<void(TF_Preview&)>& work) {
        // The callback has to be in place before Execute, which shows the screen and returns once
        // it is closed. The cast inside relies on the name "F_Preview" belonging to a TF_Preview.
        script.OnModal("F_Preview", [&](ui::TForm& form) {
            work(static_cast<TF_Preview&>(form));
            // Work may have closed the screen itself, for example with Escape; then there is
            // nothing left to click.
            if (form.ModalResult() == ui::mrNone) form.UserClick("B_Sair");
        });
        preview_->Execute(report_);
    }

    // Keeps the order and the repeats of the prepared pages, so that copies show up in the result.
    static std::vector<int> pageNumbers(const report::TPreparedReport& r) {
        std::vector<int> out;
        for (const report::TPreparedPage& p : r.Pages) out.push_back(p.Number);
        return out;
    }

    ui::ScriptedDialogs script;
    report::TRecordingReportService printed;
    report::TReport report_;
    ui::Owned<TF_Preview> preview_ = ui::Make<TF_Preview>("F_Preview");

private:
    std::unique_ptr<ui::testing::MemoryDataSet> rows_;
};

TEST_F(Preview, CaptionsHintsAndShortCuts) {
    TF_Preview& f = *preview_;
    EXPECT_EQ(f.Caption(), "Visualização");
    // The third text is the hint for buttons and the shortcut for menu items.
    testing::ExpectScreenTexts(f, {{"B_Sair", "&Sair", "Fechar a janela"},
                                   {"B_Imprime", "&Imprime", "Imprimir o relatório"},
                                   {"SpeedButton3", "", "Primeira página"},
                                   {"SpeedButton4", "", "Página anterior"},
                                   {"SpeedButton5", "", "Próxima página"},
                                   {"SpeedButton6", "", "Última página"},
                                   {"Label2", "Paginação", ""},
                                   {"Label3", "Zoom", ""},
                                   {"L_Status", "...", ""},
                                   {"Imprime1", "Imprime", "Ctrl+P"},
                                   {"Irparapgina1", "Ir para página ...", "Ctrl+G"},
                                   {"Zoom1", "Zoom", "Ctrl+Z"},
                                   {"Sair1", "Sair", "Esc"}});
    EXPECT_EQ(f.NumEdit1->Hint(), "Ir para a página ...");
    EXPECT_EQ(f.NumEdit1->Decimals(), 0);
    EXPECT_EQ(f.AdrockComboBox1->Hint(), "Zoom");
    // The order matters beyond this check: other tests choose entries by index, 2 for "Tamanho
    // Normal", 7 for "100%" and 8 for "150%".
    EXPECT_EQ(f.AdrockComboBox1->Items().Lines(),
              (std::vector<std::string>{"Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%", "50%",
                                        "75%", "100%", "150%"}));
    EXPECT_EQ(f.PopupMenu(), f.PopupMenu1);
}

TEST_F(Preview, OpeningGeneratesThePagesOncePerShowing) {
    show([](TF_Preview& f) {
        EXPECT_EQ(f.Caption(), "Visualização");
        EXPECT_EQ(f.ActiveControl(), f.NumEdit1);
        EXPECT_EQ(f.ppViewer1->GenerationCount(), 1);
        EXPECT_EQ(f.ppViewer1->PageCount(), 3);
        EXPECT_EQ(f.ppViewer1->AbsolutePageNo(), 1);
        EXPECT_EQ(f.NumEdit1->Text(), "1");
        EXPECT_EQ(f.L_Status->Caption(), "Página 1 de 3");
        // The zoom list shows its first entry; the viewer is at page width.
        EXPECT_EQ(f.AdrockComboBox1->Text(), "Largura da Página");
        EXPECT_EQ(f.ppViewer1->ZoomSetting(), zsPageWidth);

        // Leaving the page box makes the screen act on its number, so this trip out and back shows
        // that doing so generates nothing anew.
        f.UserFocus("AdrockComboBox1");
        f.UserFocus("NumEdit1");
        EXPECT_EQ(f.ppViewer1->GenerationCount(), 1);
        f.UserSelect("AdrockComboBox1", f.AdrockComboBox1->Items().IndexOf("50%"));
    });
    EXPECT_EQ(preview_->ModalResult(), ui::mrCancel);
    // The next showing generates them again, from the first page.
    show([](TF_Preview& f) {
        // The count is 2 and not 1 because the same screen object is shown a second time.
        EXPECT_EQ(f.ppViewer1->GenerationCount(), 2);
        EXPECT_EQ(f.ppViewer1->AbsolutePageNo(), 1);
        // The list is back at its first entry, but the zoom stays as it was.
        EXPECT_EQ(f.AdrockComboBox1->Text(), "Largura da Página");
        EXPECT_EQ(f.ppViewer1->ZoomSetting(), zsPercentage);
        EXPECT_EQ(f.ppViewer1->ZoomPercentage(), 50);
    });
    EXPECT_TRUE(printed.Reports.empty());
}

TEST_F(Preview, NavigatesByButtonsAndByThePageBox) {
    struct Step {
        const char* action;
        std::function<void(TF_Preview&)> act;
        int page;
    };
    // The name is captured by value, since the returned function runs long after this call has
    // ended.
    auto click = [](const char* name) { return [name](TF_Preview& f) { f.UserClick(name); }; };
    auto typeAndEnter = [](const char* page) {
        return [page](TF_Preview& f) {
            f.UserType("NumEdit1", page);
            f.PressKey(ui::VK_RETURN);
        };
    };
    // The steps form one walk, each starting on the page the last one left, so their order cannot
    // be changed freely. Numbers outside the report are brought to its nearest end: 99 goes to
    // page 3 and 0 to page 1.
    const Step steps[] = {
        {"next", click("SpeedButton5"), 2},
        {"last", click("SpeedButton6"), 3},
        {"next on the last page", click("SpeedButton5"), 3},
        {"previous", click("SpeedButton4"), 2},
        {"first", click("SpeedButton3"), 1},
        {"previous on the first page", click("SpeedButton4"), 1},
        {"3 and Enter", typeAndEnter("3"), 3},
        {"99 and Enter: the last page", typeAndEnter("99"), 3},
        {"0 and Enter: the first page", typeAndEnter("0"), 1},
        {"2 and leaving the box",
         [](TF_Preview& f) {
             // No Enter here: losing the focus is enough to go to the page typed.
             f.UserType("NumEdit1", "2");
             f.UserFocus("AdrockComboBox1");
         },
         2},
        {"Ctrl+G back to the box, then Enter on what it shows",
         [](TF_Preview& f) {
             f.PressKey('G', ui::ssCtrl);
             EXPECT_EQ(f.ActiveControl(), f.NumEdit1);
             f.PressKey(ui::VK_RETURN);
         },
         2},
    };
    show([&](TF_Preview& f) {
        for (const Step& s : steps) {
            SCOPED_TRACE(s.action);
            s.act(f);
            EXPECT_EQ(f.ppViewer1->AbsolutePageNo(), s.page);
            // The box is rewritten with the page really reached, so after 99 it reads "3". Viewer,
            // box and status line must agree after every step.
            EXPECT_EQ(f.NumEdit1->Text(), std::to_string(s.page));
            EXPECT_EQ(f.L_Status->Caption(), "Página " + std::to_string(s.page) + " de 3");
        }
        EXPECT_EQ(f.ppViewer1->GenerationCount(), 1);
    });
}

TEST_F(Preview, ZoomChoices) {
    // The percentage is compared only for zsPercentage; the 0 of the other rows is a filler.
    struct Case {
        const char* entry;
        TppZoomSetting setting;
        int percentage;
    };
    // "Tamanho Normal" and "100%" lead to the same zoom, so 25% stands between them and the second
    // has to make a real change to pass. Page width comes last because the scale check after the
    // loop starts from it.
    const Case cases[] = {
        {"150%", zsPercentage, 150},           {"Página Inteira", zsWholePage, 0}, {"10%", zsPercentage, 10},
        {"Tamanho Normal", zsPercentage, 100}, {"25%", zsPercentage, 25},          {"100%", zsPercentage, 100},
        {"Largura da Página", zsPageWidth, 0},
    };
    show([&](TF_Preview& f) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.entry);
            f.PressKey('Z', ui::ssCtrl);
            // A failed ASSERT leaves only this lambda, so show still closes the screen.
            ASSERT_EQ(f.ActiveControl(), f.AdrockComboBox1);
            f.UserSelect("AdrockComboBox1", f.AdrockComboBox1->Items().IndexOf(c.entry));
            EXPECT_EQ(f.ppViewer1->ZoomSetting(), c.setting);
            if (c.setting == zsPercentage) {
                EXPECT_EQ(f.ppViewer1->ZoomPercentage(), c.percentage);
            }
            // A choice sends the focus back to the page box, so every round has to press Ctrl+Z
            // again.
            EXPECT_EQ(f.ActiveControl(), f.NumEdit1);
        }
        // Page width fits the page and its dead space across the viewer;
        // the whole page fits it both ways.
        const double pageWidth = f.ppViewer1->Pages().Pages[0].Width;
        const double pageHeight = f.ppViewer1->Pages().Pages[0].Height;
        // The dead space of 60 comes off the viewer's width of 1024, which leaves 964 for the
        // page.
        EXPECT_DOUBLE_EQ(f.ppViewer1->Scale(), (1024 - 60) / pageWidth);
        // Set on the viewer directly, without going through the list.
        f.ppViewer1->SetZoomSetting(zsWholePage);
        EXPECT_DOUBLE_EQ(f.ppViewer1->Scale(), (f.ppViewer1->Height() - 60) / pageHeight);
        f.UserSelect("AdrockComboBox1", 2);
        const double normal = f.ppViewer1->Scale();
        f.UserSelect("AdrockComboBox1", 7);
        EXPECT_EQ(f.ppViewer1->Scale(), normal);
        EXPECT_EQ(normal, 1.0);
    });
}

TEST_F(Preview, KeysInThePageBoxScrollAndTurnPages) {
    show([](TF_Preview& f) {
        f.UserSelect("AdrockComboBox1", 2);  // 100%: the page is taller than the viewer
        const TppScrollBar& vert = f.ppViewer1->ScrollBox.VertScrollBar;
        // The largest scroll position at this zoom. It has to be read after the zoom was chosen,
        // as the range depends on it.
        const int bottom = vert.Range();
        // The steps below reach position 88 before End, so the range must be longer than that.
        ASSERT_GT(bottom, 100);
        // Down moves by one increment and Page Down by ten, which gives the 80 and 88 in the
        // table.
        ASSERT_EQ(vert.Increment, 8);
        struct Step {
            const char* key;
            std::uint16_t code;
            ui::TShiftState shift;
            int page, position;
        };
        // Each step starts where the last one ended: 0, 80, 88, back to 80, then the bottom. Page
        // Down and Page Up turn the page only from the very end of the scroll range, arriving at
        // the top of the next page or the bottom of the previous one. On the last page Page Down
        // at the bottom changes nothing.
        const Step steps[] = {
            {"Page Up at the top of the first page", ui::VK_PRIOR, 0, 1, 0},
            {"Page Down", ui::VK_NEXT, 0, 1, 80},
            {"Down", ui::VK_DOWN, 0, 1, 88},
            {"Up", ui::VK_UP, 0, 1, 80},
            {"End", ui::VK_END, 0, 1, bottom},
            {"Down at the bottom", ui::VK_DOWN, 0, 1, bottom},
            {"Page Down at the bottom: next page, at its top", ui::VK_NEXT, 0, 2, 0},
            {"Page Up at the top: previous page, at its bottom", ui::VK_PRIOR, 0, 1, bottom},
            {"Page Up", ui::VK_PRIOR, 0, 1, bottom - 80},
            {"Home", ui::VK_HOME, 0, 1, 0},
            {"Ctrl+End", ui::VK_END, ui::ssCtrl, 3, 0},
            {"End", ui::VK_END, 0, 3, bottom},
            {"Page Down at the bottom of the last page", ui::VK_NEXT, 0, 3, bottom},
            // Ctrl with Shift is not Ctrl alone: the key scrolls.
            {"Ctrl+Shift+Home", ui::VK_HOME, ui::ssCtrl | ui::ssShift, 3, 0},
            {"Ctrl+Home", ui::VK_HOME, ui::ssCtrl, 1, 0},
            {"Ctrl+Alt+End", ui::VK_END, ui::ssCtrl | ui::ssAlt, 1, bottom},
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(s.key);
            f.PressKey(s.code, s.shift);
            EXPECT_EQ(f.ppViewer1->AbsolutePageNo(), s.page);
            EXPECT_EQ(vert.Position(), s.position);
            // The keys are pressed in the page box, yet they leave its text alone except to show
            // the new page.
            EXPECT_EQ(f.NumEdit1->Text(), std::to_string(s.page));
        }

        // Across: only a page wider than the viewer scrolls.
        const TppScrollBar& horz = f.ppViewer1->ScrollBox.HorzScrollBar;
        EXPECT_EQ(horz.Range(), 0);
        f.PressKey(ui::VK_RIGHT);
        EXPECT_EQ(horz.Position(), 0);
        f.UserSelect("AdrockComboBox1", 8);  // 150%
        // Two steps of 8 to the right must fit, or the positions below would stop short of 16.
        ASSERT_GT(horz.Range(), 16);
        for (auto [key, position] : std::vector<std::pair<std::uint16_t, int>>{
                 {ui::VK_RIGHT, 8}, {ui::VK_RIGHT, 16}, {ui::VK_LEFT, 8}, {ui::VK_LEFT, 0}, {ui::VK_LEFT, 0}}) {
            f.PressKey(key);
            EXPECT_EQ(horz.Position(), position);
        }
        // A key that can go no further is ignored quietly, not refused with a beep.
        EXPECT_EQ(ui::Application().BeepCount(), 0);
    });
}

TEST_F(Preview, PrintsThroughThePrintDialog) {
    // The three answers are used in order: one for the button, then one for each Ctrl+P. This one
    // changes nothing in the dialog, so its print covers the whole report.
    script.ExpectPrint().Accept([](ui::PrintDialogRequest& r) {
        EXPECT_EQ(r.minPage, 1);
        EXPECT_EQ(r.maxPage, 3);
        EXPECT_TRUE(r.pageNumbers);
    });
    script.ExpectPrint().Accept([](ui::PrintDialogRequest& r) {
        r.printRange = ui::prPageNums;
        r.fromPage = 2;
        r.toPage = 3;
        r.copies = 2;
    });
    script.ExpectPrint().Cancel();
    show([](TF_Preview& f) {
        f.UserClick("B_Imprime");
        f.PressKey('P', ui::ssCtrl);
        f.PressKey('P', ui::ssCtrl);
        // Printing changes neither the page shown nor the pages generated.
        EXPECT_EQ(f.ppViewer1->AbsolutePageNo(), 1);
        EXPECT_EQ(f.ppViewer1->GenerationCount(), 1);
        // Escape sets the modal result, so show does not click the exit button afterwards.
        f.PressKey(ui::VK_ESCAPE);
        EXPECT_EQ(f.ModalResult(), ui::mrCancel);
    });
    // Three dialogs but two reports, as the cancelled one prints nothing.
    ASSERT_EQ(printed.Reports.size(), 2u);
    for (const auto& entry : printed.Reports) {
        EXPECT_EQ(entry.Action, report::TReportAction::Print);
        EXPECT_EQ(entry.Report.Title, "Títulos");
    }
    EXPECT_EQ(pageNumbers(printed.Reports[0].Report), (std::vector<int>{1, 2, 3}));
    // Two copies of pages 2 to 3 come as whole sets, 2, 3, 2, 3, inside a single report.
    EXPECT_EQ(pageNumbers(printed.Reports[1].Report), (std::vector<int>{2, 3, 2, 3}));
    EXPECT_EQ(printed.Reports[0].Report.Rows().size(), 25u);
}

}  // namespace
}  // namespace framework

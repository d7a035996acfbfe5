// The data control grid: the panels in sight, the scroll events of the
// dataset it moves, and the rows it may or may not append.
#include <string>
#include <vector>

#include "platform/db/TMemTable.h"
#include "platform/tests/ui/UiFixture.h"
#include "platform/ui/CtrlGrid.h"
#include "platform/ui/DBCtrls.h"

namespace platform::ui::testing {
namespace {

// Seven rows behind a grid of five panels, so that scrolling has to move the visible window. A
// caption and an edit sit inside the grid and follow its current row; a free edit beside it serves
// the tests about typing and focus.
class CtrlGridTest : public UiTest {
protected:
    CtrlGridTest() : campos({{"DESCRICAO_CAMPO"}, {"VALOR_CAMPO"}}) {
        for (int i = 1; i <= 7; ++i)
            campos.InsertRow({{"DESCRICAO_CAMPO", Value("Campo " + std::to_string(i))},
                              {"VALOR_CAMPO", Value(std::to_string(i * 11))}});
        fonte.SetDataSet(&campos);
        form = NewForm();
        grade = Place<TDBCtrlGrid>(form, "Grade");
        grade->SetRowCount(5);
        grade->SetDataSource(&fonte);
        // The grid is passed as the last argument here and for the edit below, which puts both on
        // its panels. The caption is placed first and the edit second, and vistos() reads their
        // texts in that order.
        legenda = Place<TDBText>(form, "Legenda", grade);
        legenda->SetDataSource(&fonte);
        legenda->SetDataField("DESCRICAO_CAMPO");
        valor = Place<TDBEdit>(form, "Valor", grade);
        valor->SetDataSource(&fonte);
        valor->SetDataField("VALOR_CAMPO");
        outro = Place<TEdit>(form, "Outro");
        // Logs the value as well as the caption, so a test can tell whether an edit was already
        // posted when the scroll began.
        campos.BeforeScroll = [this](db::TDataSet* d) {
            log.push_back("before " + d->FieldByName("DESCRICAO_CAMPO")->AsString() + "=" +
                          d->FieldByName("VALOR_CAMPO")->AsString());
        };
        campos.AfterScroll = [this](db::TDataSet* d) {
            log.push_back("after " + d->FieldByName("DESCRICAO_CAMPO")->AsString());
        };
        // The handlers are in place before the dataset opens, so the tests clear the log before
        // the step they measure.
        campos.Open();
        form->Show();
    }
    // "caption: value" of each panel in sight, the current one marked.
    std::vector<std::string> vistos() const {
        std::vector<std::string> out;
        // Texts holds one pair per bound control and only the second half is used. at() makes a
        // missing control throw instead of reading past the end.
        for (const auto& r : grade->ShownRows())
            out.push_back((r.Current ? "*" : "") + r.Texts.at(0).second + ": " + r.Texts.at(1).second);
        return out;
    }

    db::TMemTable campos;
    db::TDataSource fonte;
    TForm* form = nullptr;
    TDBCtrlGrid* grade = nullptr;
    TDBText* legenda = nullptr;
    TDBEdit* valor = nullptr;
    TEdit* outro = nullptr;
    std::vector<std::string> log;
};

TEST_F(CtrlGridTest, ShowsFivePanelsOfCaptionAndValueWithTheCurrentRowAlwaysInSight) {
    EXPECT_EQ(vistos(),
              (std::vector<std::string>{"*Campo 1: 11", "Campo 2: 22", "Campo 3: 33", "Campo 4: 44", "Campo 5: 55"}));
    // Five steps from row 1 lead to row 6. The window moves just far enough to show it, so rows 2
    // to 6 are in sight.
    grade->UserScroll(5);
    EXPECT_EQ(vistos(),
              (std::vector<std::string>{"Campo 2: 22", "Campo 3: 33", "Campo 4: 44", "Campo 5: 55", "*Campo 6: 66"}));
    // Row 2 is already the top panel of that window, so going back to it changes only the mark.
    grade->UserScroll(-4);
    EXPECT_EQ(vistos().front(), "*Campo 2: 22");
    // The current row shows what its edit holds before it is posted.
    form->UserType(*valor, "99");
    EXPECT_EQ(vistos().front(), "*Campo 2: 99");
    campos.Close();
    EXPECT_TRUE(grade->ShownRows().empty());
}

TEST_F(CtrlGridTest, ScrollingPostsTheEditedValueBeforeTheScrollEventsAndKeepsTheFocus) {
    form->UserType(*valor, "123");
    log.clear();
    grade->UserScroll(1);
    // The "before" entry still names row 1 but already carries 123: the post comes ahead of
    // BeforeScroll, and the move comes after it.
    EXPECT_EQ(log, (std::vector<std::string>{"before Campo 1=123", "after Campo 2"}));
    EXPECT_EQ(campos.State(), db::dsBrowse);
    EXPECT_EQ(campos.Select().at(0).at(1).toString(), "123");
    EXPECT_TRUE(valor->Focused());
    // Moving out of either end fires the events and stays on the end row.
    campos.First();
    log.clear();
    grade->UserScroll(-1);
    // Row 1 appears in both entries because there is no row above it to move to.
    EXPECT_EQ(log, (std::vector<std::string>{"before Campo 1=123", "after Campo 1"}));
}

TEST_F(CtrlGridTest, DownFromTheLastRowAppendsUnlessTheDatasetRefusesOrInsertIsOff) {
    campos.Last();
    // With inserting off, a step down from row 7 must neither add a row nor leave browse state.
    grade->AllowInsert = false;
    grade->UserScroll(1);
    EXPECT_EQ(campos.State(), db::dsBrowse);
    EXPECT_EQ(campos.RecordCount(), 7);
    grade->AllowInsert = true;
    // Abort() inside the handler cancels the insert. The application counts it as a silent abort,
    // so no exception reaches this test from UserScroll.
    campos.BeforeInsert = [](db::TDataSet*) { Abort(); };
    const int silenciosos = Application().SilentAborts();
    grade->UserScroll(1);
    EXPECT_EQ(Application().SilentAborts(), silenciosos + 1);
    EXPECT_EQ(campos.State(), db::dsBrowse);
    EXPECT_EQ(campos.RecordCount(), 7);
    // With the handler gone and AllowInsert still true, the same step opens a new row.
    campos.BeforeInsert = nullptr;
    grade->UserScroll(1);
    EXPECT_EQ(campos.State(), db::dsInsert);
}

TEST_F(CtrlGridTest, TypedTextStopsAtTheMaximumLengthWhileTextSetByCodeDoesNot) {
    outro->SetMaxLength(47);
    const std::string digitos60(60, '7');
    form->UserType(*outro, digitos60);
    EXPECT_EQ(outro->Text(), std::string(47, '7'));
    // Pasting is typing too.
    outro->SelectAll();
    // The selection covers the whole text, so the 50 pasted characters replace it and are then cut
    // to 47.
    Application().Clipboard().SetAsText(std::string(50, '5'));
    outro->PasteFromClipboard();
    EXPECT_EQ(outro->Text(), std::string(47, '5'));
    // A scanner's text, put in by code, is kept whole.
    outro->SetText(digitos60);
    EXPECT_EQ(outro->Text(), digitos60);
}

TEST_F(CtrlGridTest, AnExitThatMovesTheFocusAndThenAbortsLeavesTheFocusWhereItPutIt) {
    form->SetActiveControl(outro);
    outro->OnExit = [this](TComponent*) {
        valor->SetFocus();
        Abort();
    };
    // The handler moves the focus to the edit and then aborts. The abort reaches the caller, the
    // requested move to the grid does not happen, and the handler's own move is not undone.
    EXPECT_THROW(form->SetActiveControl(grade), EAbort);
    EXPECT_TRUE(valor->Focused());
    EXPECT_EQ(form->ActiveControl(), valor);
}

}  // namespace
}  // namespace platform::ui::testing

// Rows picked in a data grid as bookmarks of its dataset, a cell's drawing
// with its state, and options of a radio group enabled one by one.
#include <string>

#include "MemoryDataSet.h"
#include "UiFixture.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

namespace platform::ui::testing {
namespace {

// Drives a TDBGrid over three in-memory rows, and a radio group on the same kind of form. The
// fixture links dataset, source and grid before each test, so Ctrl-clicks, SetRecNo and bookmark
// jumps all move one shared current record, which the checks read back through data. A-1, A-2 and
// A-3 are records 1 to 3, and the numbers in the tests refer to them.
db::ResultSet rows() {
    db::ResultSet rs;
    rs.columns = {{"NUMERO", DataType::String, 10}, {"VALOR", DataType::Float, 0}};
    rs.rows = {{"A-1", 10.0}, {"A-2", 20.0}, {"A-3", 30.0}};
    return rs;
}

class GridSelectionTest : public UiTest {
protected:
    void SetUp() override {
        source.SetDataSet(&data);
        data.Open();
        form = NewForm();
        grid = Place<TDBGrid>(form, "G");
        grid->SetDataSource(&source);
        grid->MultiSelect = true;
    }
    // The form belongs to the application, while its grid is linked to source and data, members
    // that die before the base destructor runs its own Reset. Freeing the form here keeps the grid
    // from outliving them.
    void TearDown() override { Application().Reset(); }
    MemoryDataSet data{rows()};
    db::TDataSource source;
    TForm* form = nullptr;
    TDBGrid* grid = nullptr;
};

TEST_F(GridSelectionTest, PickedRowsAreBookmarksThatFollowTheirRows) {
    form->Show();
    grid->UserCtrlClickRow(3);
    grid->UserCtrlClickRow(1);
    EXPECT_EQ(grid->SelectedRows().Count(), 2);
    EXPECT_TRUE(grid->SelectedRows().CurrentRowSelected());
    // Picks keep the order of the clicks: row 3 was clicked first, so Items(0) leads to A-3 and
    // not to A-1.
    data.GotoBookmark(grid->SelectedRows().Items(0));
    EXPECT_EQ(data.FieldByName("NUMERO")->AsString(), "A-3");
    data.SetRecNo(2);
    EXPECT_FALSE(grid->SelectedRows().CurrentRowSelected());
    grid->SelectedRows().SetCurrentRowSelected(true);
    EXPECT_EQ(grid->SelectedRows().Count(), 3);
    // Row 3 is already picked, so this Ctrl-click takes it out and the count falls from 3 to 2.
    grid->UserCtrlClickRow(3);
    EXPECT_EQ(grid->SelectedRows().Count(), 2);
    grid->SelectedRows().Clear();
    EXPECT_EQ(grid->SelectedRows().Count(), 0);
    // A bookmark lives while the dataset stays open.
    auto b = data.GetBookmark();
    EXPECT_TRUE(data.BookmarkValid(b));
    grid->UserCtrlClickRow(1);
    data.Close();
    EXPECT_EQ(grid->SelectedRows().Count(), 0);
    data.Open();
    EXPECT_FALSE(data.BookmarkValid(nullptr));
    // Without multiple selection a Ctrl-click only moves.
    grid->MultiSelect = false;
    grid->UserCtrlClickRow(2);
    EXPECT_EQ(data.RecNo(), 2);
    EXPECT_EQ(grid->SelectedRows().Count(), 0);
}

TEST_F(GridSelectionTest, ACellIsDrawnOnItsRowWithItsStateAndTheRowIsPutBack) {
    std::vector<std::string> seen;
    grid->OnDrawColumnCell = [&](TCustomDBGrid*, TGridCellCanvas& c, int col, TColumn*, TGridDrawState st) {
        seen.push_back(data.FieldByName("NUMERO")->AsString() + ":" + std::to_string(col) + (st.Selected ? "S" : "") +
                       (st.Focused ? "F" : ""));
        if (st.Selected) c.FontColor = clWhite;
        c.Draw(14, 2, 1);
    };
    form->Show();
    data.SetRecNo(2);
    grid->SetSelectedIndex(1);
    // Row 3 is not the current one, so the handler sees no Selected state and the colour stays at
    // its default. The handler must still read A-3 from the dataset, which means the record is
    // moved for the drawing and then put back to 2.
    TGridCellCanvas c = grid->DrawCell(3, 0);
    EXPECT_EQ(c.FontColor, clWindowText);
    ASSERT_EQ(c.Pictures.size(), 1u);
    EXPECT_EQ(c.Pictures[0].Left, 14);
    EXPECT_EQ(data.RecNo(), 2);
    form->UserFocus(*grid);
    EXPECT_EQ(grid->DrawCell(2, 1).FontColor, clWhite);
    EXPECT_EQ(grid->DrawCell(2, 0).FontColor, clWindowText);
    // With RowSelect, column 0 of the current row counts as selected although the selected index
    // is 1; the last entry of seen gains its S from this.
    grid->RowSelect = true;
    grid->DrawCell(2, 0);
    // The grid is the form's only control, so it has the focus once shown.
    EXPECT_EQ(seen, (std::vector<std::string>{"A-3:0F", "A-2:1SF", "A-2:0F", "A-2:0SF"}));
    int ups = 0;
    grid->OnMouseUp = [&](TComponent*) { ++ups; };
    grid->UserMouseUp();
    EXPECT_EQ(ups, 1);
}

TEST_F(GridSelectionTest, RadioOptionsAreEnabledOneByOne) {
    ScriptFaultsExpected();
    auto* group = Place<TRadioGroup>(form, "R");
    group->Items().Add("Um");
    group->Items().Add("Dois");
    group->SetItemEnabled(1, false);
    EXPECT_TRUE(group->ItemEnabled(0));
    EXPECT_FALSE(group->ItemEnabled(1));
    // An index past the end answers false instead of failing.
    EXPECT_FALSE(group->ItemEnabled(5));
    form->Show();
    EXPECT_THROW(form->UserSelect(*group, 1), EScriptFailure);
    form->UserSelect(*group, 0);
    EXPECT_EQ(group->ItemIndex(), 0);
    // A new list of options starts enabled.
    group->Items().Clear();
    group->Items().Add("Três");
    group->Items().Add("Quatro");
    EXPECT_TRUE(group->ItemEnabled(1));
}

}  // namespace
}  // namespace platform::ui::testing

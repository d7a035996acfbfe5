/*
 * Covers the editors that carry their settings in a Properties object, and the two kinds of grid,
 * over a three-row dataset in memory. A plain grid takes its columns from the dataset's fields
 * until it is given its own. The other grid only holds levels; its views own the data controller,
 * which works out footer sums and filtered rows. Both calculations go through the records, and the
 * tests move off the first row beforehand to show that the current record is put back.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "MemoryDataSet.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/Grids.h"

namespace platform::ui::testing {
namespace {

db::ResultSet titleRows() {
    db::ResultSet rs;
    rs.columns = {
        {"NUMERO", DataType::String, 10}, {"VALOR", DataType::Float, 0}, {"VENCIMENTO", DataType::DateTime, 0}};
    // The nulls matter: the missing VALOR in the third row is what the footer sum has to pass over
    // and what the filter rejects.
    rs.rows = {{"A-1", 10.5, DateTime::fromDate(2024, 1, 10)}, {"A-2", 20.0, Value()}, {"A-3", Value(), Value()}};
    return rs;
}

class GridAndPackTest : public UiTest {
protected:
    void SetUp() override {
        source.SetDataSet(&titles);
        titles.Open();
        form = NewForm();
    }
    void TearDown() override { Application().Reset(); }

    MemoryDataSet titles{titleRows()};
    db::TDataSource source;
    TForm* form = nullptr;
};

TEST_F(GridAndPackTest, PackEditorsTakeReadOnlyFromTheirProperties) {
    auto* due = Place<TcxDBDateEdit>(form, "E_Vencimento");
    due->DataBinding().SetDataSource(&source);
    due->DataBinding().SetDataField("VENCIMENTO");
    auto* other = Place<TEdit>(form, "Edit1");
    EXPECT_EQ(due->Text(), "10/01/2024");
    // Read-only is set on the properties and still has to stop typing in the control itself. The
    // dataset staying in browse state shows that not even an edit was begun.
    due->Properties().SetReadOnly(true);
    form->Show();
    form->UserType(*due, "11/01/2024");
    EXPECT_EQ(due->Text(), "10/01/2024");
    EXPECT_EQ(titles.State(), db::dsBrowse);
    due->Properties().SetReadOnly(false);
    form->UserType(*due, "11/01/2024");
    form->UserFocus(*other);
    EXPECT_EQ(titles.FieldByName("VENCIMENTO")->AsDateTime(), DateTime::fromDate(2024, 1, 11));
}

TEST_F(GridAndPackTest, PackChoiceEditorsKeepTheirValues) {
    ScriptFaultsExpected();
    auto* check = Place<TcxCheckBox>(form, "C_Sel");
    check->Properties().ValueChecked = Value("1");
    check->Properties().ValueUnchecked = Value("0");
    check->SetChecked(false);
    auto* group = Place<TcxRadioGroup>(form, "R_Tipo");
    // Each item joins a caption to the value it stands for, so index 1 reads "Receber" as text and
    // "R" as the edit value. With two items, index 2 is out of range and the selection fails.
    group->Properties().Items = {{"Pagar", Value("P")}, {"Receber", Value("R")}};
    int changes = 0;
    group->Properties().OnChange = [&](TComponent*) { ++changes; };
    form->Show();
    form->UserClick(*check);
    EXPECT_EQ(check->EditValue(), Value("1"));
    form->UserSelect(*group, 1);
    EXPECT_EQ(group->EditValue(), Value("R"));
    EXPECT_EQ(group->Text(), "Receber");
    EXPECT_EQ(changes, 1);
    EXPECT_THROW(form->UserSelect(*group, 2), EScriptFailure);
}

TEST_F(GridAndPackTest, ADataGridWithoutColumnsShowsTheFieldsAndReportsTitleClicks) {
    auto* grid = Place<TDBGrid>(form, "DBGrid1");
    grid->SetDataSource(&source);
    // No columns were added, so there is one for each field, in the order of the dataset.
    ASSERT_EQ(grid->ColumnCount(), 3);
    EXPECT_EQ(grid->Columns(1)->FieldName, "VALOR");
    EXPECT_EQ(grid->Columns(1)->Field(), titles.FieldByName("VALOR"));
    std::string clicked;
    grid->OnTitleClick = [&](TColumn* c) { clicked = c->FieldName; };
    form->Show();
    form->UserSelect(*grid, 2);
    EXPECT_EQ(grid->SelectedField(), titles.FieldByName("VENCIMENTO"));
    grid->UserClickTitle(0);
    EXPECT_EQ(clicked, "NUMERO");
    // A title click is a user's event: its errors reach the application.
    std::string handled;
    // With this handler set, the exception thrown by the title click ends here and does not come
    // out of UserClickTitle.
    Application().OnException = [&](TComponent*, const std::exception& e) { handled = e.what(); };
    grid->OnTitleClick = [](TColumn*) { throw std::runtime_error("ORA-00904: invalid identifier"); };
    grid->UserClickTitle(1);
    EXPECT_EQ(handled, "ORA-00904: invalid identifier");
    // The first column added by hand removes the three default ones, so the count falls from 3 to
    // 1.
    TColumn* own = grid->AddColumn();
    own->FieldName = "NUMERO";
    EXPECT_EQ(grid->ColumnCount(), 1) << "columns of its own replace the default ones";
}

TEST_F(GridAndPackTest, AViewSumsItsFooterAndLosesColumnsThatAreFreed) {
    auto* grid = Place<TcxGrid>(form, "cxGrid1");
    auto* view = Create<TcxGridDBTableView>(form, "cxGrid1DBTableView1");
    grid->AddLevel(view);
    view->DataController().SetDataSource(&source);
    TcxGridColumn* number = view->CreateColumn();
    number->FieldName = "NUMERO";
    TcxGridColumn* value = view->CreateColumn();
    value->FieldName = "VALOR";
    EXPECT_EQ(value->ClassName(), "TcxGridDBColumn");
    // The form owns the column, not the view that created it.
    EXPECT_EQ(value->Owner(), form);
    view->DataController().FooterSummaryItems = {{number, skCount, "Total:,0"}, {value, skSum, ""}};
    titles.Next();
    // The count takes in all 3 rows, even the one whose VALOR is null. The sum is 10.5 + 20.0 =
    // 30.5.
    EXPECT_EQ(view->DataController().FooterSummaryValue(0), Value(3));
    EXPECT_EQ(view->DataController().FooterSummaryValue(1), Value(30.5));
    EXPECT_EQ(titles.RecNo(), 2) << "the current row stays";
    // Freeing a column also takes it out of its view, so the one after it moves from index 1 to 0.
    // A freed view leaves its grid in the same way.
    number->Free();
    EXPECT_EQ(view->ColumnCount(), 1);
    EXPECT_EQ(value->Index(), 0);
    view->Free();
    EXPECT_EQ(grid->LevelCount(), 0);
}

TEST_F(GridAndPackTest, ADoubleClickOnTheGridReachesItsFocusedView) {
    auto* grid = Place<TcxGrid>(form, "cxGrid1");
    std::vector<std::string> eventos;
    grid->OnDblClick = [&](TComponent* s) { eventos.push_back("grid " + s->Name()); };
    form->Show();
    form->UserDblClick("cxGrid1");
    EXPECT_EQ(eventos, std::vector<std::string>{"grid cxGrid1"}) << "no view: the control's event only";
    auto* view = Create<TcxGridDBTableView>(form, "cxGrid1DBTableView1");
    auto* outra = Create<TcxGridDBTableView>(form, "cxGrid1DBTableView2");
    grid->AddLevel(view);
    grid->AddLevel(outra);
    view->OnDblClick = [&](TComponent* s) { eventos.push_back("view " + s->Name()); };
    outra->OnDblClick = [&](TComponent* s) { eventos.push_back("view " + s->Name()); };
    eventos.clear();
    form->UserDblClick("cxGrid1");
    // The control's own event runs first, then that of the focused view, which here is the one
    // added first. The second view hears nothing.
    EXPECT_EQ(eventos, (std::vector<std::string>{"grid cxGrid1", "view cxGrid1DBTableView1"}));
}

TEST_F(GridAndPackTest, AFilteredViewShowsOnlyTheRowsItsFilterAccepts) {
    auto* view = Create<TcxGridDBTableView>(form, "cxGrid1DBTableView1");
    TcxGridDataController& data = view->DataController();
    EXPECT_TRUE(data.FilteredRecords().empty()) << "no dataset, no rows";
    data.SetDataSource(&source);
    EXPECT_FALSE(data.Filtered());
    // Records are listed by index from 0, while RecNo counts from 1: the current row 3 checked
    // below is index 2 here.
    EXPECT_EQ(data.FilteredRecords(), (std::vector<int>{0, 1, 2}));
    titles.Next();
    titles.Next();
    // The filter is called with the dataset placed on the row in question, so it reads the fields
    // as for a current record. Only the third row has no VALOR, which leaves 0 and 1.
    data.SetFilter([](db::TDataSet& row) { return !row.FieldByName("VALOR")->IsNull(); });
    EXPECT_EQ(data.FilteredRecords(), (std::vector<int>{0, 1}));
    EXPECT_EQ(data.FilteredRecordCount(), 2);
    EXPECT_EQ(titles.RecNo(), 3) << "the current row stays, even when the filter hides it";
    data.SetFilter([](db::TDataSet&) { return false; });
    EXPECT_EQ(data.FilteredRecordCount(), 0);
    // An empty function removes the filter, and all 3 rows count again. That differs from a filter
    // that accepts nothing, which gives 0.
    data.SetFilter({});
    EXPECT_EQ(data.FilteredRecordCount(), 3);
    titles.Close();
    EXPECT_EQ(data.FilteredRecordCount(), 0);
}

}  // namespace
}  // namespace platform::ui::testing

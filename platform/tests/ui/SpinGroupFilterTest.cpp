// The bound spin edit, the grouped table view with its expand-all, a cell
// colour read from the record's data, and the key filter whose length limit
// holds once the edit has text.
#include <string>
#include <vector>

#include "MemoryDataSet.h"
#include "UiFixture.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/Grids.h"

namespace platform::ui::testing {
namespace {

db::ResultSet linhasLeiaute() {
    db::ResultSet rs;
    rs.columns = {{"GRUPO", DataType::String, 20}, {"ORDEM", DataType::Float, 0}, {"PADRAO", DataType::Float, 0}};
    rs.rows = {{"Barra", 1.0, 0.0}, {"Barra", 2.0, 1.0}, {"Linha", 1.0, 0.0}, {"Barra", 3.0, 0.0}};
    return rs;
}

class SpinGroupFilterTest : public UiTest {
protected:
    void SetUp() override {
        source.SetDataSet(&rows);
        rows.Open();
        form = NewForm();
    }
    void TearDown() override { Application().Reset(); }
    // A spin edit bound to the rows' ORDEM.
    TcxDBSpinEdit* ordemLigada() {
        auto* ordem = Place<TcxDBSpinEdit>(form, "E_Ordem");
        ordem->DataBinding().SetDataSource(&source);
        ordem->DataBinding().SetDataField("ORDEM");
        return ordem;
    }

    MemoryDataSet rows{linhasLeiaute()};
    db::TDataSource source;
    TForm* form = nullptr;
};

TEST_F(SpinGroupFilterTest, BoundSpinEditShowsStepsAndWritesItsField) {
    auto* ordem = ordemLigada();
    auto* outro = Place<TEdit>(form, "Edit1");
    form->Show();
    EXPECT_EQ(ordem->Text(), "1");
    EXPECT_EQ(ordem->Value(), 1);

    // Letters never reach the text; digits typed go into the field on leaving.
    form->UserType(*ordem, "4x2");
    EXPECT_EQ(ordem->Text(), "42");
    form->UserFocus(*outro);
    EXPECT_EQ(rows.State(), db::dsEdit);
    EXPECT_EQ(rows.FieldByName("ORDEM")->AsInteger(), 42);

    // The arrows step within the limits and write through the same link.
    ordem->MinValue = 0;
    ordem->MaxValue = 43;
    ordem->SpinUp();
    ordem->SpinUp();
    EXPECT_EQ(ordem->Value(), 43);
    ordem->SpinDown();
    form->UserFocus(*ordem);
    form->UserFocus(*outro);
    EXPECT_EQ(rows.FieldByName("ORDEM")->AsInteger(), 42);

    // An emptied edit stores no value.
    form->UserFocus(*ordem);
    form->TypeText("\b\b");
    form->UserFocus(*outro);
    EXPECT_TRUE(rows.FieldByName("ORDEM")->IsNull());

    // Read only: neither typing nor the arrows change it.
    rows.Cancel();
    ordem->Properties().SetReadOnly(true);
    ordem->SpinUp();
    form->UserType(*ordem, "9");
    form->UserFocus(*outro);
    EXPECT_EQ(ordem->Value(), 1);
    EXPECT_EQ(rows.State(), db::dsBrowse);
}

TEST_F(SpinGroupFilterTest, ASpinTextThatIsNoWholeNumberIsRefusedInPortuguese) {
    auto* ordem = ordemLigada();
    auto* outro = Place<TEdit>(form, "Edit1");
    form->Show();
    // A sign passes the key filter anywhere; only a leading one makes a number.
    form->UserType(*ordem, "4-2");
    script.ExpectMessageBox("'4-2' não é um valor inteiro válido");
    form->UserFocus(*outro);
    EXPECT_EQ(rows.FieldByName("ORDEM")->AsInteger(), 1);
    form->UserType(*ordem, "-2");
    form->UserFocus(*outro);
    EXPECT_EQ(rows.FieldByName("ORDEM")->AsInteger(), -2);
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(SpinGroupFilterTest, GroupedViewShowsHeadingsAndExpandsUntilReopened) {
    auto* grid = Place<TcxGrid>(form, "cxGrid1");
    auto* view = Create<TcxGridDBTableView>(form, "cxGrid1DBTableView1");
    grid->AddLevel(view);
    view->DataController().SetDataSource(&source);
    TcxGridColumn* grupo = view->CreateColumn();
    grupo->FieldName = "GRUPO";
    TcxGridColumn* ordem = view->CreateColumn();
    ordem->FieldName = "ORDEM";

    using Linha = std::pair<int, std::string>;
    auto linhas = [&] {
        std::vector<Linha> out;
        for (const auto& r : view->ViewRows()) out.push_back({r.RecordIndex, r.GroupValue.toString()});
        return out;
    };
    // Not grouped: every record.
    EXPECT_EQ(linhas(), (std::vector<Linha>{{0, ""}, {1, ""}, {2, ""}, {3, ""}}));

    grupo->GroupIndex = 0;
    EXPECT_EQ(view->GroupingColumn(), grupo);
    EXPECT_EQ(linhas(), (std::vector<Linha>{{-1, "Barra"}, {-1, "Linha"}}));
    view->DataController().FullExpand();
    EXPECT_EQ(linhas(), (std::vector<Linha>{{-1, "Barra"}, {0, ""}, {1, ""}, {3, ""}, {-1, "Linha"}, {2, ""}}));
    // Walking the records for the headings leaves the current row alone.
    rows.SetRecNo(3);
    view->ViewRows();
    EXPECT_EQ(rows.RecNo(), 3);

    rows.Close();
    rows.Open();
    EXPECT_FALSE(view->DataController().Expanded());
    EXPECT_EQ(linhas().size(), 2u);
}

TEST_F(SpinGroupFilterTest, CellColourComesFromTheRecordsOwnData) {
    auto* view = Create<TcxGridDBTableView>(form, "cxGrid1DBTableView1");
    view->DataController().SetDataSource(&source);
    TcxGridColumn* ordem = view->CreateColumn();
    ordem->FieldName = "ORDEM";
    view->OnCustomDrawCell = [](TcxCustomGridTableView* v, TcxCustomDrawCell& c) {
        if (v->DataController().RecordValue(c.RecordIndex, "PADRAO").asDouble() == 1)
            c.FontColor = c.Selected ? clWhite : clBlue;
    };
    rows.SetRecNo(4);
    EXPECT_EQ(view->CellStyle(0, ordem).FontColor, clWindowText);
    EXPECT_EQ(view->CellStyle(1, ordem).FontColor, clBlue);
    EXPECT_EQ(view->CellStyle(1, ordem, true).FontColor, clWhite);
    EXPECT_EQ(rows.RecNo(), 4);
    EXPECT_TRUE(view->DataController().RecordValue(9, "PADRAO").isNull());
}

TEST_F(SpinGroupFilterTest, KeyFilterDropsRefusedKeysAndLimitsOnceTheEditHoldsText) {
    auto* ispb = Place<TEdit>(form, "Edit_ISPB");
    SetKeyFilter(
        *ispb, [](char32_t k) { return (k >= U'0' && k <= U'9') || k == U'\b'; }, 8);
    form->Show();
    struct Caso {
        std::string inicial, digitado, esperado;
        int limite;
    };
    const Caso casos[] = {
        {"", "12a3b", "123", 8},             // letters refused
        {"", "1234567890", "12345678", 8},   // the limit applies from the second key
        {"12345678", "\b9", "12345679", 8},  // backspace passes the filter
        {"", "", "", 0},                     // an empty edit has no limit yet
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        ispb->SetText(c.inicial);
        ispb->SetMaxLength(0);
        form->UserFocus(*ispb);
        ispb->SetSelStart(static_cast<int>(c.inicial.size()));
        form->TypeText(c.digitado);
        EXPECT_EQ(ispb->Text(), c.esperado);
        EXPECT_EQ(ispb->MaxLength(), c.limite);
    }
}

}  // namespace
}  // namespace platform::ui::testing

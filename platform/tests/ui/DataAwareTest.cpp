/*
 * Exercises the controls bound to a dataset field through a data source, over a two-row dataset in
 * memory. Values flow from the current record to the control when it is bound, when the record
 * moves and when the dataset closes. Typed text flows back later: the first keystroke puts the
 * dataset in edit state, while the field itself is written when the focus leaves or the dataset
 * posts. Most tests therefore show the form first, act as the user, and then look at both the
 * control and the field.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "MemoryDataSet.h"
#include "platform/ui/DBCtrls.h"

namespace platform::ui::testing {
namespace {

// The two rows differ in every column, so a control that fails to follow the record is noticed.
// The second row has a null date.
db::ResultSet people() {
    db::ResultSet rs;
    rs.columns = {{"CODIGO", DataType::Integer, 0},
                  {"NOME", DataType::String, 40},
                  {"ATIVO", DataType::String, 1},
                  {"VENCIMENTO", DataType::DateTime, 0}};
    rs.rows = {{1, "Silva", "S", DateTime::fromDate(2024, 3, 5)}, {2, "Souza", "N", Value()}};
    return rs;
}

class DataAwareTest : public UiTest {
protected:
    // The form is built but not shown, so each test can add its own controls before the first one
    // takes the focus. The plain edit is there to give the focus somewhere to go, since leaving a
    // control is what writes its field.
    void SetUp() override {
        source.SetDataSet(&data);
        data.Open();
        form = NewForm();
        name = Place<TDBEdit>(form, "E_Nome");
        name->SetDataSource(&source);
        name->SetDataField("NOME");
        other = Place<TEdit>(form, "Edit2");
    }
    void TearDown() override {
        // The controls go before the data source they point at.
        Application().Reset();
    }

    // Members are destroyed in reverse order, so the data source goes before the dataset it points
    // at.
    MemoryDataSet data{people()};
    db::TDataSource source;
    TForm* form = nullptr;
    TDBEdit* name = nullptr;
    TEdit* other = nullptr;
};

TEST_F(DataAwareTest, ShowsTheFieldAndFollowsTheRecord) {
    EXPECT_EQ(name->Text(), "Silva");
    data.Next();
    EXPECT_EQ(name->Text(), "Souza");
    data.Close();
    EXPECT_EQ(name->Text(), "");
}

TEST_F(DataAwareTest, TypingStopsAtTheSizeOfTheTextField) {
    auto* ativo = Place<TDBEdit>(form, "E_Ativo");
    ativo->SetDataSource(&source);
    ativo->SetDataField("ATIVO");
    auto* curto = Place<TDBMemo>(form, "M_Nome");
    // The limit is set before the binding, so this checks that the field's size of 40 does not
    // overwrite the smaller 3.
    curto->SetMaxLength(3);
    curto->SetDataSource(&source);
    curto->SetDataField("NOME");
    auto* data_ = Place<TDBEdit>(form, "E_Venc");
    data_->SetDataSource(&source);
    data_->SetDataField("VENCIMENTO");
    form->Show();
    struct Caso {
        TCustomEdit* edit;
        std::string typed, kept;
        int max;
    } casos[] = {
        {name, std::string(45, 'x'), std::string(40, 'x'), 40},
        {ativo, "SN", "S", 1},
        {curto, "Pereira", "Per", 3},            // a smaller limit of its own stays
        {data_, "01/02/2024", "01/02/2024", 0},  // no size for other fields
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.edit->Name());
        EXPECT_EQ(c.edit->MaxLength(), c.max);
        // The limit cuts the typed text without an error: 45 letters leave 40 in NOME, and "SN"
        // leaves "S" in ATIVO, whose size is 1.
        form->UserType(*c.edit, c.typed);
        EXPECT_EQ(c.edit->Text(), c.kept);
    }
    // Ends the edit that the typing began, so the dataset does not stay in edit state.
    data.Cancel();
}

TEST_F(DataAwareTest, TheFieldIsWrittenBeforeTheExitHandlerRuns) {
    std::string seenByExit;
    // Reads the field, not the control, from inside the handler. That is how it proves the order:
    // the write comes first, then OnExit.
    name->OnExit = [&](TComponent*) { seenByExit = data.FieldByName("NOME")->AsString(); };
    form->Show();
    form->UserType(*name, "Pereira");
    EXPECT_EQ(data.State(), db::dsEdit) << "typing puts the dataset in edit state";
    EXPECT_EQ(data.FieldByName("NOME")->AsString(), "Silva") << "not before the exit";
    form->PressKey(VK_TAB);
    EXPECT_EQ(seenByExit, "Pereira");
    EXPECT_EQ(form->ActiveControl(), other);
}

TEST_F(DataAwareTest, APostWritesThePendingEditOfTheFocusedControl) {
    form->Show();
    form->UserType(*name, "Lima");
    // The focus never leaves the edit here, so the usual write on exit has not happened. The post
    // has to collect the typed text itself before it stores the record.
    data.Post();
    EXPECT_EQ(data.FieldByName("NOME")->AsString(), "Lima");
    EXPECT_TRUE(data.UpdatesPending());
}

TEST_F(DataAwareTest, ACodeChangeIsWrittenOnExitPuttingTheDatasetInEditState) {
    form->Show();
    // Setting the text from code does not start an edit, unlike typing. The dataset is still
    // browsing until the focus moves, and the exit then both starts the edit and writes the field.
    name->SetText("Costa");
    ASSERT_EQ(data.State(), db::dsBrowse);
    form->SetActiveControl(other);
    EXPECT_EQ(data.State(), db::dsEdit);
    EXPECT_EQ(data.FieldByName("NOME")->AsString(), "Costa");
}

TEST_F(DataAwareTest, WithoutAutomaticEditingTypingChangesNothing) {
    source.SetAutoEdit(false);
    form->Show();
    form->UserType(*name, "Lima");
    EXPECT_EQ(name->Text(), "Silva");
    EXPECT_EQ(data.State(), db::dsBrowse);
    // The two conditions are swapped here: automatic editing is on again but the control is
    // read-only. Either one alone is enough to stop the typing.
    name->SetReadOnly(true);
    source.SetAutoEdit(true);
    form->UserType(*name, "Lima");
    EXPECT_EQ(name->Text(), "Silva");
}

TEST_F(DataAwareTest, EscGivesTheFieldsTextBack) {
    form->Show();
    form->UserType(*name, "Lima");
    form->PressKey(VK_ESCAPE);
    EXPECT_EQ(name->Text(), "Silva");
    // Leaving after Esc must not bring the dropped "Lima" back into the field.
    form->SetActiveControl(other);
    EXPECT_EQ(data.FieldByName("NOME")->AsString(), "Silva");
}

TEST_F(DataAwareTest, AFieldThatRefusesTheTextKeepsTheFocus) {
    auto* due = Place<TDBDateEdit>(form, "E_Vencimento");
    due->SetDataSource(&source);
    due->SetDataField("VENCIMENTO");
    EXPECT_EQ(due->Text(), "05/03/2024");
    bool exitRan = false;
    due->OnExit = [&](TComponent*) { exitRan = true; };
    form->Show();
    form->UserType(*due, "31/02/2024");
    // February has no 31st, so the write on exit fails. The message is shown, the focus stays and
    // OnExit is skipped, which means handlers can rely on a valid field.
    script.ExpectMessageBox("'31/02/2024' não é uma data válida");
    form->PressKey(VK_TAB);
    EXPECT_EQ(form->ActiveControl(), due);
    EXPECT_FALSE(exitRan);
    // Typing nothing and then pressing Backspace once clears the whole box. An empty text is
    // accepted and stored as null, not refused as an invalid date.
    form->UserType(*due, "");
    form->PressKey(VK_BACK);
    form->PressKey(VK_TAB);
    EXPECT_TRUE(data.FieldByName("VENCIMENTO")->IsNull());
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(DataAwareTest, ChoiceControlsWriteTheirValues) {
    auto* active = Place<TDBCheckBox>(form, "C_Ativo");
    active->SetValueChecked("S");
    active->SetValueUnchecked("N");
    active->SetDataSource(&source);
    active->SetDataField("ATIVO");
    auto* group = Place<TDBRadioGroup>(form, "R_Ativo");
    group->Items().SetText("Sim\r\nNão\r\n");
    // Items holds the captions shown and Values what the field stores, matched by position. "S" in
    // the field therefore selects index 0, and choosing index 1 would write "N".
    group->Values().SetText("S\r\nN\r\n");
    group->SetDataSource(&source);
    group->SetDataField("ATIVO");
    EXPECT_TRUE(active->Checked());
    EXPECT_EQ(group->ItemIndex(), 0);
    form->Show();
    form->UserClick(*active);
    // The click only changes the box. Moving the focus away writes "N" to the field, and the radio
    // group bound to the same field then moves to index 1.
    form->UserFocus(*other);
    EXPECT_EQ(data.FieldByName("ATIVO")->AsString(), "N");
    EXPECT_EQ(group->ItemIndex(), 1) << "the group follows the field";
    form->UserSelect(*group, 0);
    form->UserFocus(*other);
    EXPECT_EQ(data.FieldByName("ATIVO")->AsString(), "S");
    EXPECT_TRUE(active->Checked());
}

TEST_F(DataAwareTest, ALookupWritesTheKeyOfTheChosenRow) {
    // Choosing row 5 of a two-row list further down is meant to fail, so the fixture is told
    // beforehand.
    ScriptFaultsExpected();
    MemoryDataSet list{people()};
    db::TDataSource listSource;
    listSource.SetDataSet(&list);
    list.Open();
    auto* lookup = Place<TDBLookupComboBox>(form, "L_Codigo");
    lookup->SetListSource(&listSource);
    lookup->SetKeyField("CODIGO");
    lookup->SetListField("NOME");
    lookup->SetDataSource(&source);
    lookup->SetDataField("CODIGO");
    // The field holds the key 1, and the text comes from the list row whose CODIGO is 1. Choosing
    // index 1 goes the other way: it takes the key 2 from that row and writes it at once, with no
    // need to leave the control.
    EXPECT_EQ(lookup->Text(), "Silva");
    form->Show();
    form->UserSelect(*lookup, 1);
    EXPECT_EQ(data.FieldByName("CODIGO")->AsInteger(), 2);
    EXPECT_EQ(lookup->Text(), "Souza");
    EXPECT_THROW(form->UserSelect(*lookup, 5), EScriptFailure);
    // The form outlives this test body, but the list and its source are locals. The lookup is
    // freed first so that it does not point at them afterwards.
    lookup->Free();
}

TEST_F(DataAwareTest, ADataTextShowsTheFieldInItsFormatAndNeverWritesIt) {
    auto* codigo = Place<TDBText>(form, "T_Codigo");
    codigo->SetDataSource(&source);
    codigo->SetDataField("CODIGO");
    auto* nome = Place<TDBText>(form, "T_Nome");
    nome->SetDataSource(&source);
    nome->SetDataField("NOME");
    EXPECT_EQ(codigo->Caption(), "1");
    EXPECT_EQ(nome->Caption(), "Silva");
    // The number 2 in the next row is shown as "2,00": the format is written with a point, the
    // output uses the decimal comma.
    data.FieldByName("CODIGO")->SetDisplayFormat("0.00");
    data.Next();
    EXPECT_EQ(codigo->Caption(), "2,00");
    EXPECT_EQ(nome->Caption(), "Souza");
    EXPECT_EQ(data.State(), db::dsBrowse);
    data.Close();
    EXPECT_EQ(nome->Caption(), "");
}

TEST_F(DataAwareTest, ARadioGroupTellsEveryChangeOfItsValue) {
    auto* ativo = Place<TDBRadioGroup>(form, "R_Ativo");
    ativo->Items().Add("Sim");
    ativo->Items().Add("Não");
    ativo->Values().Add("S");
    ativo->Values().Add("N");
    std::vector<std::string> vistos;
    // The handler is set before the binding so that the first value is seen as well. The binding
    // gives "S", the move to the second row "N" and the user's choice "S" again.
    ativo->OnChange = [&](TComponent*) { vistos.push_back(ativo->Value()); };
    ativo->SetDataSource(&source);
    ativo->SetDataField("ATIVO");
    data.Next();
    form->Show();
    form->UserSelect(*ativo, 0);
    // Showing the same value again is no change.
    ativo->SetItemIndex(0);
    EXPECT_EQ(vistos, (std::vector<std::string>{"S", "N", "S"}));
}

}  // namespace
}  // namespace platform::ui::testing

// The modal record dialog on a table of cheques: alter, new and consult, the
// ways out of it, and a showing without a dataset.
#include <functional>
#include <string>
#include <vector>

#include "BaseScreensFixture.h"
#include "framework/C_Detail_Grid.h"
#include "platform/ui/DBCtrls.h"

namespace framework::testing {
namespace {

using namespace platform::ui;

// "Modificar Cheque": the number and the payee, the payee focused first.
class TF_Cheque : public TF_Detail_Grid {
public:
    // The fields must exist before FirstTabField points to one of them. E_Nominal is created
    // second, so a focus on it shows that the dialog follows FirstTabField and not the order of
    // creation.
    explicit TF_Cheque(db::TDataSource* source) : TF_Detail_Grid("TF_Cheque") {
        RegisterClass("TF_Cheque", "TF_Detail_Grid");
        E_Numero = field("E_Numero", "NUMERO", source);
        E_Nominal = field("E_Nominal", "NOMINAL", source);
        FirstTabField = E_Nominal;
    }
    TDBEdit* E_Numero;
    TDBEdit* E_Nominal;

private:
    // The name passed here is the one the scripts use to reach the edit, as in
    // UserType("E_Nominal", ...), so renaming a field means changing the scripts too. The column
    // binds the edit to one field of whatever dataset the source has.
    TDBEdit* field(const std::string& name, const std::string& column, db::TDataSource* source) {
        auto* e = Create<TDBEdit>(this, name);
        e->SetParent(this);
        e->SetDataSource(source);
        e->SetDataField(column);
        return e;
    }
};

class DetailGridTest : public BaseScreensTest {
protected:
    // Each test gets a dialog of its own, so press_ok and the enabled state of the fields start
    // afresh. The name "F_Cheque" is what script.OnModal is given to pick the showing.
    void SetUp() override { dialog = Create<TF_Cheque>(&Application(), "F_Cheque", &source); }
    TF_Cheque* dialog = nullptr;
};

// One way of leaving the dialog after typing a new payee. storedFirst is the first stored row
// written as "number:payee". The loop cuts the payee out with substr(2), which needs a number of a
// single digit: "1:Silva" gives "Silva".
struct AlterCase {
    const char* what;
    ScriptedDialogs::ModalScript user;
    const char* storedFirst;
    bool pressOk;
};

TEST_F(DetailGridTest, AlteringTheCurrentRecord) {
    const AlterCase cases[] = {
        {"Cancela drops the change",
         [](TForm& f) {
             f.UserType("E_Nominal", "Pereira");
             f.UserClick("B_Cancela");
         },
         "1:Silva", false},
        {"the window's close button drops the change",
         [](TForm& f) {
             f.UserType("E_Nominal", "Pereira");
             // Tab moves the focus out of the edit before the window closes, so the change must
             // also be dropped when the user has already left the field.
             f.PressKey(VK_TAB);
             f.UserClose();
         },
         "1:Silva", false},
        // Last: the others expect the row as it was.
        {"OK posts and closes",
         [](TForm& f) {
             EXPECT_EQ(f.FocusedControl()->Name(), "E_Nominal");
             f.UserType("E_Nominal", "Pereira");
             f.UserClick("B_OK");
         },
         "1:Pereira", true},
    };
    for (const AlterCase& c : cases) {
        SCOPED_TRACE(c.what);
        cheques.First();
        // The script has to be in place before AlteraRegistro, which shows the dialog modally and
        // comes back only once the script has left it. The checks below therefore see the state
        // after the showing.
        script.OnModal("F_Cheque", c.user);
        dialog->AlteraRegistro(&cheques);
        EXPECT_EQ(stored().front(), c.storedFirst);
        EXPECT_EQ(cheques.State(), db::dsBrowse);
        // Reads the dataset's own current record as well as the stored rows: a cancelled edit must
        // leave no typed text behind in the record buffer either.
        EXPECT_EQ(cheques.FieldByName("NOMINAL")->AsString(), std::string(c.storedFirst).substr(2));
        EXPECT_EQ(dialog->press_ok, c.pressOk);
        EXPECT_FALSE(dialog->Visible());
    }
}

TEST_F(DetailGridTest, NewRecordsOneAfterTheOtherWithoutATrailingEmptyOne) {
    // In a showing for new records OK posts and at once begins another insert, so one script
    // enters both rows. After the second OK a third, empty insert is pending, and UserClose has to
    // cancel it.
    script.OnModal("F_Cheque", [&](TForm& f) {
        const char* rows[][2] = {{"10", "Ana"}, {"11", "Bia"}};
        for (const auto& row : rows) {
            f.UserType("E_Numero", row[0]);
            f.UserType("E_Nominal", row[1]);
            f.UserClick("B_OK");
            EXPECT_TRUE(f.Visible()) << "the dialog waits for the next record";
            EXPECT_EQ(cheques.State(), db::dsInsert);
            EXPECT_EQ(f.FocusedControl()->Name(), "E_Nominal");
        }
        f.UserClose();
    });
    dialog->NovoRegistro(&cheques);
    // Two rows were there and two were typed, which makes four. A fifth would mean that the
    // pending insert had been posted on closing.
    EXPECT_EQ(stored(), (std::vector<std::string>{"1:Silva", "2:Souza", "10:Ana", "11:Bia"}));
    EXPECT_EQ(cheques.State(), db::dsBrowse) << "the empty record after the last OK is dropped";
    EXPECT_EQ(cheques.RecordCount(), 4);
}

TEST_F(DetailGridTest, ConsultDisablesTheFieldsForTheShowingOnly) {
    script.OnModal("F_Cheque", [&](TForm& f) {
        EXPECT_FALSE(dialog->E_Numero->Enabled());
        EXPECT_FALSE(dialog->E_Nominal->Enabled());
        EXPECT_TRUE(dialog->B_OK->Enabled());
        EXPECT_EQ(dialog->ObjectFieldClass, "TDBEdit");
        EXPECT_EQ(cheques.State(), db::dsBrowse);
        // OK leaves a consultation and counts as pressed, but the dataset was in browse all along,
        // so there is nothing to post and the first row stays as it was.
        f.UserClick("B_OK");
    });
    dialog->ConsultaRegistro(&cheques);
    EXPECT_EQ(stored().front(), "1:Silva");
    EXPECT_TRUE(dialog->press_ok);

    // The next showing edits again.
    script.OnModal("F_Cheque", [&](TForm& f) {
        EXPECT_TRUE(dialog->E_Nominal->Enabled());
        f.UserType("E_Nominal", "Prado");
        f.UserClick("B_OK");
    });
    dialog->AlteraRegistro(&cheques);
    EXPECT_EQ(stored().front(), "1:Prado");
}

TEST_F(DetailGridTest, WithoutADatasetItSaysSoAndEndsTheShowing) {
    // Expected before the call, since the message comes up inside AlteraRegistro. The text has to
    // match the dialog's to the letter.
    script.Expect(DialogKind::Error, "Procedimento inválido de ativação do formulário.").WithButtons(mbOK);
    dialog->AlteraRegistro(nullptr);  // no modal script: the user never gets the dialog
    EXPECT_EQ(dialog->ModalResult(), mrCancel);
    EXPECT_FALSE(dialog->Visible());
    EXPECT_FALSE(Application().Terminated()) << "the host program goes on";
    // Calls the handler directly, as no showing is open. Without a dataset OK must neither throw
    // nor mark itself as pressed.
    dialog->B_OKClick(dialog);
    EXPECT_FALSE(dialog->press_ok);
}

TEST_F(DetailGridTest, AFailedPostKeepsTheDialogOpenInEditingAndLeavingCancelsIt) {
    struct WayOut {
        const char* what;
        std::function<void(TForm&)> leave;
    };
    const WayOut ways[] = {
        {"Cancela", [](TForm& f) { f.UserClick("B_Cancela"); }},
        // The refused OK does not count as pressed.
        {"the window's close button", [](TForm& f) { f.UserClose(); }},
    };
    for (const WayOut& w : ways) {
        SCOPED_TRACE(w.what);
        cheques.First();
        // The lambda holds w and cheques by reference. That works because the script runs inside
        // the AlteraRegistro call of the same turn of the loop.
        script.OnModal("F_Cheque", [&](TForm& f) {
            // The first row is being altered and "2" already belongs to Souza, so the post is
            // refused. The dataset then stays in dsEdit with the typed number until one of the
            // ways out cancels it.
            f.UserType("E_Numero", "2");  // the number of the other cheque
            script.ExpectMessageBox("");
            f.UserClick("B_OK");
            EXPECT_TRUE(f.Visible());
            EXPECT_EQ(cheques.State(), db::dsEdit);
            w.leave(f);
        });
        dialog->AlteraRegistro(&cheques);
        EXPECT_EQ(stored(), (std::vector<std::string>{"1:Silva", "2:Souza"}));
        EXPECT_EQ(cheques.State(), db::dsBrowse);
        // Back to "1": leaving the dialog has thrown away the refused "2", so the next turn starts
        // from an unchanged row.
        EXPECT_EQ(cheques.FieldByName("NUMERO")->AsString(), "1");
        EXPECT_FALSE(dialog->press_ok);
    }
}

}  // namespace
}  // namespace framework::testing

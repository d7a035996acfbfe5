/*
 * Checks how a date box treats its text when the user tries to leave it, for the plain control and
 * for the data-bound one without a data source. A text that is no valid date brings a message and
 * holds the focus, so neither the exit handler nor a clicked button runs. A valid date or an empty
 * box lets the focus go on. Each combination of control and text starts from a fresh form.
 */
#include <functional>
#include <string>

#include "UiFixture.h"
#include "platform/ui/DBCtrls.h"

namespace platform::ui::testing {
namespace {

// Pairs a name for the failure trace with a factory, so the same checks run on both classes
// through their common base.
struct Kind {
    const char* name;
    std::function<TCustomDateEdit*(TComponent*)> make;
};

// The plain date edit and the data-aware one left without a data source, as
// the screens' period boxes are.
const Kind kKinds[] = {
    {"TCustomDateEdit", [](TComponent* owner) { return Create<TCustomDateEdit>(owner, "E_Data"); }},
    {"TDBDateEdit", [](TComponent* owner) { return Create<TDBDateEdit>(owner, "E_Data"); }},
};

class DateEditTest : public UiTest {
protected:
    // Resetting the application drops the form of the previous round, so the pointers are all set
    // anew. The counters are zeroed after the form is shown, and what they hold later comes from
    // the test's own actions.
    void make(const Kind& kind) {
        Application().Reset();
        form = NewForm();
        date = kind.make(form);
        date->SetParent(form);
        date->SetDate(DateTime::fromDate(2024, 3, 5));
        date->OnExit = [this](TComponent*) { ++exits; };
        button = Place<TButton>(form, "B_Pesquisa");
        button->OnClick = [this](TComponent*) { ++clicks; };
        form->Show();
        exits = clicks = 0;
    }
    // The user replaces the text (with nothing for "") and presses Tab.
    void typeAndLeave(const std::string& text) {
        form->UserType(*date, text);
        // Typing an empty text deletes nothing by itself, so Backspace is needed to remove the
        // starting date.
        if (text.empty()) form->PressKey(VK_BACK);
        form->PressKey(VK_TAB);
    }

    TForm* form = nullptr;
    TCustomDateEdit* date = nullptr;
    TButton* button = nullptr;
    int exits = 0;
    int clicks = 0;
};

TEST_F(DateEditTest, ATextThatIsNoDateIsToldAndStaysInTheField) {
    for (const Kind& kind : kKinds)
        for (const char* text : {"31/02/2024", "32/01/2024", "12/13/2024", "abc", "1/1/24", "05/03/2024x", "05//2024",
                                 "5/3/20245", "05/03/2024 10:00"}) {
            SCOPED_TRACE(std::string(kind.name) + " " + text);
            make(kind);
            script.ExpectMessageBox(std::string("'") + text + "' não é uma data válida");
            typeAndLeave(text);
            EXPECT_EQ(script.Verify(), "");
            EXPECT_EQ(form->ActiveControl(), date);
            EXPECT_EQ(date->Text(), text) << "left to be corrected";
            EXPECT_EQ(date->SelText(), text) << "selected for retyping";
            EXPECT_EQ(exits, 0) << "the exit handler never sees it";
            EXPECT_THROW((void)date->Date(), std::runtime_error);

            // Nor does a button clicked next run: the focus does not leave.
            script.ExpectMessageBox(std::string("'") + text + "' não é uma data válida");
            form->UserClick(*button);
            EXPECT_EQ(script.Verify(), "");
            EXPECT_EQ(clicks, 0);
            EXPECT_EQ(form->ActiveControl(), date);
        }
}

TEST_F(DateEditTest, ADateOrABlankBoxLeavesAsBefore) {
    struct Case {
        const char* text;
        DateTime date;
    };
    // The day comes first, so "1/3/2024" is 1 March. The box keeps it as typed, without padding it
    // to "01/03/2024". An empty text reads back as a default DateTime.
    const Case cases[] = {{"29/02/2024", DateTime::fromDate(2024, 2, 29)},
                          {"1/3/2024", DateTime::fromDate(2024, 3, 1)},
                          {"31/12/2030", DateTime::fromDate(2030, 12, 31)},
                          {"", DateTime()}};
    for (const Kind& kind : kKinds)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + " " + c.text);
            make(kind);
            typeAndLeave(c.text);
            EXPECT_EQ(form->ActiveControl(), button);
            EXPECT_EQ(exits, 1);
            EXPECT_EQ(date->Text(), c.text);
            EXPECT_EQ(date->Date(), c.date);
            form->UserClick(*button);
            EXPECT_EQ(clicks, 1);
        }
}

TEST_F(DateEditTest, AReadOnlyBoxTakesNoTyping) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        make(kind);
        date->SetReadOnly(true);
        form->UserType(*date, "06/03/2024");
        EXPECT_EQ(date->Text(), "05/03/2024");
    }
}

}  // namespace
}  // namespace platform::ui::testing

// The numeric edit box driven by key presses, as a user types into it.
#include <gtest/gtest.h>

#include <string>

#include "framework/NumEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/StdCtrls.h"

namespace framework {
namespace {

using namespace platform::ui;

// Each test gets a fresh form holding the numeric box and a plain edit, which gives the focus
// somewhere else to go. Resetting the application on both sides keeps one test's forms from
// reaching the next.
class NumEditTest : public ::testing::Test {
protected:
    NumEditTest() {
        Application().Reset();
        form = Create<TForm>(&Application(), "F_Teste");
        box = Create<TNumEdit>(form, "NumEdit1");
        box->SetParent(form);
        other = Create<TEdit>(form, "Edit2");
        other->SetParent(form);
        form->Show();
    }
    ~NumEditTest() override {
        // An empty text from the script is the pass. It is asked for in every test, before the
        // reset takes the application down.
        EXPECT_EQ(script.Verify(), "");
        Application().Reset();
    }

    // The box focused with Text, the caret at Caret (or all selected).
    void start(const std::string& text, int caret, bool all = false) {
        // The focus comes first because entering the box can rewrite its text and selects all of
        // it. Text and caret set afterwards replace that, and SelectAll comes last so that it wins
        // over the caret.
        form->UserFocus(*box);
        box->SetText(text);
        box->SetSelStart(caret);
        if (all) box->SelectAll();
    }
    void type(const std::string& keys) {
        // Keys go in one at a time, so one string can mix text with control keys: '\b' is
        // Backspace and '\x03' is Ctrl+C.
        for (char c : keys) {
            if (c == '\b')
                form->PressKey(VK_BACK);
            else if (c == '\x03')
                form->PressKey('C', ssCtrl);
            else
                form->TypeText(std::string(1, c));
        }
    }

    ScriptedDialogs script;
    TForm* form = nullptr;
    TNumEdit* box = nullptr;
    TEdit* other = nullptr;
};

// One row is a starting state, the keys typed and the state expected after them. The caret counts
// characters from 0, so in "12,34" position 3 is right behind the comma. With all set, the whole
// text is selected and the caret no longer matters.
struct KeyCase {
    const char* what;
    const char* text;
    int caret;
    bool all;
    int decimals;
    const char* keys;
    const char* result;
    int caretAfter;
    int beeps;
};

TEST_F(NumEditTest, KeystrokesKeepTheTextANumber) {
    // Typing 5 at position 4 of "12,34" would give "12,354"; the last digit drops off and "12,35"
    // is left with the caret at 5. A comma at position 1 of "12345" gives "1,2345", cut to "1,23".
    // A sign put in or taken out moves the caret by one, so it stays beside the same digit.
    const KeyCase cases[] = {
        {"a point becomes the separator", "", 0, false, 2, "1234.5", "1234,5", 6, 0},
        {"a letter is refused", "12", 2, false, 2, "a", "12", 2, 1},
        {"no separator without decimals", "12", 2, false, 0, ",", "12", 2, 1},
        {"a full decimal part pushes its last digit out", "12,34", 4, false, 2, "5", "12,35", 5, 0},
        {"right behind the separator", "12,34", 3, false, 2, "9", "12,93", 4, 0},
        {"no digit after a full decimal part", "12,34", 5, false, 2, "6", "12,34", 5, 1},
        {"backspace at the end deletes a decimal", "12,34", 5, false, 2, "\b", "12,3", 4, 0},
        {"backspace inside full decimals deletes one digit only", "12,34", 4, false, 2, "\b", "12,4", 3, 0},
        {"copy inside full decimals loses no digit", "12,34", 4, false, 2, "\x03", "12,34", 4, 0},
        {"minus makes a positive amount negative", "50", 1, false, 2, "-", "-50", 2, 0},
        {"minus again makes it positive", "-50", 2, false, 2, "-", "50", 1, 0},
        {"minus leaves zero alone", "0", 1, false, 2, "-", "0", 1, 0},
        {"nothing in front of the minus sign", "-50", 0, false, 2, "1", "-50", 0, 1},
        {"a second separator jumps behind the first", "12,34", 1, false, 2, ",", "12,34", 3, 0},
        {"a separator keeps only Decimals digits after it", "12345", 1, false, 2, ",", "1,23", 2, 0},
        {"minus over the whole text starts a new amount", "123", 0, true, 2, "-", "-", 1, 0},
        {"a negative amount is typed from scratch", "", 0, false, 2, "-5,5", "-5,5", 4, 0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The box is shared by the cases, and a change of decimals can rewrite its text, so this
        // has to come before start.
        box->SetDecimals(static_cast<std::uint8_t>(c.decimals));
        start(c.text, c.caret, c.all);
        // The count runs on from case to case, so only the difference belongs to this one.
        const int beepsBefore = Application().BeepCount();
        type(c.keys);
        EXPECT_EQ(box->Text(), c.result);
        EXPECT_EQ(box->SelStart(), c.caretAfter);
        EXPECT_EQ(Application().BeepCount() - beepsBefore, c.beeps);
    }
}

TEST_F(NumEditTest, ClipboardKeysGoThroughAFullDecimalPart) {
    start("12,34", 3);
    box->SetSelLength(2);
    type("\x03");
    EXPECT_EQ(Application().Clipboard().AsText(), "34");
    // Moving the caret drops the selection. Otherwise the paste would replace "34" instead of
    // adding to it.
    box->SetSelStart(5);
    form->PressKey('V', ssCtrl);
    EXPECT_EQ(box->Text(), "12,3434") << "paste is not limited, as typing is";
    box->SetSelStart(3);
    box->SetSelLength(4);
    form->PressKey('X', ssCtrl);
    EXPECT_EQ(box->Text(), "12,");
}

TEST_F(NumEditTest, ValueReadsTheDigitsAndTheFirstSeparator) {
    // Only the first comma counts, so "1,2,3" reads as 1.23, and a minus counts only in front, so
    // "1-2" is 12. Other characters are skipped, as in "R$ 7,5", but the box's own name reads as 0
    // in spite of its digit.
    const std::pair<const char*, double> cases[] = {
        {"1,2,3", 1.23}, {"-12,5", -12.5}, {"1-2", 12}, {"", 0}, {"-", 0}, {"NumEdit1", 0}, {"R$ 7,5", 7.5},
    };
    for (const auto& [text, value] : cases) {
        box->SetText(text);
        EXPECT_DOUBLE_EQ(box->Value(), value) << text;
    }
}

TEST_F(NumEditTest, ShowsThousandsSeparatorsOnlyWithoutTheFocus) {
    start("", 0);
    type("1234.5");
    form->UserFocus(*other);
    EXPECT_EQ(box->Text(), "1234,5") << "leaving does not rewrite the text";
    EXPECT_EQ(box->DisplayText(), "1.234,50");
    box->SetShowSeparator(false);
    EXPECT_EQ(box->DisplayText(), "1234,50");
    // Entry is what rewrites the text, from "1234,5" to the full two decimals. The seven
    // characters selected below are those of "1234,50".
    form->UserFocus(*box);
    EXPECT_EQ(box->Text(), "1234,50");
    EXPECT_EQ(box->SelLength(), 7) << "entry selects the whole text";
    EXPECT_EQ(box->DisplayText(), "1234,50");
}

TEST_F(NumEditTest, WritingTheValueAndTheDecimals) {
    form->UserFocus(*other);
    box->SetValue(-0.5);
    EXPECT_EQ(box->Text(), "-0,50");
    // As a binary double 2.675 lies slightly below its decimal value, so plain binary rounding
    // would give 2,67.
    box->SetValue(2.675);
    EXPECT_EQ(box->Text(), "2,68") << "halves round away from zero on the decimal image";
    box->SetDecimals(0);
    EXPECT_EQ(box->Text(), "3");
    // The digits dropped at 0 decimals do not come back: 2,68 became 3, and 3 is now shown as
    // "3,000".
    box->SetDecimals(3);
    EXPECT_EQ(box->Text(), "3,000");
    box->SetValue(1234567.891);
    EXPECT_EQ(box->DisplayText(), "1.234.567,891");
    form->UserFocus(*box);
    box->SetValue(10);
    // Decimals is still 3, so the text is "10,000", six characters.
    EXPECT_EQ(box->SelLength(), 6) << "a focused box selects what was written";
}

TEST_F(NumEditTest, DefaultsAreRightAlignedTwoDecimalsWithSeparatorsAndNoRange) {
    EXPECT_EQ(box->Alignment(), taRightJustify);
    EXPECT_EQ(box->Decimals(), 2);
    EXPECT_TRUE(box->ShowSeparator());
    EXPECT_TRUE(box->InheritsFrom("TCustomEdit"));
}

struct RangeCase {
    double min, max, amount;
    bool leaves;
};

TEST_F(NumEditTest, RefusesToBeLeftOutsideItsRange) {
    // Both ends belong to the range, so 1 and 100 may leave. One bound other than 0 puts both in
    // force: with 5 and 0, 3 is below the minimum and 7 above the maximum. Only 0 and 0 together
    // mean no range.
    const RangeCase cases[] = {
        {1, 100, 150, false}, {1, 100, 0.5, false}, {1, 100, 100, true}, {1, 100, 1, true},
        {5, 0, 3, false},     {5, 0, 7, false},     {0, 0, -1e9, true},
    };
    int outOfRange = 0, exits = 0;
    box->OnExit = [&](TComponent*) { ++exits; };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " " + std::to_string(c.amount));
        box->SetMinValue(c.min);
        box->SetMaxValue(c.max);
        form->UserFocus(*box);
        box->SetValue(c.amount);
        // Writing to the focused box selected its text. Dropping that selection here means the one
        // checked below must come from the refusal.
        box->SetSelStart(0);
        // A refusal is reported in one way only: through the handler when there is one, by a beep
        // when there is none.
        for (bool withHandler : {true, false}) {
            box->OnOutOfRange = withHandler ? TNotifyEvent([&](TComponent* s) {
                EXPECT_EQ(s, box);
                ++outOfRange;
            })
                                            : TNotifyEvent();
            outOfRange = exits = 0;
            const int beepsBefore = Application().BeepCount();
            form->PressKey(VK_TAB);
            EXPECT_EQ(form->ActiveControl() == other, c.leaves);
            EXPECT_EQ(exits, c.leaves ? 1 : 0);
            EXPECT_EQ(outOfRange, !c.leaves && withHandler ? 1 : 0);
            EXPECT_EQ(Application().BeepCount() - beepsBefore, !c.leaves && !withHandler ? 1 : 0);
            // The focus is on the other edit now, so a second Tab would no longer test the box.
            if (c.leaves) break;
            EXPECT_EQ(box->SelLength(), static_cast<int>(box->Text().size())) << "the text is selected for a retry";
        }
        form->SetActiveControl(nullptr);
        // With both bounds at 0 any amount may leave, so the second call can clear the focus and
        // the next case enters the box anew.
        box->SetMinValue(0);
        box->SetMaxValue(0);
        form->SetActiveControl(nullptr);
    }
}

}  // namespace
}  // namespace framework

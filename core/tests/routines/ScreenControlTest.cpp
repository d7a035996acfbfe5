/*
 * Checks the routines that lock and unlock the controls of a screen, and the one that lines up
 * tool bar buttons. Each test builds a small control tree under root_, calls a routine with an
 * "off" and then an "on" value, and compares the state of every control with a table or with
 * single expectations. The three locking routines treat the same control class differently, so
 * their expectations must not be copied from one test to another. The tool bar test builds its own
 * bars and works on tags, widths and positions alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ScreenControl.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

using namespace core;
using namespace platform::ui;

namespace {

// A screen's own kind of plain edit: "is a" TEdit, but not exactly one.
class TEditFilho : public TEdit {
public:
    TEditFilho() : TEdit("TEditFilho") { RegisterClass("TEditFilho", "TEdit"); }
};

class ScreenControl : public ::testing::Test {
protected:
    // The owner is root_ even when the parent is an inner panel, so nesting changes what a routine
    // finds by walking parents and children, not who owns the control. The returned pointer owns
    // nothing.
    template <class T>
    T* place(const std::string& name, TWinControl* parent = nullptr) {
        T* c = Create<T>(root_.get(), name);
        c->SetParent(parent ? parent : root_.get());
        return c;
    }
    // The pack's editors keep read-only in their editing properties.
    static bool readOnly(TControl* c) {
        auto* pack = dynamic_cast<TcxCustomEdit*>(c);
        return pack ? pack->Properties().ReadOnly() : c->ReadOnly();
    }
    static TColor colour(TControl* c) {
        auto* pack = dynamic_cast<TcxCustomEdit*>(c);
        return pack ? pack->Style().Color() : c->Color();
    }
    // A control that is not a TWinControl has no Tab stop to ask for and counts as false.
    static bool tabStop(TControl* c) {
        auto* w = dynamic_cast<TWinControl*>(c);
        return w && w->TabStop();
    }

    Owned<TPanel> root_ = Make<TPanel>("Root");
};

}  // namespace

// Off makes the edits read-only but leaves them enabled, while memos, buttons, date editors and
// the like are disabled and not made read-only. TEditFilho is locked too, so here a descendant of
// TEdit counts as an edit, unlike in the two tests that follow.
TEST_F(ScreenControl, HabilitaControlesLocksEditsAndDisablesTheRest) {
    TPanel* inner = place<TPanel>("Inner");
    struct Case {
        TControl* control;
        bool readOnlyWhenOff;
        bool enabledWhenOff;
    };
    const Case cases[] = {
        {place<TEdit>("Edit", inner), true, true},  // inside a panel inside the container
        {place<TButton>("Button", inner), false, false},
        {place<TDBEdit>("DBEdit"), true, true},
        {place<TEditFilho>("EditFilho"), true, true},
        {place<TMemo>("Memo"), false, false},
        {place<TMaskEdit>("MaskEdit"), false, false},
        {place<TDBMemo>("DBMemo"), false, false},
        {place<TSpeedButton>("Speed"), false, false},
        {place<TRadioGroup>("Radio"), false, false},
        {place<TCheckBox>("Check"), false, false},
        {place<TDBCheckBox>("DBCheck"), false, false},
        {place<TcxRadioGroup>("CxRadio"), false, false},
        {place<TcxDBRadioGroup>("CxDBRadio"), false, false},
        {place<TcxDateEdit>("CxDate"), false, false},
        {place<TcxDBDateEdit>("CxDBDate"), false, false},
        {place<TDBLookupComboBox>("Lookup"), false, false},
        {place<TcxGrid>("Grid"), false, false},
        {place<TcxDBCheckBox>("CxDBCheck"), false, false},
        // Kinds the table leaves alone.
        {place<TComboBox>("Combo"), false, true},
        {place<TDBComboBox>("DBCombo"), false, true},
        {place<TcxDBCalcEdit>("CxCalc"), false, true},
        {place<TcxDBMemo>("CxMemo"), false, true},
        {place<TLabel>("Label"), false, true},
        {inner, false, true},
    };
    // The inner panel stays enabled itself, yet the edit and button inside it must change, which
    // shows that the routine goes down into nested containers.
    HabilitaControles(root_.get(), false);
    for (const auto& c : cases) {
        EXPECT_EQ(c.control->ReadOnly(), c.readOnlyWhenOff) << c.control->Name();
        EXPECT_EQ(c.control->Enabled(), c.enabledWhenOff) << c.control->Name();
    }
    HabilitaControles(root_.get(), true);
    for (const auto& c : cases) {
        EXPECT_FALSE(c.control->ReadOnly()) << c.control->Name();
        EXPECT_TRUE(c.control->Enabled()) << c.control->Name();
    }
}

// Root has six children and Pair has two, so both are entered; Alone has one and is skipped with
// its edit. The radio group becomes read-only but stays enabled, and the combo is locked and
// recoloured, although HabilitaControles disables the first and ignores the second.
TEST_F(ScreenControl, HabilitaEdicaoEntersOnlyContainersOfSeveralChildren) {
    TPanel* alone = place<TPanel>("Alone");
    TEdit* lonely = place<TEdit>("Lonely", alone);
    TPanel* pair = place<TPanel>("Pair");
    TEdit* first = place<TEdit>("First", pair);
    TButton* button = place<TButton>("Button", pair);
    TEditFilho* filho = place<TEditFilho>("Filho");
    TcxDBRadioGroup* radio = place<TcxDBRadioGroup>("Radio");
    TDBComboBox* combo = place<TDBComboBox>("Combo");
    TCheckBox* check = place<TCheckBox>("Check");

    HabilitaEdicao(root_.get(), 0);
    EXPECT_FALSE(lonely->ReadOnly());  // a single child: the panel is not entered
    EXPECT_TRUE(first->ReadOnly());
    EXPECT_FALSE(button->Enabled());
    EXPECT_FALSE(filho->ReadOnly());  // not exactly a TEdit
    EXPECT_TRUE(radio->Properties().ReadOnly());
    EXPECT_TRUE(radio->Enabled());
    EXPECT_TRUE(combo->ReadOnly());
    EXPECT_EQ(combo->Color(), clMenu);
    EXPECT_FALSE(check->Enabled());

    HabilitaEdicao(root_.get(), 1);
    EXPECT_FALSE(first->ReadOnly());
    EXPECT_TRUE(button->Enabled());
    EXPECT_FALSE(radio->Properties().ReadOnly());
    EXPECT_FALSE(combo->ReadOnly());

    // Only 1 enables the buttons; any other value still unlocks the edits.
    HabilitaEdicao(root_.get(), 2);
    // The button was enabled by the call with 1, so this proves that 2 actively disables it and
    // does not merely leave it alone.
    EXPECT_FALSE(button->Enabled());
    EXPECT_FALSE(check->Enabled());
    EXPECT_FALSE(first->ReadOnly());
    EXPECT_FALSE(radio->Properties().ReadOnly());
}

TEST_F(ScreenControl, AjustaControleEdicaoOnEachKind) {
    // Start every control disabled, writable, a Tab stop and silver, so
    // each change shows.
    struct Case {
        // The flags are the expected results, not the starting state. Read-only and colour need no
        // columns because they come out the same for every row.
        TControl* control;
        bool lockedEnabled, lockedTabStop;  // after 0
        bool openEnabled, openTabStop;      // after 1
    };
    const Case cases[] = {
        {place<TEdit>("Edit"), false, false, true, true},
        {place<TDBEdit>("DBEdit"), false, false, true, true},
        {place<TMemo>("Memo"), false, true, true, true},
        {place<TDBMemo>("DBMemo"), false, true, true, true},
        {place<TcxDateEdit>("CxDate"), false, false, true, true},
        {place<TcxDBDateEdit>("CxDBDate"), false, false, true, true},
        {place<TDBLookupComboBox>("Lookup"), false, false, true, true},
        {place<TDBDateEdit>("DBDate"), false, false, true, true},
        {place<TcxDBCalcEdit>("CxCalc"), false, false, true, true},
        {place<TDBComboBox>("DBCombo"), false, false, true, true},
        {place<TcxDBMemo>("CxMemo"), false, true, false, true},  // enabled and Tab stop untouched
    };
    for (const auto& c : cases) {
        // Starting disabled makes enabling visible: a call with 1 must turn it on, and the false
        // that remains for CxMemo shows that the routine does not touch it there.
        c.control->SetEnabled(false);
        // The cast result is used unchecked, so each row of the table must hold a TWinControl; a
        // label would give a null pointer here.
        dynamic_cast<TWinControl*>(c.control)->SetTabStop(true);
        AjustaControleEdicao(c.control, 0);
        EXPECT_EQ(c.control->Enabled(), c.lockedEnabled) << c.control->Name();
        EXPECT_TRUE(readOnly(c.control)) << c.control->Name();
        EXPECT_EQ(tabStop(c.control), c.lockedTabStop) << c.control->Name();
        EXPECT_EQ(colour(c.control), clMenu) << c.control->Name();

        AjustaControleEdicao(c.control, true);
        EXPECT_EQ(c.control->Enabled(), c.openEnabled) << c.control->Name();
        EXPECT_FALSE(readOnly(c.control)) << c.control->Name();
        EXPECT_EQ(tabStop(c.control), c.openTabStop) << c.control->Name();
        EXPECT_EQ(colour(c.control), clWhite) << c.control->Name();
    }

    // Descendants and other kinds are left exactly as they were.
    for (TControl* other :
         {static_cast<TControl*>(place<TEditFilho>("Filho")), static_cast<TControl*>(place<TMaskEdit>("Mask")),
          static_cast<TControl*>(place<TComboBox>("Combo"))}) {
        // Silver differs from both colours the routine sets, clMenu and clWhite, so a repaint
        // could not go unnoticed.
        other->SetColor(clSilver);
        AjustaControleEdicao(other, 0);
        EXPECT_FALSE(other->ReadOnly()) << other->Name();
        EXPECT_EQ(other->Color(), clSilver) << other->Name();
    }
    EXPECT_NO_THROW(AjustaControleEdicao(static_cast<TControl*>(nullptr), 1));
}

// Visible buttons are placed from left to right by ascending tag, each starting where the widths
// before it end. In the first case tag 0 is 60 wide and starts at 0, tag 1 is 50 wide and starts
// at 60, and tag 2 starts at 60 + 50 = 110. Hiding tag 1 moves tag 2 back to 60.
TEST_F(ScreenControl, ToolbarButtonsByTag) {
    struct Button {
        int tag, width;
        bool visible;
    };
    struct Case {
        const char* what;
        std::vector<Button> buttons;
        std::vector<int> lefts;
    };
    // Every button starts here, and no sum of the widths below reaches it, so finding it
    // afterwards means the routine never moved that button.
    const int untouched = 999;
    // Expected lefts follow the order of creation, not of tags. With three buttons, tags -1, 3 and
    // 5 are passed over. When two share tag 0, the first one created is placed and only its width
    // of 10 counts, so tag 1 starts at 10. A tag nobody has takes no room: tag 2 follows tag 0
    // directly at 10.
    const Case cases[] = {
        {"all visible", {{2, 70, true}, {0, 60, true}, {1, 50, true}}, {110, 0, 60}},
        {"tag 1 hidden", {{2, 70, true}, {0, 60, true}, {1, 50, false}}, {60, 0, untouched}},
        {"tags out of range", {{-1, 10, true}, {0, 20, true}, {3, 30, true}}, {untouched, 0, untouched}},
        {"a tag used twice", {{0, 10, true}, {0, 20, true}, {1, 30, true}}, {0, untouched, 10}},
        {"a gap in the tags", {{0, 10, true}, {2, 20, true}, {5, 30, true}}, {0, 10, untouched}},
    };
    for (const auto& c : cases) {
        Owned<TToolBar> bar = Make<TToolBar>("Barra");
        std::vector<TToolButton*> placed;
        for (std::size_t i = 0; i < c.buttons.size(); ++i) {
            TToolButton* b = Create<TToolButton>(bar.get(), "B" + std::to_string(i));
            b->SetParent(bar.get());
            b->SetTag(c.buttons[i].tag);
            b->SetWidth(c.buttons[i].width);
            b->SetVisible(c.buttons[i].visible);
            b->SetLeft(untouched);
            placed.push_back(b);
        }
        OrganizaBotoesBarra(bar.get());
        for (std::size_t i = 0; i < placed.size(); ++i) EXPECT_EQ(placed[i]->Left(), c.lefts[i]) << c.what << " #" << i;
    }
}

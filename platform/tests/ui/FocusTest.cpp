/*
 * Pins down how a form moves the focus among its controls and in which order the events run. An
 * exit comes before an enter, and a container gets its own enter and exit when the focus crosses
 * its border. An exit can refuse, throw or send the focus elsewhere, and each case decides where
 * the focus ends and what the caller is told. The fixture's handlers append to one log, which the
 * tests clear before the step they compare. The last tests cover key preview and menu shortcuts.
 */
#include <string>
#include <vector>

#include "UiFixture.h"

namespace platform::ui::testing {
namespace {

class FocusTest : public UiTest {
protected:
    // A form with Edit1, a panel holding Edit2 and Edit3, and a button, in
    // that tab order; every enter and exit is logged.
    void SetUp() override {
        form = NewForm();
        edit1 = Place<TEdit>(form, "Edit1");
        panel = Place<TPanel>(form, "Panel1");
        edit2 = Place<TEdit>(form, "Edit2", panel);
        edit3 = Place<TEdit>(form, "Edit3", panel);
        button = Place<TButton>(form, "Button1");
        // The panel gets the handlers too, although it never holds the focus itself, because its
        // events show when the focus enters or leaves the group.
        for (TWinControl* c : std::vector<TWinControl*>{edit1, panel, edit2, edit3, button}) {
            c->OnEnter = [this](TComponent* s) { log.push_back("enter " + s->Name()); };
            c->OnExit = [this](TComponent* s) { log.push_back("exit " + s->Name()); };
        }
    }

    TForm* form = nullptr;
    TEdit *edit1 = nullptr, *edit2 = nullptr, *edit3 = nullptr;
    TPanel* panel = nullptr;
    TButton* button = nullptr;
    std::vector<std::string> log;
};

TEST_F(FocusTest, ShowingFocusesTheFirstTabStopAfterShowAndActivate) {
    form->OnShow = [this](TComponent*) { log.push_back("show"); };
    form->OnActivate = [this](TComponent*) { log.push_back("activate"); };
    form->Show();
    EXPECT_EQ(log, (std::vector<std::string>{"show", "activate", "enter Edit1"}));
    EXPECT_EQ(form->ActiveControl(), edit1);
    EXPECT_TRUE(edit1->Focused());
}

TEST_F(FocusTest, TabWalksTheWholeFormInTabOrderWithExitsBeforeEnters) {
    form->Show();
    log.clear();
    form->PressKey(VK_TAB);
    // The panel is not a tab stop, but its enter runs on the way in.
    EXPECT_EQ(log, (std::vector<std::string>{"exit Edit1", "enter Panel1", "enter Edit2"}));
    log.clear();
    form->PressKey(VK_TAB);
    form->PressKey(VK_TAB);
    // Going from Edit2 to Edit3 stays inside the panel, so the panel logs nothing. Only the second
    // Tab leaves it, and its exit follows that of the control inside.
    EXPECT_EQ(log,
              (std::vector<std::string>{"exit Edit2", "enter Edit3", "exit Edit3", "exit Panel1", "enter Button1"}));
    form->PressKey(VK_TAB);
    EXPECT_EQ(form->ActiveControl(), edit1) << "wraps around";
    form->PressKey(VK_TAB, ssShift);
    EXPECT_EQ(form->ActiveControl(), button);
}

TEST_F(FocusTest, TabSkipsDisabledHiddenAndNonStopControls) {
    edit2->SetEnabled(false);
    edit3->SetTabStop(false);
    form->Show();
    // From Edit1, Tab passes over Edit2, which is disabled, and Edit3, which is no tab stop, and
    // lands on the button.
    form->PressKey(VK_TAB);
    EXPECT_EQ(form->ActiveControl(), button);
    panel->SetVisible(false);
    edit3->SetTabStop(true);
    EXPECT_FALSE(edit3->CanFocus()) << "a hidden container hides its children";
    // Tab skips a control that cannot take the focus, but asking for it by code is an error.
    EXPECT_THROW(edit3->SetFocus(), EInvalidOperation);
}

TEST_F(FocusTest, ARefusedExitKeepsTheFocusAndSkipsTheEnter) {
    // A control that refuses to be left, as a range check does.
    struct Stubborn : TEdit {
        bool allow = false;
        // Returning false means the control will not be left. The base is called only when leaving
        // is allowed, so a refusal runs no exit handler.
        bool DoExit() override { return allow && TEdit::DoExit(); }
    };
    auto* stubborn = Place<Stubborn>(form, "Stubborn");
    // The control is placed last, so it is moved to the front of the tab order to be the one
    // focused when the form shows.
    stubborn->SetTabOrder(0);
    form->Show();
    ASSERT_EQ(form->ActiveControl(), stubborn);
    log.clear();
    EXPECT_FALSE(form->SetActiveControl(edit1));
    EXPECT_EQ(form->ActiveControl(), stubborn);
    EXPECT_TRUE(log.empty());
    // A user's click on the button does not happen either.
    int clicks = 0;
    button->OnClick = [&](TComponent*) { ++clicks; };
    // A click first moves the focus to the button. As that is refused, OnClick is not run; once
    // leaving is allowed, the same click does both.
    form->UserClick(*button);
    EXPECT_EQ(clicks, 0);
    stubborn->allow = true;
    form->UserClick(*button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form->ActiveControl(), button);
}

TEST_F(FocusTest, AFailingExitKeepsTheFocusAndReachesWhoMovedIt) {
    edit1->OnExit = [](TComponent*) { throw std::runtime_error("Campo obrigatório"); };
    form->Show();
    // Called from code, the exception passes through to the caller. The focus has not moved by
    // then, so the form stays consistent.
    EXPECT_THROW(form->SetActiveControl(edit2), std::runtime_error);
    EXPECT_EQ(form->ActiveControl(), edit1);
    // From a user's Tab the error goes to the application's handler.
    script.ExpectMessageBox("Campo obrigatório.");
    form->PressKey(VK_TAB);
    EXPECT_EQ(form->ActiveControl(), edit1);
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(FocusTest, AnExitThatMovesTheFocusElsewhereWins) {
    // This replaces the fixture's logging handler, so it logs the exit itself before moving the
    // focus.
    edit2->OnExit = [this](TComponent* s) {
        log.push_back("exit " + s->Name());
        button->SetFocus();
    };
    form->Show();
    form->SetActiveControl(edit2);
    log.clear();
    // The move to the button happens inside the exit of Edit2. The outer request sees that the
    // focus went elsewhere and gives up with false, so Edit1 gets no enter and the button's is not
    // run twice.
    EXPECT_FALSE(form->SetActiveControl(edit1));
    EXPECT_EQ(log, (std::vector<std::string>{"exit Edit2", "exit Panel1", "enter Button1"}));
    EXPECT_EQ(form->ActiveControl(), button);
    EXPECT_TRUE(button->Focused());
}

TEST_F(FocusTest, ClearingTheActiveControlRunsThePendingExit) {
    form->Show();
    log.clear();
    form->SetActiveControl(nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"exit Edit1"});
    EXPECT_EQ(form->ActiveControl(), nullptr);
}

TEST_F(FocusTest, BeforeActivationTheFocusIsOnlyRemembered) {
    // Before the form is shown this runs no events. Showing it then starts at Edit3 rather than at
    // the first tab stop, and enters the panel on the way.
    form->SetActiveControl(edit3);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(edit3->Focused());
    form->Show();
    EXPECT_EQ(log, (std::vector<std::string>{"enter Panel1", "enter Edit3"}));
}

TEST_F(FocusTest, KeysGoThroughTheKeyPreviewFirst) {
    form->SetKeyPreview(true);
    // The key is passed by reference, so the form can change it before the control sees it.
    // Setting it to 0 swallows it: Enter moves to the next control, and "ax" arrives as "ay".
    form->OnKeyPress = [this](TComponent*, char32_t& key) {
        if (key == U'\r') {
            key = 0;
            form->SelectNext(form->ActiveControl(), true, true);
        }
        if (key == U'x') key = U'y';
    };
    form->Show();
    form->TypeText("ax");
    EXPECT_EQ(edit1->Text(), "ay");
    form->PressKey(VK_RETURN);
    EXPECT_EQ(form->ActiveControl(), edit2);
    form->SetKeyPreview(false);
    form->TypeText("x");
    EXPECT_EQ(edit2->Text(), "x");
}

TEST_F(FocusTest, ShortcutsClickTheFirstEnabledMenuEntry) {
    auto* menu = Create<TPopupMenu>(form, "PopupMenu1");
    form->SetPopupMenu(menu);
    auto* first = Create<TMenuItem>(form, "Grava1");
    auto* second = Create<TMenuItem>(form, "Grava2");
    menu->Items().Add(first);
    menu->Items().Add(second);
    // Both entries share one shortcut on purpose. The first one wins while it is enabled, and once
    // disabled it lets the second have the key.
    first->SetShortCut(TextToShortCut("Ctrl+S"));
    second->SetShortCut(TextToShortCut("Ctrl+S"));
    std::vector<std::string> clicked;
    for (TMenuItem* m : {first, second}) m->OnClick = [&](TComponent* s) { clicked.push_back(s->Name()); };
    form->Show();
    form->PressKey('S', ssCtrl);
    first->SetEnabled(false);
    form->PressKey('S', ssCtrl);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Grava1", "Grava2"}));
    EXPECT_EQ(edit1->Text(), "") << "a shortcut makes no character";
}

TEST_F(FocusTest, TextToShortCutReadsThePlatformNames) {
    struct Case {
        const char* text;
        TShortCut expected;
    };
    // A name that is not known, as in "Ctrl+Nada", gives 0 for the whole text and does not keep
    // the Ctrl part.
    for (const Case& c :
         {Case{"Esc", VK_ESCAPE}, Case{"Ins", VK_INSERT}, Case{"Insert", VK_INSERT},
          Case{"Ctrl+S", static_cast<TShortCut>(scCtrl | 'S')},
          Case{"Alt+Enter", static_cast<TShortCut>(scAlt | VK_RETURN)},
          Case{"Ctrl+Del", static_cast<TShortCut>(scCtrl | VK_DELETE)},
          Case{"Alt+F4", static_cast<TShortCut>(scAlt | (VK_F1 + 3))}, Case{"F3", VK_F1 + 2}, Case{"Ctrl+Nada", 0}}) {
        EXPECT_EQ(TextToShortCut(c.text), c.expected) << c.text;
        if (c.expected) {
            // The round trip compares codes, not texts, because "Ins" and "Insert" share one code
            // and only one spelling can come back. The code 0 stands for no shortcut and is left
            // out.
            EXPECT_EQ(TextToShortCut(ShortCutToText(c.expected)), c.expected) << c.text;
        }
    }
}

}  // namespace
}  // namespace platform::ui::testing

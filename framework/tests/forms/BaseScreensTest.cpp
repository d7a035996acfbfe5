// The toolbar screens and the small dialogs, driven as a user drives them.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "BaseScreensFixture.h"
#include "core/SharedDatabase.h"
#include "framework/C_Detail_Grid.h"
#include "framework/C_Filter.h"
#include "framework/C_Filter5.h"
#include "framework/C_Print_Form.h"
#include "framework/C_Single_Form.h"
#include "framework/C_Single_Form5.h"
#include "framework/NumEdit.h"
#include "platform/ui/Grids.h"

namespace framework::testing {
namespace {

using namespace platform::ui;

// Names the screen class under test, so that one table of cases can run across all of them.
enum class Screen { Single, Single5, Filter, Filter5, Print, Detail };

const char* screenName(Screen s) {
    switch (s) {
    case Screen::Single: return "TF_Single_Form";
    case Screen::Single5: return "TF_Single_Form5";
    case Screen::Filter: return "TFilter";
    case Screen::Filter5: return "TFilter5";
    case Screen::Print: return "TF_Print_Form";
    case Screen::Detail: return "TF_Detail_Grid";
    }
    return "";
}

class ToolBarScreensTest : public BaseScreensTest {
protected:
    // Every screen is owned by the application. Loops that reuse the default name free the form at
    // the end of each pass.
    TForm* make(Screen s, const std::string& name = "F_Tela") {
        switch (s) {
        case Screen::Single: return Create<TF_Single_Form>(&Application(), name);
        case Screen::Single5: return Create<TF_Single_Form5>(&Application(), name);
        case Screen::Filter: return Create<TFilter>(&Application(), name);
        case Screen::Filter5: return Create<TFilter5>(&Application(), name);
        case Screen::Print: return Create<TF_Print_Form>(&Application(), name);
        case Screen::Detail: {
            auto* d = Create<TF_Detail_Grid>(&Application(), name);
            d->MainTable = &cheques;  // no operation: the activation leaves it alone
            return d;
        }
        }
        return nullptr;
    }
    // The form is both owner and parent: as owner it can find the control by name, as parent it
    // shows it and takes it into the tab order.
    template <class T>
    T* place(TForm* form, const std::string& name) {
        T* c = Create<T>(form, name);
        c->SetParent(form);
        return c;
    }
    // Edit1, Memo1, a grid of three columns and Edit2, in this tab order.
    TForm* withFields(Screen s) {
        TForm* f = make(s);
        place<TEdit>(f, "Edit1");
        place<TMemo>(f, "Memo1");
        auto* grid = place<TDBGrid>(f, "Grid1");
        for (int i = 0; i < 3; ++i) grid->AddColumn()->FieldName = "C" + std::to_string(i);
        place<TEdit>(f, "Edit2");
        return f;
    }
};

struct ModalCase {
    Screen screen;
    const char* button;
    TModalResult result;
};

TEST_F(ToolBarScreensTest, ModalResultsOfTheDialogs) {
    const ModalCase cases[] = {
        {Screen::Filter, "B_OK", mrCancel},      {Screen::Filter, "B_Cancela", mrCancel},
        {Screen::Filter5, "SpeedButton2", mrOk}, {Screen::Filter5, "SpeedButton1", mrCancel},
        {Screen::Single, "B_Sair", mrCancel},    {Screen::Single5, "Sair1", mrCancel},
        {Screen::Print, "B_Sair", mrCancel},
    };
    for (const ModalCase& c : cases) {
        SCOPED_TRACE(std::string(screenName(c.screen)) + " " + c.button);
        TForm* f = make(c.screen);
        // ShowModal blocks until the form closes, so the click is registered first and runs while
        // the form is up.
        script.OnModal("F_Tela", [&](TForm& form) { form.UserClick(c.button); });
        EXPECT_EQ(f->ShowModal(), c.result);
        f->Free();
    }
}

// The value 50 lies outside 1 to 10, so leaving the field raises OnOutOfRange once. The refusal
// does not hold back the answer: the dialog still ends with mrOk.
TEST_F(ToolBarScreensTest, Filter5OkLeavesTheFocusedFieldFirstEvenOneThatRefuses) {
    TForm* f = make(Screen::Filter5);
    auto* amount = place<TNumEdit>(f, "NumEdit1");
    amount->SetMinValue(1);
    amount->SetMaxValue(10);
    int refusals = 0;
    amount->OnOutOfRange = [&](TComponent*) { ++refusals; };
    script.OnModal("F_Tela", [&](TForm& form) {
        form.UserType("NumEdit1", "50");
        form.UserClick("SpeedButton2");
    });
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(refusals, 1) << "the exit check ran before the answer";
}

// One press of Enter: where the focus and the grid's column start, and where both must be
// afterwards. memoNewLine tells whether the key reached the memo as a line break.
struct EnterCase {
    Screen screen;
    const char* from;  // "" for no focused control
    int gridColumn;    // where the grid's selection starts
    const char* focusAfter;
    bool memoNewLine;
    int gridColumnAfter;
};

// Enter acts as Tab, with exceptions per screen. In the grid it steps through the columns and goes
// from the last back to the first without leaving: column 0 goes to 1, column 2 to 0. From Edit2,
// the last control, TF_Single_Form wraps to Edit1. A memo keeps the key on some screens and passes
// the focus on in others. With nothing focused, TF_Single_Form picks Edit1 while TFilter5 does
// nothing.
TEST_F(ToolBarScreensTest, EnterKeyPerScreen) {
    const EnterCase cases[] = {
        {Screen::Single, "Edit1", 0, "Memo1", false, 0},  {Screen::Single, "Memo1", 0, "Grid1", false, 0},
        {Screen::Single, "Grid1", 2, "Grid1", false, 0},  {Screen::Single, "Grid1", 0, "Grid1", false, 1},
        {Screen::Single, "Edit2", 0, "Edit1", false, 0},  {Screen::Single, "", 0, "Edit1", false, 0},
        {Screen::Single5, "Memo1", 0, "Memo1", true, 0},  {Screen::Single5, "Grid1", 2, "Grid1", false, 0},
        {Screen::Single5, "Edit1", 0, "Memo1", false, 0}, {Screen::Filter, "Memo1", 0, "Memo1", true, 0},
        {Screen::Filter, "Grid1", 1, "Grid1", false, 2},  {Screen::Filter5, "Memo1", 0, "Grid1", false, 0},
        {Screen::Filter5, "Grid1", 2, "Grid1", false, 0}, {Screen::Filter5, "", 0, "", false, 0},
        {Screen::Print, "Memo1", 0, "Grid1", false, 0},   {Screen::Print, "Grid1", 2, "Grid1", false, 0},
        {Screen::Detail, "Memo1", 0, "Memo1", true, 0},   {Screen::Detail, "Edit1", 0, "Memo1", false, 0},
    };
    for (const EnterCase& c : cases) {
        const std::string expected = c.focusAfter;
        SCOPED_TRACE(std::string(screenName(c.screen)) + " from " + (*c.from ? c.from : "nothing"));
        TForm* f = withFields(c.screen);
        f->Show();
        if (*c.from)
            f->UserFocus(c.from);
        else
            f->SetActiveControl(nullptr);
        auto& grid = f->Find<TDBGrid>("Grid1");
        // Also set when the key is pressed elsewhere, so the last check proves that the grid's
        // column moves only when the grid has the focus.
        grid.SetSelectedIndex(c.gridColumn);
        f->PressKey(VK_RETURN);
        EXPECT_EQ(f->FocusedControl() ? f->FocusedControl()->Name() : "", expected);
        EXPECT_EQ(f->Find<TMemo>("Memo1").Text(), c.memoNewLine ? "\r\n" : "");
        EXPECT_EQ(grid.SelectedIndex(), c.gridColumnAfter);
        f->Free();
    }
}

// The column stepping depends on the registered class ancestry. TDBGridLinha is registered as a
// descendant of TDBGrid and steps from column 1, its last, back to 0. TcxGrid is outside that
// line, so Enter moves on to the next control.
TEST_F(ToolBarScreensTest, OnlyTheClassicDataGridStepsThroughItsColumns) {
    RegisterClass("TDBGridLinha", "TDBGrid");
    TForm* f = make(Screen::Single);
    auto* lines = Create<TDBGrid>(f, "Grid1", "TDBGridLinha");
    lines->SetParent(f);
    for (int i = 0; i < 2; ++i) lines->AddColumn()->FieldName = "C" + std::to_string(i);
    place<TcxGrid>(f, "cxGrid1");
    place<TEdit>(f, "Edit1");
    f->Show();
    f->UserFocus("Grid1");
    lines->SetSelectedIndex(1);
    f->PressKey(VK_RETURN);
    EXPECT_EQ(f->FocusedControl(), lines) << "a descendant of the data grid counts";
    EXPECT_EQ(lines->SelectedIndex(), 0);
    f->UserFocus("cxGrid1");
    f->PressKey(VK_RETURN);
    EXPECT_EQ(f->FocusedControl()->Name(), "Edit1") << "the pack's grid takes Enter as any control";
}

// When the exit handler throws, the focus stays where it was on both screens. They differ only in
// whether the user gets to see the message.
TEST_F(ToolBarScreensTest, AFieldThatFailsToBeLeftOnEnter) {
    for (Screen s : {Screen::Single, Screen::Filter5}) {
        SCOPED_TRACE(screenName(s));
        TForm* f = withFields(s);
        f->Find<TEdit>("Edit1").OnExit = [](TComponent*) { throw std::runtime_error("Campo obrigatório"); };
        f->Show();
        f->UserFocus("Edit1");
        // The first generation reports the failure; the second swallows it.
        if (s == Screen::Single) script.ExpectMessageBox("Campo obrigatório");
        f->PressKey(VK_RETURN);
        EXPECT_EQ(f->FocusedControl()->Name(), "Edit1");
        f->Free();
    }
}

// Stands for an application screen that overrides the inherited exit handler. Registering the
// class with its parent's name is what lets InheritsFrom follow the chain upwards.
class TF_Tela_Sair : public TF_Single_Form5 {
public:
    TF_Tela_Sair() : TF_Single_Form5("TF_Tela_Sair") { RegisterClass("TF_Tela_Sair", "TF_Single_Form5"); }
    void B_SairClick(TComponent* Sender) override {
        ++exits;
        TF_Single_Form5::B_SairClick(Sender);
    }
    int exits = 0;
};

TEST_F(ToolBarScreensTest, EscClosesThroughTheDescendantsExitHandler) {
    auto* f = Create<TF_Tela_Sair>(&Application(), "F_Sair");
    EXPECT_TRUE(f->InheritsFrom("TF_Global_Form5"));
    f->Show();
    f->PressKey(VK_ESCAPE);
    // The Esc key goes through the virtual B_SairClick, so the override counts one call. The form
    // closes because the override passes the call on to its base; a descendant that left this out
    // would stay open.
    EXPECT_EQ(f->exits, 1);
    EXPECT_FALSE(f->Visible());

    // The print dialog's menu only shows its keys.
    TForm* print = make(Screen::Print, "F_Relatorio");
    print->Show();
    print->PressKey(VK_ESCAPE);
    EXPECT_TRUE(print->Visible());
}

// These two globals are shared by the whole program and outlive a single test, so both are set by
// hand first. Creating a toolbar screen turns the flag on, and showing one stores its name.
TEST_F(ToolBarScreensTest, TheToolBarScreensKeepTheSharedState) {
    core::FormularioCriado = false;
    core::FormularioAtual = "F_Anterior";
    TForm* dialog = make(Screen::Filter, "F_Dialogo");
    dialog->Show();
    EXPECT_FALSE(core::FormularioCriado) << "dialogs leave the shared state alone";
    EXPECT_EQ(core::FormularioAtual, "F_Anterior");

    TForm* a = make(Screen::Single, "F_A");
    EXPECT_TRUE(core::FormularioCriado);
    TForm* b = make(Screen::Single5, "F_B");
    a->Show();
    EXPECT_EQ(core::FormularioAtual, "F_A");
    b->Show();
    EXPECT_EQ(core::FormularioAtual, "F_B");
    // F_A is destroyed while F_B is the stored name, so the clearing does not depend on whose name
    // is held. The created flag stays on.
    a->Free();
    EXPECT_EQ(core::FormularioAtual, "") << "any toolbar screen destroyed clears it";
    EXPECT_TRUE(core::FormularioCriado);
}

// An empty component stands for the form itself, whose caption is compared. The hint counts for
// controls only; for the form and the menu items it is not looked at.
struct TextCase {
    Screen screen;
    const char* component;
    const char* caption;
    const char* hint;
};

TEST_F(ToolBarScreensTest, InheritedTexts) {
    const TextCase cases[] = {
        {Screen::Single, "", "<Inserir um Título>", ""},
        {Screen::Single, "B_Sair", "&Sair", "Cerra la pantalla"},
        {Screen::Single, "Sair1", "&Salir", ""},
        {Screen::Single5, "B_Sair", "&Sair", "Fechar a tela"},
        {Screen::Single5, "Sair1", "&Sair", ""},
        {Screen::Filter, "", "Filter", ""},
        {Screen::Filter, "B_Cancela", "&Cancela", ""},
        {Screen::Filter5, "", "Filter5", ""},
        {Screen::Filter5, "SpeedButton2", "&OK", ""},
        {Screen::Filter5, "SpeedButton1", "&Cancela", ""},
        {Screen::Print, "", "Relatorio", ""},
        {Screen::Print, "B_Visualiza", "&Visualiza", "Exibe o relatório no vídeo"},
        {Screen::Print, "B_Imprime", "&Imprime", "Imprime o relatório"},
        {Screen::Print, "B_Sair", "&Sair", "Fecha a tela"},
        {Screen::Detail, "", "Inserir o nome", ""},
        {Screen::Detail, "B_OK", "&OK", ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string(screenName(c.screen)) + " " + c.component);
        TForm* f = make(c.screen);
        // Three kinds of target need three ways in: the form has no component name in the table, a
        // menu item is not a control, and the rest are found as controls. Each menu item listed
        // must also carry Esc as its shortcut.
        if (!*c.component) {
            EXPECT_EQ(f->Caption(), c.caption);
        } else if (auto* item = dynamic_cast<TMenuItem*>(f->FindComponent(c.component))) {
            EXPECT_EQ(item->Caption(), c.caption);
            EXPECT_EQ(ShortCutToText(item->ShortCut()), "Esc");
        } else {
            auto& ctl = f->Find<TControl>(c.component);
            EXPECT_EQ(ctl.Caption(), c.caption);
            EXPECT_EQ(ctl.Hint(), c.hint);
        }
        f->Free();
    }
    // The cast holds because make creates a TF_Detail_Grid for Screen::Detail.
    auto* detail = static_cast<TF_Detail_Grid*>(make(Screen::Detail, "F_Detalhe"));
    EXPECT_EQ(detail->Panel_ToolBar->Color(), 16752029);
}

// A print dialog whose buttons preview and print.
class TF_Relatorio_Teste : public TF_Print_Form {
public:
    TF_Relatorio_Teste() : TF_Print_Form("TF_Relatorio_Teste") { RegisterClass("TF_Relatorio_Teste", "TF_Print_Form"); }
    // The entry is logged before the hook runs, so the log keeps the call even when the hook
    // throws. The sender's name shows which button the click arrived from.
    void B_VisualizaClick(TComponent* Sender) override {
        log.push_back("preview by " + Sender->Name());
        if (onPreview) onPreview();
    }
    void B_ImprimeClick(TComponent*) override {
        log.push_back("print");
        if (onPrint) onPrint();
    }
    std::vector<std::string> log;
    // Hooks that let a test act from inside a running handler, to click again or to fail. An empty
    // one is skipped.
    std::function<void()> onPreview, onPrint;
};

// The form is shown with an edit field that logs when it is left, so a test can see that the
// field's exit comes before the button's action.
class PrintGuardTest : public ToolBarScreensTest {
protected:
    void SetUp() override {
        print = Create<TF_Relatorio_Teste>(&Application(), "F_Relatorio");
        auto* edit = place<TEdit>(print, "Edit1");
        edit->OnExit = [this](TComponent*) { print->log.push_back("exit"); };
        // Disabled on purpose before Show, so that finding it enabled afterwards proves that
        // showing the form did it.
        print->B_Imprime->SetEnabled(false);
        print->Show();
    }
    TF_Relatorio_Teste* print = nullptr;
};

TEST_F(PrintGuardTest, ASecondClickWhileTheFirstRunsDoesNothing) {
    EXPECT_TRUE(print->B_Imprime->Enabled()) << "showing enables both buttons";
    // Clicking both buttons from within the preview imitates an impatient user. The guard covers
    // the two together: while one handler runs, neither button starts another.
    print->onPreview = [this] {
        print->UserClick("B_Imprime");
        print->UserClick("B_Visualiza");
    };
    // The count belongs to the application and may not start at zero, so the test compares the
    // difference. Each of the two blocked clicks ends as a silent abort, without a message.
    const int abortsBefore = Application().SilentAborts();
    print->UserClick("B_Visualiza");
    EXPECT_EQ(print->log, (std::vector<std::string>{"exit", "preview by B_Visualiza"}));
    EXPECT_EQ(Application().SilentAborts() - abortsBefore, 2);
    print->UserClick("B_Imprime");
    EXPECT_EQ(print->log.back(), "print") << "the guard is free again";
}

// The guard has to be released when the handler throws as well; otherwise the second click would
// be dropped and the log would hold a single "print". "exit" appears once because the field was
// already left on the first click.
TEST_F(PrintGuardTest, AFailingHandlerFreesTheGuard) {
    print->onPrint = [] { throw std::runtime_error("Impressora indisponível"); };
    script.ExpectMessageBox("Impressora indisponível");
    print->UserClick("B_Imprime");
    print->onPrint = nullptr;
    print->UserClick("B_Imprime");
    EXPECT_EQ(print->log, (std::vector<std::string>{"exit", "print", "print"}));
}

TEST_F(PrintGuardTest, TheSetUpButtonRunsThePrintDialogWithPageNumbers) {
    // The handler is called directly, with the form as sender. The check on the page number option
    // runs inside the accept callback, when the request reaches the scripted print dialog.
    script.ExpectPrint().Accept([](PrintDialogRequest& r) { EXPECT_TRUE(r.pageNumbers); });
    print->B_ConfiguraClick(print);
}

}  // namespace
}  // namespace framework::testing

/*
 * Checks the dialogs that work over text streams in place of windows. With the terminal flag off,
 * questions are settled without reading input, and the question with its answer goes to the error
 * stream. With it on, the choices are printed as a numbered list and lines are read until one
 * fits. The last test plugs the console into the application to show that a modal form ends too.
 */
#include <sstream>

#include "UiFixture.h"
#include "platform/ui/ConsoleDialogs.h"

namespace platform::ui::testing {
namespace {

TEST(ConsoleDialogsTest, WithoutATerminalEveryQuestionGetsTheSafeAnswer) {
    std::istringstream in("1\n1\n1\n");  // never read: there is no terminal
    std::ostringstream out, err;
    ConsoleDialogs console(in, out, err, false);
    struct Case {
        TMsgDlgButtons buttons;
        TModalResult expected;
    };
    // With no Cancel button, the answer is the refusing one on offer: mbYesNo gives mrNo and
    // mbAbortRetryIgnore gives mrAbort. A lone mbYes gives mrCancel, a result that is not among
    // its buttons, so that nothing gets confirmed.
    for (const Case& c :
         {Case{mbYesNoCancel, mrCancel}, Case{mbYesNo, mrNo}, Case{mbOK, mrOk}, Case{mbOKCancel, mrCancel},
          Case{mbAbortRetryIgnore, mrAbort}, Case{mbRetry | mbCancel, mrCancel}, Case{mbYes, mrCancel}})
        EXPECT_EQ(console.MessageDlg("Deseja gravar?", mtConfirmation, c.buttons), c.expected) << c.buttons;
    EXPECT_EQ(console.MessageBox("Confirma?", ".:: Advertência ::.", MB_YESNO), IDNO);
    std::string value = "padrão";
    EXPECT_FALSE(console.InputQuery("Filtro", "Valor", value));
    EXPECT_EQ(value, "padrão");
    FileDialogRequest file;
    EXPECT_FALSE(console.FileDialog(file));
    PrintDialogRequest print;
    EXPECT_FALSE(console.PrintDialog(print));
    EXPECT_EQ(out.str(), "") << "nothing is asked";
    EXPECT_NE(err.str().find("[Confirmação] Deseja gravar? -> Não"), std::string::npos) << err.str();
    EXPECT_EQ(in.tellg(), 0);
}

TEST(ConsoleDialogsTest, OnATerminalItAsksUntilAnAnswerFits) {
    // "talvez" fits no choice and is skipped, "n" is taken as Não, and "2" picks the second entry
    // of the next question. The third question then finds the input used up.
    std::istringstream in("talvez\nn\n2\n");
    std::ostringstream out, err;
    ConsoleDialogs console(in, out, err, true);
    EXPECT_EQ(console.MessageDlg("Excluir?", mtConfirmation, mbYesNo), mrNo);
    EXPECT_NE(out.str().find("1) Sim  2) Não"), std::string::npos) << out.str();
    EXPECT_EQ(console.MessageDlg("Excluir?", mtConfirmation, mbYesNoCancel), mrNo);
    // The end of input gives the safe answer rather than asking forever.
    EXPECT_EQ(console.MessageDlg("De novo?", mtConfirmation, mbRetry | mbCancel), mrCancel);
}

class ConsoleModalTest : public UiTest {};

TEST_F(ConsoleModalTest, AModalFormOnTheConsoleIsClosedWithCancel) {
    std::istringstream in;
    std::ostringstream out, err;
    ConsoleDialogs console(in, out, err, false);
    Application().SetDialogs(&console);
    TForm* form = NewForm("F_Pagamento");
    form->SetCaption("Pagamento");
    EXPECT_EQ(form->ShowModal(), mrCancel);
    // The console is a local of this test, so the application is pointed back at the script before
    // it goes out of scope.
    Application().SetDialogs(&script);
    EXPECT_NE(err.str().find("[Pagamento]"), std::string::npos);
}

}  // namespace
}  // namespace platform::ui::testing

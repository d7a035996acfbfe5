/*
 * Runs modal showings, message dialogs and click errors against a scripted user. A test first
 * queues on script what the user will do or see, then calls ShowModal, a dialog function or a user
 * click, which consumes it; Verify then returns an empty text, or a report of the faults. Tests
 * that provoke faults call ScriptFaultsExpected, since the fixture's destructor would otherwise
 * fail them. The later tests use a form shown without ShowModal, to tell a user's click, whose
 * errors go to the application, from a click by code, whose errors go to the caller.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "UiFixture.h"

namespace platform::ui::testing {
namespace {

class ModalTest : public UiTest {
protected:
    // A small OK/Cancel dialog: the OK button sets the modal result.
    TForm* NewDialog() {
        TForm* dlg = NewForm("F_Dialogo");
        dlg->SetCaption("Dialogo");
        auto* edit = Place<TEdit>(dlg, "Edit1");
        (void)edit;
        auto* ok = Place<TButton>(dlg, "B_OK");
        ok->SetModalResult(mrOk);
        // This button sets no modal result and just closes the form, so the mrCancel seen by the
        // tests comes from the closing itself.
        Place<TButton>(dlg, "B_Cancela")->OnClick = [dlg](TComponent*) { dlg->Close(); };
        return dlg;
    }
};

TEST_F(ModalTest, AScriptDrivesTheFormToItsModalResult) {
    TForm* dlg = NewDialog();
    std::vector<std::string> log;
    dlg->OnCloseQuery = [&](TComponent*, bool&) { log.push_back("closequery"); };
    dlg->OnClose = [&](TComponent*, TCloseAction&) { log.push_back("close"); };
    // ShowModal returns only when the showing is over, so the script has to be queued before the
    // call.
    script.OnModal("F_Dialogo", [](TForm& f) {
        f.UserType("Edit1", "Silva");
        f.UserClick("B_OK");
    });
    EXPECT_EQ(dlg->ShowModal(), mrOk);
    EXPECT_EQ(dlg->Find<TEdit>("Edit1").Text(), "Silva");
    EXPECT_EQ(log, (std::vector<std::string>{"closequery", "close"}));
    EXPECT_FALSE(dlg->Visible());
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(ModalTest, ClosingWithoutAModalResultGivesCancel) {
    TForm* dlg = NewDialog();
    script.OnModal("F_Dialogo", [](TForm& f) { f.UserClick("B_Cancela"); });
    // The first showing uses up the entry for the name F_Dialogo; the second finds its script
    // under the class name TForm.
    script.OnModal("TForm", [](TForm& f) { f.UserClose(); });
    EXPECT_EQ(dlg->ShowModal(), mrCancel);
    EXPECT_EQ(dlg->ShowModal(), mrCancel) << "the second showing is scripted by class";
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(ModalTest, ARefusedCloseKeepsTheFormOpenAndClearsTheResult) {
    TForm* dlg = NewDialog();
    bool allow = false;
    dlg->OnCloseQuery = [&](TComponent*, bool& canClose) { canClose = allow; };
    // Starts at a value that no check expects, so the comparison with mrNone also proves that the
    // script ran.
    TModalResult seenAfterRefusal = -1;
    script.OnModal("F_Dialogo", [&](TForm& f) {
        f.UserClick("B_OK");
        // A refused close puts the result back to mrNone, so the showing goes on until the second
        // click sets mrOk again. The script flips allow between the clicks, and the query handler
        // sees it because both hold it by reference.
        seenAfterRefusal = f.ModalResult();
        EXPECT_TRUE(f.Visible());
        allow = true;
        f.UserClick("B_OK");
    });
    EXPECT_EQ(dlg->ShowModal(), mrOk);
    EXPECT_EQ(seenAfterRefusal, mrNone);
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(ModalTest, TheCloseActionNoneKeepsTheFormOpen) {
    TForm* dlg = NewDialog();
    int closes = 0;
    dlg->OnClose = [&](TComponent*, TCloseAction& action) {
        // The first close is turned into caNone, which clears the result just as a refused query
        // does. The second keeps the default action and ends the showing, so closes reaches 2.
        if (++closes == 1) action = caNone;
    };
    script.OnModal("F_Dialogo", [&](TForm& f) {
        f.UserClick("B_OK");
        EXPECT_EQ(f.ModalResult(), mrNone);
        f.UserClick("B_OK");
    });
    EXPECT_EQ(dlg->ShowModal(), mrOk);
    EXPECT_EQ(closes, 2);
}

TEST_F(ModalTest, WhatAScriptDoesLastByCodeEndsTheShowing) {
    ScriptFaultsExpected();
    struct Case {
        const char* what;
        std::function<void(TForm&)> action;
        TModalResult expected;
    };
    // Each action changes the form by a plain method call with no user event around it, and the
    // showing must still end with the result given.
    const Case cases[] = {
        {"Close", [](TForm& f) { f.Close(); }, mrCancel},
        {"modal result", [](TForm& f) { f.SetModalResult(mrOk); }, mrOk},
        {"code click", [](TForm& f) { f.Find<TButton>("B_OK").Click(); }, mrOk},
    };
    TForm* dlg = NewDialog();
    for (const Case& c : cases) {
        script.OnModal("F_Dialogo", c.action);
        EXPECT_EQ(dlg->ShowModal(), c.expected) << c.what;
    }
    // The close query still has its say.
    dlg->OnCloseQuery = [](TComponent*, bool& canClose) { canClose = false; };
    // A modal result alone does not end the showing: the query refuses, the script has nothing
    // more to do, and the form is reported as left open.
    script.OnModal("F_Dialogo", [](TForm& f) { f.SetModalResult(mrOk); });
    EXPECT_THROW(dlg->ShowModal(), EScriptFailure);
    EXPECT_NE(script.Verify().find("was left open"), std::string::npos);
}

TEST_F(ModalTest, AFormFreedOnCloseOutlivesItsShowing) {
    // Shown from outside every event, as the host program does.
    TForm* dlg = NewDialog();
    bool destroyed = false;
    dlg->OnDestroy = [&](TComponent*) { destroyed = true; };
    dlg->OnClose = [](TComponent*, TCloseAction& action) { action = caFree; };
    script.OnModal("F_Dialogo", [](TForm& f) {
        f.UserType("Edit1", "Silva");
        f.UserClick("B_OK");
    });
    // caFree only queues the form for release. The user's click ends while the form is still in
    // its modal showing, and freeReleased skips such forms, so the caller can read its controls
    // afterwards.
    EXPECT_EQ(dlg->ShowModal(), mrOk);
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(dlg->Find<TEdit>("Edit1").Text(), "Silva") << "the caller still reads it";
    // Outside every event and every modal showing, this call frees the queued form.
    Application().ProcessMessages();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(Application().FindComponent("F_Dialogo"), nullptr);
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(ModalTest, AResultSetWhileShowingEndsTheShowingWithoutAScript) {
    TForm* dlg = NewDialog();
    // The click happens while the form is being shown, before a script is looked for, so a showing
    // with no script queued is no fault here.
    dlg->OnShow = [dlg](TComponent*) { dlg->Find<TButton>("B_OK").Click(); };
    EXPECT_EQ(dlg->ShowModal(), mrOk);
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(ModalTest, ATerminateRequestEndsTheShowingWithCancel) {
    TForm* dlg = NewDialog();
    bool closeRan = false;
    dlg->OnClose = [&](TComponent*, TCloseAction&) { closeRan = true; };
    // Terminate ends the showing by another way than a close: the result is mrCancel and OnClose
    // does not run.
    dlg->OnActivate = [](TComponent*) { Application().Terminate(); };
    EXPECT_EQ(dlg->ShowModal(), mrCancel);
    EXPECT_FALSE(closeRan) << "no close events on the way out";
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(ModalTest, ScriptFaultsFailTheTestWithTheDialogsText) {
    ScriptFaultsExpected();
    TForm* dlg = NewDialog();
    // No script at all.
    try {
        dlg->ShowModal();
        ADD_FAILURE() << "a form without script was shown";
    } catch (const EScriptFailure& f) {
        EXPECT_NE(f.message().find("F_Dialogo"), std::string::npos) << f.message();
    }
    // After a fault the form must be hidden and no longer modal, because the same dialog is shown
    // again below.
    EXPECT_FALSE(dlg->Visible());
    EXPECT_FALSE(dlg->Modal());
    // A script that leaves the form open.
    script.OnModal("F_Dialogo", [](TForm& f) { f.UserType("Edit1", "x"); });
    EXPECT_THROW(dlg->ShowModal(), EScriptFailure);
    // A click on a disabled button.
    dlg->Find<TButton>("B_OK").SetEnabled(false);
    script.OnModal("F_Dialogo", [](TForm& f) { f.UserClick("B_OK"); });
    EXPECT_THROW(dlg->ShowModal(), EScriptFailure);
    // The report keeps the faults that were already thrown and caught above, so it holds all
    // three.
    const std::string report = script.Verify();
    EXPECT_NE(report.find("no modal script for the form F_Dialogo"), std::string::npos) << report;
    EXPECT_NE(report.find("was left open"), std::string::npos) << report;
    EXPECT_NE(report.find("cannot reach B_OK"), std::string::npos) << report;
}

TEST_F(ModalTest, AnUnexpectedDialogFailsWithItsText) {
    ScriptFaultsExpected();
    TForm* form = NewForm();
    auto* button = Place<TButton>(form, "B_Exclui");
    button->OnClick = [](TComponent*) {
        // Code that handles every error of its own must not hide the fault.
        try {
            MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo);
        } catch (const std::exception&) {}
    };
    form->Show();
    // This warning is never raised, so the report must name two faults: the confirmation nobody
    // expected and the warning that did not come.
    script.Expect(DialogKind::Warning, "Envio do arquivo cancelado");
    try {
        form->UserClick(*button);
        ADD_FAILURE() << "the unexpected dialog went unnoticed";
    } catch (const EScriptFailure& f) {
        EXPECT_NE(f.message().find("Deseja excluir registro?"), std::string::npos) << f.message();
    }
    const std::string report = script.Verify();
    EXPECT_NE(report.find("confirmation \"Deseja excluir registro?\""), std::string::npos) << report;
    EXPECT_NE(report.find("warning containing \"Envio do arquivo cancelado\" never came"), std::string::npos) << report;
}

TEST_F(ModalTest, ExpectedDialogsAreAnsweredInOrder) {
    script.Expect(DialogKind::Confirmation, "Dados alterados").WithButtons(mbYesNoCancel).Answer(mrNo);
    script.ExpectInput("Valor").Answer("Silva");
    // Expected texts and captions match as parts of the real ones: Advertência is found inside .::
    // Advertência ::. and Valor inside the prompt of the input box.
    script.ExpectMessageBox("texto").WithCaption("Advertência").Answer(IDYES);
    script.Expect(DialogKind::Information, "Pronto");
    EXPECT_EQ(MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, mbYesNoCancel), mrNo);
    EXPECT_EQ(InputBox("Filtro", "Valor igual a", "padrão"), "Silva");
    EXPECT_EQ(Application().MessageBox("texto", ".:: Advertência ::.", MB_YESNO | MB_ICONWARNING), IDYES);
    EXPECT_EQ(MessageDlg("Pronto", mtInformation, mbOK), mrOk) << "a single button answers itself";
    EXPECT_EQ(script.Verify(), "");
    ASSERT_EQ(script.Shown().size(), 4u);
    EXPECT_EQ(script.Shown()[2].caption, ".:: Advertência ::.");
}

TEST_F(ModalTest, AnAnswerMustBeOneOfTheButtons) {
    ScriptFaultsExpected();
    script.Expect(DialogKind::Confirmation, "").Answer(mrCancel);
    // mrCancel is not among the buttons of mbYesNo, so the call throws instead of returning an
    // answer the user could not have given.
    EXPECT_THROW(MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo), EScriptFailure);
    EXPECT_NE(script.Verify().find("not a button"), std::string::npos);
}

class ClickTest : public UiTest {
protected:
    void SetUp() override {
        form = NewForm();
        button = Place<TButton>(form, "B_Grava");
        form->Show();
    }
    TForm* form = nullptr;
    TButton* button = nullptr;
};

TEST_F(ClickTest, AUsersClickSendsErrorsToTheHandlerAndDropsTheSilentAbort) {
    std::vector<std::string> handled;
    Application().OnException = [&](TComponent* sender, const std::exception& e) {
        // The sender's name goes into the entry, which shows that the handler receives the button
        // clicked and not its form.
        handled.push_back(sender->Name() + ": " + e.what());
    };
    button->OnClick = [](TComponent*) { throw std::runtime_error("ORA-00001: unique constraint"); };
    form->UserClick(*button);
    // HandleException counts an EAbort and returns before it calls OnException, so handled keeps
    // its single entry.
    button->OnClick = [](TComponent*) { Abort(); };
    form->UserClick(*button);
    EXPECT_EQ(handled, std::vector<std::string>{"B_Grava: ORA-00001: unique constraint"});
    EXPECT_EQ(Application().SilentAborts(), 1);
}

TEST_F(ClickTest, TheDefaultHandlerIsAPlainMessageBox) {
    Application().SetTitle("Torvo");
    button->OnClick = [](TComponent*) { throw std::runtime_error("Falhou"); };
    // ShowException adds a full stop when the last character sorts after it, so Falhou becomes
    // Falhou. with the stop. The caption is the application's title.
    script.ExpectMessageBox("Falhou.").WithCaption("Torvo").WithButtons(mbOK);
    form->UserClick(*button);
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(ClickTest, ACodeClickHandsErrorsAndTheSilentAbortToTheCaller) {
    button->OnClick = [](TComponent*) { throw std::runtime_error("Falhou"); };
    EXPECT_THROW(button->Click(), std::runtime_error);
    button->OnClick = [](TComponent*) { Abort(); };
    EXPECT_THROW(button->Click(), EAbort);
    // The exceptions went straight to the caller and never passed through HandleException, so
    // nothing was counted.
    EXPECT_EQ(Application().SilentAborts(), 0);
    // A click from inside a user's event reaches the outer handler.
    auto* outer = Place<TButton>(form, "B_Outer");
    bool after = false;
    outer->OnClick = [&](TComponent*) {
        // The inner button still aborts. The exception leaves the outer handler before after is
        // set, and the user's click around both counts it once.
        button->Click();
        after = true;
    };
    form->UserClick(*outer);
    EXPECT_FALSE(after);
    EXPECT_EQ(Application().SilentAborts(), 1);
}

TEST_F(ClickTest, OnCreateErrorsGoToTheHandlerWhileBuildingErrorsReachTheCaller) {
    struct Screen : TForm {
        explicit Screen(bool failBuilding) : TForm("TF_Tela") {
            if (failBuilding) throw std::runtime_error("building");
            OnCreate = [](TComponent*) { throw std::runtime_error("Sequence SEQ_X não existe!"); };
        }
    };
    RegisterClass("TF_Tela", "TForm");
    // An exception from the constructor reaches the caller, and no half-built form may stay
    // registered under its name.
    EXPECT_THROW(Create<Screen>(&Application(), "F_Falha", true), std::runtime_error);
    EXPECT_EQ(Application().FindComponent("F_Falha"), nullptr);
    // The text ends in an exclamation mark, which sorts before the full stop, so none is added.
    // Create still returns the form after the error in OnCreate.
    script.ExpectMessageBox("Sequence SEQ_X não existe!");
    Screen* s = Create<Screen>(&Application(), "F_Tela", false);
    EXPECT_EQ(s->Owner(), &Application());
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(ClickTest, TheApplicationFreesWhatItStillOwnsAtUnload) {
    std::vector<std::string> log;
    auto* module = Create<TDataModule>(&Application(), "DM");
    module->OnDestroy = [&](TComponent* s) { log.push_back(s->Name()); };
    TForm* last = NewForm("F_Ultima");
    last->OnDestroy = [&](TComponent* s) { log.push_back(s->Name()); };
    // Components go in the reverse order of their creation, so the form is destroyed before the
    // data module. The fixture's own form goes too, and form and button must not be used after
    // this.
    Application().Unload();
    EXPECT_EQ(log, (std::vector<std::string>{"F_Ultima", "DM"}));
    EXPECT_EQ(Application().ComponentCount(), 0);
}

TEST_F(ClickTest, ReleasedFormsAreFreedWhenTheEventIsOver) {
    TForm* other = NewForm("F_Outra");
    bool destroyed = false;
    other->OnDestroy = [&](TComponent*) { destroyed = true; };
    other->OnClose = [](TComponent*, TCloseAction& a) { a = caFree; };
    other->Show();
    // Close with caFree only queues the other form while the click is running. RunEvent frees the
    // queue once the event depth is back to 0, so destroyed turns true after the handler and not
    // inside it.
    button->OnClick = [&](TComponent*) {
        other->Close();
        EXPECT_FALSE(destroyed) << "still alive inside the event";
    };
    form->UserClick(*button);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(Application().FindComponent("F_Outra"), nullptr);
}

}  // namespace
}  // namespace platform::ui::testing

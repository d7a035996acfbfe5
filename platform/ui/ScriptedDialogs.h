#pragma once
// The scripted user of tests. A test says, in order, which dialogs it expects
// (kind and a part of the text) with their answers, and gives for each form
// it expects to be shown modally a script that acts on it as a user would.
// An unexpected dialog, a missing modal script, a script that leaves its form
// open, or a dialog expected in vain makes the test fail with the dialog's
// text: at once through EScriptFailure, and in Verify() at the end.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Dialogs.h"

namespace platform::ui {

class ScriptedDialogs : public IDialogService {
public:
    class Expectation {
    public:
        // The button of a message dialog or box.
        Expectation& Answer(TModalResult result);
        // The text of an input query or the file of a file dialog.
        Expectation& Answer(std::string text);
        // Input, file and print dialogs.
        Expectation& Cancel();
        // A print dialog confirmed, after Adjust has set its choices.
        Expectation& Accept(std::function<void(PrintDialogRequest&)> adjust = {});
        // The buttons offered must be exactly these.
        Expectation& WithButtons(TMsgDlgButtons buttons);
        // The caption must contain Part.
        Expectation& WithCaption(std::string part);
        // Runs when the dialog comes, before it is answered.
        Expectation& Do(std::function<void()> action);

    private:
        friend class ScriptedDialogs;
        DialogKind kind_ = DialogKind::Information;
        std::string textPart_;
        std::optional<std::string> captionPart_;
        std::optional<TMsgDlgButtons> buttons_;
        std::optional<TModalResult> result_;
        std::optional<std::string> answerText_;
        bool cancel_ = false;
        bool accept_ = false;
        std::function<void(PrintDialogRequest&)> adjust_;
        std::function<void()> action_;
    };

    using ModalScript = std::function<void(TForm& form)>;

    // Installs itself as the application's dialog service; the destructor
    // puts the former one back.
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // TextPart "" matches any text.
    Expectation& Expect(DialogKind kind, std::string textPart);
    Expectation& ExpectMessageBox(std::string textPart);
    Expectation& ExpectInput(std::string promptPart);
    Expectation& ExpectOpenFile(std::string titlePart = "");
    Expectation& ExpectSaveFile(std::string titlePart = "");
    Expectation& ExpectPrint();

    // The script for the next Times modal showings of the form with that
    // name, or else of that exact class.
    void OnModal(std::string formNameOrClass, ModalScript script, int times = 1);

    // Every dialog asked for, expected or not, in order.
    const std::vector<DialogRequest>& Shown() const { return shown_; }
    // "" when all went as scripted; otherwise the problems, one a line.
    std::string Verify() const;

    TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) override;
    int MessageBox(const std::string& text, const std::string& caption, int flags) override;
    bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
    bool FileDialog(FileDialogRequest& request) override;
    bool PrintDialog(PrintDialogRequest& request) override;
    void RunModal(TForm& form) override;
    void RecordFailure(const std::string& text) override { failures_.push_back(text); }

private:
    struct ModalEntry {
        std::string key;
        ModalScript script;
        int remaining;
    };

    Expectation& add(DialogKind kind, std::string textPart);
    // The expectation that answers Request; fails the test when it is not
    // the next one.
    Expectation next(const DialogRequest& request);
    TModalResult buttonAnswer(const Expectation& e, const DialogRequest& request);
    bool textAnswer(const Expectation& e, const DialogRequest& request, std::string& value);

    IDialogService* previous_;
    std::deque<Expectation> expected_;
    std::vector<ModalEntry> modal_;
    std::vector<DialogRequest> shown_;
    std::vector<std::string> failures_;
};

}  // namespace platform::ui

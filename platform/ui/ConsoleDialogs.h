#pragma once
// The host program's dialogs: questions on the terminal. Without a terminal
// every question gets the safe answer (Cancel, else No, else Abort, else the
// OK), never one that could bring the same question back, and the question
// goes to the error stream so the run leaves a trace.
#include <iosfwd>
#include <string>

#include "platform/ui/Dialogs.h"

namespace platform::ui {

class ConsoleDialogs : public IDialogService {
public:
    // The process's standard streams; interactive when standard input is a
    // terminal.
    ConsoleDialogs();
    ConsoleDialogs(std::istream& in, std::ostream& out, std::ostream& err, bool interactive);

    static TModalResult SafeChoice(TMsgDlgButtons buttons);

    TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) override;
    int MessageBox(const std::string& text, const std::string& caption, int flags) override;
    bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
    bool FileDialog(FileDialogRequest& request) override;
    bool PrintDialog(PrintDialogRequest& request) override;
    // A screen cannot be worked on a terminal: it is closed with Cancel.
    void RunModal(TForm& form) override;
    void RecordFailure(const std::string& text) override;

private:
    TModalResult ask(const std::string& title, const std::string& text, TMsgDlgButtons buttons);
    // A line from the terminal; false at the end of input or without one.
    bool readLine(const std::string& question, std::string& line);

    std::istream* in_;
    std::ostream* out_;
    std::ostream* err_;
    bool interactive_;
};

}  // namespace platform::ui

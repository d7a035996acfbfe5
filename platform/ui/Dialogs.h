#pragma once
// The dialog service: message dialogs, message boxes, input queries, file and
// print dialogs and the running of modal forms all go through the
// application's service, so the host program asks on its terminal and tests
// answer from a script.
#include "platform/base/Visibility.h"
#include <string>

#include "platform/ui/Component.h"

namespace platform::ui {

class TForm;

using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7,
                       mrAll = 8, mrNoToAll = 9, mrYesToAll = 10;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

using TMsgDlgButtons = unsigned;
constexpr TMsgDlgButtons mbYes = 1u << 0, mbNo = 1u << 1, mbOK = 1u << 2, mbCancel = 1u << 3, mbAbort = 1u << 4,
                         mbRetry = 1u << 5, mbIgnore = 1u << 6, mbAll = 1u << 7, mbNoToAll = 1u << 8,
                         mbYesToAll = 1u << 9, mbHelp = 1u << 10;
constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;
constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;
constexpr TMsgDlgButtons mbAbortRetryIgnore = mbAbort | mbRetry | mbIgnore;
// The modal result of one button.
TModalResult ButtonResult(TMsgDlgButtons button);

// Message box flags and answers.
constexpr int MB_OK = 0, MB_OKCANCEL = 1, MB_ABORTRETRYIGNORE = 2, MB_YESNOCANCEL = 3, MB_YESNO = 4, MB_RETRYCANCEL = 5,
              MB_ICONERROR = 0x10, MB_ICONSTOP = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30,
              MB_ICONEXCLAMATION = 0x30, MB_ICONINFORMATION = 0x40, MB_DEFBUTTON1 = 0, MB_DEFBUTTON2 = 0x100,
              MB_DEFBUTTON3 = 0x200;
constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;
// The buttons of a message box's flags.
TMsgDlgButtons MessageBoxButtons(int flags);

// clang-format off
enum class DialogKind { Error, Warning, Information, Confirmation, Custom, MessageBox, Input, OpenFile, SaveFile, Print };
// clang-format on
const char* DialogKindName(DialogKind kind);
DialogKind DialogKindOf(TMsgDlgType type);

// A dialog as the service was asked for it.
struct DialogRequest {
    DialogKind kind = DialogKind::Information;
    std::string text;     // message, prompt, or file dialog title
    std::string caption;  // message box and input caption
    TMsgDlgButtons buttons = 0;
    int flags = 0;  // message box flags
};
std::string Describe(const DialogRequest& request);

struct FileDialogRequest {
    bool save = false;
    std::string title, filter, initialDir, defaultExt;
    int filterIndex = 1;
    std::string fileName;  // in: the proposal; out: the choice
};

enum TPrintRange { prAllPages, prSelection, prPageNums };

struct PrintDialogRequest {
    int fromPage = 0, toPage = 0, minPage = 0, maxPage = 0, copies = 1;
    bool pageNumbers = false;  // the page range may be chosen
    TPrintRange printRange = prAllPages;
};

// A fault of a scripted user or of a test's script: an unexpected dialog, a
// missing or misbehaving modal script, a click on what a user cannot reach.
// It is deliberately not a std::exception, so that code under test which
// handles errors cannot swallow it by accident.
class TORVO_VISIBLE EScriptFailure {
public:
    explicit EScriptFailure(std::string message) : message_(std::move(message)) {}
    const std::string& message() const { return message_; }
    const char* what() const noexcept { return message_.c_str(); }

private:
    std::string message_;
};

class IDialogService {
public:
    virtual ~IDialogService() = default;
    virtual TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) = 0;
    virtual int MessageBox(const std::string& text, const std::string& caption, int flags) = 0;
    // False when cancelled; Value holds the proposal on entry.
    virtual bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) = 0;
    virtual bool FileDialog(FileDialogRequest& request) = 0;
    virtual bool PrintDialog(PrintDialogRequest& request) = 0;
    // The user works on a form shown modally; it must end closed.
    virtual void RunModal(TForm& form) = 0;
    // Keeps a script failure for the final report.
    virtual void RecordFailure(const std::string& text) = 0;
};

// The platform's dialog calls, through the application's service.
TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);
void ShowMessage(const std::string& text);
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);
// Cancel gives the default back.
std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultValue);
// Records the failure with the service and raises EScriptFailure.
[[noreturn]] void FailScript(const std::string& text);

class TCommonDialog : public TComponent {
public:
    explicit TCommonDialog(std::string className = "TCommonDialog") : TComponent(std::move(className)) {}
    virtual bool Execute() = 0;
};

class TOpenDialog : public TCommonDialog {
public:
    explicit TOpenDialog(std::string className = "TOpenDialog") : TCommonDialog(std::move(className)) {}
    std::string FileName, Filter, InitialDir, DefaultExt, Title;
    int FilterIndex = 1;
    bool Execute() override;

protected:
    virtual bool IsSave() const { return false; }
};

class TSaveDialog : public TOpenDialog {
public:
    explicit TSaveDialog(std::string className = "TSaveDialog") : TOpenDialog(std::move(className)) {}

protected:
    bool IsSave() const override { return true; }
};

class TPrintDialog : public TCommonDialog {
public:
    explicit TPrintDialog(std::string className = "TPrintDialog") : TCommonDialog(std::move(className)) {}
    int FromPage = 0, ToPage = 0, MinPage = 0, MaxPage = 0, Copies = 1;
    bool PageNumbers = false;
    TPrintRange PrintRange = prAllPages;
    bool Execute() override;
};

}  // namespace platform::ui

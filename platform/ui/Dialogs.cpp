/*
 * Turns button sets, box flags and dialog types into one another's terms, and passes each dialog
 * call on to the application's dialog service. The Execute methods copy their properties into a
 * request, hand it over by reference and take the user's choices back only when the service
 * returns true, so a cancelled dialog leaves the component as it was.
 */
#include "platform/ui/Dialogs.h"

#include "platform/ui/Application.h"

namespace platform::ui {

// Expects a single bit: a set such as mbYes | mbNo (3) equals no case and gives mrNone, as mbHelp
// does.
TModalResult ButtonResult(TMsgDlgButtons button) {
    switch (button) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    case mbNoToAll: return mrNoToAll;
    case mbYesToAll: return mrYesToAll;
    default: return mrNone;
    }
}

TMsgDlgButtons MessageBoxButtons(int flags) {
    // The low four bits choose the buttons; icon and default-button bits lie above them. MB_YESNO
    // | MB_ICONQUESTION is 0x24, masked to 4, hence Yes and No.
    switch (flags & 0x0F) {
    case MB_OKCANCEL: return mbOK | mbCancel;
    case MB_ABORTRETRYIGNORE: return mbAbort | mbRetry | mbIgnore;
    case MB_YESNOCANCEL: return mbYes | mbNo | mbCancel;
    case MB_YESNO: return mbYes | mbNo;
    case MB_RETRYCANCEL: return mbRetry | mbCancel;
    default: return mbOK;
    }
}

const char* DialogKindName(DialogKind kind) {
    switch (kind) {
    case DialogKind::Error: return "error";
    case DialogKind::Warning: return "warning";
    case DialogKind::Information: return "information";
    case DialogKind::Confirmation: return "confirmation";
    case DialogKind::Custom: return "message";
    case DialogKind::MessageBox: return "message box";
    case DialogKind::Input: return "input query";
    case DialogKind::OpenFile: return "open file dialog";
    case DialogKind::SaveFile: return "save file dialog";
    case DialogKind::Print: return "print dialog";
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // about a kind left out.
    return "dialog";
}

DialogKind DialogKindOf(TMsgDlgType type) {
    switch (type) {
    case mtWarning: return DialogKind::Warning;
    case mtError: return DialogKind::Error;
    case mtInformation: return DialogKind::Information;
    case mtConfirmation: return DialogKind::Confirmation;
    case mtCustom: return DialogKind::Custom;
    }
    return DialogKind::Custom;
}

std::string Describe(const DialogRequest& request) {
    std::string out = DialogKindName(request.kind);
    // An error with caption Save and text Disk full reads: error [Save] "Disk full". An empty
    // caption drops the brackets, but an empty text keeps its quotes.
    if (!request.caption.empty()) out += " [" + request.caption + "]";
    out += " \"" + request.text + "\"";
    return out;
}

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext) {
    (void)helpContext;
    // The help context goes no further than this function; the service's call has no place for it.
    return Application().Dialogs().MessageDlg(text, type, buttons);
}

void ShowMessage(const std::string& text) { Application().Dialogs().MessageDlg(text, mtCustom, mbOK); }

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
    return Application().Dialogs().InputQuery(caption, prompt, value);
}

std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultValue) {
    std::string value = defaultValue;
    // Returns the untouched default on cancel, even if the service has altered value by then.
    return InputQuery(caption, prompt, value) ? value : defaultValue;
}

void FailScript(const std::string& text) {
    // Recorded before the throw, so the failure is still reported if a catch (...) on the way
    // swallows the exception.
    Application().Dialogs().RecordFailure(text);
    throw EScriptFailure(text);
}

bool TOpenDialog::Execute() {
    FileDialogRequest request;
    // The virtual IsSave is all that tells a save dialog from an open one, so TSaveDialog needs no
    // Execute of its own.
    request.save = IsSave();
    request.title = Title;
    request.filter = Filter;
    request.initialDir = InitialDir;
    request.defaultExt = DefaultExt;
    request.filterIndex = FilterIndex;
    request.fileName = FileName;
    if (!Application().Dialogs().FileDialog(request)) return false;
    // Only the name and the filter index come back; changes the service makes to other request
    // fields are discarded.
    FileName = request.fileName;
    FilterIndex = request.filterIndex;
    return true;
}

bool TPrintDialog::Execute() {
    PrintDialogRequest request;
    request.fromPage = FromPage;
    request.toPage = ToPage;
    request.minPage = MinPage;
    request.maxPage = MaxPage;
    request.copies = Copies;
    request.pageNumbers = PageNumbers;
    request.printRange = PrintRange;
    if (!Application().Dialogs().PrintDialog(request)) return false;
    // The page limits and PageNumbers are input only and are not copied back.
    FromPage = request.fromPage;
    ToPage = request.toPage;
    Copies = request.copies;
    PrintRange = request.printRange;
    return true;
}

}  // namespace platform::ui

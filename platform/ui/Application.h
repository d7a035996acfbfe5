#pragma once
// The application object: it owns the global dialogs, the data module and the
// modeless screens, routes the errors of events to its exception handler,
// runs the modal loop's steps, and keeps the cursor, beeps, clipboard and the
// terminate request.
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Component.h"
#include "platform/ui/Dialogs.h"

namespace platform::ui {

class TForm;

using TCursor = int;
constexpr TCursor crDefault = 0, crArrow = -2, crHourGlass = -11, crSQLWait = -17;

using TExceptionEvent = std::function<void(TComponent* Sender, const std::exception& E)>;

class TClipboard {
public:
    const std::string& AsText() const { return text_; }
    void SetAsText(std::string text) { text_ = std::move(text); }
    void Clear() { text_.clear(); }
    bool HasText() const { return !text_.empty(); }

private:
    std::string text_;
};

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    const std::string& Title() const { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }

    // The handler of errors that no code caught; empty: the plain message box.
    TExceptionEvent OnException;
    // The silent abort is dropped; anything else goes to OnException, or to
    // ShowException when it is empty.
    void HandleException(TComponent* sender, const std::exception& e);
    // The plain message box: the message, with a final full stop added as the
    // platform does, captioned with the title.
    void ShowException(const std::exception& e);
    // How many silent aborts the handler dropped.
    int SilentAborts() const { return silentAborts_; }

    // Runs Fn as an event from the message loop: errors go to HandleException
    // (script failures pass through), then the innermost modal form takes
    // its loop step and, outside every event, released forms are freed.
    void RunEvent(TComponent* sender, const std::function<void()>& fn);
    // The error routing of RunEvent alone.
    void Route(TComponent* sender, const std::function<void()>& fn);

    bool MainWindowCreated() const { return mainWindow_; }
    void CreateMainWindow() { mainWindow_ = true; }

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor) { cursor_ = cursor; }
    int BeepCount() const { return beeps_; }
    void Beep() { ++beeps_; }
    TClipboard& Clipboard() { return clipboard_; }

    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }
    // Handles what waits: frees released forms.
    void ProcessMessages();

    int MessageBox(const std::string& text, const std::string& caption, int flags);

    IDialogService& Dialogs();
    // nullptr puts the console service back.
    void SetDialogs(IDialogService* service) { dialogs_ = service; }
    // The service set, nullptr for the console one.
    IDialogService* InstalledDialogs() const { return dialogs_; }

    // Forms shown modally, the innermost last.
    TForm* ModalForm() const { return modal_.empty() ? nullptr : modal_.back(); }
    const std::vector<TForm*>& ModalForms() const { return modal_; }

    // Frees everything it still owns, the last created first.
    void Unload();
    // Unload, and every setting back to its start (handler, cursor, counters,
    // clipboard, terminate request, title, main window).
    void Reset();

private:
    friend class TForm;
    void pushModal(TForm* form) { modal_.push_back(form); }
    void popModal(TForm* form);
    void queueRelease(TForm* form);
    void freeReleased();

    std::string title_;
    int silentAborts_ = 0;
    bool mainWindow_ = false;
    TCursor cursor_ = crDefault;
    int beeps_ = 0;
    TClipboard clipboard_;
    bool terminated_ = false;
    IDialogService* dialogs_ = nullptr;
    std::vector<TForm*> modal_;
    std::vector<TForm*> released_;
    int eventDepth_ = 0;
};

// The one application object of the process (of the shared library, inside it).
TApplication& Application();
// Frees the application object with everything it owns; the next
// Application() builds a new one. For a shared library's unload.
void FreeApplication();

}  // namespace platform::ui

#include "platform/ui/Application.h"

#include <algorithm>

#include "platform/serial/LinuxSerialPort.h"
#include "platform/ui/ConsoleDialogs.h"
#include "platform/ui/Forms.h"

namespace platform::ui {

namespace {

TApplication*& instance() {
    static TApplication* app = nullptr;
    return app;
}

}  // namespace

TApplication& Application() {
    // Never destroyed at the process's exit: forms freed then may still ask
    // for it. A shared library that is unloaded frees it with FreeApplication.
    TApplication*& app = instance();
    if (!app) app = new TApplication();
    return *app;
}

void FreeApplication() {
    TApplication*& app = instance();
    if (!app) return;
    app->Unload();
    delete app;
    app = nullptr;
}

TApplication::TApplication() : TComponent("TApplication") {}

TApplication::~TApplication() { DestroyComponents(); }

void TApplication::HandleException(TComponent* sender, const std::exception& e) {
    if (dynamic_cast<const EAbort*>(&e)) {
        ++silentAborts_;
        return;
    }
    if (OnException)
        OnException(sender, e);
    else
        ShowException(e);
}

void TApplication::ShowException(const std::exception& e) {
    std::string message = e.what();
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    Dialogs().MessageBox(message, title_, MB_OK | MB_ICONSTOP);
}

void TApplication::Route(TComponent* sender, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        HandleException(sender, e);
    }
}

void TApplication::RunEvent(TComponent* sender, const std::function<void()>& fn) {
    struct Depth {
        int& d;
        explicit Depth(int& v) : d(v) { ++d; }
        ~Depth() { --d; }
    };
    {
        Depth depth(eventDepth_);
        Route(sender, fn);
        if (TForm* form = ModalForm()) form->modalStep();
    }
    if (eventDepth_ == 0) freeReleased();
}

void TApplication::ProcessMessages() {
    // What the open serial ports received reaches its screens here, on this
    // thread, as the port's messages would in the message loop.
    Route(this, [] { platform::serial::PumpSerialPorts(0); });
    // Inside an event the released forms wait for its end: one of them may
    // be running the event.
    if (eventDepth_ == 0) freeReleased();
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
    return Dialogs().MessageBox(text, caption, flags);
}

IDialogService& TApplication::Dialogs() {
    static ConsoleDialogs console;
    return dialogs_ ? *dialogs_ : console;
}

void TApplication::popModal(TForm* form) { std::erase(modal_, form); }

void TApplication::queueRelease(TForm* form) {
    if (std::find(released_.begin(), released_.end(), form) == released_.end()) released_.push_back(form);
}

void TApplication::freeReleased() {
    // A form still in its modal showing waits for the showing to end: the
    // loop and whoever called ShowModal still use it.
    for (;;) {
        auto it = std::find_if(released_.begin(), released_.end(),
                               [this](TForm* f) { return std::find(modal_.begin(), modal_.end(), f) == modal_.end(); });
        if (it == released_.end()) return;
        TForm* form = *it;
        released_.erase(it);
        if (form->Owner()) form->Free();
    }
}

void TApplication::Unload() {
    released_.clear();
    DestroyComponents();
}

void TApplication::Reset() {
    Unload();
    OnException = nullptr;
    title_.clear();
    silentAborts_ = 0;
    mainWindow_ = false;
    cursor_ = crDefault;
    beeps_ = 0;
    clipboard_.Clear();
    terminated_ = false;
}

}  // namespace platform::ui

#pragma once
// Forms: showing, modal showing, closing and releasing with their events;
// the focus with its exit and enter order; the path of keys (shortcuts, key
// preview, the focused control); and the actions of a user, which run as
// events of the message loop.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"

namespace platform::ui {

enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TComponent* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TComponent* Sender, bool& CanClose)>;

class TForm : public TWinControl {
public:
    explicit TForm(std::string className = "TForm");
    ~TForm() override;

    bool TakesAFreeName() const override { return true; }
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on) { keyPreview_ = on; }
    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* menu) { menu_ = menu; }

    // The control that has, or will get, the focus.
    TWinControl* ActiveControl() const { return activeControl_; }
    // While the form is active the focus moves at once: the exits of the
    // old control (and of its containers that do not hold the new one), then
    // the enters down to the new one. An exit may refuse, or fail, and the
    // focus stays; false then. Before activation the control is only
    // remembered. nullptr takes the focus away, running the pending exit.
    // Raises EInvalidOperation for a control that cannot take the focus.
    bool SetActiveControl(TWinControl* control);
    void FocusControl(TWinControl* control) { SetActiveControl(control); }
    // The control that received the focus last, while the form is active.
    TWinControl* FocusedControl() const { return active_ ? focused_ : nullptr; }
    // A control leaves the form: the focus goes without any event.
    void DefocusControl(TWinControl* control);

    TModalResult ModalResult() const { return modalResult_; }
    // While shown modally, a result other than mrNone ends the showing at
    // the loop's next step, through the close query and the close event.
    void SetModalResult(TModalResult result) { modalResult_ = result; }
    bool Modal() const { return modal_; }
    bool Active() const { return active_; }

    // Shows the form: its show event, its activation, then the focus.
    void Show();
    void Hide();
    void SetVisible(bool on) override;
    // Shows the form and hands it to the dialog service's user until it is
    // closed; the result is the modal result.
    TModalResult ShowModal();
    // Modal: the result becomes mrCancel. Otherwise the close query and the
    // close event run, then the close action applies.
    void Close();
    bool CloseQuery();
    // Freed once the current event is over.
    void Release();
    bool Released() const { return released_; }

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnActivate;
    TNotifyEvent OnHide;
    TCloseQueryEvent OnCloseQuery;
    TCloseEvent OnClose;
    TNotifyEvent OnDestroy;

    // ---- what a user does; each action is an event of the message loop ----
    // Clicks a control (a windowed one takes the focus first, and a refused
    // focus cancels the click) or a menu entry. The target must be reachable.
    void UserClick(std::string_view name);
    void UserClick(TControl& control);
    void UserClick(TMenuItem& item);
    void UserDblClick(std::string_view name);
    void UserDblClick(TControl& control);
    // Puts the focus on a control, by mouse.
    void UserFocus(std::string_view name);
    void UserFocus(TWinControl& control);
    // Focuses the control, selects its text and types Text over it.
    void UserType(std::string_view name, std::string_view text);
    void UserType(TWinControl& control, std::string_view text);
    // Picks entry Index of a list, combo, radio group or page control.
    void UserSelect(std::string_view name, int index);
    void UserSelect(TControl& control, int index);
    // Types characters into the focused control, one key press each.
    void TypeText(std::string_view text);
    // A key with its shift keys: shortcuts first, then Tab moves the focus,
    // then the key-down handlers and, for keys that make a character, the
    // key press (the form's first when it previews keys).
    void PressKey(std::uint16_t key, TShiftState shift = 0);
    // The window's close button.
    void UserClose();
    // Any other mouse action of a user on a control (a grid's title click):
    // checked and routed as a click, the focus moving first.
    void UserAction(TControl& control, const std::string& what, const std::function<void()>& action);

    void AfterConstruction() override;
    void BeforeDestruction() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TApplication;
    void showWindow();
    void activate();
    void hideWindow();
    void modalStep();
    void closeModal();
    bool modalOpen() const { return modal_ && !modalEnded_; }
    bool moveFocus(TWinControl* target);
    void dispatchChar(char32_t ch);
    bool isShortCut(TShortCut shortCut);
    void checkUserCanAct(const std::string& what) const;
    void requireReachable(const TControl& control) const;
    // A mouse click moves the focus first; false when it was refused.
    bool focusForClick(TControl& control);
    TControl& controlNamed(std::string_view name) const;

    bool keyPreview_ = false;
    TMainMenu* menu_ = nullptr;
    TWinControl* activeControl_ = nullptr;
    TWinControl* focused_ = nullptr;
    // Controls whose exit is running.
    std::vector<TWinControl*> exiting_;
    TModalResult modalResult_ = mrNone;
    bool modal_ = false;
    bool modalEnded_ = false;
    bool active_ = false;
    bool released_ = false;
};

// A container of non-visual components (the shared database object and its
// companions); its creation event runs as a form's does.
class TDataModule : public TComponent {
public:
    explicit TDataModule(std::string className = "TDataModule") : TComponent(std::move(className)) {}
    ~TDataModule() override { DestroyComponents(); }
    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    void AfterConstruction() override;
    void BeforeDestruction() override;
};

}  // namespace platform::ui

/*
 * Shows, closes and releases forms, moves the focus between their controls, and plays a user's
 * clicks and keys as application events. The focus rests on two pointers: activeControl_ is the
 * control wanted, focused_ the one whose exit must run before another can enter. A user action
 * first checks that the form is showing and not behind another modal form, then runs inside
 * RunEvent, where a click moves the focus before it acts. A modal form closes in two steps: code
 * sets a result, and modalStep later asks the close handlers whether it stands.
 */
#include "platform/ui/Forms.h"

#include <algorithm>

#include "platform/base/Utf8.h"
#include "platform/ui/Application.h"

namespace platform::ui {

namespace {

const char* const kCannotFocus = "Cannot focus a disabled or invisible window";

std::string describeForm(const TForm& form) {
    return form.Name() + " (" + form.ClassName() + ", \"" + form.Caption() + "\")";
}

// The character a key makes, 0 for none.
char32_t charOfKey(std::uint16_t key, TShiftState shift) {
    switch (key) {
    case VK_RETURN: return U'\r';
    case VK_ESCAPE: return 27;
    case VK_BACK: return 8;
    case VK_SPACE: return U' ';
    default: break;
    }
    // Alt suppresses the character, but not for the four keys above, which have returned already.
    if (shift & ssAlt) return 0;
    if (key >= 'A' && key <= 'Z') {
        // Ctrl with a letter gives its control code: Ctrl+A is 1, Ctrl+Z is 26.
        if (shift & ssCtrl) return key - 'A' + 1;
        // Key codes of letters are the upper-case characters, so without Shift 32 is added: 'A' is
        // 65 and becomes 97, 'a'.
        return (shift & ssShift) ? key : key + 32;
    }
    if (key >= '0' && key <= '9' && !(shift & ssCtrl)) return key;
    return 0;
}

}  // namespace

// The base setter is called by its qualified name so that construction changes the visibility
// alone; the form's own SetVisible would go through Hide and its event path.
TForm::TForm(std::string className) : TWinControl(std::move(className)) { TWinControl::SetVisible(false); }

TForm::~TForm() {
    // Owned components go while the form is still a form, so their own
    // departure (focus, menus) finds it whole.
    DestroyComponents();
    // The application keeps plain pointers to modal and released forms, so both are dropped here,
    // before the object is gone.
    Application().popModal(this);
    std::erase(Application().released_, this);
}

void TForm::AfterConstruction() {
    Application().Route(this, [this] {
        if (OnCreate) OnCreate(this);
    });
}

void TForm::BeforeDestruction() {
    Application().Route(this, [this] {
        if (OnDestroy) OnDestroy(this);
    });
}

void TForm::Notification(TComponent* component, TOperation operation) {
    // The form only borrows its menu. Dropping the pointer when the menu is removed keeps
    // isShortCut from reaching a destroyed object.
    if (operation == TOperation::opRemove && component == static_cast<TComponent*>(menu_)) menu_ = nullptr;
    TWinControl::Notification(component, operation);
}

// ---- focus ----

bool TForm::SetActiveControl(TWinControl* control) {
    // Naming the form itself means that no control has the focus.
    if (control == this) control = nullptr;
    // Checked before anything changes, so the exception leaves the focus as it was.
    if (control && (control->ParentForm() != this || !control->CanFocus())) throw EInvalidOperation(kCannotFocus);
    // An inactive form runs no exits or enters. The control is stored, and activate() makes the
    // real move later.
    if (!active_) {
        activeControl_ = control;
        return true;
    }
    return moveFocus(control);
}

bool TForm::moveFocus(TWinControl* target) {
    TWinControl* old = focused_;
    // This also serves an exit handler that asks for its own control again: focused_ is still the
    // old one, so activeControl_ goes back to it and the outer move, seeing that its target was
    // replaced, stops.
    if (old == target) {
        activeControl_ = target;
        return true;
    }
    // As on the platform, the new control is already the active one while
    // the old one's exit runs.
    activeControl_ = target;
    try {
        // Exits run from the old control outwards and stop at the first container that also holds
        // the target. Going from an edit on panel A to one on panel B of the same form runs the
        // exit of the edit, then of A, but not of the form.
        for (TWinControl* c = old; c && c != this && !(target && c->ContainsControl(target)); c = c->Parent()) {
            // An exit that moves the focus elsewhere does not run itself again.
            if (std::find(exiting_.begin(), exiting_.end(), c) != exiting_.end()) continue;
            exiting_.push_back(c);
            bool left = false;
            try {
                left = c->DoExit();
            } catch (...) {
                // The mark must go on failure too, or later moves would skip the exit of this
                // control.
                std::erase(exiting_, c);
                throw;
            }
            std::erase(exiting_, c);
            if (!left) {
                // A refusal puts both pointers back on the old control, so the form does not
                // report a focus that was never given.
                activeControl_ = focused_ = old;
                return false;
            }
            // The exit put the focus somewhere else: that move stands.
            if (activeControl_ != target) return false;
        }
    } catch (...) {
        // An exit that put the focus elsewhere before it failed leaves it
        // there, as a refusal that points at the field to fix does.
        if (activeControl_ == target) activeControl_ = focused_ = old;
        throw;
    }
    // Set before the enters run, so an enter handler that moves the focus again starts from the
    // new control and runs its exit.
    focused_ = target;
    if (!target) return true;
    // Enters from the outermost container that did not hold the old control
    // down to the new one.
    std::vector<TWinControl*> chain;
    // Collected from the inside out, then walked backwards, since a container must be entered
    // before what it holds.
    for (TWinControl* c = target; c && c != this && !(old && c->ContainsControl(old)); c = c->Parent())
        chain.push_back(c);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->DoEnter();
    // False when an enter handler sent the focus on to another control.
    return activeControl_ == target;
}

void TForm::DefocusControl(TWinControl* control) {
    // The two pointers are tested separately because they name different controls while a move is
    // under way. Asking through ContainsControl covers a departing panel that holds the focused
    // control.
    if (activeControl_ && control->ContainsControl(activeControl_)) activeControl_ = nullptr;
    if (focused_ && control->ContainsControl(focused_)) focused_ = nullptr;
}

// ---- showing and closing ----

void TForm::showWindow() {
    // The form counts as visible but not yet active while OnShow runs, so a control chosen in that
    // handler is only remembered and gets its enter event in activate().
    TWinControl::SetVisible(true);
    if (OnShow) OnShow(this);
    activate();
}

void TForm::activate() {
    // Set before the handler, so a SetActiveControl inside OnActivate moves the focus at once.
    active_ = true;
    if (OnActivate) OnActivate(this);
    // The handler may have hidden the form; then there is nothing left to focus.
    if (!active_ || !Visible()) return;
    // The remembered control may have been disabled or hidden since it was chosen. It is dropped
    // so that the search below picks another.
    if (activeControl_ && !activeControl_->CanFocus()) activeControl_ = nullptr;
    if (!activeControl_) activeControl_ = FindNextControl(nullptr, true, true, false);
    // Skipped when OnActivate has already brought the focus there, which would otherwise be a
    // second move to the same place.
    if (activeControl_ && focused_ != activeControl_) moveFocus(activeControl_);
}

void TForm::hideWindow() {
    TWinControl::SetVisible(false);
    active_ = false;
    // No exit runs on hiding. activeControl_ is kept, so the next showing returns to the same
    // control, and with focused_ empty its enter event runs again.
    focused_ = nullptr;
    if (OnHide) OnHide(this);
}

void TForm::Show() {
    if (Visible()) {
        // A form that is visible but inactive is activated without a second OnShow.
        if (!active_) activate();
        return;
    }
    showWindow();
}

void TForm::Hide() {
    if (Visible()) hideWindow();
}

void TForm::SetVisible(bool on) { on ? Show() : Hide(); }

TModalResult TForm::ShowModal() {
    // Tested before any state changes, so a refused call needs no clean-up. The modal_ test stops
    // a second showing while the first is still under way.
    if (Visible() || !Enabled() || modal_) throw EInvalidOperation("Cannot make a visible window modal");
    TApplication& app = Application();
    modal_ = true;
    modalEnded_ = false;
    modalResult_ = mrNone;
    const TCursor savedCursor = app.Cursor();
    app.SetCursor(crDefault);
    app.pushModal(this);
    // Runs on the normal and the failing path alike. The modal state is cleared before hiding, so
    // OnHide already sees a form that is no longer modal, and the cursor comes back last.
    auto finish = [&] {
        app.popModal(this);
        modal_ = modalEnded_ = false;
        if (Visible()) hideWindow();
        app.SetCursor(savedCursor);
    };
    try {
        showWindow();
        // A result set while showing (a search that finds one row and
        // confirms it) ends the showing before the user acts.
        modalStep();
        // False when a result set in OnShow or OnActivate has already closed the form; the dialog
        // service is then not called at all.
        if (modalOpen()) {
            app.Dialogs().RunModal(*this);
            // What the script did last by code (a Close, a result set, a
            // button clicked by code) takes effect at the loop's next step.
            modalStep();
        }
        if (modalOpen()) FailScript("the modal form " + describeForm(*this) + " was left open");
    } catch (...) {
        finish();
        throw;
    }
    // Copied before finish(), since OnHide runs in there and could change the result.
    const TModalResult result = modalResult_;
    finish();
    return result;
}

void TForm::modalStep() {
    if (!modalOpen()) return;
    // Once the application is terminating, the form ends with mrCancel and neither the close query
    // nor OnClose can hold it open.
    if (Application().Terminated()) {
        modalResult_ = mrCancel;
        modalEnded_ = true;
        return;
    }
    if (modalResult_ != mrNone) closeModal();
}

void TForm::closeModal() {
    try {
        // caNone stands for both ways of refusing, a close query that says no and an OnClose that
        // sets it. Either way the result returns to mrNone and the form stays open.
        TCloseAction action = caNone;
        if (CloseQuery()) {
            action = caHide;
            if (OnClose) OnClose(this, action);
        }
        if (action == caNone) {
            modalResult_ = mrNone;
        } else {
            // Hiding is left to finish() in ShowModal, so here the showing is only marked as
            // ended, whatever the action other than caNone.
            modalEnded_ = true;
            if (action == caFree) Release();
        }
    } catch (const std::exception& e) {
        // A handler that fails keeps the form open. The result is cleared first, or the next step
        // would try the same close again.
        modalResult_ = mrNone;
        Application().HandleException(this, e);
    }
}

bool TForm::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

void TForm::Close() {
    if (modal_) {
        // Only the result is set here; the query and OnClose run later in modalStep. A showing
        // that has already ended keeps its result.
        if (!modalEnded_) modalResult_ = mrCancel;
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction action = caHide;
    if (OnClose) OnClose(this, action);
    switch (action) {
    case caNone: break;
    case caHide: Hide(); break;
    case caMinimize: break;
    case caFree: Release(); break;
    }
}

void TForm::Release() {
    released_ = true;
    // Only an owned form is queued for freeing; one without an owner is merely marked.
    if (Owner()) Application().queueRelease(this);
}

// ---- the user ----

void TForm::checkUserCanAct(const std::string& what) const {
    if (!Visible()) FailScript("the user cannot " + what + ": the form " + describeForm(*this) + " is not showing");
    TForm* top = Application().ModalForm();
    // Only the form that ModalForm() names accepts user actions while a modal showing is on.
    if (top && top != this)
        FailScript("the user cannot " + what + " on " + describeForm(*this) + " while " + describeForm(*top) +
                   " is shown modally");
}

void TForm::requireReachable(const TControl& control) const {
    if (control.ParentForm() != this)
        FailScript(control.Name() + " (" + control.ClassName() + ") is not on the form " + describeForm(*this));
    if (!control.Reachable())
        FailScript("the user cannot reach " + control.Name() + " (" + control.ClassName() +
                   "): it is hidden or disabled");
}

TControl& TForm::controlNamed(std::string_view name) const {
    auto* c = dynamic_cast<TControl*>(FindComponent(name));
    // The dereference below relies on FailScript not returning.
    if (!c) FailScript("no control named " + std::string(name) + " on the form " + describeForm(*this));
    return *c;
}

bool TForm::focusForClick(TControl& control) {
    if (!control.Windowed()) return true;
    // The static cast relies on Windowed() being true for nothing but TWinControl descendants.
    auto& w = static_cast<TWinControl&>(control);
    return !w.TakesFocusOnClick() || SetActiveControl(&w);
}

void TForm::UserClick(std::string_view name) {
    if (auto* item = dynamic_cast<TMenuItem*>(FindComponent(name))) return UserClick(*item);
    UserClick(controlNamed(name));
}

void TForm::UserAction(TControl& control, const std::string& what, const std::function<void()>& action) {
    checkUserCanAct(what);
    requireReachable(control);
    // The focus move and the action share one event, so the former control's exit handlers have
    // finished when reachability is tested again.
    Application().RunEvent(&control, [&] {
        if (!focusForClick(control)) return;
        // The exit of the former control may have changed the scene.
        if (control.Reachable()) action();
    });
}

void TForm::UserClick(TControl& control) {
    UserAction(control, "click " + control.Name(), [&] { control.UserClickAction(); });
}

void TForm::UserClick(TMenuItem& item) {
    checkUserCanAct("click the menu entry " + item.Name());
    // Walks from the entry up through its parents, since a disabled or hidden submenu blocks what
    // is below it. The root, having no parent, is not tested.
    for (const TMenuItem* i = &item; i && i->Parent(); i = i->Parent())
        if (!i->Enabled() || !i->Visible())
            FailScript("the user cannot click the menu entry " + item.Name() + " (\"" + item.Caption() +
                       "\"): it is hidden or disabled");
    Application().RunEvent(&item, [&] { item.Click(); });
}

void TForm::UserDblClick(std::string_view name) { UserDblClick(controlNamed(name)); }

void TForm::UserDblClick(TControl& control) {
    UserAction(control, "double-click " + control.Name(), [&] { control.DblClick(); });
}

void TForm::UserFocus(std::string_view name) {
    auto* w = dynamic_cast<TWinControl*>(&controlNamed(name));
    if (!w) FailScript(std::string(name) + " cannot take the focus");
    UserFocus(*w);
}

void TForm::UserFocus(TWinControl& control) {
    checkUserCanAct("focus " + control.Name());
    requireReachable(control);
    Application().RunEvent(&control, [&] { SetActiveControl(&control); });
}

void TForm::UserType(std::string_view name, std::string_view text) {
    auto* w = dynamic_cast<TWinControl*>(&controlNamed(name));
    if (!w) FailScript("the user cannot type into " + std::string(name));
    UserType(*w, text);
}

void TForm::UserType(TWinControl& control, std::string_view text) {
    UserFocus(control);
    // UserFocus does not report a refused exit, so the outcome is read from the focus itself.
    if (FocusedControl() != &control)
        FailScript("the user cannot type into " + control.Name() + ": it did not take the focus");
    control.SelectAllForTyping();
    TypeText(text);
}

void TForm::UserSelect(std::string_view name, int index) { UserSelect(controlNamed(name), index); }

void TForm::UserSelect(TControl& control, int index) {
    UserAction(control, "pick entry " + std::to_string(index) + " of " + control.Name(),
               [&] { control.UserSelectItem(index); });
}

void TForm::TypeText(std::string_view text) {
    checkUserCanAct("type \"" + std::string(text) + "\"");
    for (char32_t cp : utf8::decode(text)) {
        // Looked up again for every character, because the handler of the one before may have
        // moved the focus.
        TComponent* sender = FocusedControl() ? static_cast<TComponent*>(FocusedControl()) : this;
        Application().RunEvent(sender, [&] { dispatchChar(cp); });
    }
}

void TForm::dispatchChar(char32_t ch) {
    TWinControl* target = FocusedControl();
    // The form's handler comes first when it previews keys, and is the only one when nothing has
    // the focus. A handler swallows the character by setting it to 0.
    if (keyPreview_ || !target) {
        TWinControl::KeyPress(ch);
        if (!ch || !target) return;
    }
    target->KeyPress(ch);
    if (ch) target->DefaultKeyChar(ch);
}

bool TForm::isShortCut(TShortCut shortCut) {
    // Popup menus are asked from the focused control outwards to the form, and the main menu last.
    for (TControl* c = FocusedControl() ? static_cast<TControl*>(FocusedControl()) : this; c; c = c->Parent())
        if (c->PopupMenu() && c->PopupMenu()->IsShortCut(shortCut)) return true;
    return menu_ && menu_->IsShortCut(shortCut);
}

void TForm::PressKey(std::uint16_t key, TShiftState shift) {
    checkUserCanAct("press " + ShortCutToText(ShortCut(key, shift)));
    Application().RunEvent(this, [&] {
        if (isShortCut(ShortCut(key, shift))) return;
        TWinControl* target = FocusedControl();
        // Tab moves on and Shift+Tab moves back. With Ctrl or Alt, or in a control that wants
        // tabs, it goes on as an ordinary key.
        if (key == VK_TAB && !(shift & (ssCtrl | ssAlt)) && !(target && target->WantsTabs())) {
            SelectNext(target, !(shift & ssShift), true);
            return;
        }
        // Handlers work on a copy that they may replace or set to 0. The character below is made
        // from what they leave: VK_RETURN changed to VK_ESCAPE yields 27, and 0 ends the key.
        std::uint16_t k = key;
        if (keyPreview_ || !target) {
            TWinControl::KeyDown(k, shift);
            if (!k) return;
        }
        if (target) {
            target->KeyDown(k, shift);
            if (!k) return;
        }
        if (char32_t ch = charOfKey(k, shift)) dispatchChar(ch);
    });
}

void TForm::UserClose() {
    checkUserCanAct("close the window");
    Application().RunEvent(this, [this] { Close(); });
}

void TDataModule::AfterConstruction() {
    Application().Route(this, [this] {
        if (OnCreate) OnCreate(this);
    });
}

void TDataModule::BeforeDestruction() {
    Application().Route(this, [this] {
        if (OnDestroy) OnDestroy(this);
    });
}

}  // namespace platform::ui

/*
 * Keeps the tree of parents and children on screen, which is separate from the ownership tree in
 * TComponent. SetParent moves a control through removeControl and insertControl, which keep its
 * parent link in step with the parent's lists: graphic children, windowed children and the tab
 * order. Focus is held by the form at the top of the tree, so focus calls climb to it through
 * ParentForm. Destructors undo the links from both ends, so that neither side keeps a pointer to a
 * freed control.
 */
#include "platform/ui/Controls.h"

#include <algorithm>

#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"

namespace platform::ui {

// ---- TControl ----

TControl::TControl(std::string className) : TComponent(std::move(className)) {}

TControl::~TControl() {
    if (parent_) parent_->removeControl(this);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    if (parent == this) throw EInvalidOperation("A control cannot have itself as its parent");
    // Leaves the old parent first, while the old form can still be reached to give up the focus.
    if (parent_) parent_->removeControl(this);
    if (parent) parent->insertControl(this);
}

// Climbs to the topmost control, which for a form without parent is the form itself; nullptr when
// the top is not a form.
TForm* TControl::ParentForm() const {
    const TControl* c = this;
    while (c->parent_) c = c->parent_;
    return dynamic_cast<TForm*>(const_cast<TControl*>(c));
}

void TControl::SetText(const std::string& text) {
    if (text == text_) return;
    // Stored before TextChanged, so the hook sees the new text, and setting that same text again
    // from inside it stops at the test above.
    text_ = text;
    TextChanged();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

// Stricter than CanFocus: the form must be visible and enabled too, along with every control on
// the way up.
bool TControl::Reachable() const {
    TForm* form = ParentForm();
    if (!form || !form->Visible()) return false;
    for (const TControl* c = this; c; c = c->parent_)
        if (!c->visible_ || !c->enabled_) return false;
    return true;
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

void TControl::UserSelectItem(int index) {
    (void)index;
    throw std::logic_error(ClassName() + " " + Name() + " has no entries to pick");
}

void TControl::Notification(TComponent* component, TOperation operation) {
    // Drops the link when the menu is removed, so it cannot dangle. The base call must still
    // follow, since it passes the news on to owned components.
    if (operation == TOperation::opRemove && component == static_cast<TComponent*>(popupMenu_)) popupMenu_ = nullptr;
    TComponent::Notification(component, operation);
}

// ---- TWinControl ----

TWinControl::TWinControl(std::string className) : TControl(std::move(className)) {}

TWinControl::~TWinControl() {
    // Done here and not left to TComponent's destructor: the children's destructors call
    // removeControl on this object, which needs the lists still alive.
    DestroyComponents();
    if (TForm* form = ParentForm()) form->DefocusControl(this);
    // Children owned elsewhere stay with their owner, without parent.
    for (TControl* c : graphic_) c->parent_ = nullptr;
    // Without this a surviving child would later call removeControl on a freed parent.
    for (TControl* c : windowed_) c->parent_ = nullptr;
    graphic_.clear();
    windowed_.clear();
    tabList_.clear();
}

void TWinControl::insertControl(TControl* control) {
    control->parent_ = this;
    // A windowed control goes into two lists and starts last in the tab order; a graphic one has
    // no place in the tab order.
    if (control->Windowed()) {
        windowed_.push_back(control);
        tabList_.push_back(static_cast<TWinControl*>(control));
    } else {
        graphic_.push_back(control);
    }
}

void TWinControl::removeControl(TControl* control) {
    // Called from a control's destructor too, where it is no longer of its
    // own kind: only its address counts (a windowed one has left the focus
    // in its own destructor already).
    if (!control->Destroying() && control->Windowed())
        if (TForm* form = ParentForm()) form->DefocusControl(static_cast<TWinControl*>(control));
    std::erase(graphic_, control);
    std::erase(windowed_, control);
    // Compares by casting the entries up, not the control down, because the control may already be
    // partly destroyed.
    std::erase_if(tabList_, [control](TWinControl* w) { return static_cast<TControl*>(w) == control; });
    control->parent_ = nullptr;
}

// Graphic controls come first, then windowed ones: with two graphic controls, index 3 is
// windowed_[1].
TControl* TWinControl::Controls(int index) const {
    const auto n = static_cast<int>(graphic_.size());
    if (index < 0 || index >= ControlCount()) throw std::out_of_range("control index out of range");
    return index < n ? graphic_[static_cast<std::size_t>(index)] : windowed_[static_cast<std::size_t>(index - n)];
}

// A control contains itself; nullptr is contained nowhere.
bool TWinControl::ContainsControl(const TControl* control) const {
    for (const TControl* c = control; c; c = c->Parent())
        if (c == this) return true;
    return false;
}

int TWinControl::TabOrder() const {
    if (!Parent()) return -1;
    const auto& list = Parent()->tabList_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int order) {
    if (!Parent()) return;
    auto& list = Parent()->tabList_;
    std::erase(list, this);
    // The control has already been taken out, so the size is a valid position meaning last. Among
    // three siblings, order 9 becomes 2, and a negative order becomes 0.
    order = std::clamp(order, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + order, this);
}

// Appends depth first, each container followed by its own children before the next sibling; the
// list is not cleared.
void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
    for (TWinControl* c : tabList_) {
        list.push_back(c);
        c->GetTabOrderList(list);
    }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop,
                                          bool checkParent) const {
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    if (list.empty()) return nullptr;
    const int count = static_cast<int>(list.size());
    auto it = std::find(list.begin(), list.end(), current);
    // A current control not in the list starts one step outside the search: with four entries,
    // forward starts at 3 so the first tried is 0, backward starts at 0 so the first tried is 3.
    int start = it == list.end() ? (goForward ? count - 1 : 0) : static_cast<int>(it - list.begin());
    int i = start;
    do {
        // Adding count before subtracting keeps the index from going negative: from 0 of 4,
        // backward gives 3.
        i = goForward ? (i + 1) % count : (i + count - 1) % count;
        TWinControl* c = list[static_cast<std::size_t>(i)];
        if (c != current && c->CanFocus() && (!checkTabStop || c->TabStop()) && (!checkParent || c->Parent() == this))
            return c;
    } while (i != start);
    // A full round found no other control that fits; the current one is never returned.
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
    // Nested controls are candidates too, and when none fits the focus stays where it is.
    if (TWinControl* next = FindNextControl(current, goForward, checkTabStop, false)) next->SetFocus();
}

bool TWinControl::CanFocus() const {
    TForm* form = ParentForm();
    if (!form) return false;
    // Stops below the form, so a control can be focusable while its form is still hidden.
    for (const TControl* c = this; c != form; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

bool TWinControl::Focused() const {
    TForm* form = ParentForm();
    return form && form->FocusedControl() == this;
}

void TWinControl::SetFocus() {
    TForm* form = ParentForm();
    // Raises where CanFocus would just answer false, since without a form there is nothing to hold
    // the focus.
    if (!form) throw EInvalidOperation("Control '" + Name() + "' has no parent window");
    form->FocusControl(this);
}

void TWinControl::DoEnter() {
    if (OnEnter) OnEnter(this);
}

bool TWinControl::DoExit() {
    if (OnExit) OnExit(this);
    return true;
}

void TWinControl::KeyDown(std::uint16_t& key, TShiftState shift) {
    if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::KeyPress(char32_t& key) {
    if (OnKeyPress) OnKeyPress(this, key);
}

}  // namespace platform::ui

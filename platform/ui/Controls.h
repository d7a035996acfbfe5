#pragma once
// Controls: what every visual component carries (parent, visibility, enabled
// state, text, colour, position), windowed controls with their children in
// container order and their tab order, and the key and focus hooks that the
// kinds refine.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Component.h"

namespace platform::ui {

class TForm;
class TWinControl;
class TPopupMenu;

// Colours as the platform's values: 0x00BBGGRR, or a system colour.
using TColor = std::int32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);
constexpr TColor clScrollBar = clSystemColor | 0;
constexpr TColor clMenu = clSystemColor | 4;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clInfoBk = clSystemColor | 24;

inline constexpr TColor RGB(int r, int g, int b) { return (b << 16) | (g << 8) | r; }

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// Shift keys held with a key.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1;
constexpr TShiftState ssAlt = 2;
constexpr TShiftState ssCtrl = 4;

// Virtual key codes; letters and digits are their upper-case characters.
constexpr std::uint16_t VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33,
                        VK_NEXT = 34, VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40,
                        VK_INSERT = 45, VK_DELETE = 46, VK_F1 = 112;

using TKeyEvent = std::function<void(TComponent* Sender, std::uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TComponent* Sender, char32_t& Key)>;

class TControl : public TComponent {
public:
    explicit TControl(std::string className = "TControl");
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);
    // The form the control sits on (a form is its own); nullptr when none.
    TForm* ParentForm() const;

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool on) { visible_ = on; }
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool on) { enabled_ = on; }
    // Meaningful for the kinds that can be edited.
    bool ReadOnly() const { return readOnly_; }
    virtual void SetReadOnly(bool on) { readOnly_ = on; }

    // Caption and text are one property under two names, as on the platform.
    virtual std::string Text() const { return text_; }
    virtual void SetText(const std::string& text);
    std::string Caption() const { return Text(); }
    void SetCaption(const std::string& caption) { SetText(caption); }

    const std::string& Hint() const { return hint_; }
    void SetHint(std::string hint) { hint_ = std::move(hint); }
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }

    int Left() const { return left_; }
    void SetLeft(int v) { left_ = v; }
    int Top() const { return top_; }
    void SetTop(int v) { top_ = v; }
    int Width() const { return width_; }
    void SetWidth(int v) { width_ = v; }
    int Height() const { return height_; }
    void SetHeight(int v) { height_ = v; }
    void SetBounds(int left, int top, int width, int height);

    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }

    virtual bool Windowed() const { return false; }
    virtual bool CanFocus() const { return false; }
    // Visible and enabled up to its form, and the form showing: what a user
    // can reach with the mouse.
    bool Reachable() const;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

    // A click made by code: the handler runs directly, its errors reach the
    // caller.
    virtual void Click();
    virtual void DblClick();
    // What a user's click does (a check box toggles, and that clicks it).
    virtual void UserClickAction() { Click(); }
    // A user picking entry Index of a choice control; other kinds refuse.
    virtual void UserSelectItem(int index);

    void Notification(TComponent* component, TOperation operation) override;

protected:
    // After the text changed.
    virtual void TextChanged() {}
    // Sets the text without TextChanged (for kinds that keep it in step).
    void StoreText(std::string text) { text_ = std::move(text); }

private:
    friend class TWinControl;
    TWinControl* parent_ = nullptr;
    bool visible_ = true;
    bool enabled_ = true;
    bool readOnly_ = false;
    std::string text_;
    std::string hint_;
    TColor color_ = clBtnFace;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    TPopupMenu* popupMenu_ = nullptr;
};

class TWinControl : public TControl {
public:
    explicit TWinControl(std::string className = "TWinControl");
    ~TWinControl() override;

    // Children in container order: the non-windowed ones first, then the
    // windowed ones, each in the order they were placed, as the platform
    // lists them.
    int ControlCount() const { return static_cast<int>(graphic_.size() + windowed_.size()); }
    TControl* Controls(int index) const;
    bool ContainsControl(const TControl* control) const;

    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool on) { tabStop_ = on; }
    // Position among the parent's windowed children in tab order; -1 without parent.
    int TabOrder() const;
    void SetTabOrder(int order);

    // Every windowed control inside, in tab order, each container followed by
    // its own.
    void GetTabOrderList(std::vector<TWinControl*>& list) const;
    TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop, bool checkParent) const;
    // Focuses the next control after Current in tab order, wrapping around.
    void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);

    bool Windowed() const override { return true; }
    // Visible and enabled up to its form.
    bool CanFocus() const override;
    bool Focused() const;
    // Raises EInvalidOperation when the control cannot take the focus.
    void SetFocus();

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

    // The focus arrives.
    virtual void DoEnter();
    // The focus leaves: false refuses, and the focus stays. Errors keep the
    // focus too and reach whoever moved it.
    virtual bool DoExit();
    // The handlers; Key 0 after them means taken.
    virtual void KeyDown(std::uint16_t& key, TShiftState shift);
    virtual void KeyPress(char32_t& key);
    // What the window does with a character nobody took (an edit inserts it).
    virtual void DefaultKeyChar(char32_t key) { (void)key; }
    // Tab is the control's own rather than a move to the next control.
    virtual bool WantsTabs() const { return false; }
    // A mouse click on it moves the focus to it (not so for containers).
    virtual bool TakesFocusOnClick() const { return true; }
    // Selects the whole text, as a user does before typing over it.
    virtual void SelectAllForTyping() {}

private:
    friend class TControl;
    void insertControl(TControl* control);
    void removeControl(TControl* control);

    std::vector<TControl*> graphic_;
    std::vector<TControl*> windowed_;
    std::vector<TWinControl*> tabList_;
    bool tabStop_ = false;
};

class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(std::string className = "TGraphicControl") : TControl(std::move(className)) {}
};

class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(std::string className = "TCustomControl") : TWinControl(std::move(className)) {}
};

}  // namespace platform::ui

#pragma once
// Menus: the main menu and pop-up menus with their entries. An entry carries
// a caption, a shortcut, enabled, visible and checked states and a click;
// shortcuts click the first enabled entry that carries them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Controls.h"

namespace platform::ui {

// A key with its shift keys: the virtual key code, plus 0x2000 for Shift,
// 0x4000 for Ctrl and 0x8000 for Alt.
using TShortCut = std::uint16_t;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

TShortCut ShortCut(std::uint16_t key, TShiftState shift);
// "Ctrl+S", "Alt+Enter", "Esc", "Ins", "Ctrl+Del", "F3"...; 0 when unknown.
TShortCut TextToShortCut(std::string_view text);
std::string ShortCutToText(TShortCut shortCut);

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(std::string className = "TMenuItem") : TComponent(std::move(className)) {}
    ~TMenuItem() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption) { caption_ = std::move(caption); }
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut shortCut) { shortCut_ = shortCut; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }
    bool Visible() const { return visible_; }
    void SetVisible(bool on) { visible_ = on; }
    bool Checked() const { return checked_; }
    void SetChecked(bool on) { checked_ = on; }
    const std::string& Hint() const { return hint_; }
    void SetHint(std::string hint) { hint_ = std::move(hint); }
    // A caption of "-" makes the entry a separator.
    bool IsLine() const { return caption_ == "-"; }

    // Sub-entries; the entry does not own them (their owner does).
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    void Remove(TMenuItem* item);
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    TMenuItem* Parent() const { return parent_; }
    int MenuIndex() const;

    TNotifyEvent OnClick;
    // Runs the handler when the entry is enabled.
    void Click();

    // The first enabled entry at or below this one that carries ShortCut,
    // disabled entries hiding theirs.
    TMenuItem* FindShortCut(TShortCut shortCut);

private:
    std::string caption_;
    TShortCut shortCut_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    std::string hint_;
    std::vector<TMenuItem*> items_;
    TMenuItem* parent_ = nullptr;
};

class TMenu : public TComponent {
public:
    explicit TMenu(std::string className = "TMenu");
    // The invisible root entry whose sub-entries are the menu's entries.
    TMenuItem& Items() { return *root_; }
    const TMenuItem& Items() const { return *root_; }
    // Clicks the first enabled entry with that shortcut; false when none.
    bool IsShortCut(TShortCut shortCut);

private:
    Owned<TMenuItem> root_;
};

class TMainMenu : public TMenu {
public:
    explicit TMainMenu(std::string className = "TMainMenu") : TMenu(std::move(className)) {}
};

class TPopupMenu : public TMenu {
public:
    explicit TPopupMenu(std::string className = "TPopupMenu") : TMenu(std::move(className)) {}
    TNotifyEvent OnPopup;
    // The menu opens (the user right-clicks).
    void Popup() {
        if (OnPopup) OnPopup(this);
    }
};

}  // namespace platform::ui

#pragma once
// The platform's standard controls, each as thin as it can be: edits and
// memos, buttons, check boxes and radio controls, lists and combos, panels,
// labels, bevels, tool bars and page controls.
#include <functional>
#include <string>

#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

namespace platform::ui {

// Typing at the end of a text, as a box without caret handling takes it: a
// character goes after the text, backspace takes the last one. False for any
// other key.
bool TypeAtEnd(std::string& text, char32_t key);

// ---- edits ----

class TCustomEdit : public TWinControl {
public:
    explicit TCustomEdit(std::string className = "TCustomEdit");

    // Caret and selection, counted in characters.
    int SelStart() const { return selStart_; }
    void SetSelStart(int start);
    int SelLength() const { return selLength_; }
    void SetSelLength(int length);
    std::string SelText() const;
    // Replaces the selection as if typed; the caret goes after it.
    void SetSelText(const std::string& text);
    void SelectAll();
    void ClearSelection() { SetSelText(""); }
    void Clear() { SetText(""); }
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();

    // Set by typing, cleared when code sets the text.
    bool Modified() const { return modified_; }
    void SetModified(bool on) { modified_ = on; }
    // 0: no limit.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n) { maxLength_ = n; }

    TNotifyEvent OnChange;
    virtual void Change();

    void DefaultKeyChar(char32_t key) override;
    void SelectAllForTyping() override { SelectAll(); }

protected:
    // The text that typing and the selection work on: what the user sees.
    virtual std::string EditingText() const { return Text(); }
    // Typing may change the text.
    virtual bool CanModify() { return !ReadOnly(); }
    virtual bool Multiline() const { return false; }
    virtual bool WantReturnKey() const { return false; }
    // Keeps a text that typing made.
    virtual void StoreEditText(std::string text) { StoreText(std::move(text)); }
    void TextChanged() override;

private:
    void replaceSelection(const std::string& text);

    int selStart_ = 0;
    int selLength_ = 0;
    bool modified_ = false;
    int maxLength_ = 0;
};

// The key filter of an edit: a key that Accepts refuses is dropped before
// the edit sees it; a key it takes, while the edit already holds text, gives
// the edit the maximum length MaxLengthOnceFilled (0: none) first. An edit
// that starts empty takes its first key unlimited, as the screens that set
// the limit from their key handler behave.
void SetKeyFilter(TCustomEdit& edit, std::function<bool(char32_t)> Accepts, int MaxLengthOnceFilled);

class TEdit : public TCustomEdit {
public:
    explicit TEdit(std::string className = "TEdit") : TCustomEdit(std::move(className)) {}
};

class TCustomMaskEdit : public TCustomEdit {
public:
    explicit TCustomMaskEdit(std::string className = "TCustomMaskEdit") : TCustomEdit(std::move(className)) {}
    // "mask;save;blank": with save "0" the text leaves out the mask's
    // literals ("!99/99/0000;0;" gives "15032024" for "15/03/2024"); the
    // edit text keeps what the user sees.
    const std::string& EditMask() const { return editMask_; }
    void SetEditMask(std::string mask) { editMask_ = std::move(mask); }
    std::string Text() const override;
    std::string EditText() const { return TCustomEdit::Text(); }

protected:
    // Typing goes into the text with its literals.
    std::string EditingText() const override { return EditText(); }

private:
    std::string editMask_;
};

class TMaskEdit : public TCustomMaskEdit {
public:
    explicit TMaskEdit(std::string className = "TMaskEdit") : TCustomMaskEdit(std::move(className)) {}
};

// A multi-line edit: its lines joined with CR LF are its text.
class TCustomMemo : public TCustomEdit {
public:
    explicit TCustomMemo(std::string className = "TCustomMemo");

    TStrings& Lines() { return lines_; }
    const TStrings& Lines() const { return lines_; }
    std::string Text() const override;
    void SetText(const std::string& text) override;

    bool WantReturns() const { return wantReturns_; }
    void SetWantReturns(bool on) { wantReturns_ = on; }
    bool WantTabs() const { return wantTabs_; }
    void SetWantTabs(bool on) { wantTabs_ = on; }
    bool WantsTabs() const override { return wantTabs_; }

protected:
    bool Multiline() const override { return true; }
    bool WantReturnKey() const override { return wantReturns_; }
    void StoreEditText(std::string text) override;

private:
    class MemoLines : public TStrings {
    public:
        explicit MemoLines(TCustomMemo& memo) : memo_(memo) {}

    protected:
        void changed() override;

    private:
        TCustomMemo& memo_;
    };
    void storeLines(const std::string& text);

    MemoLines lines_{*this};
    // The text ends with a line break (lines added through Lines do).
    bool trailingBreak_ = false;
    bool syncing_ = false;
    bool wantReturns_ = true;
    bool wantTabs_ = false;
};

class TMemo : public TCustomMemo {
public:
    explicit TMemo(std::string className = "TMemo") : TCustomMemo(std::move(className)) {}
};

// ---- buttons ----

class TButtonControl : public TWinControl {
public:
    explicit TButtonControl(std::string className = "TButtonControl");
};

class TButton : public TButtonControl {
public:
    explicit TButton(std::string className = "TButton") : TButtonControl(std::move(className)) {}
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult r) { modalResult_ = r; }
    bool Default() const { return default_; }
    void SetDefault(bool on) { default_ = on; }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool on) { cancel_ = on; }
    // Hands its modal result to its form, then runs the handler.
    void Click() override;

private:
    TModalResult modalResult_ = mrNone;
    bool default_ = false;
    bool cancel_ = false;
};

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCustomCheckBox : public TButtonControl {
public:
    explicit TCustomCheckBox(std::string className = "TCustomCheckBox") : TButtonControl(std::move(className)) {}
    TCheckBoxState State() const { return state_; }
    // A change clicks the box, also when code makes it.
    virtual void SetState(TCheckBoxState state);
    bool Checked() const { return state_ == cbChecked; }
    void SetChecked(bool on) { SetState(on ? cbChecked : cbUnchecked); }
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool on) { allowGrayed_ = on; }
    // The user's click: the next state.
    virtual void Toggle();
    void UserClickAction() override { Toggle(); }

private:
    TCheckBoxState state_ = cbUnchecked;
    bool allowGrayed_ = false;
};

class TCheckBox : public TCustomCheckBox {
public:
    explicit TCheckBox(std::string className = "TCheckBox") : TCustomCheckBox(std::move(className)) {}
};

class TRadioButton : public TButtonControl {
public:
    explicit TRadioButton(std::string className = "TRadioButton") : TButtonControl(std::move(className)) {}
    bool Checked() const { return checked_; }
    // Checking one unchecks the radio buttons beside it, and clicks it.
    void SetChecked(bool on);
    void UserClickAction() override { SetChecked(true); }

private:
    bool checked_ = false;
};

class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(std::string className = "TSpeedButton") : TGraphicControl(std::move(className)) {}
    bool Flat() const { return flat_; }
    void SetFlat(bool on) { flat_ = on; }
    bool Down() const { return down_; }
    void SetDown(bool on) { down_ = on; }
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int g) { groupIndex_ = g; }

private:
    bool flat_ = false;
    bool down_ = false;
    int groupIndex_ = 0;
};

// ---- lists and choices ----

// Items of a list control: sorted without regard to case when asked.
class TListItems : public TStrings {
public:
    bool Sorted() const { return sorted_; }
    void SetSorted(bool on);
    std::function<void()> OnChanged;

protected:
    void changed() override;

private:
    void sort();
    bool sorted_ = false;
    bool sorting_ = false;
};

class TCustomGroupBox : public TCustomControl {
public:
    explicit TCustomGroupBox(std::string className = "TCustomGroupBox") : TCustomControl(std::move(className)) {}
    bool TakesFocusOnClick() const override { return false; }
};

class TGroupBox : public TCustomGroupBox {
public:
    explicit TGroupBox(std::string className = "TGroupBox") : TCustomGroupBox(std::move(className)) {}
};

// Its entries are items, not child controls.
class TCustomRadioGroup : public TCustomGroupBox {
public:
    explicit TCustomRadioGroup(std::string className = "TCustomRadioGroup");
    TStrings& Items() { return items_; }
    const TStrings& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    // A change to an entry clicks the group, also when code makes it.
    virtual void SetItemIndex(int index);
    int Columns() const { return columns_; }
    void SetColumns(int n) { columns_ = n; }
    // Each option can be disabled on its own; a new list of options starts enabled.
    bool ItemEnabled(int index) const;
    void SetItemEnabled(int index, bool on);
    bool TakesFocusOnClick() const override { return true; }
    // A disabled option cannot be picked.
    void UserSelectItem(int index) override;

private:
    std::vector<bool> itemDisabled_;
    TListItems items_;
    int itemIndex_ = -1;
    int columns_ = 1;
};

class TRadioGroup : public TCustomRadioGroup {
public:
    explicit TRadioGroup(std::string className = "TRadioGroup") : TCustomRadioGroup(std::move(className)) {}
};

class TCustomListBox : public TWinControl {
public:
    explicit TCustomListBox(std::string className = "TCustomListBox");
    TListItems& Items() { return items_; }
    const TListItems& Items() const { return items_; }
    bool Sorted() const { return items_.Sorted(); }
    void SetSorted(bool on) { items_.SetSorted(on); }
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    // The user picks an entry: it is selected, then the list is clicked.
    void UserSelectItem(int index) override;

private:
    TListItems items_;
    int itemIndex_ = -1;
};

class TListBox : public TCustomListBox {
public:
    explicit TListBox(std::string className = "TListBox") : TCustomListBox(std::move(className)) {}
};

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };

class TCustomCombo : public TWinControl {
public:
    explicit TCustomCombo(std::string className = "TCustomCombo");
};

class TCustomComboBox : public TCustomCombo {
public:
    explicit TCustomComboBox(std::string className = "TCustomComboBox");
    TListItems& Items() { return items_; }
    const TListItems& Items() const { return items_; }
    bool Sorted() const { return items_.Sorted(); }
    void SetSorted(bool on) { items_.SetSorted(on); }
    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle s) { style_ = s; }
    int ItemIndex() const { return itemIndex_; }
    // The text follows; code's changes raise no event.
    virtual void SetItemIndex(int index);
    // A drop-down list takes only the text of an entry.
    void SetText(const std::string& text) override;

    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    virtual void Change();
    // The user picks an entry: click, then OnSelect (or OnChange without one).
    void UserSelectItem(int index) override;
    void DefaultKeyChar(char32_t key) override;
    void SelectAllForTyping() override { replaceOnType_ = true; }

protected:
    virtual bool CanModify() { return !ReadOnly(); }

private:
    TListItems items_;
    int itemIndex_ = -1;
    TComboBoxStyle style_ = csDropDown;
    bool replaceOnType_ = false;
};

class TComboBox : public TCustomComboBox {
public:
    explicit TComboBox(std::string className = "TComboBox") : TCustomComboBox(std::move(className)) {}
};

// ---- containers and decoration ----

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TCustomPanel : public TCustomControl {
public:
    explicit TCustomPanel(std::string className = "TCustomPanel") : TCustomControl(std::move(className)) {}
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut b) { bevelOuter_ = b; }
    bool TakesFocusOnClick() const override { return false; }

private:
    TBevelCut bevelOuter_ = bvRaised;
};

class TPanel : public TCustomPanel {
public:
    explicit TPanel(std::string className = "TPanel") : TCustomPanel(std::move(className)) {}
};

class TBevel : public TGraphicControl {
public:
    explicit TBevel(std::string className = "TBevel") : TGraphicControl(std::move(className)) {}
};

class TCustomLabel : public TGraphicControl {
public:
    explicit TCustomLabel(std::string className = "TCustomLabel") : TGraphicControl(std::move(className)) {}
    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* c) { focusControl_ = c; }

private:
    TWinControl* focusControl_ = nullptr;
};

class TLabel : public TCustomLabel {
public:
    explicit TLabel(std::string className = "TLabel") : TCustomLabel(std::move(className)) {}
};

class TToolWindow : public TWinControl {
public:
    explicit TToolWindow(std::string className = "TToolWindow") : TWinControl(std::move(className)) {}
    bool TakesFocusOnClick() const override { return false; }
};

class TToolBar : public TToolWindow {
public:
    explicit TToolBar(std::string className = "TToolBar") : TToolWindow(std::move(className)) {}
    int ButtonWidth() const { return buttonWidth_; }
    void SetButtonWidth(int w) { buttonWidth_ = w; }
    int ButtonHeight() const { return buttonHeight_; }
    void SetButtonHeight(int h) { buttonHeight_ = h; }

private:
    int buttonWidth_ = 23;
    int buttonHeight_ = 22;
};

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

class TToolButton : public TGraphicControl {
public:
    explicit TToolButton(std::string className = "TToolButton") : TGraphicControl(std::move(className)) {}
    TToolButtonStyle Style() const { return style_; }
    void SetStyle(TToolButtonStyle s) { style_ = s; }
    bool Down() const { return down_; }
    void SetDown(bool on) { down_ = on; }

private:
    TToolButtonStyle style_ = tbsButton;
    bool down_ = false;
};

class TTabSheet;

class TCustomTabControl : public TWinControl {
public:
    explicit TCustomTabControl(std::string className = "TCustomTabControl");
};

class TPageControl : public TCustomTabControl {
public:
    explicit TPageControl(std::string className = "TPageControl") : TCustomTabControl(std::move(className)) {}
    int PageCount() const { return static_cast<int>(pages_.size()); }
    TTabSheet* Pages(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
    TTabSheet* ActivePage() const { return activePage_; }
    // Only the active page is visible; code's changes raise no event.
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);
    TNotifyEvent OnChange;
    // The user picks a tab.
    void UserSelectItem(int index) override;

private:
    friend class TTabSheet;
    void insertPage(TTabSheet* page);
    void removePage(TTabSheet* page);
    std::vector<TTabSheet*> pages_;
    TTabSheet* activePage_ = nullptr;
};

class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(std::string className = "TTabSheet") : TWinControl(std::move(className)) {}
    ~TTabSheet() override;
    TPageControl* PageControl() const { return pageControl_; }
    void SetPageControl(TPageControl* pc) { SetParent(pc); }
    void SetParent(TWinControl* parent) override;
    int PageIndex() const;
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool on) { tabVisible_ = on; }
    bool TakesFocusOnClick() const override { return false; }

private:
    TPageControl* pageControl_ = nullptr;
    bool tabVisible_ = true;
};

}  // namespace platform::ui

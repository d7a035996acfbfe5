/*
 * Keeps the state of the edits, memos, buttons, lists, combos and page controls, and raises their
 * events. Typing, cutting and pasting in an edit all end in replaceSelection, which stores the
 * text through StoreEditText, moves the caret and then calls Change. Text lengths and caret
 * positions count characters, not bytes. Item lists report changes through OnChanged or changed(),
 * so that the owning control can mend its selected index or its text. The UserSelectItem methods
 * stand for the user: they report a bad index through FailScript, while the setters for code clamp
 * or ignore it. State is stored before a handler runs, so handlers read the new values.
 */
#include "platform/ui/StdCtrls.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/base/Utf8.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"

namespace platform::ui {

namespace {

int textLength(const std::string& s) { return static_cast<int>(utf8::length(s)); }

// Valid entries are 0 to count - 1, so an empty list refuses each index, 0 included.
void checkEntry(const TControl& c, int index, int count) {
    if (index < 0 || index >= count)
        FailScript(c.Name() + " has no entry " + std::to_string(index) + " (it has " + std::to_string(count) + ")");
}

}  // namespace

// The save field lies between the first and the second semicolon, or runs to the end when there is
// no second. In "!99/99/0000;0;" the semicolons are at 11 and 13, so the field is the one
// character at 12. Without a semicolon, or with a field other than "0", the text comes back with
// its literals.
std::string TCustomMaskEdit::Text() const {
    const std::string texto = TCustomEdit::Text();
    const std::size_t corte = editMask_.find(';');
    if (corte == std::string::npos) return texto;
    const std::size_t fim = editMask_.find(';', corte + 1);
    if (editMask_.substr(corte + 1, fim == std::string::npos ? std::string::npos : fim - corte - 1) != "0")
        return texto;
    // Which character places of the mask are literals.
    std::vector<bool> literal;
    const std::vector<char32_t> mascara = utf8::decode(editMask_.substr(0, corte));
    for (std::size_t i = 0; i < mascara.size(); ++i) {
        const char32_t c = mascara[i];
        // These three take up no place in the text. Counting them would shift the places after
        // them: in "!99/99/0000" the slashes must land on places 2 and 5 of "15/03/2024".
        if (c == U'!' || c == U'>' || c == U'<') continue;
        // A backslash and the character after it make one literal place, even when that character
        // would otherwise be a mask character. A backslash that ends the mask still counts as one.
        if (c == U'\\') {
            if (i + 1 < mascara.size()) ++i;
            literal.push_back(true);
            continue;
        }
        literal.push_back(std::u32string_view(U"09#LlAaCc").find(c) == std::u32string_view::npos);
    }
    std::vector<char32_t> saida;
    const std::vector<char32_t> cps = utf8::decode(texto);
    // Characters beyond the last place of the mask are kept, since no literal can stand there.
    for (std::size_t i = 0; i < cps.size(); ++i)
        if (i >= literal.size() || !literal[i]) saida.push_back(cps[i]);
    return utf8::encode(saida);
}

bool TypeAtEnd(std::string& text, char32_t key) {
    // Backspace is below 32 itself, so it has to be handled before the test that refuses control
    // characters. On an empty text it returns false, and a caller such as the combo box then
    // raises no change.
    if (key == 8) {
        const auto n = utf8::length(text);
        if (n == 0) return false;
        text = utf8::substr(text, 0, n - 1);
        return true;
    }
    if (key < 32) return false;
    utf8::append(text, key);
    return true;
}

// ---- TCustomEdit ----

TCustomEdit::TCustomEdit(std::string className) : TWinControl(std::move(className)) {
    SetTabStop(true);
    SetColor(clWindow);
}

// Moving the caret drops the selection, so code that selects a range sets the start first and the
// length after it.
void TCustomEdit::SetSelStart(int start) {
    selStart_ = std::clamp(start, 0, textLength(EditingText()));
    selLength_ = 0;
}

// The selection cannot run past the end: with 10 characters and the caret at 7, a length of 5
// becomes 3.
void TCustomEdit::SetSelLength(int length) {
    selLength_ = std::clamp(length, 0, textLength(EditingText()) - selStart_);
}

std::string TCustomEdit::SelText() const {
    return utf8::substr(EditingText(), static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
}

void TCustomEdit::SetSelText(const std::string& text) { replaceSelection(text); }

void TCustomEdit::SelectAll() {
    selStart_ = 0;
    selLength_ = textLength(EditingText());
}

void TCustomEdit::CopyToClipboard() {
    if (selLength_ > 0) Application().Clipboard().SetAsText(SelText());
}

void TCustomEdit::CutToClipboard() {
    // Copying comes first because replaceSelection drops the selection. With nothing selected,
    // neither the clipboard nor the text changes.
    CopyToClipboard();
    if (selLength_ > 0) replaceSelection("");
}

void TCustomEdit::PasteFromClipboard() {
    std::string text = Application().Clipboard().AsText();
    // Pasting is typing: only what fits in the maximum length goes in.
    if (maxLength_ > 0) {
        // The selected characters are about to go, so their room counts as free: with a maximum of
        // 10, a text of 8 and 3 selected, 5 characters fit. A text already over the limit gives 0,
        // not a negative number.
        const int room = std::max(0, maxLength_ - (textLength(Text()) - selLength_));
        if (textLength(text) > room) text = utf8::substr(text, 0, static_cast<std::size_t>(room));
    }
    replaceSelection(text);
}

void TCustomEdit::Change() {
    if (OnChange) OnChange(this);
}

// A text set by code puts the caret at the start and counts as unmodified. Typing does not rely on
// this: replaceSelection sets its own caret and flag after storing.
void TCustomEdit::TextChanged() {
    selStart_ = selLength_ = 0;
    modified_ = false;
    Change();
}

// The one place where an edit's text is changed by the user. With "abcdef", start 2, length 3 and
// the text "X", the result is "abXf" with the caret at 3. The clamps keep the cut inside the text
// if the stored caret no longer fits it.
void TCustomEdit::replaceSelection(const std::string& text) {
    const std::string current = EditingText();
    const int len = textLength(current);
    const int start = std::clamp(selStart_, 0, len);
    const int count = std::clamp(selLength_, 0, len - start);
    std::string result = utf8::substr(current, 0, static_cast<std::size_t>(start)) + text +
                         utf8::substr(current, static_cast<std::size_t>(start + count));
    StoreEditText(std::move(result));
    // The caret and the modified flag are set after the store, so that nothing the store does can
    // undo them, and before Change, so that OnChange sees them.
    selStart_ = start + textLength(text);
    selLength_ = 0;
    modified_ = true;
    Change();
}

void TCustomEdit::DefaultKeyChar(char32_t key) {
    // Copying is allowed before the CanModify test, so it also works in a read-only edit.
    if (key == 3) return CopyToClipboard();
    if (!CanModify()) return;
    switch (key) {
    case 8: {
        // Without a selection, backspace selects what stands before the caret and deletes that. In
        // a memo holding "ab\r\n" with the caret at 4, start becomes 2 and length 2, so no lone
        // "\r" stays behind.
        if (selLength_ == 0) {
            if (selStart_ == 0) return;
            // A line break in a memo goes as one.
            const bool lineBreak = Multiline() && selStart_ >= 2 &&
                                   utf8::substr(EditingText(), static_cast<std::size_t>(selStart_ - 2), 2) == "\r\n";
            const int n = lineBreak ? 2 : 1;
            selStart_ -= n;
            selLength_ = n;
        }
        return replaceSelection("");
    }
    case 22: return PasteFromClipboard();
    case 24: return CutToClipboard();
    case U'\r':
        if (Multiline() && WantReturnKey()) replaceSelection("\r\n");
        return;
    case U'\t':
        if (Multiline() && WantsTabs()) replaceSelection("\t");
        return;
    default: break;
    }
    if (key < 32) return;
    // Selected characters do not count, since the key replaces them: with a limit of 5 and a full
    // text, a key is taken if something is selected and beeps if not.
    if (maxLength_ > 0 && textLength(EditingText()) - selLength_ >= maxLength_) {
        Application().Beep();
        return;
    }
    std::string typed;
    utf8::append(typed, key);
    replaceSelection(typed);
}

// ---- TCustomMemo ----

TCustomMemo::TCustomMemo(std::string className) : TCustomEdit(std::move(className)) {}

std::string TCustomMemo::Text() const {
    std::string out;
    for (int i = 0; i < lines_.Count(); ++i) {
        if (i) out += "\r\n";
        out += lines_[i];
    }
    // The lines "a" and "b" give "a\r\nb", or "a\r\nb\r\n" with the flag set. A memo without lines
    // is "" either way.
    if (trailingBreak_ && lines_.Count() > 0) out += "\r\n";
    return out;
}

// While syncing_ is set, MemoLines::changed does nothing. Otherwise replacing the lines would
// reset the caret and raise a change of its own, on top of the one the caller raises, and would
// overwrite the trailing break.
void TCustomMemo::storeLines(const std::string& text) {
    syncing_ = true;
    lines_.SetText(text);
    syncing_ = false;
    trailingBreak_ = !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

void TCustomMemo::SetText(const std::string& text) {
    // Setting the text it already has raises no change and leaves caret, selection and modified
    // flag alone.
    if (text == Text()) return;
    storeLines(text);
    TextChanged();
}

void TCustomMemo::StoreEditText(std::string text) { storeLines(text); }

void TCustomMemo::MemoLines::changed() {
    if (memo_.syncing_) return;
    // Lines added one by one each end with a line break.
    memo_.trailingBreak_ = Count() > 0;
    memo_.TextChanged();
}

// ---- buttons ----

TButtonControl::TButtonControl(std::string className) : TWinControl(std::move(className)) { SetTabStop(true); }

void TButton::Click() {
    // The result is set before the handler runs, so a handler that sets another one on the form
    // has the last word.
    if (TForm* form = ParentForm()) form->SetModalResult(modalResult_);
    TButtonControl::Click();
}

void TCustomCheckBox::SetState(TCheckBoxState state) {
    if (state == state_) return;
    state_ = state;
    Click();
}

// With grayed allowed the cycle is unchecked, grayed, checked, unchecked; without it, a grayed box
// still goes to checked.
void TCustomCheckBox::Toggle() {
    switch (state_) {
    case cbUnchecked: SetState(allowGrayed_ ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
    }
}

// Only the button that becomes checked is clicked. Its siblings under the same parent are cleared
// through the field, without a click, and before this one's Click, so the handler finds a single
// button checked. Unchecking by code is silent.
void TRadioButton::SetChecked(bool on) {
    if (on == checked_) return;
    checked_ = on;
    if (!on) return;
    if (TWinControl* p = Parent())
        for (int i = 0; i < p->ControlCount(); ++i)
            if (auto* other = dynamic_cast<TRadioButton*>(p->Controls(i)); other && other != this)
                other->checked_ = false;
    Click();
}

// ---- lists ----

void TListItems::SetSorted(bool on) {
    sorted_ = on;
    if (on) sort();
}

void TListItems::sort() {
    // Sorts a copy and writes it back by position. The sort is stable, so entries that differ only
    // in case keep their order: "b", "A", "a" becomes "A", "a", "b".
    std::vector<std::string> lines = Lines();
    std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return utf8::lowerLatin(a) < utf8::lowerLatin(b);
    });
    for (int i = 0; i < Count(); ++i) (*this)[i] = lines[static_cast<std::size_t>(i)];
}

void TListItems::changed() {
    // Changes reported while sort() writes the entries back are ignored, which prevents endless
    // recursion. The listener is called once, after the entries are in order.
    if (sorting_) return;
    if (sorted_) {
        sorting_ = true;
        sort();
        sorting_ = false;
    }
    if (OnChanged) OnChanged();
}

TCustomRadioGroup::TCustomRadioGroup(std::string className) : TCustomGroupBox(std::move(className)) {
    SetTabStop(true);
    // Each change of the items enables all options again, so options are disabled after the list
    // is filled. A selected index past the new end becomes -1 without a click.
    items_.OnChanged = [this] {
        if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
        itemDisabled_.assign(static_cast<std::size_t>(items_.Count()), false);
    };
}

bool TCustomRadioGroup::ItemEnabled(int index) const {
    return index >= 0 && index < items_.Count() &&
           !(static_cast<std::size_t>(index) < itemDisabled_.size() && itemDisabled_[static_cast<std::size_t>(index)]);
}

void TCustomRadioGroup::SetItemEnabled(int index, bool on) {
    if (index < 0 || index >= items_.Count()) return;
    itemDisabled_.resize(static_cast<std::size_t>(items_.Count()), false);
    itemDisabled_[static_cast<std::size_t>(index)] = !on;
}

void TCustomRadioGroup::SetItemIndex(int index) {
    // Out-of-range values are clamped: with 3 items, 7 selects 2 and -5 clears the selection.
    // Clearing raises no click.
    index = std::clamp(index, -1, items_.Count() - 1);
    if (index == itemIndex_) return;
    itemIndex_ = index;
    if (index >= 0) Click();
}

// Picking the option that is already selected does nothing, because SetItemIndex returns early; a
// list box, in contrast, is clicked each time.
void TCustomRadioGroup::UserSelectItem(int index) {
    checkEntry(*this, index, items_.Count());
    if (!ItemEnabled(index)) FailScript(Name() + ": option " + std::to_string(index) + " is disabled");
    SetItemIndex(index);
}

TCustomListBox::TCustomListBox(std::string className) : TWinControl(std::move(className)) {
    SetTabStop(true);
    SetColor(clWindow);
    items_.OnChanged = [this] {
        if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
    };
}

void TCustomListBox::SetItemIndex(int index) { itemIndex_ = std::clamp(index, -1, items_.Count() - 1); }

void TCustomListBox::UserSelectItem(int index) {
    checkEntry(*this, index, items_.Count());
    SetItemIndex(index);
    Click();
}

TCustomCombo::TCustomCombo(std::string className) : TWinControl(std::move(className)) {
    SetTabStop(true);
    SetColor(clWindow);
}

TCustomComboBox::TCustomComboBox(std::string className) : TCustomCombo(std::move(className)) {
    items_.OnChanged = [this] {
        // Only the index is dropped when it falls past the end; the text is left as it was.
        if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
    };
}

void TCustomComboBox::SetItemIndex(int index) {
    itemIndex_ = std::clamp(index, -1, items_.Count() - 1);
    StoreText(itemIndex_ >= 0 ? items_[itemIndex_] : std::string());
}

// In a drop-down list, a text that matches no entry clears both selection and text. The other
// styles keep such a text, with the index at -1.
void TCustomComboBox::SetText(const std::string& text) {
    const int index = items_.IndexOf(text);
    if (style_ == csDropDownList) {
        SetItemIndex(index);
        return;
    }
    itemIndex_ = index;
    StoreText(text);
}

void TCustomComboBox::Change() {
    if (OnChange) OnChange(this);
}

void TCustomComboBox::UserSelectItem(int index) {
    checkEntry(*this, index, items_.Count());
    SetItemIndex(index);
    Click();
    if (OnSelect)
        OnSelect(this);
    else
        Change();
}

void TCustomComboBox::DefaultKeyChar(char32_t key) {
    // Only the edit part of a drop-down takes typing, at its end.
    if (style_ == csDropDownList || !CanModify()) return;
    // After SelectAllForTyping the next key starts from an empty text: "abc" and then "x" gives
    // "x". The flag serves for one key only.
    std::string text = replaceOnType_ ? std::string() : Text();
    replaceOnType_ = false;
    if (!TypeAtEnd(text, key)) return;
    itemIndex_ = items_.IndexOf(text);
    StoreText(text);
    Change();
}

// ---- page controls ----

TCustomTabControl::TCustomTabControl(std::string className) : TWinControl(std::move(className)) { SetTabStop(true); }

// The first page becomes the active one and later pages start hidden. The page must already name
// this control as its PageControl, or SetActivePage would ignore it.
void TPageControl::insertPage(TTabSheet* page) {
    pages_.push_back(page);
    if (!activePage_)
        SetActivePage(page);
    else
        page->TWinControl::SetVisible(false);
}

void TPageControl::removePage(TTabSheet* page) {
    // The page leaves the list before another is activated, so SetActivePage does not touch a page
    // that is being destroyed. The first remaining page takes over.
    std::erase(pages_, page);
    if (activePage_ == page) {
        activePage_ = nullptr;
        if (!pages_.empty()) SetActivePage(pages_.front());
    }
}

void TPageControl::SetActivePage(TTabSheet* page) {
    // A page of another control is ignored, while nullptr is accepted and hides all pages. An
    // index out of range in SetActivePageIndex ends up as that nullptr.
    if (page && page->PageControl() != this) return;
    for (TTabSheet* p : pages_) p->TWinControl::SetVisible(p == page);
    activePage_ = page;
}

int TPageControl::ActivePageIndex() const { return activePage_ ? activePage_->PageIndex() : -1; }

void TPageControl::SetActivePageIndex(int index) {
    SetActivePage(index >= 0 && index < PageCount() ? pages_[static_cast<std::size_t>(index)] : nullptr);
}

void TPageControl::UserSelectItem(int index) {
    checkEntry(*this, index, PageCount());
    TTabSheet* page = pages_[static_cast<std::size_t>(index)];
    if (!page->TabVisible()) FailScript("the tab " + page->Name() + " of " + Name() + " is hidden");
    if (page == activePage_) return;
    SetActivePage(page);
    if (OnChange) OnChange(this);
}

TTabSheet::~TTabSheet() {
    // The page control holds plain pointers to its pages, so a page has to take itself out before
    // it is gone.
    if (pageControl_) pageControl_->removePage(this);
    pageControl_ = nullptr;
}

// The order matters: the page leaves its old control, gets its new parent, and sets pageControl_
// before insertPage, which relies on it. The early return keeps a page from being inserted twice.
// Under a parent that is no page control, PageIndex is -1.
void TTabSheet::SetParent(TWinControl* parent) {
    if (parent == Parent()) return;
    if (pageControl_) pageControl_->removePage(this);
    pageControl_ = nullptr;
    TWinControl::SetParent(parent);
    if (auto* pc = dynamic_cast<TPageControl*>(parent)) {
        pageControl_ = pc;
        pc->insertPage(this);
    }
}

int TTabSheet::PageIndex() const {
    if (!pageControl_) return -1;
    const auto& pages = pageControl_->pages_;
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void SetKeyFilter(TCustomEdit& edit, std::function<bool(char32_t)> Accepts, int MaxLengthOnceFilled) {
    // Replaces a handler set in OnKeyPress before. It holds the edit by reference, so it must not
    // be called after the edit is gone, and a copy given to another edit would still set the limit
    // on this one.
    edit.OnKeyPress = [&edit, accepts = std::move(Accepts), MaxLengthOnceFilled](TComponent*, char32_t& key) {
        if (!accepts(key)) {
            key = 0;
            return;
        }
        if (!edit.Text().empty()) edit.SetMaxLength(MaxLengthOnceFilled);
    };
}

}  // namespace platform::ui

/*
 * Keeps an editor's edit value apart from the text still being typed, and turns one into the
 * other. Keys gather in the typed text through DefaultKeyChar; leaving the editor or stepping a
 * spin edit sends it through CommitTyping, the kind's ParseText and SetEditValue, which drops the
 * typed text and runs the change events. Check boxes and radio groups take no typing and set the
 * edit value straight from a click or a picked entry.
 */
#include "platform/ui/CxEditors.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/ConversionMessages.h"
#include "platform/base/Utf8.h"

namespace platform::ui {

TcxCustomEdit::TcxCustomEdit(std::string className) : TcxControl(std::move(className)) {}

void TcxCustomEdit::SetEditValue(const platform::Value& value) {
    // Typed text goes even when the value stays the same, so a spin edit holding 7 with 007 typed
    // shows 7 again.
    typing_.reset();
    if (value == editValue_) return;
    editValue_ = value;
    Changed();
    if (properties_->OnChange) properties_->OnChange(this);
    if (properties_->OnEditValueChanged) properties_->OnEditValueChanged(this);
}

platform::Value TcxCustomEdit::ParseText(const std::string& text) const {
    return text.empty() ? platform::Value() : platform::Value(text);
}

void TcxCustomEdit::DefaultKeyChar(char32_t key) {
    if (!TakesTyping() || !CanModify()) return;
    std::string text = replaceOnType_ ? std::string() : Text();
    replaceOnType_ = false;
    if (key == U'\r') {
        if (!dynamic_cast<TcxCustomMemo*>(this)) return;
        text += "\r\n";
    } else if (!TypeAtEnd(text, key)) {
        return;
    }
    // Only the typed text changes here, so OnChange runs for each accepted key while
    // OnEditValueChanged waits for the commit.
    typing_ = text;
    Changed();
    if (properties_->OnChange) properties_->OnChange(this);
}

void TcxCustomEdit::CommitTyping() {
    if (!typing_) return;
    const std::string text = *typing_;
    // When parsing raises, SetEditValue is not reached: the typed text stays, and DoExit passes
    // the error on before the base exit runs.
    const platform::Value value = ParseText(text);
    SetEditValue(value);
}

bool TcxCustomEdit::DoExit() {
    CommitTyping();
    return TcxControl::DoExit();
}

std::string TcxCustomDateEdit::DisplayText() const {
    return EditValue().isNull() ? std::string() : EditValue().asDate().toDateString();
}

platform::Value TcxCustomDateEdit::ParseText(const std::string& text) const {
    if (text.empty()) return platform::Value();
    return platform::Value(platform::Value(text).asDate());
}

std::string TcxCustomCalcEdit::DisplayText() const {
    return EditValue().isNull() ? std::string() : formatFloat(EditValue().asDouble());
}

platform::Value TcxCustomCalcEdit::ParseText(const std::string& text) const {
    if (text.empty()) return platform::Value();
    return platform::Value(platform::Value(text).asDouble());
}

std::int64_t TcxCustomSpinEdit::limita(std::int64_t v) const {
    if (MinValue == 0 && MaxValue == 0) return v;
    // std::clamp needs MinValue no greater than MaxValue, so a lower limit above 0 needs an upper
    // one too.
    return std::clamp(v, MinValue, MaxValue);
}

void TcxCustomSpinEdit::passo(std::int64_t delta) {
    if (!CanModify()) return;
    // The step starts from what was typed: with Increment 1, 12 typed over 5 steps up to 13.
    CommitTyping();
    SetValue(Value() + delta);
}

void TcxCustomSpinEdit::DefaultKeyChar(char32_t key) {
    if (key >= 32 && key != U'-' && (key < U'0' || key > U'9')) return;
    TcxCustomMaskEdit::DefaultKeyChar(key);
}

platform::Value TcxCustomSpinEdit::ParseText(const std::string& text) const {
    if (text.empty()) return platform::Value();
    std::size_t fim = 0;
    long long v = 0;
    try {
        v = std::stoll(text, &fim);
    } catch (const std::exception&) {
        fim = 0;
    }
    // A minus may be typed anywhere, so 12-3 gets this far: stoll stops after 2 of 4 characters
    // and the text is refused.
    if (fim != text.size()) throw std::runtime_error(platform::notAnIntegerMessage(text));
    return platform::Value(static_cast<std::int64_t>(limita(v)));
}

TcxCustomCheckBox::TcxCustomCheckBox(std::string className) : TcxCustomEdit(std::move(className)) {
    UseProperties(&properties_);
    // Starts unchecked rather than null; a data-aware descendant's Changed does not run during
    // this constructor.
    SetEditValue(properties_.ValueUnchecked);
}

bool TcxCustomCheckBox::Checked() const {
    return !EditValue().isNull() && EditValue().toString() == properties_.ValueChecked.toString();
}

void TcxCustomCheckBox::SetChecked(bool on) {
    SetEditValue(on ? properties_.ValueChecked : properties_.ValueUnchecked);
}

void TcxCustomCheckBox::UserClickAction() {
    if (!CanModify()) return;
    SetChecked(!Checked());
    Click();
}

TcxCustomRadioGroup::TcxCustomRadioGroup(std::string className) : TcxCustomButtonGroup(std::move(className)) {
    UseProperties(&properties_);
}

platform::Value TcxCustomRadioGroup::itemValue(int index) const {
    const auto& item = properties_.Items.at(static_cast<std::size_t>(index));
    return item.Value.isNull() ? platform::Value(index) : item.Value;
}

int TcxCustomRadioGroup::ItemIndex() const {
    if (EditValue().isNull()) return -1;
    // Values compare as text, and the first match wins among duplicates.
    for (int i = 0; i < static_cast<int>(properties_.Items.size()); ++i)
        if (itemValue(i).toString() == EditValue().toString()) return i;
    return -1;
}

void TcxCustomRadioGroup::SetItemIndex(int index) {
    const bool valid = index >= 0 && index < static_cast<int>(properties_.Items.size());
    // An index outside the list clears the value, while UserSelectItem fails on one.
    SetEditValue(valid ? itemValue(index) : platform::Value());
}

void TcxCustomRadioGroup::UserSelectItem(int index) {
    const int count = static_cast<int>(properties_.Items.size());
    if (index < 0 || index >= count)
        FailScript(Name() + " has no entry " + std::to_string(index) + " (it has " + std::to_string(count) + ")");
    if (!CanModify()) return;
    SetItemIndex(index);
    Click();
}

std::string TcxCustomRadioGroup::DisplayText() const {
    const int i = ItemIndex();
    return i < 0 ? std::string() : properties_.Items[static_cast<std::size_t>(i)].Caption;
}

}  // namespace platform::ui

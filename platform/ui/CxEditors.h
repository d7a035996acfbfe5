#pragma once
// The editor pack's controls: each keeps an edit value, takes read-only
// through its editing properties and its colour through its style. Text
// editors keep what is typed until they are left, when it becomes the edit
// value (or an error that keeps the focus). The data-aware ones bind through
// their data binding as the platform's data controls do.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Value.h"
#include "platform/ui/DBCtrls.h"

namespace platform::ui {

class TcxCustomEditProperties {
public:
    virtual ~TcxCustomEditProperties() = default;
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on) { readOnly_ = on; }
    TNotifyEvent OnChange;
    TNotifyEvent OnEditValueChanged;

private:
    bool readOnly_ = false;
};

class TcxEditStyle {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor c) { color_ = c; }

private:
    TColor color_ = clWindow;
};

class TcxControl : public TCustomControl {
public:
    explicit TcxControl(std::string className = "TcxControl") : TCustomControl(std::move(className)) {
        SetTabStop(true);
    }
};

class TcxCustomEdit : public TcxControl {
public:
    explicit TcxCustomEdit(std::string className = "TcxCustomEdit");

    TcxCustomEditProperties& Properties() { return *properties_; }
    TcxEditStyle& Style() { return style_; }

    const platform::Value& EditValue() const { return editValue_; }
    // A change runs the properties' change events.
    void SetEditValue(const platform::Value& value);
    std::string Text() const override { return typing_ ? *typing_ : DisplayText(); }
    void SetText(const std::string& text) override { SetEditValue(ParseText(text)); }

    void DefaultKeyChar(char32_t key) override;
    void SelectAllForTyping() override { replaceOnType_ = true; }
    bool DoExit() override;

protected:
    virtual std::string DisplayText() const { return editValue_.toString(); }
    // Raises for a text that makes no value of this editor.
    virtual platform::Value ParseText(const std::string& text) const;
    virtual bool TakesTyping() const { return true; }
    virtual bool CanModify() { return !ReadOnly() && !properties_->ReadOnly(); }
    // After the edit value, or the typed text, changed.
    virtual void Changed() {}
    // What was typed becomes the edit value.
    void CommitTyping();
    void UseProperties(TcxCustomEditProperties* properties) { properties_ = properties; }

private:
    platform::Value editValue_;
    TcxCustomEditProperties baseProperties_;
    TcxCustomEditProperties* properties_ = &baseProperties_;
    TcxEditStyle style_;
    std::optional<std::string> typing_;
    bool replaceOnType_ = false;
};

class TcxCustomTextEdit : public TcxCustomEdit {
public:
    explicit TcxCustomTextEdit(std::string className = "TcxCustomTextEdit") : TcxCustomEdit(std::move(className)) {}
};

class TcxCustomMaskEdit : public TcxCustomTextEdit {
public:
    explicit TcxCustomMaskEdit(std::string className = "TcxCustomMaskEdit") : TcxCustomTextEdit(std::move(className)) {}
};

class TcxCustomDropDownEdit : public TcxCustomMaskEdit {
public:
    explicit TcxCustomDropDownEdit(std::string className = "TcxCustomDropDownEdit")
        : TcxCustomMaskEdit(std::move(className)) {}
};

class TcxCustomDateEdit : public TcxCustomDropDownEdit {
public:
    explicit TcxCustomDateEdit(std::string className = "TcxCustomDateEdit")
        : TcxCustomDropDownEdit(std::move(className)) {}
    // The zero date when empty.
    DateTime Date() const { return EditValue().isNull() ? DateTime() : EditValue().asDate(); }
    void SetDate(DateTime d) { SetEditValue(d.isZero() ? platform::Value() : platform::Value(d)); }

protected:
    std::string DisplayText() const override;
    platform::Value ParseText(const std::string& text) const override;
};

class TcxDateEdit : public TcxCustomDateEdit {
public:
    explicit TcxDateEdit(std::string className = "TcxDateEdit") : TcxCustomDateEdit(std::move(className)) {}
};

class TcxCustomPopupEdit : public TcxCustomDropDownEdit {
public:
    explicit TcxCustomPopupEdit(std::string className = "TcxCustomPopupEdit")
        : TcxCustomDropDownEdit(std::move(className)) {}
};

class TcxCustomCalcEdit : public TcxCustomPopupEdit {
public:
    explicit TcxCustomCalcEdit(std::string className = "TcxCustomCalcEdit")
        : TcxCustomPopupEdit(std::move(className)) {}
    double Value() const { return EditValue().asDouble(); }
    void SetValue(double v) { SetEditValue(platform::Value(v)); }

protected:
    std::string DisplayText() const override;
    platform::Value ParseText(const std::string& text) const override;
};

// A whole number, stepped up and down by Increment within MinValue and
// MaxValue (no limits while both are 0); only digits and a minus sign are
// typed, and an empty text is no value.
class TcxCustomSpinEdit : public TcxCustomMaskEdit {
public:
    explicit TcxCustomSpinEdit(std::string className = "TcxCustomSpinEdit") : TcxCustomMaskEdit(std::move(className)) {}
    std::int64_t Value() const { return EditValue().isNull() ? 0 : EditValue().asInt(); }
    void SetValue(std::int64_t v) { SetEditValue(platform::Value(limita(v))); }
    std::int64_t MinValue = 0, MaxValue = 0, Increment = 1;
    // The user's arrow buttons (or the Up and Down keys).
    void SpinUp() { passo(Increment); }
    void SpinDown() { passo(-Increment); }
    void DefaultKeyChar(char32_t key) override;

protected:
    platform::Value ParseText(const std::string& text) const override;

private:
    std::int64_t limita(std::int64_t v) const;
    void passo(std::int64_t delta);
};

class TcxCustomMemo : public TcxCustomEdit {
public:
    explicit TcxCustomMemo(std::string className = "TcxCustomMemo") : TcxCustomEdit(std::move(className)) {}

protected:
    platform::Value ParseText(const std::string& text) const override { return platform::Value(text); }
};

class TcxCheckBoxProperties : public TcxCustomEditProperties {
public:
    platform::Value ValueChecked = platform::Value(true);
    platform::Value ValueUnchecked = platform::Value(false);
};

class TcxCustomCheckBox : public TcxCustomEdit {
public:
    explicit TcxCustomCheckBox(std::string className = "TcxCustomCheckBox");
    TcxCheckBoxProperties& Properties() { return properties_; }
    // The edit value compared as text with the checked value.
    bool Checked() const;
    void SetChecked(bool on);
    // The user's click toggles the box when it may change, then clicks it.
    void UserClickAction() override;

protected:
    bool TakesTyping() const override { return false; }

private:
    TcxCheckBoxProperties properties_;
};

class TcxCheckBox : public TcxCustomCheckBox {
public:
    explicit TcxCheckBox(std::string className = "TcxCheckBox") : TcxCustomCheckBox(std::move(className)) {}
};

struct TcxRadioGroupItem {
    std::string Caption;
    platform::Value Value;  // Null: the entry's position stands for it
};

class TcxRadioGroupProperties : public TcxCustomEditProperties {
public:
    std::vector<TcxRadioGroupItem> Items;
};

class TcxCustomButtonGroup : public TcxCustomEdit {
public:
    explicit TcxCustomButtonGroup(std::string className = "TcxCustomButtonGroup")
        : TcxCustomEdit(std::move(className)) {}

protected:
    bool TakesTyping() const override { return false; }
};

class TcxCustomRadioGroup : public TcxCustomButtonGroup {
public:
    explicit TcxCustomRadioGroup(std::string className = "TcxCustomRadioGroup");
    TcxRadioGroupProperties& Properties() { return properties_; }
    // The entry whose value is the edit value; -1 for none.
    int ItemIndex() const;
    void SetItemIndex(int index);
    void UserSelectItem(int index) override;

protected:
    std::string DisplayText() const override;

private:
    platform::Value itemValue(int index) const;
    TcxRadioGroupProperties properties_;
};

class TcxRadioGroup : public TcxCustomRadioGroup {
public:
    explicit TcxRadioGroup(std::string className = "TcxRadioGroup") : TcxCustomRadioGroup(std::move(className)) {}
};

// The pack's data-aware editors: the edit value is the field's value.
template <class Editor>
class TcxDBEditor : public Editor, public TDataBound {
public:
    using Editor::Editor;
    bool DoExit() override {
        this->CommitTyping();
        UpdateBeforeExit();
        return Editor::DoExit();
    }

protected:
    bool CanModify() override { return Editor::CanModify() && DataLink().Edit(); }
    void Changed() override { NoteChange(); }
    void LoadFromField(db::TField* field) override { this->SetEditValue(field ? field->Value() : platform::Value()); }
    void StoreIntoField(db::TField& field) override {
        this->CommitTyping();
        field.SetValue(this->EditValue());
    }
};

class TcxDBDateEdit : public TcxDBEditor<TcxCustomDateEdit> {
public:
    explicit TcxDBDateEdit(std::string className = "TcxDBDateEdit") : TcxDBEditor(std::move(className)) {}
};

class TcxDBCalcEdit : public TcxDBEditor<TcxCustomCalcEdit> {
public:
    explicit TcxDBCalcEdit(std::string className = "TcxDBCalcEdit") : TcxDBEditor(std::move(className)) {}
};

class TcxDBSpinEdit : public TcxDBEditor<TcxCustomSpinEdit> {
public:
    explicit TcxDBSpinEdit(std::string className = "TcxDBSpinEdit") : TcxDBEditor(std::move(className)) {}
};

class TcxDBMemo : public TcxDBEditor<TcxCustomMemo> {
public:
    explicit TcxDBMemo(std::string className = "TcxDBMemo") : TcxDBEditor(std::move(className)) {}
};

class TcxDBCheckBox : public TcxDBEditor<TcxCustomCheckBox> {
public:
    explicit TcxDBCheckBox(std::string className = "TcxDBCheckBox") : TcxDBEditor(std::move(className)) {}
};

class TcxDBRadioGroup : public TcxDBEditor<TcxCustomRadioGroup> {
public:
    explicit TcxDBRadioGroup(std::string className = "TcxDBRadioGroup") : TcxDBEditor(std::move(className)) {}
};

}  // namespace platform::ui

#pragma once
// Data-aware controls: bound to a dataset field through a data source, they
// show the field when the record changes and write what the user changed
// back into it when they are left (before their own exit handler) or when the
// dataset posts, putting the dataset in edit state first when the data
// source's automatic editing allows.
#include <functional>
#include <optional>
#include <string>

#include "platform/base/DateTime.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Value.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TField.h"
#include "platform/ui/StdCtrls.h"

namespace platform::ui {

class TDataBound;

// The link of one control to one field.
class TFieldDataLink : public db::TDataLink {
public:
    explicit TFieldDataLink(TDataBound& owner) : owner_(owner) {}

    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(std::string name);
    // The field of that name in the open dataset; nullptr otherwise.
    db::TField* Field() const;

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on) { readOnly_ = on; }
    // Not read-only, with a field that takes writes.
    bool CanModify() const;
    // The dataset in edit state (asking for it when allowed); false when
    // the control may not change the field.
    bool Edit();

    // The user changed the control.
    bool Modified() const { return modified_; }
    void SetModified() { modified_ = true; }
    // The field shown again, the change dropped.
    void Reset();
    // A pending change goes into the field.
    void UpdateRecord();

protected:
    void ActiveChanged() override { Reset(); }
    void RecordChanged(db::TField* field) override;
    void DataSetChanged() override { Reset(); }
    void UpdateData() override { UpdateRecord(); }

private:
    TDataBound& owner_;
    std::string fieldName_;
    bool readOnly_ = false;
    bool modified_ = false;
    // Putting the dataset in edit state re-reads the record: the pending
    // change must survive that.
    bool editing_ = false;
};

// What every data-aware control has: its data source, its field, the link.
class TDataBound {
public:
    TDataBound(const TDataBound&) = delete;
    TDataBound& operator=(const TDataBound&) = delete;

    db::TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::TDataSource* source) { link_.SetDataSource(source); }
    const std::string& DataField() const { return link_.FieldName(); }
    void SetDataField(std::string name) { link_.SetFieldName(std::move(name)); }
    db::TField* Field() const { return link_.Field(); }
    TFieldDataLink& DataLink() { return link_; }
    // The pack's editors reach the same through their data binding.
    TDataBound& DataBinding() { return *this; }

protected:
    TDataBound() : link_(*this) {}
    virtual ~TDataBound() = default;

    // The control takes the field's value (nullptr: no field to show).
    virtual void LoadFromField(db::TField* field) = 0;
    // The control's value goes into the field.
    virtual void StoreIntoField(db::TField& field) = 0;
    // While LoadFromField runs: the control's changes are not the user's.
    bool Loading() const { return loading_; }
    // A change by the user, unless the field is being shown.
    void NoteChange() {
        if (!loading_) link_.SetModified();
    }
    // The exit: a pending change goes into the field first; an error keeps
    // the focus and reaches whoever moved it.
    void UpdateBeforeExit() { link_.UpdateRecord(); }

private:
    friend class TFieldDataLink;
    void load();
    TFieldDataLink link_;
    bool loading_ = false;
};

// What the text edits bound to a field share: typing needs the dataset in
// edit state, a change marks the link, the exit writes the field first.
template <class Edit>
class TDBTextEdit : public Edit, public TDataBound {
public:
    using Edit::Edit;
    void Change() override {
        NoteChange();
        Edit::Change();
    }
    bool DoExit() override {
        try {
            UpdateBeforeExit();
        } catch (...) {
            this->SelectAll();
            throw;
        }
        return Edit::DoExit();
    }

protected:
    bool CanModify() override { return !this->ReadOnly() && DataLink().Edit(); }
    void LoadFromField(db::TField* field) override {
        // The database refuses a text longer than its column: the edit takes
        // no more than the field holds (a smaller limit of its own stays).
        if (field && field->DataType() == DataType::String && field->Size() > 0 &&
            (this->MaxLength() == 0 || this->MaxLength() > field->Size()))
            this->SetMaxLength(field->Size());
        this->SetText(field ? field->AsString() : std::string());
    }
    void StoreIntoField(db::TField& field) override { field.SetAsString(this->Text()); }
};

class TDBEdit : public TDBTextEdit<TCustomMaskEdit> {
public:
    explicit TDBEdit(std::string className = "TDBEdit") : TDBTextEdit(std::move(className)) {}
    // Esc gives the field's text back.
    void KeyPress(char32_t& key) override;
};

// A number column typed as text, under a rule (NumberFormat.h): a text the
// rule refuses is told on leaving, as a date edit tells a text that is no
// date, and never reaches the field; a blank text clears it. The field is
// shown in plain digits, never with an exponent.
class TDBNumberEdit : public TDBEdit {
public:
    explicit TDBNumberEdit(std::string className = "TDBEdit") : TDBEdit(std::move(className)) {}
    // `what` names the field in the refusals ("Valor limite").
    void SetRule(std::string what, TypedNumberRule rule) {
        what_ = std::move(what);
        rule_ = rule;
    }

protected:
    void LoadFromField(db::TField* field) override;
    void StoreIntoField(db::TField& field) override;

private:
    std::string what_;
    TypedNumberRule rule_;
};

class TDBMemo : public TDBTextEdit<TCustomMemo> {
public:
    explicit TDBMemo(std::string className = "TDBMemo") : TDBTextEdit(std::move(className)) {}
};

class TCustomComboEdit : public TCustomMaskEdit {
public:
    explicit TCustomComboEdit(std::string className = "TCustomComboEdit") : TCustomMaskEdit(std::move(className)) {}
};

// A date typed as "dd/mm/yyyy" (one-digit days and months too, the year in
// four digits); a blank text is no date. Leaving it with a text that is no
// date tells so in Portuguese and keeps the focus and the text, as every
// field that refuses what was typed does; its exit handler does not run.
class TCustomDateEdit : public TCustomComboEdit {
public:
    explicit TCustomDateEdit(std::string className = "TCustomDateEdit") : TCustomComboEdit(std::move(className)) {}
    // The zero date when blank; raises for a text that is not a date.
    DateTime Date() const;
    void SetDate(DateTime date) { SetText(date.isZero() ? std::string() : date.toDateString()); }
    bool DoExit() override;

protected:
    // Nothing when blank; raises for a text that is not a date.
    std::optional<DateTime> TypedDate() const;
};

// Without a data source it is the screens' plain date box (a period, a base
// date): the user types into it as into any date edit.
class TDBDateEdit : public TDBTextEdit<TCustomDateEdit> {
public:
    explicit TDBDateEdit(std::string className = "TDBDateEdit") : TDBTextEdit(std::move(className)) {}

protected:
    bool CanModify() override { return DataSource() ? TDBTextEdit::CanModify() : !ReadOnly(); }
    void LoadFromField(db::TField* field) override;
    void StoreIntoField(db::TField& field) override;
};

class TDBCheckBox : public TCustomCheckBox, public TDataBound {
public:
    explicit TDBCheckBox(std::string className = "TDBCheckBox") : TCustomCheckBox(std::move(className)) {}
    // Several values may be given, separated by ";"; the first is written.
    const std::string& ValueChecked() const { return valueChecked_; }
    void SetValueChecked(std::string v) { valueChecked_ = std::move(v); }
    const std::string& ValueUnchecked() const { return valueUnchecked_; }
    void SetValueUnchecked(std::string v) { valueUnchecked_ = std::move(v); }
    void Toggle() override;
    bool DoExit() override;

protected:
    void LoadFromField(db::TField* field) override;
    void StoreIntoField(db::TField& field) override;

private:
    std::string valueChecked_ = "True";
    std::string valueUnchecked_ = "False";
};

class TDBComboBox : public TCustomComboBox, public TDataBound {
public:
    explicit TDBComboBox(std::string className = "TDBComboBox") : TCustomComboBox(std::move(className)) {}
    void Change() override;
    bool DoExit() override;
    void UserSelectItem(int index) override;

protected:
    bool CanModify() override { return !ReadOnly() && DataLink().Edit(); }
    void LoadFromField(db::TField* field) override;
    void StoreIntoField(db::TField& field) override;
};

class TDBRadioGroup : public TCustomRadioGroup, public TDataBound {
public:
    explicit TDBRadioGroup(std::string className = "TDBRadioGroup") : TCustomRadioGroup(std::move(className)) {}
    // The value of each entry; an entry without one stands for its caption.
    TStrings& Values() { return values_; }
    std::string Value() const;
    // The value changed: the user picked another entry, or the record
    // showed another value.
    TNotifyEvent OnChange;
    void SetItemIndex(int index) override;
    void Click() override;
    bool DoExit() override;
    void UserSelectItem(int index) override;

protected:
    void LoadFromField(db::TField* field) override;
    void StoreIntoField(db::TField& field) override;

private:
    TStrings values_;
};

// A read-only text showing a field: its display format for numbers, else
// its text; it never writes the field.
class TDBText : public TCustomLabel, public TDataBound {
public:
    explicit TDBText(std::string className = "TDBText") : TCustomLabel(std::move(className)) {}

protected:
    void LoadFromField(db::TField* field) override;
    void StoreIntoField(db::TField&) override {}
};

class TDBLookupControl : public TCustomControl {
public:
    explicit TDBLookupControl(std::string className = "TDBLookupControl") : TCustomControl(std::move(className)) {
        SetTabStop(true);
    }
};

// Picks a row of a list dataset; the key of that row goes into the field at
// once, and the text shown is the row's list field.
class TDBLookupComboBox : public TDBLookupControl, public TDataBound {
public:
    explicit TDBLookupComboBox(std::string className = "TDBLookupComboBox") : TDBLookupControl(std::move(className)) {}
    db::TDataSource* ListSource() const { return listSource_; }
    void SetListSource(db::TDataSource* source) { listSource_ = source; }
    const std::string& KeyField() const { return keyField_; }
    void SetKeyField(std::string f) { keyField_ = std::move(f); }
    const std::string& ListField() const { return listField_; }
    void SetListField(std::string f) { listField_ = std::move(f); }
    const platform::Value& KeyValue() const { return keyValue_; }
    // Finds the row of that key in the list to show its text.
    void SetKeyValue(const platform::Value& key);
    // The user picks row Index (from 0) of the list.
    void UserSelectItem(int index) override;

protected:
    void LoadFromField(db::TField* field) override;
    void StoreIntoField(db::TField& field) override;

private:
    db::TDataSource* listSource_ = nullptr;
    std::string keyField_, listField_;
    platform::Value keyValue_;
};

}  // namespace platform::ui

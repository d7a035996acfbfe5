/*
 * Moves values between controls and dataset fields in both directions. Inward, a link callback or
 * a new field name leads to Reset, then load, then the control's LoadFromField, with loading_ set
 * so that NoteChange ignores what the control does to itself. Outward, a user's change first gets
 * the dataset into edit state and then marks the link modified; leaving the control or the
 * dataset's UpdateData calls UpdateRecord, which runs StoreIntoField. The lookup combo differs: a
 * picked key is written to its field at once, without waiting for the exit.
 */
#include "platform/ui/DBCtrls.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/ConversionMessages.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Utf8.h"
#include "platform/db/TDataSet.h"

namespace platform::ui {

namespace {

// "a;b;c": the values of a check box, compared without regard to case.
bool inValueList(const std::string& list, const std::string& value) {
    // For "1;Y" the first pass compares "1" (0 to 1), the second starts at 2, finds no further ';'
    // and compares "Y". An empty list still compares one empty entry.
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = list.find(';', start);
        if (sameText(list.substr(start, end == std::string::npos ? std::string::npos : end - start), value))
            return true;
        if (end == std::string::npos) return false;
        start = end + 1;
    }
}

std::string firstValue(const std::string& list) { return list.substr(0, list.find(';')); }

}  // namespace

// ---- TFieldDataLink ----

void TFieldDataLink::SetFieldName(std::string name) {
    // Setting the same name again must not reach Reset, which would drop a pending change.
    if (name == fieldName_) return;
    fieldName_ = std::move(name);
    Reset();
}

db::TField* TFieldDataLink::Field() const {
    db::TDataSet* ds = DataSet();
    // Looked up by name on each call, so no field pointer is kept across a close and reopen of the
    // dataset.
    return Active() && ds && !fieldName_.empty() ? ds->FindField(fieldName_) : nullptr;
}

bool TFieldDataLink::CanModify() const {
    db::TField* f = Field();
    return !readOnly_ && f && !f->ReadOnly() && f->DataSet()->CanModify();
}

bool TFieldDataLink::Edit() {
    // Tested before Editing(), so a read-only control is refused even when another control already
    // put the dataset in edit state.
    if (!CanModify()) return false;
    if (Editing()) return true;
    editing_ = true;
    try {
        db::TDataLink::Edit();
    } catch (...) {
        // Left set after an exception, the flag would make RecordChanged ignore later records.
        editing_ = false;
        throw;
    }
    editing_ = false;
    // The request may leave the dataset in browse state, so the answer is the state itself.
    return Editing();
}

void TFieldDataLink::Reset() {
    modified_ = false;
    owner_.load();
}

void TFieldDataLink::RecordChanged(db::TField* field) {
    if (editing_) return;
    // No field means the record as a whole; a change to some other field leaves this control and
    // its pending text alone.
    if (!field || field == Field()) Reset();
}

void TFieldDataLink::UpdateRecord() {
    if (!modified_) return;
    db::TField* f = Field();
    if (!f) {
        // With no field to write to, the change is dropped, so a later field does not receive it.
        modified_ = false;
        return;
    }
    if (!Editing()) Edit();
    owner_.StoreIntoField(*f);
    // Cleared only once the store succeeded: if StoreIntoField throws, the change stays pending
    // and the next exit or post tries it again.
    modified_ = false;
}

void TDataBound::load() {
    loading_ = true;
    try {
        LoadFromField(link_.Field());
    } catch (...) {
        // If loading_ stayed true, NoteChange would ignore the user's later changes and they would
        // not be stored.
        loading_ = false;
        throw;
    }
    loading_ = false;
}

// ---- edits ----

void TDBEdit::KeyPress(char32_t& key) {
    TDBTextEdit::KeyPress(key);
    if (key == 27) {
        DataLink().Reset();
        SelectAll();
        // Zeroes the caller's key, so that Esc counts as used up here.
        key = 0;
    }
}

void TDBNumberEdit::LoadFromField(db::TField* field) {
    // Nulls and fields of other types take the plain text path, which also applies the column's
    // length limit.
    if (!field || field->IsNull() || field->DataType() != DataType::Float) return TDBEdit::LoadFromField(field);
    std::string text = decimalImage(field->AsFloat());
    std::replace(text.begin(), text.end(), '.', ',');
    SetText(text);
}

void TDBNumberEdit::StoreIntoField(db::TField& field) {
    const std::string text = Text();
    if (text.find_first_not_of(' ') == std::string::npos) return field.Clear();
    // Checked before the field is touched. The dereference of parseFloat below relies on an empty
    // refusal meaning that the text parses.
    const std::string refusal = RefusalOfTypedNumber(text, what_, rule_);
    if (!refusal.empty()) throw std::runtime_error(refusal);
    field.SetAsFloat(*parseFloat(text));
}

std::optional<DateTime> TCustomDateEdit::TypedDate() const {
    const std::string text = Text();
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return std::nullopt;
    // For "  1/2/2024 " start is 2 and the last non-blank is at 9, so 8 characters remain.
    const std::string date = text.substr(start, text.find_last_not_of(' ') + 1 - start);
    // Day and month of one or two digits, the year of four: "1/1/24" would
    // otherwise be a date of the first century, and "1/1/2024x" a date too.
    int digits[3] = {0, 0, 0};
    // Index of the number being counted. A third '/' is malformed instead of advancing it, which
    // keeps digits[part] within the array.
    std::size_t part = 0;
    bool wellFormed = true;
    for (char c : date) {
        if (c >= '0' && c <= '9')
            ++digits[part];
        else if (c == '/' && part < 2)
            ++part;
        else
            wellFormed = false;
    }
    wellFormed = wellFormed && part == 2 && digits[0] >= 1 && digits[0] <= 2 && digits[1] >= 1 && digits[1] <= 2 &&
                 digits[2] == 4;
    // The counts check the shape only: "1/2/24" gives 1, 1, 2 and stops here, while "31/02/2024"
    // gives 2, 2, 4 and is left to parse.
    const std::optional<DateTime> d = wellFormed ? DateTime::parse(date) : std::nullopt;
    if (!d) throw std::runtime_error(platform::notADateMessage(text));
    return d;
}

DateTime TCustomDateEdit::Date() const { return TypedDate().value_or(DateTime()); }

bool TCustomDateEdit::DoExit() {
    // In a TDBDateEdit this runs after the pending change was stored, and it checks the text even
    // when no change is pending.
    try {
        (void)TypedDate();
    } catch (...) {
        SelectAll();
        throw;
    }
    return TCustomComboEdit::DoExit();
}

void TDBDateEdit::LoadFromField(db::TField* field) {
    SetText(!field || field->IsNull() ? std::string() : field->AsDateTime().toDateString());
}

void TDBDateEdit::StoreIntoField(db::TField& field) {
    // TypedDate throws on a bad text before either branch, so the field keeps its old value.
    if (const std::optional<DateTime> d = TypedDate())
        field.SetAsDateTime(*d);
    else
        field.Clear();
}

// ---- check box, combo, radio group ----

void TDBCheckBox::Toggle() {
    // Edit comes before the flip: if the dataset refuses, the box keeps showing the field's value.
    if (ReadOnly() || !DataLink().Edit()) return;
    TCustomCheckBox::Toggle();
    NoteChange();
}

bool TDBCheckBox::DoExit() {
    UpdateBeforeExit();
    return TCustomCheckBox::DoExit();
}

void TDBCheckBox::LoadFromField(db::TField* field) {
    // Stays for a null, a missing field or a text in neither list. The checked list is tried
    // first, so it wins for a value in both.
    TCheckBoxState state = AllowGrayed() ? cbGrayed : cbUnchecked;
    if (field && !field->IsNull()) {
        if (field->DataType() == DataType::Boolean)
            state = field->AsBoolean() ? cbChecked : cbUnchecked;
        else if (inValueList(valueChecked_, field->AsString()))
            state = cbChecked;
        else if (inValueList(valueUnchecked_, field->AsString()))
            state = cbUnchecked;
    }
    SetState(state);
}

void TDBCheckBox::StoreIntoField(db::TField& field) {
    // Gray is written as null, which loads as gray again while AllowGrayed is on.
    if (State() == cbGrayed)
        field.Clear();
    else if (field.DataType() == DataType::Boolean)
        field.SetAsBoolean(Checked());
    else
        field.SetAsString(firstValue(Checked() ? valueChecked_ : valueUnchecked_));
}

void TDBComboBox::Change() {
    // Marked first, so whatever the base's Change runs already finds the link modified.
    NoteChange();
    TCustomComboBox::Change();
}

bool TDBComboBox::DoExit() {
    UpdateBeforeExit();
    return TCustomComboBox::DoExit();
}

void TDBComboBox::UserSelectItem(int index) {
    // More than a test: CanModify asks for edit state, and a refusal leaves the text as it was.
    if (!CanModify()) return;
    TCustomComboBox::UserSelectItem(index);
    NoteChange();
}

void TDBComboBox::LoadFromField(db::TField* field) { SetText(field ? field->AsString() : std::string()); }

void TDBComboBox::StoreIntoField(db::TField& field) { field.SetAsString(Text()); }

std::string TDBRadioGroup::Value() const {
    const int i = ItemIndex();
    if (i < 0) return "";
    // With items Alpha, Beta and the single value "A", index 0 gives "A" and index 1 falls back to
    // "Beta".
    return i < values_.Count() ? values_[i] : Items()[i];
}

void TDBRadioGroup::SetItemIndex(int index) {
    const int antes = ItemIndex();
    TCustomRadioGroup::SetItemIndex(index);
    // Compares the index read back from the base, not the argument, so choosing the current entry
    // again raises nothing.
    if (ItemIndex() != antes && OnChange) OnChange(this);
}

void TDBText::LoadFromField(db::TField* field) {
    std::string text;
    if (field && !field->IsNull()) {
        const platform::Value v = field->Value();
        text = !field->DisplayFormat().empty() && v.isNumber() ? FormatFloat(field->DisplayFormat(), v.asDouble())
                                                               : field->AsString();
    }
    StoreText(text);
}

void TDBRadioGroup::Click() {
    // A click arriving while the record is being shown is dropped before the base sees it.
    if (Loading()) return;
    TCustomRadioGroup::Click();
    if (DataLink().Editing()) NoteChange();
}

bool TDBRadioGroup::DoExit() {
    UpdateBeforeExit();
    return TCustomRadioGroup::DoExit();
}

void TDBRadioGroup::UserSelectItem(int index) {
    // Edit state must be obtained before the pick, because Click marks the change only when the
    // dataset is already editing.
    if (ReadOnly() || !DataLink().Edit()) return;
    TCustomRadioGroup::UserSelectItem(index);
}

void TDBRadioGroup::LoadFromField(db::TField* field) {
    const std::string value = field ? field->AsString() : std::string();
    int found = -1;
    // The match is exact, unlike the check box's; the first of equal values wins, and none leaves
    // no entry selected.
    for (int i = 0; i < Items().Count() && found < 0; ++i)
        if ((i < values_.Count() ? values_[i] : Items()[i]) == value) found = i;
    SetItemIndex(found);
}

void TDBRadioGroup::StoreIntoField(db::TField& field) { field.SetAsString(Value()); }

// ---- lookup ----

void TDBLookupComboBox::SetKeyValue(const platform::Value& key) {
    // The key is kept even when no row matches or the list is closed; only the text goes blank.
    // Locate moves the list dataset's current row.
    keyValue_ = key;
    std::string text;
    db::TDataSet* list = listSource_ ? listSource_->DataSet() : nullptr;
    if (!key.isNull() && list && list->Active() && list->Locate(keyField_, key))
        if (db::TField* f = list->FindField(listField_)) text = f->AsString();
    StoreText(text);
}

void TDBLookupComboBox::UserSelectItem(int index) {
    db::TDataSet* list = listSource_ ? listSource_->DataSet() : nullptr;
    // A missing or closed list counts 0 rows, so every index fails below, and list is not null
    // from there on.
    const int count = list && list->Active() ? list->RecordCount() : 0;
    if (index < 0 || index >= count)
        FailScript(Name() + " has no row " + std::to_string(index) + " (it has " + std::to_string(count) + ")");
    // Without a field the control still works on its own; with one, the dataset must accept
    // editing.
    if (ReadOnly() || (Field() && !DataLink().Edit())) return;
    // Rows count from 0 here and records from 1: index 0 is record 1.
    list->SetRecNo(index + 1);
    const platform::Value key = list->FieldByName(keyField_)->Value();
    if (db::TField* f = Field())
        f->SetValue(key);
    else
        SetKeyValue(key);
    Click();
}

void TDBLookupComboBox::LoadFromField(db::TField* field) { SetKeyValue(field ? field->Value() : platform::Value()); }

void TDBLookupComboBox::StoreIntoField(db::TField& field) { field.SetValue(keyValue_); }

}  // namespace platform::ui

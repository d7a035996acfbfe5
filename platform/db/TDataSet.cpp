#include "platform/db/TDataSet.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Strings.h"
#include "platform/base/Utf8.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TUpdateSQL.h"

namespace platform::db {

namespace {

const char* const kNotEditing = "Dataset not in edit or insert mode";
const char* const kReadOnly = "Cannot modify a read-only dataset";
const char* const kClosed = "Cannot perform this operation on a closed dataset";
const char* const kEmpty = "Cannot perform this operation on an empty dataset";

// Already in the field's representation, so reading needs no conversion.
bool inRepresentation(const Value& v, DataType t) {
    switch (t) {
        case platform::DataType::String:
        case platform::DataType::Memo: return v.isText();
        case platform::DataType::Float: return v.isDouble();
        case platform::DataType::Integer: return v.isInt();
        case platform::DataType::DateTime: return v.isDate();
        case platform::DataType::Boolean: return v.isBool();
        case platform::DataType::Blob: return v.isBytes();
        case platform::DataType::Unknown: return true;
    }
    return true;
}

// A column the engine could not type takes the type of its first value.
DataType typeFromValues(std::size_t col, const std::vector<std::vector<Value>>& rows) {
    for (const auto& row : rows) {
        const Value& v = row[col];
        if (v.isNull()) continue;
        if (v.isNumber()) return platform::DataType::Float;
        if (v.isDate()) return platform::DataType::DateTime;
        if (v.isBytes()) return platform::DataType::Blob;
        if (v.isBool()) return platform::DataType::Boolean;
        return platform::DataType::String;
    }
    return platform::DataType::String;
}

std::unique_ptr<TField> makeField(TDataSet* ds, const std::string& name, DataType type, int size) {
    switch (type) {
        case platform::DataType::Float: return std::make_unique<TFloatField>(ds, name);
        case platform::DataType::Integer: return std::make_unique<TIntegerField>(ds, name);
        case platform::DataType::DateTime: return std::make_unique<TDateTimeField>(ds, name);
        case platform::DataType::Boolean: return std::make_unique<TBooleanField>(ds, name);
        case platform::DataType::Blob: return std::make_unique<TBlobField>(ds, name);
        case platform::DataType::Memo: return std::make_unique<TMemoField>(ds, name);
        case platform::DataType::String:
        case platform::DataType::Unknown: break;
    }
    return std::make_unique<TStringField>(ds, name, size);
}

bool startsWithText(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && sameText(s.substr(0, prefix.size()), prefix);
}

bool keyMatches(const TField& field, const Value& value, const Value& key, TLocateOptions options) {
    if (key.isNull()) return value.isNull();
    if (value.isNull()) return false;
    if (value.isText()) {
        std::string have = value.text();
        std::string want = key.toString();
        if (options & loCaseInsensitive) {
            have = utf8::upperLatin(have);
            want = utf8::upperLatin(want);
        }
        if (options & loPartialKey) return have.compare(0, want.size(), want) == 0;
        return have == want;
    }
    try {
        return field.Convert(key) == value;
    } catch (const EDatabaseError&) {
        return false;
    }
}

}  // namespace

TDataSet::TDataSet() = default;

TDataSet::~TDataSet() {
    // No events from here: whoever handles them may be going away too.
    auto sources = sources_;
    for (TDataSource* s : sources) s->dataSetGone();
    if (updateObject_) updateObject_->dataSet_ = nullptr;
}

void TDataSet::error(const std::string& message) const {
    throw EDatabaseError(name_.empty() ? message : name_ + ": " + message);
}

void TDataSet::checkActive() const {
    if (state_ == dsInactive) error(kClosed);
}

void TDataSet::checkEditing() const {
    if (state_ != dsEdit && state_ != dsInsert) error(kNotEditing);
}

void TDataSet::checkCanModify() const {
    if (!CanModify()) error(kReadOnly);
}

void TDataSet::dataEvent(TDataEvent event, TField* field) {
    if (disableCount_ > 0) return;
    auto sources = sources_;
    for (TDataSource* s : sources)
        if (std::find(sources_.begin(), sources_.end(), s) != sources_.end()) s->dataEvent(event, field);
}

void TDataSet::setState(TDataSetState state) {
    if (state_ == state) return;
    state_ = state;
    if (disableCount_ > 0 && state == dsInactive) closedWhileDisabled_ = true;
    dataEvent(TDataEvent::UpdateState);
}

void TDataSet::DisableControls() {
    if (disableCount_++ == 0) {
        disableState_ = state_;
        closedWhileDisabled_ = false;
    }
}

void TDataSet::EnableControls() {
    if (disableCount_ == 0 || --disableCount_ > 0) return;
    // Closed and opened again meanwhile: the fields are new, so the controls
    // must see the dataset go and come back, not just a refresh.
    if (closedWhileDisabled_ && disableState_ != dsInactive) {
        auto sources = sources_;
        for (TDataSource* s : sources) s->setState(dsInactive);
    }
    closedWhileDisabled_ = false;
    dataEvent(TDataEvent::UpdateState);
    if (state_ != dsInactive) dataEvent(TDataEvent::DataSetChange);
}

// ---- opening and closing ----

void TDataSet::Open() {
    if (Active()) return;
    fire(BeforeOpen);
    ResultSet rs = readRows();
    buildFields(rs.columns, rs.rows);
    loadRows(std::move(rs));
    cur_ = view_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = view_.empty();
    setState(dsBrowse);
    fire(AfterOpen);
    fire(AfterScroll);
}

void TDataSet::Close() {
    if (!Active()) return;
    fire(BeforeClose);
    setState(dsInactive);
    clearData();
    afterCloseCursor();
    fire(AfterClose);
}

void TDataSet::Refresh() {
    CheckBrowseMode();
    // Re-reading would drop the changes that wait in the cache.
    if (UpdatesPending()) error("Cannot refresh a dataset with pending updates");
    fire(BeforeRefresh);
    int keep = cur_;
    ResultSet rs = readRows();
    if (static_cast<int>(rs.columns.size()) != FieldCount()) error("The refreshed rows do not match the fields");
    loadRows(std::move(rs));
    cur_ = view_.empty() ? -1 : std::clamp(keep, 0, static_cast<int>(view_.size()) - 1);
    bof_ = view_.empty() || cur_ == 0;
    eof_ = view_.empty();
    dataEvent(TDataEvent::DataSetChange);
    fire(AfterRefresh);
}

void TDataSet::buildFields(const std::vector<Column>& columns, const std::vector<std::vector<Value>>& rows) {
    fields_.clear();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        DataType type = c.type == platform::DataType::Unknown ? typeFromValues(i, rows) : c.type;
        // A repeated column name gets a suffix, so every field can be found by name.
        std::string name = c.name;
        for (int n = 1; fields_.FindField(name); ++n) name = c.name + "_" + std::to_string(n);
        auto f = makeField(this, name, type, c.size);
        f->index_ = static_cast<int>(i);
        fields_.add(std::move(f));
    }
    blobModified_.assign(columns.size(), false);
}

void TDataSet::loadRows(ResultSet&& rs) {
    records_.clear();
    inserting_.reset();
    records_.reserve(rs.rows.size());
    const int n = FieldCount();
    for (auto& row : rs.rows) {
        auto rec = std::make_unique<Record>();
        row.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            Value& v = row[static_cast<std::size_t>(i)];
            TField* f = fields_[i];
            if (!v.isNull() && !inRepresentation(v, f->DataType())) v = f->Convert(v);
        }
        rec->values = std::move(row);
        records_.push_back(std::move(rec));
    }
    rebuildView();
    buffer_.clear();
    modified_ = false;
    resetRecordFlags();
}

void TDataSet::clearData() {
    fields_.clear();
    records_.clear();
    view_.clear();
    inserting_.reset();
    buffer_.clear();
    blobModified_.clear();
    cur_ = -1;
    bof_ = eof_ = true;
    modified_ = false;
}

void TDataSet::rebuildView() {
    view_.clear();
    view_.reserve(records_.size());
    for (const auto& r : records_)
        if (r->status != usDeleted) view_.push_back(r.get());
}

void TDataSet::resetRecordFlags() { std::fill(blobModified_.begin(), blobModified_.end(), false); }

// ---- navigation ----

int TDataSet::RecordCount() const {
    checkActive();
    return static_cast<int>(view_.size()) - (inserting_ ? 1 : 0);
}

void TDataSet::scrolled() {
    resetRecordFlags();
    dataEvent(TDataEvent::DataSetScroll);
}

void TDataSet::First() {
    CheckBrowseMode();
    fire(BeforeScroll);
    cur_ = view_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = view_.empty();
    scrolled();
    fire(AfterScroll);
}

void TDataSet::Last() {
    CheckBrowseMode();
    fire(BeforeScroll);
    cur_ = static_cast<int>(view_.size()) - 1;
    eof_ = true;
    bof_ = view_.empty();
    scrolled();
    fire(AfterScroll);
}

int TDataSet::MoveBy(int distance) {
    CheckBrowseMode();
    if (distance == 0) return 0;
    fire(BeforeScroll);
    int moved = 0;
    if ((distance > 0 && !eof_) || (distance < 0 && !bof_)) {
        bof_ = eof_ = false;
        const int last = static_cast<int>(view_.size()) - 1;
        int target = cur_ + distance;
        // Moving past either end stays on the row at that end.
        if (target > last) {
            target = last;
            eof_ = true;
        }
        if (target < 0) {
            target = last < 0 ? -1 : 0;
            bof_ = true;
        }
        if (last < 0) bof_ = eof_ = true;
        moved = target - cur_;
        cur_ = target;
        if (moved != 0) scrolled();
    }
    fire(AfterScroll);
    return moved;
}

void TDataSet::SetRecNo(int recNo) {
    CheckBrowseMode();
    if (view_.empty()) return;
    fire(BeforeScroll);
    cur_ = std::clamp(recNo, 1, static_cast<int>(view_.size())) - 1;
    bof_ = eof_ = false;
    scrolled();
    fire(AfterScroll);
}

TDataSet::TBookmark TDataSet::GetBookmark() const {
    return view_.empty() || cur_ < 0 ? nullptr : static_cast<TBookmark>(view_[static_cast<std::size_t>(cur_)]);
}

bool TDataSet::BookmarkValid(TBookmark bookmark) const {
    return bookmark && std::find(view_.begin(), view_.end(), bookmark) != view_.end();
}

void TDataSet::GotoBookmark(TBookmark bookmark) {
    auto at = std::find(view_.begin(), view_.end(), bookmark);
    if (!bookmark || at == view_.end()) error("Record not found");
    SetRecNo(static_cast<int>(at - view_.begin()) + 1);
}

bool TDataSet::Locate(std::string_view keyFields, const Value& keyValue, TLocateOptions options) {
    return Locate(keyFields, std::vector<Value>{keyValue}, options);
}

bool TDataSet::Locate(std::string_view keyFields, const std::vector<Value>& keyValues, TLocateOptions options) {
    CheckBrowseMode();
    std::vector<TField*> keys;
    std::size_t start = 0;
    while (start <= keyFields.size()) {
        std::size_t end = keyFields.find(';', start);
        if (end == std::string_view::npos) end = keyFields.size();
        std::string_view name = keyFields.substr(start, end - start);
        while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        if (!name.empty()) keys.push_back(FieldByName(name));
        start = end + 1;
    }
    if (keys.empty() || keys.size() != keyValues.size()) error("Locate takes one value per key field");
    for (std::size_t r = 0; r < view_.size(); ++r) {
        bool all = true;
        for (std::size_t k = 0; k < keys.size() && all; ++k)
            all = keyMatches(*keys[k], view_[r]->values[static_cast<std::size_t>(keys[k]->Index())], keyValues[k],
                             options);
        if (!all) continue;
        fire(BeforeScroll);
        cur_ = static_cast<int>(r);
        bof_ = eof_ = false;
        scrolled();
        fire(AfterScroll);
        return true;
    }
    return false;
}

// ---- fields ----

TField* TDataSet::FieldByName(std::string_view name) const {
    TField* f = FindField(name);
    if (!f) error("Field '" + std::string(name) + "' not found");
    return f;
}

const Value& TDataSet::fieldValue(int index) const {
    static const Value null;
    const auto i = static_cast<std::size_t>(index);
    if (state_ == dsEdit || state_ == dsInsert) return buffer_[i];
    if (cur_ < 0) return null;
    return view_[static_cast<std::size_t>(cur_)]->values[i];
}

Value TDataSet::fieldOldValue(int index) const {
    if (cur_ < 0) return Value();
    const Record* rec = view_[static_cast<std::size_t>(cur_)];
    if (rec == inserting_.get() || rec->status == usInserted) return Value();
    return rec->original()[static_cast<std::size_t>(index)];
}

void TDataSet::setFieldValue(TField& field, const Value& v) {
    checkEditing();
    if (field.ReadOnly()) error("Field '" + field.FieldName() + "' cannot be modified");
    const auto i = static_cast<std::size_t>(field.Index());
    buffer_[i] = v;
    modified_ = true;
    if (field.IsBlob()) blobModified_[i] = true;
    dataEvent(TDataEvent::FieldChange, &field);
}

bool TDataSet::blobModified(int index) const {
    const auto i = static_cast<std::size_t>(index);
    return i < blobModified_.size() && blobModified_[i];
}

void TDataSet::setBlobModified(int index, bool on) {
    const auto i = static_cast<std::size_t>(index);
    if (i < blobModified_.size()) blobModified_[i] = on;
}

// ---- editing ----

void TDataSet::UpdateRecord() {
    checkEditing();
    dataEvent(TDataEvent::UpdateRecord);
}

void TDataSet::CheckBrowseMode() {
    checkActive();
    if (state_ != dsEdit && state_ != dsInsert) return;
    UpdateRecord();
    if (modified_)
        Post();
    else
        Cancel();
}

void TDataSet::Edit() {
    checkActive();
    if (state_ == dsEdit || state_ == dsInsert) return;
    if (view_.empty()) {
        Insert();
        return;
    }
    checkCanModify();
    fire(BeforeEdit);
    buffer_ = view_[static_cast<std::size_t>(cur_)]->values;
    modified_ = false;
    setState(dsEdit);
    dataEvent(TDataEvent::RecordChange);
    fire(AfterEdit);
}

void TDataSet::Insert() { beginInsertAppend(false); }

void TDataSet::Append() { beginInsertAppend(true); }

void TDataSet::beginInsertAppend(bool append) {
    CheckBrowseMode();
    checkCanModify();
    fire(BeforeInsert);
    fire(BeforeScroll);
    const bool savedBof = bof_, savedEof = eof_;
    curBeforeInsert_ = cur_;
    inserting_ = std::make_unique<Record>();
    inserting_->values.assign(static_cast<std::size_t>(FieldCount()), Value());
    inserting_->status = usInserted;
    const int pos = append || view_.empty() ? static_cast<int>(view_.size()) : cur_;
    view_.insert(view_.begin() + pos, inserting_.get());
    cur_ = pos;
    buffer_ = inserting_->values;
    resetRecordFlags();
    bof_ = eof_ = false;
    setState(dsInsert);
    try {
        fire(OnNewRecord);
    } catch (...) {
        view_.erase(view_.begin() + pos);
        inserting_.reset();
        cur_ = curBeforeInsert_;
        bof_ = savedBof;
        eof_ = savedEof;
        buffer_.clear();
        setState(dsBrowse);
        dataEvent(TDataEvent::DataSetChange);
        throw;
    }
    // Defaults set by OnNewRecord do not make the row modified.
    modified_ = false;
    dataEvent(TDataEvent::DataSetChange);
    fire(AfterInsert);
    fire(AfterScroll);
}

void TDataSet::backToBrowse() {
    buffer_.clear();
    modified_ = false;
    resetRecordFlags();
    setState(dsBrowse);
    dataEvent(TDataEvent::DataSetChange);
}

void TDataSet::markChanged(Record& rec, TUpdateStatus status) {
    rec.status = status;
    rec.changeSeq = ++changeCounter_;
}

void TDataSet::Post() {
    checkActive();
    UpdateRecord();
    fire(BeforePost);
    if (state_ == dsEdit) {
        Record& rec = *view_[static_cast<std::size_t>(cur_)];
        if (!cachedUpdates_) {
            applyRecord(ukModify, buffer_, rec.values);
            rec.values = buffer_;
        } else {
            if (rec.status == usUnmodified && rec.old.empty()) rec.old = rec.values;
            rec.values = buffer_;
            markChanged(rec, rec.status == usInserted ? usInserted : usModified);
        }
    } else {
        if (!cachedUpdates_) {
            applyRecord(ukInsert, buffer_, {});
            inserting_->status = usUnmodified;
        } else {
            markChanged(*inserting_, usInserted);
        }
        inserting_->values = buffer_;
        // The row goes before the row that follows it on screen.
        Record* next = cur_ + 1 < static_cast<int>(view_.size()) ? view_[static_cast<std::size_t>(cur_ + 1)] : nullptr;
        auto at = std::find_if(records_.begin(), records_.end(), [&](const auto& r) { return r.get() == next; });
        Record* posted = inserting_.get();
        records_.insert(at, std::move(inserting_));
        rebuildView();
        cur_ = static_cast<int>(std::find(view_.begin(), view_.end(), posted) - view_.begin());
    }
    backToBrowse();
    fire(AfterPost);
}

void TDataSet::Cancel() {
    if (state_ != dsEdit && state_ != dsInsert) return;
    fire(BeforeCancel);
    if (state_ == dsInsert) {
        view_.erase(view_.begin() + cur_);
        inserting_.reset();
        cur_ = view_.empty() ? -1 : std::clamp(curBeforeInsert_, 0, static_cast<int>(view_.size()) - 1);
        if (view_.empty()) bof_ = eof_ = true;
    }
    backToBrowse();
    fire(AfterCancel);
}

void TDataSet::Delete() {
    checkActive();
    if (state_ == dsInsert) {
        Cancel();
        return;
    }
    if (view_.empty()) error(kEmpty);
    checkCanModify();
    fire(BeforeDelete);
    fire(BeforeScroll);
    Record* rec = view_[static_cast<std::size_t>(cur_)];
    if (!cachedUpdates_) applyRecord(ukDelete, rec->values, rec->values);
    if (!cachedUpdates_ || rec->status == usInserted) {
        // A row inserted in the cache and deleted again never reaches the database.
        records_.erase(std::find_if(records_.begin(), records_.end(), [&](const auto& r) { return r.get() == rec; }));
    } else {
        if (rec->old.empty()) rec->old = rec->values;
        markChanged(*rec, usDeleted);
    }
    rebuildView();
    cur_ = view_.empty() ? -1 : std::min(cur_, static_cast<int>(view_.size()) - 1);
    bof_ = eof_ = view_.empty();
    backToBrowse();
    fire(AfterDelete);
    fire(AfterScroll);
}

// ---- cached updates ----

void TDataSet::SetCachedUpdates(bool on) {
    if (on == cachedUpdates_) return;
    // Leaving cached updates on an open dataset drops what waits in the cache.
    if (Active()) {
        CheckBrowseMode();
        if (!on) CancelUpdates();
    }
    cachedUpdates_ = on;
}

void TDataSet::SetUpdateObject(TUpdateSQL* updateObject) {
    if (updateObject_ == updateObject) return;
    if (updateObject_) updateObject_->dataSet_ = nullptr;
    if (updateObject && updateObject->dataSet_ && updateObject->dataSet_ != this)
        updateObject->dataSet_->updateObject_ = nullptr;
    updateObject_ = updateObject;
    if (updateObject_) updateObject_->dataSet_ = this;
}

bool TDataSet::UpdatesPending() const {
    return std::any_of(records_.begin(), records_.end(), [](const auto& r) { return r->status != usUnmodified; });
}

TUpdateStatus TDataSet::UpdateStatus() const {
    if (cur_ < 0) return usUnmodified;
    return view_[static_cast<std::size_t>(cur_)]->status;
}

std::vector<TDataSet::Record*> TDataSet::pendingRecords() const {
    std::vector<Record*> pending;
    for (const auto& r : records_)
        if (r->status != usUnmodified) pending.push_back(r.get());
    std::sort(pending.begin(), pending.end(), [](const Record* a, const Record* b) { return a->changeSeq < b->changeSeq; });
    return pending;
}

void TDataSet::ApplyUpdates() {
    checkActive();
    if (!cachedUpdates_) error("Must be in cached updates mode");
    CheckBrowseMode();
    for (Record* rec : pendingRecords()) {
        switch (rec->status) {
            case usModified: applyRecord(ukModify, rec->values, rec->original()); break;
            case usInserted: applyRecord(ukInsert, rec->values, {}); break;
            case usDeleted: applyRecord(ukDelete, rec->values, rec->original()); break;
            case usUnmodified: break;
        }
    }
}

void TDataSet::CommitUpdates() {
    checkActive();
    std::erase_if(records_, [](const auto& r) { return r->status == usDeleted; });
    for (auto& r : records_) r->settle();
    rebuildView();
}

void TDataSet::CancelUpdates() {
    checkActive();
    Cancel();
    Record* current = cur_ >= 0 ? view_[static_cast<std::size_t>(cur_)] : nullptr;
    std::erase_if(records_, [](const auto& r) { return r->status == usInserted; });
    for (auto& r : records_) {
        if (!r->old.empty()) r->values = std::move(r->old);
        r->settle();
    }
    rebuildView();
    auto it = std::find(view_.begin(), view_.end(), current);
    cur_ = it != view_.end() ? static_cast<int>(it - view_.begin())
                             : (view_.empty() ? -1 : std::clamp(cur_, 0, static_cast<int>(view_.size()) - 1));
    bof_ = view_.empty();
    eof_ = view_.empty();
    resetRecordFlags();
    dataEvent(TDataEvent::DataSetChange);
}

void TDataSet::RefreshRecord(const std::vector<Value>& values) {
    CheckBrowseMode();
    if (view_.empty()) error(kEmpty);
    std::vector<Value> fresh;
    fresh.reserve(static_cast<std::size_t>(FieldCount()));
    for (int i = 0; i < FieldCount(); ++i)
        fresh.push_back(i < static_cast<int>(values.size()) ? fields_[i]->Convert(values[static_cast<std::size_t>(i)])
                                                            : fieldValue(i));
    Record& rec = *view_[static_cast<std::size_t>(cur_)];
    rec.values = std::move(fresh);
    rec.settle();
    dataEvent(TDataEvent::RecordChange);
}

void TDataSet::applyRecord(TUpdateKind kind, const std::vector<Value>& values, const std::vector<Value>& old) {
    if (!updateObject_) error(kReadOnly);
    const std::string sql = updateObject_->SQL(kind).Text();
    if (sql.find_first_not_of(" \t\r\n") == std::string::npos) return;
    Binds binds;
    for (const std::string& name : sqlParameterNames(sql)) {
        const bool isOld = startsWithText(name, "OLD_");
        const TField* f = FindField(isOld ? std::string_view(name).substr(4) : std::string_view(name));
        Bind b{name, platform::DataType::Unknown, Value()};
        if (f) {
            const auto& from = isOld ? old : values;
            const auto i = static_cast<std::size_t>(f->Index());
            b.type = f->DataType();
            if (i < from.size()) b.value = from[i];
        }
        binds.push_back(std::move(b));
    }
    updateConnection().run(sql, binds);
}

}  // namespace platform::db

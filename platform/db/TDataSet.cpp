/*
 * Keeps a query's rows in memory under a cursor and carries edits back to the database. records_
 * owns the rows, view_ points at those on show, and cur_ is the cursor's index in view_; a row
 * being edited or inserted lives unpacked in buffer_ until Post packs it. Open reads the rows,
 * builds the fields, then converts the rows to them. Without cached updates Post and Delete write
 * at once; with them, changes wait in records_ until ApplyUpdates writes them and CommitUpdates
 * settles them. Moving the cursor first posts or cancels an edit in progress.
 */
#include "platform/db/TDataSet.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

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
[[maybe_unused]] bool inRepresentation(const Value& v, DataType t) {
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

// The same, told from the kind of a packed value.
bool kindInRepresentation(std::size_t kind, DataType t) {
    switch (t) {
    case platform::DataType::String:
    case platform::DataType::Memo: return kind == Value::kText;
    case platform::DataType::Float: return kind == Value::kDouble;
    case platform::DataType::Integer: return kind == Value::kInt;
    case platform::DataType::DateTime: return kind == Value::kDate;
    case platform::DataType::Boolean: return kind == Value::kBool;
    case platform::DataType::Blob: return kind == Value::kBytes;
    case platform::DataType::Unknown: return true;
    }
    return true;
}

// A column the engine could not type takes the type of its first value.
template <typename Rows>
DataType typeFromValues(std::size_t col, const Rows& rows) {
    // Nulls tell nothing, so the search goes on to the next row. An integer makes the column
    // Float, which can also hold a 2.5 further down. With no rows, or only Nulls, the column is
    // String.
    for (const auto& row : rows) {
        switch (row->values.kind(col)) {
        case Value::kNull: continue;
        case Value::kInt:
        case Value::kDouble: return platform::DataType::Float;
        case Value::kDate: return platform::DataType::DateTime;
        case Value::kBytes: return platform::DataType::Blob;
        case Value::kBool: return platform::DataType::Boolean;
        default: return platform::DataType::String;
        }
    }
    return platform::DataType::String;
}

// The size matters to string fields alone. Unknown ends as a string field too, so the result is
// never null.
std::unique_ptr<TField> makeField(TDataSet* ds, std::string name, DataType type, int size) {
    switch (type) {
    case platform::DataType::Float: return std::make_unique<TFloatField>(ds, std::move(name));
    case platform::DataType::Integer: return std::make_unique<TIntegerField>(ds, std::move(name));
    case platform::DataType::DateTime: return std::make_unique<TDateTimeField>(ds, std::move(name));
    case platform::DataType::Boolean: return std::make_unique<TBooleanField>(ds, std::move(name));
    case platform::DataType::Blob: return std::make_unique<TBlobField>(ds, std::move(name));
    case platform::DataType::Memo: return std::make_unique<TMemoField>(ds, std::move(name));
    case platform::DataType::String:
    case platform::DataType::Unknown: break;
    }
    return std::make_unique<TStringField>(ds, std::move(name), size);
}

bool startsWithText(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && sameText(s.substr(0, prefix.size()), prefix);
}

// A Null key finds only Null values. Against a text the key is compared as text, and with
// loPartialKey it need only begin the value: "Mar" finds "Maria", and an empty key finds all
// texts. Against other kinds the options play no part: the key is converted to the field's type
// and must be equal.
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
        // A key that cannot be converted, such as letters for a number field, matches no row
        // instead of ending the search with an error.
        return false;
    }
}

}  // namespace

TDataSet::TDataSet() = default;

// Both links to this object are cut here, from the sources and from the update object, as either
// may outlive it.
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

// The loop runs over a copy because a handler may attach or detach sources. Each pointer is looked
// up in the live list before it is used, so a source removed by an earlier handler is skipped.
// Events raised while controls are disabled are dropped, not queued; EnableControls makes up for
// them.
void TDataSet::dataEvent(TDataEvent event, TField* field) {
    if (disableCount_ > 0) return;
    auto sources = sources_;
    for (TDataSource* s : sources)
        if (std::find(sources_.begin(), sources_.end(), s) != sources_.end()) s->dataEvent(event, field);
}

// state_ changes before the event goes out, so a handler already sees the new state. A close under
// DisableControls is noted because its event is dropped and EnableControls must still tell of it.
void TDataSet::setState(TDataSetState state) {
    if (state_ == state) return;
    state_ = state;
    if (disableCount_ > 0 && state == dsInactive) closedWhileDisabled_ = true;
    dataEvent(TDataEvent::UpdateState);
}

void TDataSet::DisableControls() {
    // Calls nest, and only the outermost one records the state the controls last saw.
    if (disableCount_++ == 0) {
        disableState_ = state_;
        closedWhileDisabled_ = false;
    }
}

void TDataSet::EnableControls() {
    // An unmatched call does nothing, and with nested calls only the last one goes on to send
    // events.
    if (disableCount_ == 0 || --disableCount_ > 0) return;
    // Closed and opened again meanwhile: the fields are new, so the controls
    // must see the dataset go and come back, not just a refresh.
    if (closedWhileDisabled_ && disableState_ != dsInactive) {
        // The sources are told directly that the dataset went inactive; the UpdateState below then
        // shows them the state it is in now.
        auto sources = sources_;
        for (TDataSource* s : sources) s->setState(dsInactive);
    }
    closedWhileDisabled_ = false;
    dataEvent(TDataEvent::UpdateState);
    if (state_ != dsInactive) dataEvent(TDataEvent::DataSetChange);
}

// ---- opening and closing ----

void TDataSet::Open() {
    // The order matters: the rows are read before the fields are built, since an untyped column
    // takes its type from them, and the fields must exist before loadRows can convert values. The
    // state turns to dsBrowse only after all that, so a failed reading leaves the dataset
    // inactive.
    if (Active()) return;
    fire(BeforeOpen);
    Records rows;
    ResultSet rs = readPacked(rows);
    buildFields(std::move(rs.columns), rows);
    loadRows(std::move(rows));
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
    // The state goes inactive before the data is cleared, so handlers of the event find the
    // dataset closed rather than open with its rows gone.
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
    // The place is kept by position, not by key: on the eighth row (cur_ 7), if only five rows
    // come back, the cursor stands on the fifth (cur_ 4).
    int keep = cur_;
    Records rows;
    ResultSet rs = readPacked(rows);
    // The fields are kept as they are, so the new rows must have as many columns.
    if (static_cast<int>(rs.columns.size()) != FieldCount()) error("The refreshed rows do not match the fields");
    loadRows(std::move(rows));
    cur_ = view_.empty() ? -1 : std::clamp(keep, 0, static_cast<int>(view_.size()) - 1);
    bof_ = view_.empty() || cur_ == 0;
    eof_ = view_.empty();
    dataEvent(TDataEvent::DataSetChange);
    fire(AfterRefresh);
}

// Rows from readRows are packed and handed to the sink one at a time. The result goes back with
// its columns but no rows, so readPacked does not take them twice.
ResultSet TDataSet::readPackedRows(const IConnection::PackedRowSink& sink) {
    ResultSet rs = readRows();
    for (auto& row : rs.rows) {
        PackedRow packed(row);
        sink(packed);
    }
    rs.rows.clear();
    return rs;
}

// Rows may come through the sink or be left in the result; both end in the same list, those of the
// sink first.
ResultSet TDataSet::readPacked(Records& rows) {
    ResultSet rs = readPackedRows([&](PackedRow& row) {
        auto rec = std::make_unique<Record>();
        setValues(*rec, std::move(row));
        rows.push_back(std::move(rec));
    });
    // The rows the sink kept are the rows.
    for (auto& row : rs.rows) {
        auto rec = std::make_unique<Record>();
        setValues(*rec, row);
        rows.push_back(std::move(rec));
    }
    rs.rows.clear();
    return rs;
}

void TDataSet::setValues(Record& rec, const std::vector<Value>& values) { setValues(rec, PackedRow(values)); }

// The new version tells fieldValue that values cached from this row are stale. The counter is
// shared by the dataset's rows, so a new record at a freed record's address is not mistaken for
// the old one.
void TDataSet::setValues(Record& rec, PackedRow&& values) {
    rec.values = std::move(values);
    rec.version = ++versionCounter_;
}

void TDataSet::buildFields(std::vector<Column>&& columns, const Records& rows) {
    fields_.clear();
    fields_.fields_.reserve(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        Column& c = columns[i];
        DataType type = c.type == platform::DataType::Unknown ? typeFromValues(i, rows) : c.type;
        // A repeated column name gets a suffix, so every field can be found by name.
        std::string name = std::move(c.name);
        // Three columns called NAME become NAME, NAME_1 and NAME_2: each candidate is looked up
        // among the fields already added, and the number grows until one is free.
        if (fields_.FindField(name)) {
            const std::string base = name;
            for (int n = 1; fields_.FindField(name); ++n) name = base + "_" + std::to_string(n);
        }
        auto f = makeField(this, std::move(name), type, c.size);
        f->index_ = static_cast<int>(i);
        fields_.add(std::move(f));
    }
    // The per-field arrays are sized to the columns. Forgetting the cached record makes the next
    // fieldValue raise the stamp, so no entry left at 0 passes for a cached value.
    blobModified_.assign(columns.size(), false);
    cache_.assign(columns.size(), Value());
    cachedAt_.assign(columns.size(), 0);
    cachedRecord_ = nullptr;
}

void TDataSet::loadRows(Records&& rows) {
    records_.clear();
    inserting_.reset();
    cachedRecord_ = nullptr;
    const int n = rows.empty() ? 0 : FieldCount();
    // Per field, the kinds of value already in its representation: Null and
    // one (none needed when there are no rows, as a check's reading mostly has).
    std::vector<std::uint8_t> accepted(static_cast<std::size_t>(n), 1);
    // Each mask starts at 1, the bit for Null, and gains the bit of each kind its field can hold
    // unconverted. Rows that fit these masks are kept packed as they came.
    for (int i = 0; i < n; ++i)
        for (std::size_t kind = 1; kind <= 6; ++kind)
            if (kindInRepresentation(kind, fields_[i]->DataType())) accepted[static_cast<std::size_t>(i)] |= 1u << kind;
    // A value not in its field's representation (or a row of another
    // width) makes its row unpacked, converted and packed again.
    for (auto& rec : rows) {
        if (rec->values.fits(accepted)) continue;
        std::vector<Value> row = rec->values.unpack();
        // A short row is filled up with Nulls and a long one cut, so indexes by field stay in
        // range.
        row.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            Value& v = row[static_cast<std::size_t>(i)];
            TField* f = fields_[i];
            if (!v.isNull() && !inRepresentation(v, f->DataType())) v = f->Convert(v);
        }
        setValues(*rec, row);
    }
    // Moving the list moves only the owning pointers; the records stay where they are. view_ must
    // be rebuilt at once, since its old pointers belong to records already freed.
    records_ = std::move(rows);
    rebuildView();
    buffer_.clear();
    modified_ = false;
    resetRecordFlags();
}

// view_, readBacks_ and cachedRecord_ point at records without owning them, so they are emptied
// together with records_ and inserting_.
void TDataSet::clearData() {
    readBacks_.clear();
    cachedRecord_ = nullptr;
    cache_.clear();
    cachedAt_.clear();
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

// Keeps the order of records_ and leaves out rows deleted in the cache. A row still being inserted
// is not in records_ and would drop out, and positions may shift, so callers end the insert first
// and put cur_ right afterwards where rows left.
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
    // A row being inserted already has its place in view_ but does not count until it is posted.
    return static_cast<int>(view_.size()) - (inserting_ ? 1 : 0);
}

// Called once cur_, bof_ and eof_ are set, because handlers of the scroll event may read the new
// row.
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
    // With no rows this gives -1, the value that stands for no current row.
    cur_ = static_cast<int>(view_.size()) - 1;
    eof_ = true;
    bof_ = view_.empty();
    scrolled();
    fire(AfterScroll);
}

// Returns how far the cursor really went. With five rows and cur_ 3, MoveBy(4) aims at 7, stops at
// 4, sets eof_ and returns 1. A further MoveBy(1) returns 0 without firing anything but the two
// scroll events. A distance of 0 returns before any event.
int TDataSet::MoveBy(int distance) {
    CheckBrowseMode();
    if (distance == 0) return 0;
    fire(BeforeScroll);
    int moved = 0;
    if ((distance > 0 && !eof_) || (distance < 0 && !bof_)) {
        // Both flags are cleared first: standing on the last row is not yet the end. Only a step
        // beyond it sets eof_, which lets a loop until the end visit the last row.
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

// Rows count from 1, and a number out of range gives Null, while an unknown field name is an
// error. The current row is read through fieldValue, because during an edit its newest values are
// in buffer_.
Value TDataSet::RowValue(int recNo, std::string_view field) const {
    const TField* f = FieldByName(field);
    if (recNo < 1 || recNo > static_cast<int>(view_.size())) return {};
    if (recNo - 1 == cur_) return fieldValue(f->Index());
    return view_[static_cast<std::size_t>(recNo - 1)]->values.at(static_cast<std::size_t>(f->Index()));
}

void TDataSet::SetRecNo(int recNo) {
    CheckBrowseMode();
    if (view_.empty()) return;
    fire(BeforeScroll);
    // An out of range number goes to the nearest end: with ten rows, 0 gives the first and 50 the
    // tenth.
    cur_ = std::clamp(recNo, 1, static_cast<int>(view_.size())) - 1;
    bof_ = eof_ = false;
    scrolled();
    fire(AfterScroll);
}

// A bookmark is the address of the row's record, so it survives rows inserted or removed around
// it. It ends with the record, for instance when Refresh replaces the rows.
TDataSet::TBookmark TDataSet::GetBookmark() const {
    return view_.empty() || cur_ < 0 ? nullptr : static_cast<TBookmark>(view_[static_cast<std::size_t>(cur_)]);
}

// Only addresses are compared; the bookmark is never followed, as its record may be gone.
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
        // For "ID; NAME" the first turn takes "ID" and the second " NAME", whose blank is trimmed.
        // The end of the text closes the last name and puts start past the size, which ends the
        // loop. Empty names are skipped.
        std::size_t end = keyFields.find(';', start);
        if (end == std::string_view::npos) end = keyFields.size();
        std::string_view name = keyFields.substr(start, end - start);
        while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        if (!name.empty()) keys.push_back(FieldByName(name));
        start = end + 1;
    }
    if (keys.empty() || keys.size() != keyValues.size()) error("Locate takes one value per key field");
    // The search starts at the first row, not at the current one, and stops at the first match.
    // Without a match the cursor stays and no scroll event fires.
    for (std::size_t r = 0; r < view_.size(); ++r) {
        bool all = true;
        for (std::size_t k = 0; k < keys.size() && all; ++k)
            all = keyMatches(*keys[k], view_[r]->values.at(static_cast<std::size_t>(keys[k]->Index())), keyValues[k],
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

// The result refers into buffer_ or cache_, so it holds only until the row is edited, the cursor
// moves and the field is read again, or the dataset closes. Callers that need it longer must copy
// it.
const Value& TDataSet::fieldValue(int index) const {
    static const Value null;
    const auto i = static_cast<std::size_t>(index);
    if (state_ == dsEdit || state_ == dsInsert) return buffer_[i];
    if (cur_ < 0) return null;
    const Record* rec = view_[static_cast<std::size_t>(cur_)];
    // Raising the stamp makes all cached columns stale at once, without clearing them. If column 2
    // was unpacked at stamp 7 and the cursor moves to another row, the stamp becomes 8 and column
    // 2 is unpacked again when next read.
    if (rec != cachedRecord_ || rec->version != cachedVersion_) {
        cachedRecord_ = rec;
        cachedVersion_ = rec->version;
        ++cacheStamp_;
    }
    if (i >= cache_.size()) return null;
    if (cachedAt_[i] != cacheStamp_) {
        cache_[i] = rec->values.at(i);
        cachedAt_[i] = cacheStamp_;
    }
    return cache_[i];
}

const PackedRow* TDataSet::storedRow(int index) const {
    const auto i = static_cast<std::size_t>(index);
    // During an edit or insert the current values are in buffer_, so the packed row would give old
    // ones.
    if (state_ == dsEdit || state_ == dsInsert || cur_ < 0 || i >= cache_.size()) return nullptr;
    return &view_[static_cast<std::size_t>(cur_)]->values;
}

bool TDataSet::storedText(int index, std::string_view& text) const {
    const PackedRow* values = storedRow(index);
    const auto i = static_cast<std::size_t>(index);
    if (!values || values->kind(i) != Value::kText) return false;
    // The text is a view into the row's packed block, not a copy, so it must not be kept past a
    // change of the row.
    text = values->bytesAt(i);
    return true;
}

bool TDataSet::storedNumber(int index, double& d) const {
    const PackedRow* values = storedRow(index);
    return values && values->numberAt(static_cast<std::size_t>(index), d);
}

Value TDataSet::fieldOldValue(int index) const {
    if (cur_ < 0) return Value();
    const Record* rec = view_[static_cast<std::size_t>(cur_)];
    // A row inserted here had no earlier values in the database, so its old values are Null.
    if (rec == inserting_.get() || rec->status == usInserted) return Value();
    return rec->original().at(static_cast<std::size_t>(index));
}

void TDataSet::setFieldValue(TField& field, const Value& v) {
    checkEditing();
    if (field.ReadOnly()) error("Field '" + field.FieldName() + "' cannot be modified");
    const auto i = static_cast<std::size_t>(field.Index());
    // Only the buffer changes; the packed row stays as it was until Post, which is why Cancel can
    // undo an edit by dropping the buffer.
    buffer_[i] = v;
    modified_ = true;
    if (field.IsBlob()) blobModified_[i] = true;
    dataEvent(TDataEvent::FieldChange, &field);
}

bool TDataSet::blobModified(int index) const {
    // A negative index turns into a huge unsigned number, so the one test against the size covers
    // both ends.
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
    // The sources are asked first because their handlers may still set fields and so turn
    // modified_ on. Then a changed row is posted and an untouched one cancelled. If Post throws,
    // the caller's move does not happen and the edit stays open.
    UpdateRecord();
    if (modified_)
        Post();
    else
        Cancel();
}

void TDataSet::Edit() {
    checkActive();
    if (state_ == dsEdit || state_ == dsInsert) return;
    // With no row to edit, an insert begins instead.
    if (view_.empty()) {
        Insert();
        return;
    }
    checkCanModify();
    fire(BeforeEdit);
    // The buffer is an unpacked copy, so the stored row still holds the values to compare with
    // when it is written.
    buffer_ = view_[static_cast<std::size_t>(cur_)]->values.unpack();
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
    // The flags are kept for the failure path below, and the cursor also for Cancel.
    const bool savedBof = bof_, savedEof = eof_;
    curBeforeInsert_ = cur_;
    inserting_ = std::make_unique<Record>();
    setValues(*inserting_, std::vector<Value>(static_cast<std::size_t>(FieldCount())));
    inserting_->status = usInserted;
    // With three rows and cur_ 1, an insert puts the new row at 1, ahead of the current one, and
    // an append puts it at 3.
    const int pos = append || view_.empty() ? static_cast<int>(view_.size()) : cur_;
    // The new row is shown through view_ while inserting_ owns it; it joins records_ only in Post.
    view_.insert(view_.begin() + pos, inserting_.get());
    cur_ = pos;
    buffer_ = inserting_->values.unpack();
    resetRecordFlags();
    bof_ = eof_ = false;
    // The state must be dsInsert before OnNewRecord fires, or a handler setting defaults would be
    // refused by checkEditing.
    setState(dsInsert);
    try {
        fire(OnNewRecord);
    } catch (...) {
        // A handler that throws undoes the insert: the pointer leaves view_ before its record is
        // freed, and the cursor and flags return to where they were.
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

// No event goes out between emptying the buffer and leaving the edit state, since fieldValue would
// then index an empty buffer.
void TDataSet::backToBrowse() {
    buffer_.clear();
    modified_ = false;
    resetRecordFlags();
    setState(dsBrowse);
    dataEvent(TDataEvent::DataSetChange);
}

// The number records when the row last changed. If A is changed, then B, then A again,
// ApplyUpdates writes B before A.
void TDataSet::markChanged(Record& rec, TUpdateStatus status) {
    rec.status = status;
    rec.changeSeq = ++changeCounter_;
}

// Nothing in the stored row changes until the write has succeeded. If it throws, the state and
// buffer_ stay, so the user can correct the values and post again. Outside an edit or insert,
// UpdateRecord raises the error.
void TDataSet::Post() {
    checkActive();
    UpdateRecord();
    fire(BeforePost);
    if (state_ == dsEdit) {
        Record& rec = *view_[static_cast<std::size_t>(cur_)];
        if (!cachedUpdates_) {
            auto back = write(ukModify, buffer_, rec.values.unpack());
            // When the row was read back after the write, those values are kept, so changes made
            // by the database itself show at once.
            setValues(rec, back ? *back : buffer_);
        } else {
            // The original values are saved at the first cached change only. Later edits keep
            // them, since the eventual write must look for what the database still holds.
            if (rec.status == usUnmodified && !rec.hasOld) {
                rec.old = rec.values;
                rec.hasOld = true;
            }
            setValues(rec, buffer_);
            // An inserted row edited again stays usInserted: the database does not have it yet, so
            // it still needs an insert, not an update.
            markChanged(rec, rec.status == usInserted ? usInserted : usModified);
        }
    } else {
        if (!cachedUpdates_) {
            if (auto back = write(ukInsert, buffer_, {})) buffer_ = std::move(*back);
            // The row is already in the database here, so it must not count as pending.
            inserting_->status = usUnmodified;
        } else {
            markChanged(*inserting_, usInserted);
        }
        setValues(*inserting_, buffer_);
        // The row goes before the row that follows it on screen. It already
        // stands at its place in the view, so only the kept rows take it in:
        // a dataset filled row by row stays linear.
        Record* next = cur_ + 1 < static_cast<int>(view_.size()) ? view_[static_cast<std::size_t>(cur_ + 1)] : nullptr;
        if (!next) {
            records_.push_back(std::move(inserting_));
        } else {
            auto at = std::find_if(records_.begin(), records_.end(), [&](const auto& r) { return r.get() == next; });
            // Shifting the owning pointers leaves the records in place, so the pointers in view_
            // stay good.
            records_.insert(at, std::move(inserting_));
        }
    }
    backToBrowse();
    fire(AfterPost);
}

void TDataSet::Cancel() {
    if (state_ != dsEdit && state_ != dsInsert) return;
    fire(BeforeCancel);
    if (state_ == dsInsert) {
        // The pointer leaves view_ before inserting_ frees the record. The cursor then returns to
        // the row it was on before the insert.
        view_.erase(view_.begin() + cur_);
        inserting_.reset();
        cur_ = view_.empty() ? -1 : std::clamp(curBeforeInsert_, 0, static_cast<int>(view_.size()) - 1);
        if (view_.empty()) bof_ = eof_ = true;
    }
    backToBrowse();
    fire(AfterCancel);
}

// Deleting a row still being inserted only cancels it. Without cached updates the database is
// written first, so a failed delete leaves the row in place.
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
    if (!cachedUpdates_) write(ukDelete, rec->values.unpack(), rec->values.unpack());
    if (!cachedUpdates_ || rec->status == usInserted) {
        // A row inserted in the cache and deleted again never reaches the database.
        records_.erase(std::find_if(records_.begin(), records_.end(), [&](const auto& r) { return r.get() == rec; }));
    } else {
        // The row leaves the view but stays in records_, with its original values, because
        // ApplyUpdates still has to delete it from the database.
        if (!rec->hasOld) {
            rec->old = rec->values;
            rec->hasOld = true;
        }
        markChanged(*rec, usDeleted);
    }
    rebuildView();
    // Keeping the index moves the cursor to the following row. Deleting the last of three rows
    // (cur_ 2) leaves it on the new last one (cur_ 1).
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

// The link runs both ways and is one to one, so the old partner on either side is released before
// the new pair is joined.
void TDataSet::SetUpdateObject(TUpdateSQL* updateObject) {
    if (updateObject_ == updateObject) return;
    if (updateObject_) updateObject_->dataSet_ = nullptr;
    if (updateObject && updateObject->dataSet_ && updateObject->dataSet_ != this)
        updateObject->dataSet_->updateObject_ = nullptr;
    updateObject_ = updateObject;
    if (updateObject_) updateObject_->dataSet_ = this;
}

bool TDataSet::UpdatesPending() const {
    // This looks through records_ rather than view_, as rows deleted in the cache are pending but
    // not on show.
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
    std::sort(pending.begin(), pending.end(),
              [](const Record* a, const Record* b) { return a->changeSeq < b->changeSeq; });
    return pending;
}

void TDataSet::ApplyUpdates() {
    checkActive();
    if (!cachedUpdates_) error("Must be in cached updates mode");
    CheckBrowseMode();
    // Statuses are left alone and read-back values set aside, so if a write fails or the
    // transaction is rolled back, the changes still wait and can be applied again. CommitUpdates
    // is what accepts them.
    readBacks_.clear();
    for (Record* rec : pendingRecords()) {
        std::optional<std::vector<Value>> back;
        switch (rec->status) {
        case usModified: back = write(ukModify, rec->values.unpack(), rec->original().unpack()); break;
        case usInserted: back = write(ukInsert, rec->values.unpack(), {}); break;
        case usDeleted: write(ukDelete, rec->values.unpack(), rec->original().unpack()); break;
        case usUnmodified: break;
        }
        if (back) readBacks_.emplace_back(rec, std::move(*back));
    }
}

void TDataSet::CommitUpdates() {
    checkActive();
    // Rows read back after their write hold what the database made of them.
    for (auto& [rec, values] : readBacks_)
        if (rec->status == usModified || rec->status == usInserted) setValues(*rec, values);
    // The read-back list points at records, so it is used and emptied before deleted ones are
    // freed. Those had already left view_, so the rebuild does not shift the cursor.
    readBacks_.clear();
    std::erase_if(records_, [](const auto& r) { return r->status == usDeleted; });
    for (auto& r : records_) r->settle();
    rebuildView();
}

void TDataSet::CancelUpdates() {
    checkActive();
    Cancel();
    readBacks_.clear();
    // This record may be freed by the erase below, so afterwards its address is only compared,
    // never followed. If it is gone, the cursor stays at the nearest valid position.
    Record* current = cur_ >= 0 ? view_[static_cast<std::size_t>(cur_)] : nullptr;
    std::erase_if(records_, [](const auto& r) { return r->status == usInserted; });
    for (auto& r : records_) {
        // Going through setValues gives the restored row a new version, so fieldValue does not
        // answer with cached values of the undone change.
        if (r->hasOld) setValues(*r, std::move(r->old));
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
    // Values are matched to fields by position. Given three values for five fields, the last two
    // fields keep what they have.
    for (int i = 0; i < FieldCount(); ++i)
        fresh.push_back(i < static_cast<int>(values.size()) ? fields_[i]->Convert(values[static_cast<std::size_t>(i)])
                                                            : fieldValue(i));
    Record& rec = *view_[static_cast<std::size_t>(cur_)];
    setValues(rec, fresh);
    rec.settle();
    dataEvent(TDataEvent::RecordChange);
}

namespace {

// A stored value and the one the dataset read of it, as the same: empty
// texts are Null as in Oracle, numbers and dates by their value.
bool sameStoredValue(const Value& stored, const Value& read) {
    auto empty = [](const Value& v) { return v.isNull() || (v.isText() && v.text().empty()); };
    // Null and an empty text are equal to each other but to nothing else, 0 included.
    if (empty(stored) || empty(read)) return empty(stored) && empty(read);
    auto number = [](const Value& v, double& out) {
        if (v.isDate())
            out = v.asDate().days();
        else if (v.isInt() || v.isDouble())
            out = v.asDouble();
        else
            return false;
        return true;
    };
    double a = 0, b = 0;
    // The tolerance grows with the value: around 1000000 a difference up to 0.001 passes, which
    // absorbs rounding on the way through the database. A pair that is not both numbers or dates
    // is compared as text.
    if (number(stored, a) && number(read, b))
        return a == b || std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
    return stored.toString() == read.toString();
}

}  // namespace

std::optional<std::vector<Value>> TDataSet::write(TUpdateKind kind, const std::vector<Value>& values,
                                                  const std::vector<Value>& old) {
    // applyRecord hands its read-back row over through readBack_. It is emptied before the call
    // and again on the way out, so one write never returns the row of another; an empty result
    // means nothing was read back.
    readBack_.reset();
    applyRecord(kind, values, old);
    return std::exchange(readBack_, std::nullopt);
}

// For a modified row this checks that the database still holds the old values, writes, then reads
// the row again; an insert skips the check, and a delete only writes.
void TDataSet::applyRecord(TUpdateKind kind, const std::vector<Value>& values, const std::vector<Value>& old) {
    if (!updateObject_) error(kReadOnly);
    const std::string sql = updateObject_->SQL(kind).Text();
    // A blank statement for this kind of change means nothing is sent, and no error is raised.
    if (sql.find_first_not_of(" \t\r\n") == std::string::npos) return;
    // ":OLD_X" takes X's value from OldValues, ":X" from the new values.
    auto bindsOf = [&](const std::string& text, const std::vector<Value>& oldValues) {
        Binds binds;
        for (const std::string& name : sqlParameterNames(text)) {
            // In "where ID = :OLD_ID" the prefix is cut and field ID gives its old value, while
            // ":ID" gives the new one. A name without a field is bound as Null, and so is an old
            // value in an insert, whose old list is empty.
            const bool isOld = startsWithText(name, "OLD_");
            const TField* f = FindField(isOld ? std::string_view(name).substr(4) : std::string_view(name));
            Bind b{name, platform::DataType::Unknown, Value()};
            if (f) {
                const auto& from = isOld ? oldValues : values;
                const auto i = static_cast<std::size_t>(f->Index());
                b.type = f->DataType();
                if (i < from.size()) b.value = from[i];
            }
            binds.push_back(std::move(b));
        }
        return binds;
    };
    // Long values cannot be compared in Oracle: they are neither checked nor read back.
    const TUpdateSQL::StoredRow stored =
        kind == ukDelete ? TUpdateSQL::StoredRow{} : updateObject_->StoredRowQuery([this](const std::string& name) {
            const TField* f = FindField(name);
            return f && f->DataType() != platform::DataType::Blob && f->DataType() != platform::DataType::Memo;
        });
    auto oneRow = [&](const ResultSet& rs) {
        // No row means it was deleted or its key changed, and several mean the key does not single
        // it out; neither can be compared.
        return rs.rows.size() == 1 && rs.rows[0].size() >= stored.columns.size();
    };
    // The check must come before the write, which would otherwise replace the very values it
    // compares.
    if (kind == ukModify && !stored.sql.empty()) {
        const ResultSet now = updateConnection().run(stored.sql, bindsOf(stored.sql, old));
        // A connection that answers no columns cannot tell; the engine always does.
        if (!now.columns.empty()) {
            // A column that already holds what this save writes loses
            // nothing: this session's own write by another statement, or
            // another user's same change.
            bool same = oneRow(now);
            // If the dataset read 10 and saves 12, a stored 10 or 12 passes, while 11 means
            // someone else changed the column and the save stops.
            for (std::size_t i = 0; same && i < stored.columns.size(); ++i) {
                const auto k = static_cast<std::size_t>(FindField(stored.columns[i])->Index());
                same = sameStoredValue(now.rows[0][i], k < old.size() ? old[k] : Value()) ||
                       sameStoredValue(now.rows[0][i], k < values.size() ? values[k] : Value());
            }
            if (!same) throw EDatabaseError(kRegistroAlterado);
        }
    }
    updateConnection().run(sql, bindsOf(sql, old));
    if (stored.sql.empty()) return;
    // The row as now written is found by its new values, key included.
    const ResultSet now = updateConnection().run(stored.sql, bindsOf(stored.sql, values));
    // When the row is not found again, readBack_ stays empty and the dataset keeps the values it
    // sent.
    if (!oneRow(now)) return;
    // Starting from the written values keeps the columns the query leaves out, such as Blob and
    // Memo. Those read back are converted to their field's type.
    std::vector<Value> back = values;
    back.resize(static_cast<std::size_t>(FieldCount()));
    for (std::size_t i = 0; i < stored.columns.size(); ++i) {
        const TField* f = FindField(stored.columns[i]);
        back[static_cast<std::size_t>(f->Index())] = f->Convert(now.rows[0][i]);
    }
    readBack_ = std::move(back);
}

}  // namespace platform::db

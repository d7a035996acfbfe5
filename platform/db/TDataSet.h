#pragma once
// The dataset the library's code works with: rows read into memory, a current
// record, states, editing and cached updates, with the platform's rules for
// Eof, Bof and the order of events. TQuery supplies the rows and the
// connection; this class keeps them.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Value.h"
#include "platform/db/Connection.h"
#include "platform/db/DbCommon.h"
#include "platform/db/PackedRow.h"
#include "platform/db/TField.h"

namespace platform::db {

class TDataSource;
class TUpdateSQL;

enum TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
enum TUpdateKind { ukModify, ukInsert, ukDelete };

enum TLocateOption : unsigned { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = unsigned;

class TDataSet {
public:
    using TDataSetNotifyEvent = std::function<void(TDataSet* dataSet)>;

    TDataSet();
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;
    virtual ~TDataSet();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Opening and closing.
    void Open();
    void Close();
    bool Active() const { return state_ != dsInactive; }
    void SetActive(bool on) { on ? Open() : Close(); }
    // Reads the rows again and keeps the record number where it can.
    void Refresh();
    TDataSetState State() const { return state_; }

    // Navigation.
    void First();
    void Last();
    void Next() { MoveBy(1); }
    void Prior() { MoveBy(-1); }
    int MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    int RecordCount() const;
    bool IsEmpty() const { return view_.empty(); }
    // The value of a field in row RecNo (from 1) without moving there, as a
    // grid shows the rows around the current one; the current row with its
    // pending edit. Null outside the rows shown; raises for an unknown field.
    platform::Value RowValue(int recNo, std::string_view field) const;
    // 1-based; -1 when there is no current record.
    int RecNo() const { return view_.empty() ? -1 : cur_ + 1; }
    void SetRecNo(int recNo);
    // KeyFields: names separated by ";"; one value per name.
    bool Locate(std::string_view keyFields, const platform::Value& keyValue, TLocateOptions options = 0);
    bool Locate(std::string_view keyFields, const std::vector<platform::Value>& keyValues, TLocateOptions options = 0);

    // A bookmark names a row of the open dataset while it stays open:
    // nullptr when there is no current row. Going to a row that is no longer
    // there raises.
    using TBookmark = const void*;
    TBookmark GetBookmark() const;
    bool BookmarkValid(TBookmark bookmark) const;
    void GotoBookmark(TBookmark bookmark);

    // Data sources get no notifications while disabled; the last
    // EnableControls sends them one refresh.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }

    // Fields.
    TFields& Fields() { return fields_; }
    const TFields& Fields() const { return fields_; }
    int FieldCount() const { return fields_.Count(); }
    TField* FindField(std::string_view name) const { return fields_.FindField(name); }
    // Raises "<Name>: Field 'X' not found".
    TField* FieldByName(std::string_view name) const;

    // Editing. Without an update object the dataset is read-only.
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    // Has a field been written since Edit or Insert?
    bool Modified() const { return modified_; }
    // Lets the controls write their pending edits into the fields.
    void UpdateRecord();
    // Posts a modified edit, cancels an unmodified one.
    void CheckBrowseMode();
    virtual bool CanModify() const { return updateObject_ != nullptr; }

    // Cached updates: posted changes wait in the dataset until applied.
    bool CachedUpdates() const { return cachedUpdates_; }
    void SetCachedUpdates(bool on);
    TUpdateSQL* UpdateObject() const { return updateObject_; }
    void SetUpdateObject(TUpdateSQL* updateObject);
    bool UpdatesPending() const;
    // Runs the update object's statement for each pending row, in the order
    // of the changes. On failure it raises and keeps every change pending.
    void ApplyUpdates();
    // The applied changes become the rows as read.
    void CommitUpdates();
    // Puts back the rows as read.
    void CancelUpdates();
    TUpdateStatus UpdateStatus() const;
    // The current row as the database holds it now: Values (one per field,
    // by position) become both its values and its values as read, and
    // nothing of it waits to be applied. A pending edit is posted or
    // cancelled first; the other rows keep their pending changes.
    void RefreshRecord(const std::vector<platform::Value>& values);

    // Events.
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    TDataSetNotifyEvent BeforeRefresh, AfterRefresh, OnNewRecord;

protected:
    // The rows to show, read when the dataset opens.
    virtual ResultSet readRows() = 0;
    // The same rows handed over packed, one by one as they are read (Sink
    // may move them out); the result carries the columns. By default, the
    // rows of readRows.
    virtual ResultSet readPackedRows(const IConnection::PackedRowSink& sink);
    // The connection that the update object's statements run on.
    virtual IConnection& updateConnection() = 0;
    virtual void afterCloseCursor() {}
    // Writes one posted or deleted row where the rows live; the default runs
    // the update object's statement, a save by key checked against the stored
    // row first and read back after (see TUpdateSQL).
    virtual void applyRecord(TUpdateKind kind, const std::vector<platform::Value>& values,
                             const std::vector<platform::Value>& old);
    void dataEvent(TDataEvent event, TField* field = nullptr);
    // Raises EDatabaseError with the dataset's name before the message.
    [[noreturn]] void error(const std::string& message) const;

private:
    friend class TField;
    friend class TBlobField;
    friend class TDataSource;

    struct Record {
        PackedRow values;
        PackedRow old;  // only when hasOld; otherwise the same as values
        bool hasOld = false;
        TUpdateStatus status = usUnmodified;
        std::uint64_t changeSeq = 0;
        // Changes whenever values do, unique in the dataset: the current
        // row's unpacked values are kept for it.
        std::uint64_t version = 0;
        const PackedRow& original() const { return hasOld ? old : values; }
        // No change waits any more: the values are the rows as read.
        void settle() {
            old = PackedRow();
            hasOld = false;
            status = usUnmodified;
            changeSeq = 0;
        }
    };

    // Field access.
    const platform::Value& fieldValue(int index) const;
    // The current row's text at Index as its packed row holds it, for a
    // reading that wants the text and no Value; false while a row is being
    // edited or inserted, or when the value is no text.
    bool storedText(int index, std::string_view& text) const;
    // The current row as its packed row holds it, for a reading of one value
    // that makes no Value (see storedText); null while a row is being edited
    // or inserted, with no current row, or past the row's fields.
    const PackedRow* storedRow(int index) const;
    // The current row's number at Index as its packed row holds it (Null as
    // 0, a date as its days), the same way; false also for a text.
    bool storedNumber(int index, double& d) const;
    platform::Value fieldOldValue(int index) const;
    void setFieldValue(TField& field, const platform::Value& v);
    bool blobModified(int index) const;
    void setBlobModified(int index, bool on);

    using Records = std::vector<std::unique_ptr<Record>>;
    // Reads the rows, packed as they come; the result carries the columns.
    ResultSet readPacked(Records& rows);
    void setValues(Record& rec, const std::vector<platform::Value>& values);
    void setValues(Record& rec, PackedRow&& values);
    // Takes the columns' names for the fields.
    void buildFields(std::vector<Column>&& columns, const Records& rows);
    void loadRows(Records&& rows);
    void clearData();
    void setState(TDataSetState state);
    void rebuildView();
    void resetRecordFlags();
    void checkActive() const;
    void checkCanModify() const;
    void checkEditing() const;
    void beginInsertAppend(bool append);
    // Writes one row through applyRecord; the row as the database holds it
    // afterwards, when it was read back.
    std::optional<std::vector<platform::Value>> write(TUpdateKind kind, const std::vector<platform::Value>& values,
                                                      const std::vector<platform::Value>& old);

    void markChanged(Record& rec, TUpdateStatus status);
    // Leaves edit or insert state once the row was posted, cancelled or deleted.
    void backToBrowse();
    void scrolled();
    void fire(const TDataSetNotifyEvent& event) {
        if (event) event(this);
    }
    std::vector<Record*> pendingRecords() const;

    std::string name_;
    TDataSetState state_ = dsInactive;
    TFields fields_;
    // Posted rows, deleted ones included while their deletion is pending.
    std::vector<std::unique_ptr<Record>> records_;
    // The rows shown, in order; an inserted row not yet posted included.
    std::vector<Record*> view_;
    std::unique_ptr<Record> inserting_;  // the row of Insert/Append until posted
    int cur_ = -1;                       // index into view_
    int curBeforeInsert_ = -1;
    std::vector<platform::Value> buffer_;  // the edit buffer
    std::vector<bool> blobModified_;
    bool bof_ = true;
    bool eof_ = true;
    bool modified_ = false;
    int disableCount_ = 0;
    TDataSetState disableState_ = dsInactive;
    bool closedWhileDisabled_ = false;
    bool cachedUpdates_ = false;
    TUpdateSQL* updateObject_ = nullptr;
    // Set by applyRecord when it read the written row back.
    std::optional<std::vector<platform::Value>> readBack_;
    // The rows applied and read back, until CommitUpdates makes them the rows as read.
    std::vector<std::pair<Record*, std::vector<platform::Value>>> readBacks_;
    std::uint64_t changeCounter_ = 0;
    std::vector<TDataSource*> sources_;
    std::uint64_t versionCounter_ = 0;
    // The current row's values as read so far, unpacked on first use.
    mutable const Record* cachedRecord_ = nullptr;
    mutable std::uint64_t cachedVersion_ = 0;
    mutable std::uint64_t cacheStamp_ = 0;
    mutable std::vector<platform::Value> cache_;
    mutable std::vector<std::uint64_t> cachedAt_;
};

}  // namespace platform::db

#pragma once
// The link between a dataset and the controls that show it. A control
// implements TDataLink and points it at a TDataSource; the dataset notifies its
// data sources, and each data source its links.
#include <functional>
#include <vector>

#include "platform/db/DbCommon.h"

namespace platform::db {

class TDataSet;
class TDataSource;
class TField;

class TDataLink {
public:
    TDataLink() = default;
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;
    virtual ~TDataLink();

    TDataSource* DataSource() const { return source_; }
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;

    // Open dataset behind an enabled data source.
    bool Active() const { return active_; }
    // Active and the dataset in edit or insert state.
    bool Editing() const { return editing_; }

    // Puts the dataset in edit state when the data source allows automatic
    // editing; true when the dataset is editing afterwards.
    bool Edit();

protected:
    virtual void ActiveChanged() {}
    // nullptr: the whole record changed.
    virtual void RecordChanged(TField* field) { (void)field; }
    virtual void DataSetChanged() {}
    virtual void EditingChanged() {}
    // Write pending edits into the fields; called before the dataset posts.
    virtual void UpdateData() {}

private:
    friend class TDataSource;
    void dataEvent(TDataEvent event, TField* field);
    void updateState();

    TDataSource* source_ = nullptr;
    bool active_ = false;
    bool editing_ = false;
};

class TDataSource {
public:
    TDataSource() = default;
    TDataSource(const TDataSource&) = delete;
    TDataSource& operator=(const TDataSource&) = delete;
    ~TDataSource();

    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);

    bool AutoEdit() const { return autoEdit_; }
    void SetAutoEdit(bool on) { autoEdit_ = on; }

    // A disabled data source shows its links an inactive dataset.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);

    TDataSetState State() const { return state_; }

    // Puts the dataset in edit state when AutoEdit allows it and it browses.
    void Edit();

    // Field: the field that changed, nullptr for the whole record.
    std::function<void(TDataSource* sender, TField* field)> OnDataChange;
    std::function<void(TDataSource* sender)> OnStateChange;

    int LinkCount() const { return static_cast<int>(links_.size()); }

private:
    friend class TDataSet;
    friend class TDataLink;
    // From the dataset.
    void dataEvent(TDataEvent event, TField* field);
    void dataSetGone();
    void updateState();
    void setState(TDataSetState state);
    void notifyLinks(TDataEvent event, TField* field);

    TDataSet* dataSet_ = nullptr;
    bool autoEdit_ = true;
    bool enabled_ = true;
    TDataSetState state_ = dsInactive;
    std::vector<TDataLink*> links_;
};

}  // namespace platform::db

/*
 * Passes a dataset's events down to the links of a data source, and edit requests back up. The
 * data source keeps its own copy of the dataset's state, dsInactive while disabled or without a
 * dataset, and each link derives its active and editing flags from that copy. A state that equals
 * the stored one is not announced again, and other events stop at an inactive receiver. The
 * pointers are raw, so setters and destructors also take the object out of the other side's list.
 */
#include "platform/db/TDataSource.h"

#include <algorithm>

#include "platform/db/TDataSet.h"

namespace platform::db {

// ---- TDataLink ----

TDataLink::~TDataLink() {
    if (source_) std::erase(source_->links_, this);
}

void TDataLink::SetDataSource(TDataSource* source) {
    if (source == source_) return;
    if (source_) std::erase(source_->links_, this);
    source_ = source;
    if (source_) source_->links_.push_back(this);
    updateState();
}

TDataSet* TDataLink::DataSet() const { return source_ ? source_->DataSet() : nullptr; }

bool TDataLink::Edit() {
    if (source_ && !editing_) source_->Edit();
    // Turns true only once the state change has come back through updateState, so a refused edit
    // returns false.
    return editing_;
}

void TDataLink::updateState() {
    const bool active = source_ && source_->State() != dsInactive;
    if (active != active_) {
        active_ = active;
        ActiveChanged();
    }
    // Tests active_ again, not the local copy: ActiveChanged may detach this link, and the nested
    // call then clears active_ before a null source_ could be used.
    const bool editing = active_ && (source_->State() == dsEdit || source_->State() == dsInsert);
    if (editing != editing_) {
        editing_ = editing;
        EditingChanged();
    }
}

void TDataLink::dataEvent(TDataEvent event, TField* field) {
    if (event == TDataEvent::UpdateState) {
        updateState();
        return;
    }
    if (!active_) return;
    switch (event) {
    case TDataEvent::FieldChange: RecordChanged(field); break;
    case TDataEvent::RecordChange: RecordChanged(nullptr); break;
    case TDataEvent::DataSetChange:
    case TDataEvent::DataSetScroll: DataSetChanged(); break;
    case TDataEvent::UpdateRecord: UpdateData(); break;
    case TDataEvent::UpdateState: break;
    }
}

// ---- TDataSource ----

TDataSource::~TDataSource() {
    if (dataSet_) std::erase(dataSet_->sources_, this);
    dataSet_ = nullptr;
    state_ = dsInactive;
    for (TDataLink* link : links_) {
        link->source_ = nullptr;
        // Cleared directly, so ActiveChanged and EditingChanged do not run here.
        link->active_ = link->editing_ = false;
    }
}

void TDataSource::SetDataSet(TDataSet* dataSet) {
    if (dataSet == dataSet_) return;
    if (dataSet_) std::erase(dataSet_->sources_, this);
    dataSet_ = dataSet;
    if (dataSet_) dataSet_->sources_.push_back(this);
    updateState();
}

void TDataSource::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    updateState();
}

void TDataSource::Edit() {
    if (autoEdit_ && dataSet_ && state_ == dsBrowse) dataSet_->Edit();
}

void TDataSource::dataSetGone() {
    dataSet_ = nullptr;
    updateState();
}

void TDataSource::updateState() { setState(enabled_ && dataSet_ ? dataSet_->State() : dsInactive); }

void TDataSource::setState(TDataSetState state) {
    if (state == state_) return;
    const TDataSetState prior = state_;
    // Stored before the links are told, since they read State() back. From dsInactive to dsBrowse,
    // the links hear first, then OnStateChange, then OnDataChange; from dsBrowse to dsEdit,
    // OnDataChange is left out.
    state_ = state;
    notifyLinks(TDataEvent::UpdateState, nullptr);
    if (OnStateChange) OnStateChange(this);
    if (prior == dsInactive && OnDataChange) OnDataChange(this, nullptr);
}

void TDataSource::notifyLinks(TDataEvent event, TField* field) {
    // A link may leave the list while it is being told.
    auto links = links_;
    // Walks the copy but checks the live list; a link added meanwhile waits for the next event.
    for (TDataLink* link : links)
        if (std::find(links_.begin(), links_.end(), link) != links_.end()) link->dataEvent(event, field);
}

void TDataSource::dataEvent(TDataEvent event, TField* field) {
    if (event == TDataEvent::UpdateState) {
        updateState();
        return;
    }
    if (state_ == dsInactive) return;
    notifyLinks(event, field);
    switch (event) {
    case TDataEvent::FieldChange:
    case TDataEvent::RecordChange:
    case TDataEvent::DataSetChange:
    case TDataEvent::DataSetScroll:
        if (OnDataChange) OnDataChange(this, event == TDataEvent::FieldChange ? field : nullptr);
        break;
    case TDataEvent::UpdateRecord:
    case TDataEvent::UpdateState: break;
    }
}

}  // namespace platform::db

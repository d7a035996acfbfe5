#pragma once
// Names shared by the database object, the datasets and the data sources.
#include "platform/base/Visibility.h"
#include <stdexcept>
#include <string>

namespace platform::db {

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

// What a dataset tells its data sources, and they their links.
enum class TDataEvent {
    FieldChange,    // one field of the current record was written
    RecordChange,   // the current record as a whole changed
    DataSetChange,  // rows were added, removed or re-read
    DataSetScroll,  // the current record moved
    UpdateState,    // the dataset's state changed
    UpdateRecord,   // controls must write their pending edits (before Post)
};

// A dataset or database object refused an operation; messages are the
// platform's own texts.
class TORVO_VISIBLE EDatabaseError : public std::runtime_error {
public:
    explicit EDatabaseError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform::db

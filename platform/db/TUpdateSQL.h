#pragma once
// The statements that write a cached-updates dataset's changes back: one for
// inserted rows, one for modified rows, one for deleted rows. ":FIELD" takes
// the field's new value, ":OLD_FIELD" its value as read (names matched without
// regard to case). A kind whose statement is empty changes only the dataset's
// own rows.
#include "platform/base/Strings.h"
#include "platform/db/TDataSet.h"

namespace platform::db {

class TUpdateSQL {
public:
    TUpdateSQL() = default;
    TUpdateSQL(const TUpdateSQL&) = delete;
    TUpdateSQL& operator=(const TUpdateSQL&) = delete;
    ~TUpdateSQL();

    TStrings& InsertSQL() { return insertSQL_; }
    TStrings& ModifySQL() { return modifySQL_; }
    TStrings& DeleteSQL() { return deleteSQL_; }
    void SetInsertSQL(const TStrings& sql) { insertSQL_.Assign(sql); }
    void SetModifySQL(const TStrings& sql) { modifySQL_.Assign(sql); }
    void SetDeleteSQL(const TStrings& sql) { deleteSQL_.Assign(sql); }
    TStrings& SQL(TUpdateKind kind);

    // The dataset that uses this object, if any.
    TDataSet* DataSet() const { return dataSet_; }

private:
    friend class TDataSet;
    TDataSet* dataSet_ = nullptr;
    TStrings insertSQL_, modifySQL_, deleteSQL_;
};

}  // namespace platform::db

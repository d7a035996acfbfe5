#pragma once
// The statements that write a cached-updates dataset's changes back: one for
// inserted rows, one for modified rows, one for deleted rows. ":FIELD" takes
// the field's new value, ":OLD_FIELD" its value as read (names matched without
// regard to case). A kind whose statement is empty changes only the dataset's
// own rows.
//
// A save by key (a modify statement UPDATE ... SET ... WHERE) writes only
// while the stored row still holds what was read: each column it sets whose
// field the dataset has must still hold that field's old value, or already
// hold the value the save writes (then nothing is lost). A row that
// another session changed or deleted in the meantime is refused with
// kRegistroAlterado and nothing of it is written, so one user's save never
// silently overwrites another's.
//
// After a row is written (modified or inserted) the same columns are read
// back by the key: whatever the statements or the server made of the values
// (NVL, TRUNC, a default) is what the dataset then holds as read, so the same
// user's next save is checked against the row as stored, not as typed.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Strings.h"
#include "platform/db/TDataSet.h"

namespace platform::db {

inline constexpr const char* kRegistroAlterado =
    "O registro foi alterado por outro usuário. Feche e abra o título novamente.";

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

    // A column the dataset reads in another form than it is stored (a text
    // read cut): the row is read back in that form, as
    // SetReadForm("OBSERVACAO", "SUBSTR(OBSERVACAO, 1, 255)").
    void SetReadForm(const std::string& column, const std::string& expression);

    // The query of the stored row behind a save by key: the modify
    // statement's own table and WHERE clause, with each column the statement
    // sets for which HasField is true (the dataset has the field and it is no
    // long value), in the form it is read. Empty when the statement is not
    // one UPDATE with a WHERE clause (a block, or an update of every row),
    // which runs unchecked and is not read back.
    struct StoredRow {
        std::string sql;
        std::vector<std::string> columns;  // upper-cased, one per value of the query
    };
    StoredRow StoredRowQuery(const std::function<bool(const std::string&)>& hasField) const;

    // The dataset that uses this object, if any.
    TDataSet* DataSet() const { return dataSet_; }

private:
    friend class TDataSet;
    TDataSet* dataSet_ = nullptr;
    TStrings insertSQL_, modifySQL_, deleteSQL_;
    std::map<std::string, std::string> readForms_;  // upper-cased column
};

}  // namespace platform::db

#pragma once
// A table that lives in memory only, owned by the screen that made it: typed
// columns with their widths and NOT NULLs, rows kept in the table, a filter
// and an order for the rows shown. It is a dataset like any other (states,
// edit, post, cancel, delete, grids over it); code that works on many rows at
// once goes through its row operations and refreshes the dataset afterwards.
// Nothing of it reaches a database, so no other session or screen sees it
// and building it commits nobody's work.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/TDataSet.h"

namespace platform::db {

struct TMemColumn {
    std::string name;
    platform::DataType type = platform::DataType::String;
    // Text: the greatest number of characters; numbers: the digits before
    // and after the point (0: any).
    int size = 0;
    int scale = -1;  // decimals a number keeps; -1: as given
    bool notNull = false;
};

class TMemTable : public TDataSet {
public:
    using Row = std::vector<platform::Value>;
    using RowPredicate = std::function<bool(const Row&)>;

    explicit TMemTable(std::vector<TMemColumn> columns);

    const std::vector<TMemColumn>& Columns() const { return columns_; }
    // The position of a column (names without regard to case); raises for an unknown one.
    std::size_t ColumnIndex(std::string_view name) const;
    // A column of a row, by name.
    const platform::Value& At(const Row& row, std::string_view name) const { return row[ColumnIndex(name)]; }

    // ---- the rows, all of them, whatever the filter ----
    // Adds a row given by column name; unnamed columns stay null. The
    // column rules apply (ENotNull, a text too long).
    void InsertRow(const std::vector<std::pair<std::string, platform::Value>>& values);
    // Sets the columns of every row the predicate takes; the number of rows changed.
    int UpdateRows(const RowPredicate& where, const std::vector<std::pair<std::string, platform::Value>>& values);
    int DeleteRows(const RowPredicate& where);
    void Clear() { rows_.clear(); }
    // The rows the predicate takes (every row without one), in the order of
    // OrderFields ("A;B"), ties kept in insertion order.
    std::vector<Row> Select(const RowPredicate& where = {}, std::string_view orderFields = {}) const;
    std::size_t Size() const { return rows_.size(); }

    // ---- what the dataset shows ----
    // Only the rows the predicate takes, while Filtered is on.
    void SetFilter(RowPredicate filter) { filter_ = std::move(filter); }
    bool Filtered() const { return filtered_; }
    void SetFiltered(bool on) { filtered_ = on; }
    // The order of the rows shown: field names separated by ";".
    void SetIndexFieldNames(std::string fields) { indexFields_ = std::move(fields); }
    const std::string& IndexFieldNames() const { return indexFields_; }

    bool CanModify() const override { return true; }

protected:
    ResultSet readRows() override;
    IConnection& updateConnection() override;
    void applyRecord(TUpdateKind kind, const Row& values, const Row& old) override;

private:
    // The row as the columns keep it: numbers rounded to their scale, texts
    // within their width, NOT NULLs present.
    Row checked(Row row) const;
    std::vector<Row>::iterator find(const Row& old);

    std::vector<TMemColumn> columns_;
    std::vector<Row> rows_;
    RowPredicate filter_;
    bool filtered_ = false;
    std::string indexFields_;
};

}  // namespace platform::db

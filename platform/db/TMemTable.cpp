/*
 * Stores rows in a vector and serves them to the dataset base class, which reads through readRows
 * and writes back one record at a time through applyRecord. The bulk operations work on the same
 * vector directly. Every inserted or changed row passes through checked() before it is stored, so
 * stored rows have one value per column and satisfy the column rules. Rows have no key: an edited
 * or deleted record is found again by comparing all its old values.
 */
#include "platform/db/TMemTable.h"

#include <algorithm>
#include <cmath>

#include "platform/base/NumberFormat.h"
#include "platform/base/Utf8.h"

namespace platform::db {

namespace {

// Folds ASCII letters only; bytes of other characters stay as they are, so accented letters in a
// name must match exactly.
std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return u;
}

// Spaces are dropped wherever they stand and empty parts are skipped: "A; B;;" gives "A" and "B".
std::vector<std::string> splitFields(std::string_view fields) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : fields) {
        if (c == ';') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else if (c != ' ') {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// Oracle's ascending order: nulls last, numbers and dates by value, texts
// by their bytes.
int compareValues(const platform::Value& a, const platform::Value& b) {
    // Two nulls are equal; a single null counts as the greater value, which puts it last.
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull() ? 0 : (a.isNull() ? 1 : -1);
    if (a.isText() && b.isText()) return a.text() < b.text() ? -1 : (b.text() < a.text() ? 1 : 0);
    const double x = a.isDate() ? a.asDate().days() : a.asDouble();
    const double y = b.isDate() ? b.asDate().days() : b.asDouble();
    return x < y ? -1 : (y < x ? 1 : 0);
}

}  // namespace

TMemTable::TMemTable(std::vector<TMemColumn> columns) : columns_(std::move(columns)) {}

std::size_t TMemTable::ColumnIndex(std::string_view name) const {
    const std::string u = upper(name);
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (upper(columns_[i].name) == u) return i;
    error("Field '" + std::string(name) + "' not found");
}

TMemTable::Row TMemTable::checked(Row row) const {
    // Pads a short row with nulls, so the loop can index every column.
    row.resize(columns_.size());
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const TMemColumn& c = columns_[i];
        platform::Value& v = row[i];
        // An empty text counts as null in all but String columns, so the NOT NULL test below
        // refuses it there.
        if (v.isText() && v.text().empty() && c.type != platform::DataType::String) v = platform::Value();
        if (v.isNull()) {
            if (c.notNull) error("Field '" + c.name + "' must have a value");
            continue;
        }
        switch (c.type) {
        case platform::DataType::String:
            if (!v.isText()) v = platform::Value(v.toString());
            if (c.size > 0 && platform::utf8::length(v.text()) > static_cast<std::size_t>(c.size))
                error("Value too long for field '" + c.name + "' (" + std::to_string(c.size) + " characters)");
            break;
        case platform::DataType::Integer:
            // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
            v = platform::Value(static_cast<std::int64_t>(std::llround(v.asDouble())));
            break;
        case platform::DataType::Float:
            v = platform::Value(c.scale >= 0 ? platform::roundTo(v.asDouble(), c.scale, platform::Rounding::HalfAway)
                                             : v.asDouble());
            break;
        case platform::DataType::DateTime:
            if (!v.isDate()) v = platform::Value(platform::DateTime(v.asDouble()));
            break;
        default: break;
        }
        // Tested after rounding, because rounding can add a digit. With size 5 and scale 2 the
        // limit is 10^3: 999.99 passes, while 999.996 has become 1000.00 and is refused. A
        // negative scale counts as 0 here, leaving all digits for the whole part.
        if (c.type == platform::DataType::Float && c.size > 0 &&
            std::fabs(v.asDouble()) >= std::pow(10.0, c.size - std::max(c.scale, 0)))
            error("Value too large for field '" + c.name + "'");
    }
    return row;
}

void TMemTable::InsertRow(const std::vector<std::pair<std::string, platform::Value>>& values) {
    Row row(columns_.size());
    // If a name occurs twice, the later value wins. An unknown name raises before the table is
    // touched.
    for (const auto& [name, value] : values) row[ColumnIndex(name)] = value;
    rows_.push_back(checked(std::move(row)));
}

int TMemTable::UpdateRows(const RowPredicate& where,
                          const std::vector<std::pair<std::string, platform::Value>>& values) {
    std::vector<std::pair<std::size_t, platform::Value>> sets;
    // Names are resolved once, ahead of the loop, so an unknown column raises even when no row
    // matches.
    for (const auto& [name, value] : values) sets.emplace_back(ColumnIndex(name), value);
    // Every row is checked before any changes, so a refused value changes nothing.
    std::vector<std::pair<std::size_t, Row>> changed;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (where && !where(rows_[i])) continue;
        Row row = rows_[i];
        for (const auto& [index, value] : sets) row[index] = value;
        changed.emplace_back(i, checked(std::move(row)));
    }
    for (auto& [i, row] : changed) rows_[i] = std::move(row);
    // Counts the rows the predicate took, including those whose values were already the same.
    return static_cast<int>(changed.size());
}

int TMemTable::DeleteRows(const RowPredicate& where) {
    const auto before = rows_.size();
    // An empty predicate takes every row, so calling this without one empties the table.
    rows_.erase(std::remove_if(rows_.begin(), rows_.end(), [&](const Row& r) { return !where || where(r); }),
                rows_.end());
    return static_cast<int>(before - rows_.size());
}

std::vector<TMemTable::Row> TMemTable::Select(const RowPredicate& where, std::string_view orderFields) const {
    std::vector<Row> out;
    for (const Row& r : rows_)
        if (!where || where(r)) out.push_back(r);
    std::vector<std::size_t> keys;
    for (const std::string& f : splitFields(orderFields)) keys.push_back(ColumnIndex(f));
    if (!keys.empty())
        std::stable_sort(out.begin(), out.end(), [&](const Row& a, const Row& b) {
            // The first key that differs decides. Ordered by "A;B", (1, 5) comes before (2, 1),
            // and B matters only where A is equal. When all keys tie, the stable sort keeps
            // insertion order.
            for (std::size_t k : keys) {
                const int c = compareValues(a[k], b[k]);
                if (c != 0) return c < 0;
            }
            return false;
        });
    return out;
}

ResultSet TMemTable::readRows() {
    ResultSet rs;
    for (const TMemColumn& c : columns_)
        rs.columns.push_back({upper(c.name), c.type, c.type == platform::DataType::String ? c.size : 0});
    // A filter that is set but not switched on is ignored, and the rows handed over are copies.
    rs.rows = Select(filtered_ ? filter_ : RowPredicate(), indexFields_);
    return rs;
}

IConnection& TMemTable::updateConnection() { error("An in-memory table has no connection"); }

std::vector<TMemTable::Row>::iterator TMemTable::find(const Row& old) {
    // Compares whole rows, so a record whose stored values have changed since it was read is not
    // found. Among identical rows the first is taken.
    auto it = std::find(rows_.begin(), rows_.end(), old);
    if (it == rows_.end()) error("Record not found or changed by another user");
    return it;
}

void TMemTable::applyRecord(TUpdateKind kind, const Row& values, const Row& old) {
    switch (kind) {
    case ukInsert: rows_.push_back(checked(values)); break;
    case ukModify: {
        // Checked before the search, so a refused value leaves the stored row as it was.
        Row row = checked(values);
        *find(old) = std::move(row);
        break;
    }
    case ukDelete: rows_.erase(find(old)); break;
    }
}

}  // namespace platform::db

#pragma once
// Rows in memory, edited with cached updates so nothing reaches a database.
#include <stdexcept>

#include "platform/db/TDataSet.h"
#include "platform/db/TUpdateSQL.h"

namespace platform::ui::testing {

class MemoryDataSet : public db::TDataSet {
public:
    explicit MemoryDataSet(db::ResultSet rows) : rows_(std::move(rows)) {
        SetCachedUpdates(true);
        SetUpdateObject(&update_);
    }

protected:
    db::ResultSet readRows() override { return rows_; }
    db::IConnection& updateConnection() override { throw std::logic_error("no database in these tests"); }

private:
    db::ResultSet rows_;
    db::TUpdateSQL update_;
};

}  // namespace platform::ui::testing

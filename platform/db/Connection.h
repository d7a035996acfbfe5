#pragma once
// The connection interface: everything the library sends to the database goes
// through one of these. The host opens it; the library's database object only
// attaches to it.
#include "platform/base/Visibility.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Value.h"
#include "platform/db/PackedRow.h"

namespace platform::db {

struct Bind {
    std::string name;  // without the colon; matched without regard to case
    DataType type = DataType::Unknown;
    Value value;
};
using Binds = std::vector<Bind>;

struct Column {
    std::string name;  // as Oracle names it: unquoted names and aliases upper-cased
    DataType type = DataType::Unknown;
    int size = 0;  // declared length of text columns, 0 when unknown
};

struct ResultSet {
    std::vector<Column> columns;
    std::vector<std::vector<Value>> rows;
    std::int64_t rowsAffected = 0;  // DML; 0 for queries and blocks
};

// An error raised by the database, with Oracle's text: "ORA-nnnnn: ...".
class TORVO_VISIBLE DatabaseError : public std::runtime_error {
public:
    DatabaseError(int oraCode, const std::string& message) : std::runtime_error(message), code_(oraCode) {}
    int code() const { return code_; }

private:
    int code_;
};

// One statement as the log keeps it, secrets already redacted.
struct LoggedStatement {
    std::string sql;
    std::vector<std::pair<std::string, std::string>> binds;  // name, value image
};

class IConnection {
public:
    virtual ~IConnection() = default;

    // The engine session the connection belongs to ("Default").
    virtual std::string sessionName() const = 0;

    // Runs one statement or anonymous block with named parameters.
    virtual ResultSet run(const std::string& sql, const Binds& binds = {}) = 0;

    // Explicit transactions. The flag belongs to the connection, so a
    // transaction the host started counts for the library too. A COMMIT sent
    // as SQL makes the work durable but leaves the flag set until commit()
    // or rollback().
    virtual bool inTransaction() const = 0;
    virtual void startTransaction() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;

    // Outside an explicit transaction: each statement commits on its own
    // (the default) or work waits for commit().
    virtual bool autoCommit() const = 0;
    virtual void setAutoCommit(bool on) = 0;

    virtual std::vector<LoggedStatement> statementLog() const = 0;
    virtual void clearStatementLog() = 0;

    // Runs like run, but hands each row to Sink as it is read instead of
    // keeping it (Sink may move the values out): the result carries the
    // columns and no rows. A connection that cannot stream hands over the
    // rows of run, in their order.
    using RowSink = std::function<void(std::vector<Value>& row)>;
    virtual ResultSet runInto(const std::string& sql, const Binds& binds, const RowSink& sink) {
        ResultSet rs = run(sql, binds);
        for (auto& row : rs.rows) sink(row);
        rs.rows.clear();
        rs.rows.shrink_to_fit();
        return rs;
    }

    // Runs like runInto, but hands each row packed (Sink may move it out).
    // A connection that keeps rows packed hands over its own, without
    // unpacking them; one that does not packs the rows of runInto.
    using PackedRowSink = std::function<void(PackedRow& row)>;
    virtual ResultSet runPacked(const std::string& sql, const Binds& binds, const PackedRowSink& sink) {
        return runInto(sql, binds, [&](std::vector<Value>& row) {
            PackedRow packed(row);
            sink(packed);
        });
    }
};

using ConnectionPtr = std::shared_ptr<IConnection>;

}  // namespace platform::db

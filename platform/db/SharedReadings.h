#pragma once
// A run of readings that may share one view of the database.
//
// Each statement run outside a transaction takes the database's read lock
// and gives it back: on the embedded engine that is a pair of system calls
// per statement, most of the cost of a small keyed reading repeated for
// every item of a payment. A connection that can share readings keeps one
// view open while they are held: the readings in it see the database as the
// first of them found it, as if whatever other sessions commit meanwhile
// came after the last of them. Nothing that writes runs in that view: a
// write, a block, a transaction or a COMMIT ends it first, and the next
// reading opens another.
#include <string_view>

namespace platform::db {

class IConnection;

class ISharedReadings {
public:
    virtual ~ISharedReadings() = default;
    // Held and released in pairs; they nest, the view ends with the last.
    virtual void holdReadings() = 0;
    virtual void releaseReadings() = 0;
};

// For its scope, the readings on the connection of the database object of
// that name share a view, where the connection can; elsewhere (no such
// object, not connected, another engine) nothing changes.
class SharedReadings {
public:
    explicit SharedReadings(std::string_view databaseName);
    explicit SharedReadings(IConnection* connection);
    ~SharedReadings();
    SharedReadings(const SharedReadings&) = delete;
    SharedReadings& operator=(const SharedReadings&) = delete;

private:
    ISharedReadings* held_ = nullptr;
};

}  // namespace platform::db

/*
 * Holds a connection's shared readings from constructor to destructor, so a hold is matched by its
 * release even when an exception leaves the scope.
 */
#include "platform/db/SharedReadings.h"

#include "platform/db/Connection.h"
#include "platform/db/TDatabase.h"

namespace platform::db {

namespace {

IConnection* connectionOf(std::string_view databaseName) {
    TDatabase* database = FindDatabase(databaseName);
    return database ? database->Handle() : nullptr;
}

}  // namespace

SharedReadings::SharedReadings(std::string_view databaseName) : SharedReadings(connectionOf(databaseName)) {}

SharedReadings::SharedReadings(IConnection* connection) {
    // The cast gives null for a null connection as well as for one that cannot share readings.
    held_ = dynamic_cast<ISharedReadings*>(connection);
    if (held_) held_->holdReadings();
}

SharedReadings::~SharedReadings() {
    if (held_) held_->releaseReadings();
}

}  // namespace platform::db

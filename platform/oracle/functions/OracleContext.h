#pragma once
// What the Oracle SQL functions of one sqlite3 handle need to reach: the
// server stand-ins, the session they run for, the server's clock (SYSDATE,
// which tests set apart from the local clock) and the connection the
// stand-ins run their own SQL on. One per handle, passed as the sqlite
// user-data of every function registered by registerOracleFunctions.
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/DateTime.h"
#include "platform/db/Connection.h"
#include "platform/oracle/ServerRegistry.h"

struct sqlite3;

namespace platform::oracle {

struct OracleContext {
    ServerRegistry* registry = nullptr;
    SessionState* session = nullptr;
    std::function<DateTime()> serverClock;  // empty: the local clock
    db::IConnection* connection = nullptr;  // for the stand-ins' CallContext
    std::string scratch;                    // the fast answers' work buffer
};

// Registers the Oracle functions, the ORA_ helpers and the aggregates on a
// handle. ctx must outlive the handle (or the next registration).
void registerOracleFunctions(sqlite3* db, OracleContext* ctx);

// Whether a function registerOracleFunctions registers (by its upper-case
// name) gives a result that depends on its arguments alone.
bool isPureOracleFunction(std::string_view upperName);

}  // namespace platform::oracle

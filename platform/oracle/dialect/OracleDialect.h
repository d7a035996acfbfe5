#pragma once
// Puts the Oracle dialect onto the embedded engine: the token passes, the SQL
// functions, the statements Oracle has and SQLite lacks (SET ROLE, sequences,
// DDL with its implicit commit), ALL_TAB_COLUMNS, the anonymous-block
// interpreter, the server stand-ins and the server clock.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/base/DateTime.h"
#include "platform/db/embedded/Dialect.h"
#include "platform/db/embedded/EmbeddedConnection.h"
#include "platform/db/embedded/EmbeddedDatabase.h"
#include "platform/oracle/ServerRegistry.h"

namespace platform::oracle {

// The database server's clock (SYSDATE): the local clock unless a test sets
// it apart, either to a fixed moment or shifted by some days.
class ServerClock {
public:
    DateTime now() const;
    void setFixed(DateTime moment);
    void setOffset(double days);
    void useLocal();

private:
    mutable std::mutex mutex_;
    std::optional<DateTime> fixed_;
    double offset_ = 0.0;
};

struct OracleDialectOptions {
    std::shared_ptr<ServerRegistry> registry;  // empty: a new one with the core stand-ins
    std::shared_ptr<ServerClock> clock;        // empty: a new one on the local clock
    // Secrets of the application roles enabled by SET ROLE ... IDENTIFIED BY,
    // by role name; they come from the settings and are never logged.
    std::map<std::string, std::string> roleSecrets;
    // Schema of a sequence created without one.
    std::string defaultSchema = "TORVO";
};

// Adds the Oracle dialect to an engine dialect: its passes before the
// engine's own, its block runner instead of the simple one, and its set-up
// of every new handle. Empty registry and clock in options are created here.
void installOracleDialect(db::embedded::Dialect& dialect, OracleDialectOptions& options);

// The engine's standard dialect with the Oracle dialect installed.
std::shared_ptr<db::embedded::Dialect> makeOracleDialect(OracleDialectOptions& options);

// Opens (or creates) an embedded database that speaks Oracle.
std::shared_ptr<db::embedded::EmbeddedDatabase> openOracleDatabase(const std::string& path,
                                                                   OracleDialectOptions options = {},
                                                                   const std::string& schemaDir = {});

// From now on every embedded database opened without a dialect of its own
// (the host's, the library's) speaks Oracle with these options; each one
// gets its own registry and clock when options leave them empty.
void useOracleDialectByDefault(OracleDialectOptions options = {});

// The server-side session of a connection of an Oracle-speaking database.
SessionState& oracleSession(db::embedded::EmbeddedConnection& connection);

}  // namespace platform::oracle

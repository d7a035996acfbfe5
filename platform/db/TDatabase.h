#pragma once
#include <cstdint>
// The database object. It either attaches to a connection that someone else
// opened (the host's handle; never closed or freed here) or, when a dataset
// needs it unattached, connects by itself through its driver with its own
// parameter list. Database objects are found by name, without regard to case.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Strings.h"
#include "platform/db/Connection.h"
#include "platform/db/DbCommon.h"

namespace platform::db {

class TDataSet;
class TDatabase;

// The parameter list of a database object: refuses changes while the object
// is connected, leaving the list as it was.
class TDatabaseParams : public TStrings {
public:
    explicit TDatabaseParams(const TDatabase& owner) : owner_(owner) {}

protected:
    void changed() override;

private:
    const TDatabase& owner_;
    std::vector<std::string> accepted_;
    bool restoring_ = false;
};

class TDatabase {
public:
    using TConnectFunction = std::function<ConnectionPtr(const TStrings& params)>;

    explicit TDatabase(std::string databaseName = {});
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;
    ~TDatabase();

    const std::string& DatabaseName() const { return databaseName_; }
    // Raises "Duplicate database name 'X'" when another object has the name.
    void SetDatabaseName(std::string name);
    const std::string& SessionName() const { return sessionName_; }
    void SetSessionName(std::string name);
    const std::string& DriverName() const { return driverName_; }
    void SetDriverName(std::string name) { driverName_ = std::move(name); }

    // "name=value" lines; names matched without regard to case.
    TStrings& Params() { return params_; }
    const TStrings& Params() const { return params_; }
    void SetParams(const TStrings& params) { params_.Assign(params); }

    // Attaches to a connection it does not own (after closing whatever it
    // had); nullptr detaches. A connection of another engine session is
    // refused and the object stays unattached.
    IConnection* Handle() const { return handle_; }
    void SetHandle(IConnection* connection);

    bool Connected() const { return handle_ != nullptr; }
    void SetConnected(bool on) { on ? Open() : Close(); }
    // Connects by itself through the driver, then runs OnAfterConnect.
    void Open();
    // Closes its datasets, then detaches or drops its own connection.
    void Close();
    void CloseDataSets();

    // Makes the connections of its own; set by whoever configures the library.
    const TConnectFunction& Driver() const { return driver_; }
    void SetDriver(TConnectFunction driver) { driver_ = std::move(driver); }
    // Runs after the object opened a connection of its own, never on attach.
    std::function<void(TDatabase* database)> OnAfterConnect;

    bool InTransaction() const;
    void StartTransaction();
    void Commit();
    void Rollback();

    int DataSetCount() const { return static_cast<int>(dataSets_.size()); }
    TDataSet* DataSets(int i) const { return dataSets_.at(static_cast<std::size_t>(i)); }

    // The connection for a dataset that opens: connects by itself when
    // unattached.
    IConnection& connectionForDataSet();
    void registerDataSet(TDataSet* dataSet);
    void unregisterDataSet(TDataSet* dataSet);

private:
    IConnection& connection() const;

    std::string databaseName_;
    std::string sessionName_ = "Default";
    std::string driverName_;
    TDatabaseParams params_{*this};
    IConnection* handle_ = nullptr;
    ConnectionPtr own_;  // set only for a connection of its own
    TConnectFunction driver_;
    std::vector<TDataSet*> dataSets_;
};

// The database object of that name (without regard to case), nullptr when none.
TDatabase* FindDatabase(std::string_view databaseName);
// Changes whenever a database object is named, renamed or destroyed: a
// database found before is still the one of its name while this stays.
std::uint64_t DatabaseNamesVersion();

}  // namespace platform::db

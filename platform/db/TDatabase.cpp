/*
 * Keeps database objects findable by name and manages the connection each one works on. Named
 * objects enter a shared registry, and a counter moves with every naming or destruction so that
 * lookups can be cached. The connection in use is always reached through handle_, which points
 * either at a connection attached from outside or at the one held in own_. Datasets register
 * themselves here and are closed before that pointer is dropped, since closing them may still need
 * it.
 */
#include "platform/db/TDatabase.h"

#include <algorithm>

#include "platform/db/TDataSet.h"

namespace platform::db {

namespace {

const char* const kDatabaseOpen = "Cannot perform this operation on an open database";
const char* const kDatabaseClosed = "Cannot perform this operation on a closed database";

// Holds plain pointers and owns nothing. As a function-local static it is built on first use, so a
// global database object can register during static initialization.
std::vector<TDatabase*>& registry() {
    static std::vector<TDatabase*> databases;
    return databases;
}

std::uint64_t namesVersion = 0;

}  // namespace

std::uint64_t DatabaseNamesVersion() { return namesVersion; }

TDatabase* FindDatabase(std::string_view databaseName) {
    if (databaseName.empty()) return nullptr;
    for (TDatabase* db : registry())
        if (sameText(db->DatabaseName(), databaseName)) return db;
    return nullptr;
}

void TDatabaseParams::changed() {
    // Assign below can call back into this method; the flag ends that inner call before it raises
    // or overwrites accepted_.
    if (restoring_) return;
    if (owner_.Connected()) {
        TStrings previous;
        for (const auto& line : accepted_) previous.Add(line);
        restoring_ = true;
        Assign(previous);
        restoring_ = false;
        throw EDatabaseError(kDatabaseOpen);
    }
    accepted_ = Lines();
}

TDatabase::TDatabase(std::string databaseName) { SetDatabaseName(std::move(databaseName)); }

TDatabase::~TDatabase() {
    CloseDataSets();
    std::erase(registry(), this);
    ++namesVersion;
}

void TDatabase::SetDatabaseName(std::string name) {
    if (name == databaseName_) return;
    if (Connected()) throw EDatabaseError(kDatabaseOpen);
    TDatabase* other = FindDatabase(name);
    // A change of case only, such as "main" to "Main", finds this same object and must pass.
    if (other && other != this) throw EDatabaseError("Duplicate database name '" + name + "'");
    databaseName_ = std::move(name);
    ++namesVersion;
    auto& reg = registry();
    if (databaseName_.empty())
        std::erase(reg, this);
    else if (std::find(reg.begin(), reg.end(), this) == reg.end())
        reg.push_back(this);
}

void TDatabase::SetSessionName(std::string name) {
    if (Connected()) throw EDatabaseError(kDatabaseOpen);
    sessionName_ = std::move(name);
}

void TDatabase::SetHandle(IConnection* connection) {
    // Closing comes first, so a refused handle leaves the object unattached rather than on its old
    // connection.
    Close();
    if (!connection) return;
    std::string session = connection->sessionName();
    if (!sameText(session, sessionName_))
        throw EDatabaseError("Invalid handle: it belongs to session '" + session + "', not to session '" +
                             sessionName_ + "'");
    handle_ = connection;
}

void TDatabase::Open() {
    if (Connected()) return;
    if (!driver_) throw EDatabaseError("Database '" + databaseName_ + "' has no driver to connect with");
    // Members are set only after the driver has delivered, so a failed connect leaves the object
    // closed.
    ConnectionPtr c = driver_(params_);
    if (!c) throw EDatabaseError("Database '" + databaseName_ + "' could not connect");
    own_ = std::move(c);
    handle_ = own_.get();
    // A failing hook fails whoever asked for the connection; the connection
    // itself stays open.
    if (OnAfterConnect) OnAfterConnect(this);
}

void TDatabase::Close() {
    CloseDataSets();
    // Cleared before own_ is freed so that it never dangles; for an attached connection own_ is
    // empty and nothing is freed.
    handle_ = nullptr;
    own_.reset();
}

void TDatabase::CloseDataSets() {
    // Works on a copy, because a dataset that unregisters while closing would change dataSets_
    // under the loop.
    auto dataSets = dataSets_;
    for (TDataSet* ds : dataSets) ds->Close();
}

IConnection& TDatabase::connection() const {
    if (!handle_) throw EDatabaseError(kDatabaseClosed);
    return *handle_;
}

IConnection& TDatabase::connectionForDataSet() {
    if (!handle_) Open();
    return *handle_;
}

bool TDatabase::InTransaction() const { return handle_ && handle_->inTransaction(); }

void TDatabase::StartTransaction() { connection().startTransaction(); }

void TDatabase::Commit() { connection().commit(); }

void TDatabase::Rollback() { connection().rollback(); }

void TDatabase::registerDataSet(TDataSet* dataSet) {
    if (std::find(dataSets_.begin(), dataSets_.end(), dataSet) == dataSets_.end()) dataSets_.push_back(dataSet);
}

void TDatabase::unregisterDataSet(TDataSet* dataSet) { std::erase(dataSets_, dataSet); }

}  // namespace platform::db

#pragma once
// Stand-ins for the product's server packages. The library calls the real
// packages on Oracle; on the embedded engine each name resolves to a C++
// stand-in registered here, written against the same database. Tests may
// replace one for a case.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Value.h"
#include "platform/db/Connection.h"

namespace platform::oracle {

// What one database session carries on the server side.
struct SessionState {
    std::string userName;                // USER
    std::int64_t userId = 0;             // UID
    Value company;                       // TORVO.PKG_TORVO.GET_EMPRESA
    Value noInsert, noUpdate, noDelete;  // GET_NO_INSERT / GET_NO_UPDATE / GET_NO_DELETE
    bool nlsSet = false;                 // TORVO.SET_NLS_PARAMETERS ran
    std::map<std::string, Value> extra;  // room for later stand-ins' session values
};

struct CallContext {
    db::IConnection& connection;
    SessionState& session;
};

// Functions are called from SQL (with or without parentheses); procedures
// from anonymous blocks, their arguments by position, OUT arguments written back.
using ServerFunction = std::function<Value(CallContext&, const std::vector<Value>& args)>;
using ServerProcedure = std::function<void(CallContext&, std::vector<Value>& args)>;

class ServerRegistry {
public:
    // Names are Oracle names ("TORVO.PKG_TORVO.GET_EMPRESA"), matched without regard to case.
    void registerFunction(const std::string& name, ServerFunction fn);
    void registerProcedure(const std::string& name, ServerProcedure proc);
    const ServerFunction* findFunction(const std::string& name) const;
    const ServerProcedure* findProcedure(const std::string& name) const;
    bool hasFunction(const std::string& name) const { return findFunction(name) != nullptr; }
    bool hasProcedure(const std::string& name) const { return findProcedure(name) != nullptr; }
    // Grows with every new name (a name registered again keeps its place).
    std::size_t functionCount() const { return functions_.size(); }
    std::vector<std::string> functionNames() const;  // upper case, sorted

private:
    std::map<std::string, ServerFunction> functions_;
    std::map<std::string, ServerProcedure> procedures_;
};

}  // namespace platform::oracle

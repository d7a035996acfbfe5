#include "platform/oracle/ServerRegistry.h"

#include "platform/base/Utf8.h"

namespace platform::oracle {

void ServerRegistry::registerFunction(const std::string& name, ServerFunction fn) {
    // A name registered again replaces the entry before it.
    functions_[utf8::upperAscii(name)] = std::move(fn);
}

void ServerRegistry::registerProcedure(const std::string& name, ServerProcedure proc) {
    procedures_[utf8::upperAscii(name)] = std::move(proc);
}

const ServerFunction* ServerRegistry::findFunction(const std::string& name) const {
    auto it = functions_.find(utf8::upperAscii(name));
    return it == functions_.end() ? nullptr : &it->second;
}

const ServerProcedure* ServerRegistry::findProcedure(const std::string& name) const {
    auto it = procedures_.find(utf8::upperAscii(name));
    return it == procedures_.end() ? nullptr : &it->second;
}

std::vector<std::string> ServerRegistry::functionNames() const {
    std::vector<std::string> out;
    for (const auto& [name, fn] : functions_) out.push_back(name);
    return out;
}

}  // namespace platform::oracle

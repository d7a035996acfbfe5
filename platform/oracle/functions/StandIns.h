#pragma once
// The server packages the library's core relies on, as C++ stand-ins.
#include "platform/oracle/ServerRegistry.h"

namespace platform::oracle {

void registerCoreStandIns(ServerRegistry& registry);

// The user's text of a database error message: the first line that is not
// an "ORA-06512: at ..." stack line, without its "ORA-nnnnn: " prefixes.
std::string userErrorMessage(const std::string& message);

}  // namespace platform::oracle

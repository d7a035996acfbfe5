#pragma once
// The workstation's clock as the library reads it. Tests and the host's
// set-up entries replace it to put the local time where a case needs it.
#include <functional>

#include "platform/base/DateTime.h"

namespace core {

// Now, on the workstation.
platform::DateTime AgoraLocal();
// An empty function puts the system clock back.
void DefineRelogioLocal(std::function<platform::DateTime()> clock);
// The system clock, in local time.
platform::DateTime RelogioDoSistema();

}  // namespace core

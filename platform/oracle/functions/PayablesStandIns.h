#pragma once
// The server routines of the payables schemas (TORVO_FIN.PKG_TITULO_PAGAR and
// the functions, procedures and views the payable-title screens call), as
// C++ stand-ins over the tables of schema/50_payables.sql. Each says, where
// it is registered, the one thing the library relies on; how the value is
// reached is ours. The settlement builds on the same value functions, so
// they are changed here and nowhere else.
#include "platform/oracle/ServerRegistry.h"

namespace platform::oracle {

void registerPayablesStandIns(ServerRegistry& registry);

}  // namespace platform::oracle

#pragma once
// The demo's cheque printing: the demo settlement's cheque printed by the
// settlement screen on a "TSP" printer whose port the workstation's port map
// sends to a file of the demo folder.
#include <filesystem>

#include "platform/db/Connection.h"

namespace demo_steps {

// Imprime is the library's torvo_imprime_cheque.
void runSettlementCheques(platform::db::IConnection& conn, const std::filesystem::path& dir, int (*Imprime)(double));

}  // namespace demo_steps

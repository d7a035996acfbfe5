#pragma once
// The update statements of the title record.
#include "platform/db/TUpdateSQL.h"

namespace payables {

// Fills the insert, update and delete statements of the list query.
void MontaAtualizacaoTituloPagar(platform::db::TUpdateSQL& update);

}  // namespace payables

#pragma once
// Unibanco's payment return: record types 1 and 2, the kind of a type 2
// record choosing its layout (DARF and GPS taxes among them), a processing
// mark from the record's status code, and six-digit dates.
#include "returns/ReturnReading.h"

namespace returns {

void ProcessarRetornoUnibanco(TelaRetorno& Tela);

}  // namespace returns

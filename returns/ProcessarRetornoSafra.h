#pragma once
// Safra's payment return, records of 400 columns: titles matched by a
// 24-digit own number, transfers between own accounts by their key, and the
// occurrence code with its list of further codes.
#include "returns/ReturnReading.h"

namespace returns {

void ProcessarRetornoSafra(TelaRetorno& Tela);

}  // namespace returns

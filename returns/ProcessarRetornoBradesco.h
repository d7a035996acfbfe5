#pragma once
// Bradesco's Pagfor return, records of 500 columns: the confirmation of a
// scheduling or of a payment, for titles, transfers between own accounts and
// boletos of modality 30 found by their tracking code.
#include "returns/ReturnReading.h"

namespace returns {

void ProcessarRetornoBradesco(TelaRetorno& Tela);

}  // namespace returns

#pragma once
// The settlement dialog's advances, credits offered, IVA withholding receipt
// and cheque split: each a thin adapter from the dialog's interface to the
// unit that does the work.
#include "settlement/dialog/PaineisBaixa.h"

namespace settlement {

// Sets the makers of those four parts in Paineis, leaving the others alone.
void InstalaPaineisAdiantamentoCreditoRetencaoRateio(PaineisBaixa& Paineis);

}  // namespace settlement

#pragma once
// The settlement dialog's parts of received cheques passed on, of the
// compensation against receivables (its panel and its picker) and of the
// cheque-line reader: thin adapters, each over the class of its own unit.

namespace settlement {

struct PaineisBaixa;

// Sets those four makers in Paineis, leaving the others as they are.
void InstalaPaineisChequesECompensacao(PaineisBaixa& Paineis);

}  // namespace settlement

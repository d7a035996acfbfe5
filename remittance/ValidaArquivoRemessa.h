#pragma once
// The check of the written file against the paying bank's layout: record
// widths, file and batch headers, trailer, record counts and the total.
#include "remittance/RemittanceServices.h"

namespace remittance {

// Appended to the name of a file the validation refuses.
inline constexpr const char* kSufixoRecusado = ".RECUSADO";

// Reads ArquivoTextoRemessa.Path(). Every failure shows its message and sets
// ErroRemessa to 1; it never sets it back to 0. A record holding a control
// byte (below 0x20, or 0x7F) fails as a wrong width does. At the first
// failure the file is renamed to its bank name (BankPath()) with ".RECUSADO"
// appended (an older file of
// that name is replaced) and that message names the new path. A header failure ends the
// validation; the others let the later passes run. A file that cannot be
// read raises std::runtime_error.
void ValidaArquivoRemessa(TF_Enviar_Pagamento_Banco_Senha& senha, TF_Enviar_Pagamento_Banco& envio);

}  // namespace remittance

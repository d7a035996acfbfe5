#pragma once
// The cargo-insurance registration of freight bills and invoices.
// Only registered: nothing calls its operations.
namespace services::averbacao {

void RegistraU_AverbacaoSeguroATM();

}  // namespace services::averbacao

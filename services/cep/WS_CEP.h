#pragma once
// The postal-code lookup: address records by postal code or by address.
// Only registered: nothing calls its operations.
namespace services::cep {

void RegistraWS_CEP();

}  // namespace services::cep

#pragma once
// The traceability reader, kept in a namespace on its vendor's host.
// Only registered: nothing calls its operations.
namespace services::safetrace {

void RegistraWSIntegracaoSafeTrace();

}  // namespace services::safetrace

#pragma once
// The transport-management platform's cargo-manifest service: manifests
// found by load, period or request, issued, closed and updated.
namespace services::mdfe {

// The unit's start-up: the interface with its 11 operations, then its types.
void RegistraWSMDFe();

}  // namespace services::mdfe

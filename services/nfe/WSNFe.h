#pragma once
// The transport-management platform's invoice service: invoices sent as XML,
// tokens or data and tied to loads and orders, delivery receipts and their
// images, and the queries of loads waiting for invoices.
namespace services::nfe {

// The unit's start-up: the interface with its 34 operations, then its 254 types.
void RegistraWSNFe();

}  // namespace services::nfe

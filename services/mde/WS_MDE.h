#pragma once
// The received-invoice query: invoices addressed to a company and their stored XML.
// Only registered: nothing calls its operations.
namespace services::mde {

void RegistraWS_MDE();

}  // namespace services::mde

#pragma once
// The invoice services: an invoice's data and the list of a month's invoices, as texts.
// Only registered: nothing calls its operations.
namespace services::invoicecare {

void RegistraInvoiceCareServices1();

}  // namespace services::invoicecare

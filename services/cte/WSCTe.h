#pragma once
// The transport-management platform's freight-bill service: freight bills,
// their invoices, titles, insurance registrations and complementary bills.
namespace services::cte {

// The unit's start-up: the interface with its 42 operations, then its types.
void RegistraWSCTe();

}  // namespace services::cte

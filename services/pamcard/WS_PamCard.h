#pragma once
// The freight payment card's transactional service: one operation that takes
// a context and key/value fields and answers key/value fields.
namespace services::pamcard {

// The unit's start-up: the interface, then its three types.
void RegistraWS_PamCard();

}  // namespace services::pamcard

#pragma once
// The routing service: routes of a batch and removal of its orders.
// Only registered: nothing calls its operations.
namespace services::roteirizacao {

void RegistraU_RoterizacaoVisilogWS();

}  // namespace services::roteirizacao

#pragma once
// The seven operations a remote data provider's interface begins with, as
// the postal-code lookup and the received-invoice query both declare them.
// The command texts they carry are run by the provider: a caller must never
// build one from what a user typed.
namespace services {

extern const char* const OperacoesDoProvedorDeDados;

}  // namespace services

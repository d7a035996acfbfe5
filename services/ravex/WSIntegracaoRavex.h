#pragma once
// The delivery-monitoring platform's web service, through its SOAP port and
// its two plain HTTP ports: trips, people, products and routes sent to it,
// returns, anomalies and vehicle status read back.
#include <string>

namespace services::ravex {

// The service's namespace on the vendor's host.
std::string NamespaceDoServico(const std::string& host);

// The unit's start-up: the three ports, then the 35 classes and 16 arrays.
void RegistraWSIntegracaoRavex();

}  // namespace services::ravex

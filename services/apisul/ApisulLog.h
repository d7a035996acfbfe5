#pragma once
// The risk-monitoring service: monitoring requests for road trips, their
// stops, drivers, vehicles and trackers, and the service's replies.
namespace services::apisul {

// The unit's start-up: the interface with its 12 operations, then its 88
// classes and 19 arrays.
void RegistraApisulLog();

}  // namespace services::apisul

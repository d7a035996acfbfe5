#pragma once
// The declarations that several services of the transport platform make
// alike, letter for letter (names, XML names, namespaces, fields, flags and
// item names), each written once, and the field lists of classes that
// several services declare alike under names of their own ("campos:" and the
// XML name). A service's table names one with a line "use <name>" where its
// own copy stands, so that each service still holds
// its own copy, declared and registered in its own order; types that differ
// between services in any respect stay in each service's table.
#include <string>

namespace services {

// The table with each "use" line replaced by the declaration it names.
// Throws std::logic_error for a name that names none.
std::string ComTiposCompartilhados(const std::string& table);

}  // namespace services

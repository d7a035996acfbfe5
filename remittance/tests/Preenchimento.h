#pragma once
// The fillers every expected record is written with.
#include <cstddef>
#include <string>

namespace remittance::testing {

inline std::string brancos(std::size_t n) { return std::string(n, ' '); }
inline std::string zeros(std::size_t n) { return std::string(n, '0'); }

}  // namespace remittance::testing

#pragma once
// The workstation's map from the Windows port names the database stores
// (a serial port "COMn", a parallel port "LPTn", a shared printer
// "\\host\printer") to the Linux devices they stand for. The map is the
// host's environment: TORVO_COMn, TORVO_LPTn, and for a shared printer
// TORVO_SHARE_<HOST>__<PRINTER> (the names raised to capitals, "-", "."
// and "_" written "_2D", "_2E" and "_5F"), each holding an absolute device
// path.
#include <optional>
#include <string>

namespace platform::serial {

// The environment variable that maps a port name; empty for a name that is
// none of the three forms (or a "COMn"/"LPTn" outside 1 to 256, written
// with a leading zero or in lower case).
std::string PortMapVariable(const std::string& name);

// The device the map gives the name, or nothing when the name is not of
// the three forms or its variable is unset or empty. Raises ESerialError
// when the variable holds a relative path.
std::optional<std::string> MappedPort(const std::string& name);

}  // namespace platform::serial

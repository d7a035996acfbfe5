#pragma once
// The raw printer device: bytes handed to the printer as they are, with no
// spooler command and no shell. The device is a character device or an
// existing file named by a setting; a file receives the jobs one after the
// other. A device that does not exist is never made: a path typed wrong
// would otherwise swallow every job as a new file while the user believes
// them printed.
#include <stdexcept>
#include <string>

#include "platform/base/Visibility.h"

namespace platform::printing {

// A failed open or write of the device, or no device set. The message names
// the device and gives the system's reason.
class TORVO_VISIBLE EPrinterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The device raw output goes to: the one set, else the environment's
// setting; empty when neither names one.
const std::string& PrinterDevice();
void SetPrinterDevice(std::string path);
// The environment variable the host program reads the device from.
inline constexpr const char* kPrinterDeviceVariable = "TORVO_PRINTER_DEVICE";
// The refusal of a print when the workstation names no device.
inline constexpr const char* kNoPrinterMessage =
    "Nenhuma impressora configurada para esta estação (TORVO_PRINTER_DEVICE).";

// The device of this workstation, checked as CheckDevice does; raises
// EPrinterError when none is set or it cannot take a job. Callers ask for
// it before they number or mark anything.
std::string RequirePrinterDevice();
// Raises EPrinterError unless the device exists and opens for writing;
// nothing is written.
void CheckDevice(const std::string& device);

// Writes the bytes to the device, synchronously, every write checked; a
// write the device leaves short is a failure.
void SendBytes(const std::string& device, const std::string& bytes);
// Writes the bytes of the file to the device.
void SendFile(const std::string& device, const std::string& path);

}  // namespace platform::printing

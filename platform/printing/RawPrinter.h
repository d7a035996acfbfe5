#pragma once
// The raw printer device: bytes handed to the printer as they are, with no
// spooler command and no shell. The device is a character device or a file
// named by a setting; a file receives the jobs one after the other.
#include <stdexcept>
#include <string>

#include "platform/base/Visibility.h"

namespace platform::printing {

// A failed open or write of the device. The message names the device and
// gives the system's reason.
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

// Writes the bytes to the device, synchronously, every write checked.
void SendBytes(const std::string& device, const std::string& bytes);
// Writes the bytes of the file to the device.
void SendFile(const std::string& device, const std::string& path);

}  // namespace platform::printing

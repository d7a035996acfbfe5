#pragma once
// The raw printer device: bytes handed to the printer as they are, with no
// spooler command and no shell. The device is a character device or an
// existing file named by a setting; a file receives the jobs one after the
// other. A device that does not exist is never made: a path typed wrong
// would otherwise swallow every job as a new file while the user believes
// them printed.
#include <stdexcept>
#include <string>
#include <string_view>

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
// nothing is written. No open waits: a FIFO or line that nobody reads is
// refused ("o dispositivo não está pronto"). A FIFO found with a reader is
// kept open for the next SendBytes to the same device, so that a reader of
// one job does not see its input end before the job comes.
void CheckDevice(const std::string& device);

// Writes the bytes to the device, synchronously, every write checked; a
// write the device leaves short is a failure. No write ends the process
// with SIGPIPE: a device whose reader went away, before or in the middle of
// the job, is a failure like any other. A regular file standing for the
// device is cut back to its length before the job when the job fails.
void SendBytes(const std::string& device, const std::string& bytes);
// Writes the bytes of the file to the device.
void SendFile(const std::string& device, const std::string& path);

// ---- a printer named by a Windows port ----
//
// A cheque printer's port is stored as the workstation's Windows name: a
// device such as "LPT1" or "COM1", or a shared printer "\\host\printer".
// None of them names a Linux device, and opening the bare name would make a
// file in the current folder and report a print that never happened. The
// name goes through the port map of the serial-port interface instead
// (platform/serial/PortMap.h), one rule for all three forms: a name whose
// variable is not set is refused before any byte, "COMn" included (the
// serial reader's fall-back to the first terminals does not apply to a
// printer, where a guess would print on whatever sits there).

// The refusal of a port the map does not resolve.
std::string PortaNaoConfigurada(const std::string& port);

// The device the port name stands for on this workstation; raises
// EPrinterError with PortaNaoConfigurada when nothing maps it.
std::string ResolvePrinterPort(const std::string& port);

// One job written straight to the port: every Write goes to the device at
// once (nothing is buffered) and is checked; the first failure raises
// EPrinterError and the port is closed. The device is opened for writing,
// never created and without waiting, as CheckDevice opens; a regular file
// standing for it is emptied first, so that it holds this job alone.
class RawPrinterPort {
public:
    // Resolves and opens the port; raises EPrinterError.
    explicit RawPrinterPort(const std::string& port);
    ~RawPrinterPort();  // closes without checking
    RawPrinterPort(const RawPrinterPort&) = delete;
    RawPrinterPort& operator=(const RawPrinterPort&) = delete;

    void Write(std::string_view bytes);
    // Checked close; closing twice does nothing.
    void Close();
    const std::string& Device() const { return device_; }

private:
    std::string device_;
    int fd_ = -1;
};

}  // namespace platform::printing

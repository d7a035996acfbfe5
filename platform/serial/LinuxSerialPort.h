#pragma once
// The serial port over a Linux terminal device. Opening takes the device for
// this port alone (an exclusive lock, so a second open of the same device
// fails, as on Windows); nothing reads in the background: PumpSerialPorts,
// called by the modal loop or a test, reads every open port and delivers the
// packets on the calling thread.
#include <cstddef>
#include <string>

#include "platform/serial/SerialPort.h"

namespace platform::serial {

class LinuxSerialPort : public SerialPort {
public:
    explicit LinuxSerialPort(SerialSettings initial = {});
    ~LinuxSerialPort() override;

    // -1 while closed.
    int Descriptor() const { return fd_; }
    // The device the port name resolved to at the last open.
    const std::string& DevicePath() const { return path_; }

protected:
    void DoOpen(const SerialSettings& settings) override;
    void DoClose() override;

private:
    friend std::size_t PumpSerialPorts(int timeoutMs);
    std::size_t readAvailable();

    int fd_ = -1;
    std::string path_;
};

// The device a stored port name stands for: "COMn" is the path in the host's
// environment variable TORVO_COMn when set, else /dev/ttyS(n-1); a name that
// is itself a path must be /dev/tty followed by a plain device name. Raises
// ESerialError for anything else. Whether the device exists and is a
// terminal is checked at open.
std::string ResolveSerialPortName(const std::string& name);

// The kernel's input and control flags and the speed a port with these
// settings is given (data bits and parity as a real serial device keeps them;
// a pseudo-terminal forces 8 bits without parity).
struct TerminalFlags {
    unsigned iflag = 0;
    unsigned cflag = 0;
    unsigned speed = 0;
};
TerminalFlags TerminalFlagsFor(const SerialSettings& settings);

// Reads what the open ports have received, waiting up to TimeoutMs for the
// first byte (0: only what is there now), and hands it to their framers.
// Returns the number of bytes read.
std::size_t PumpSerialPorts(int timeoutMs = 0);

}  // namespace platform::serial

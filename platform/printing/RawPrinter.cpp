#include "platform/printing/RawPrinter.h"

#include "platform/io/Cp1252File.h"
#include "platform/serial/LinuxSerialPort.h"
#include "platform/serial/PortMap.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <fstream>
#include <sstream>

namespace platform::printing {

namespace {
std::string& device() {
    static std::string d;
    return d;
}

[[noreturn]] void fail(const std::string& dev, const std::string& reason) {
    throw EPrinterError("Erro ao enviar para a impressora " + dev + ": " + reason);
}
[[noreturn]] void fail(const std::string& dev, int err) { fail(dev, platform::io::ErrorText(err)); }

// Opens the device for writing, never creating it.
int openDevice(const std::string& dev) {
    if (dev.empty()) throw EPrinterError(kNoPrinterMessage);
    int fd = ::open(dev.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT) fail(dev, "o dispositivo não existe");
        fail(dev, err);
    }
    return fd;
}
}  // namespace

const std::string& PrinterDevice() {
    if (device().empty())
        if (const char* d = std::getenv(kPrinterDeviceVariable)) device() = d;
    return device();
}
void SetPrinterDevice(std::string path) { device() = std::move(path); }

void CheckDevice(const std::string& dev) {
    const int fd = openDevice(dev);
    ::close(fd);
}

std::string RequirePrinterDevice() {
    const std::string dev = PrinterDevice();
    CheckDevice(dev);
    return dev;
}

void SendBytes(const std::string& dev, const std::string& bytes) {
    const int fd = openDevice(dev);
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A device that takes nothing would otherwise be asked forever.
            const int err = n < 0 ? errno : EIO;
            ::close(fd);
            fail(dev, err);
        }
        done += static_cast<std::size_t>(n);
    }
    // A regular file is flushed to its disk; a device may not support it.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP) {
        int err = errno;
        ::close(fd);
        fail(dev, err);
    }
    if (::close(fd) != 0) fail(dev, errno);
}

void SendFile(const std::string& dev, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail(dev, ENOENT);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    SendBytes(dev, bytes.str());
}

std::string PortaNaoConfigurada(const std::string& port) {
    return "Porta de impressão " + port + " não configurada nesta estação. Verifique!";
}

std::string ResolvePrinterPort(const std::string& port) {
    try {
        if (port.compare(0, 3, "COM") == 0 && !platform::serial::PortMapVariable(port).empty())
            return platform::serial::ResolveSerialPortName(port);
        if (std::optional<std::string> mapped = platform::serial::MappedPort(port)) return *mapped;
    } catch (const platform::serial::ESerialError&) {
        // A variable holding a relative path maps nothing.
    }
    throw EPrinterError(PortaNaoConfigurada(port));
}

RawPrinterPort::RawPrinterPort(const std::string& port) : device_(ResolvePrinterPort(port)) {
    // Not blocking at the open: a FIFO nobody reads, or a serial line
    // without carrier, is refused instead of holding the screen.
    const int fd = ::open(device_.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT) fail(device_, "o dispositivo não existe");
        if (err == ENXIO) fail(device_, "o dispositivo não está pronto");
        fail(device_, err);
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0 || (S_ISREG(st.st_mode) && ::ftruncate(fd, 0) != 0) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        const int err = errno;
        ::close(fd);
        fail(device_, err);
    }
    fd_ = fd;
}

RawPrinterPort::~RawPrinterPort() {
    if (fd_ >= 0) ::close(fd_);
}

void RawPrinterPort::Write(std::string_view bytes) {
    if (fd_ < 0) fail(device_, EBADF);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int err = n < 0 ? errno : EIO;
            ::close(fd_);
            fd_ = -1;
            fail(device_, err);
        }
        done += static_cast<std::size_t>(n);
    }
}

void RawPrinterPort::Close() {
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail(device_, errno);
}

}  // namespace platform::printing

#include "platform/printing/RawPrinter.h"

#include "platform/io/Cp1252File.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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

}  // namespace platform::printing

#include "platform/printing/RawPrinter.h"

#include "platform/io/Cp1252File.h"
#include "platform/serial/PortMap.h"
#include "platform/serial/SerialPort.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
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
[[noreturn]] void fail(const std::string& dev, int err) {
    if (err == EPIPE || err == ECONNRESET) fail(dev, "a conexão com a impressora foi encerrada durante a impressão");
    fail(dev, platform::io::ErrorText(err));
}

// One write that can never end the process with SIGPIPE: a device whose
// reader went away (a pipe or FIFO mapped as the port, a socket) answers
// EPIPE, and the host stays alive to tell the user. The host's own handling
// of the signal is never changed: a socket is written with MSG_NOSIGNAL,
// anything else with the signal blocked on this thread alone, the one the
// write raised taken back before the mask is restored. The kernel raises it
// also for a write that put part of the bytes in the pipe before the reader
// left and answers that part's count, so it is looked for after every
// write, whatever the write returned.
ssize_t writeNoSignal(int fd, const char* data, std::size_t size) {
    int type = 0;
    socklen_t length = sizeof type;
    if (::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length) == 0) return ::send(fd, data, size, MSG_NOSIGNAL);
    sigset_t pipe, previous, pending;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, &previous);
    // A SIGPIPE already waiting belongs to someone else and stays.
    sigpending(&pending);
    const bool waiting = sigismember(&pending, SIGPIPE) == 1;
    const ssize_t n = ::write(fd, data, size);
    const int err = errno;
    if (!waiting) {
        sigpending(&pending);
        if (sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{0, 0};
            while (sigtimedwait(&pipe, nullptr, &now) < 0 && errno == EINTR) {}
        }
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    errno = err;
    return n;
}

// Every byte written, or the errno of the failure (EIO for a device that
// takes nothing, which would otherwise be asked forever).
int writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = writeNoSignal(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// A FIFO the check found a reader on, kept open for the job that follows:
// closing it would hand that reader the end of its input, and a reader that
// takes one job would leave before the job came.
struct HeldDevice {
    std::string path;
    int fd = -1;
};
HeldDevice& held() {
    static HeldDevice h;
    return h;
}
void releaseHeld() {
    if (held().fd >= 0) ::close(held().fd);
    held() = HeldDevice{};
}

// Opens the device for writing, never creating it, and never waiting at the
// open: a FIFO nobody reads, or a line without carrier, is refused at once
// instead of holding the screen. The writes that follow do wait.
int openForWriting(const std::string& dev, int flags) {
    const int fd = ::open(dev.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC | flags);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT) fail(dev, "o dispositivo não existe");
        if (err == ENXIO) fail(dev, "o dispositivo não está pronto");
        fail(dev, err);
    }
    if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        const int err = errno;
        ::close(fd);
        fail(dev, err);
    }
    return fd;
}

// The workstation's device: jobs are added to a file standing for it.
int openDevice(const std::string& dev) {
    if (dev.empty()) throw EPrinterError(kNoPrinterMessage);
    if (held().fd >= 0) {
        if (held().path == dev) {
            const int fd = held().fd;
            held() = HeldDevice{};
            return fd;
        }
        releaseHeld();
    }
    return openForWriting(dev, O_APPEND);
}

bool isFifo(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode);
}

// The size of a regular file, -1 for anything else.
off_t regularFileSize(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? st.st_size : -1;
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
    if (isFifo(fd)) {
        held() = HeldDevice{dev, fd};
        return;
    }
    ::close(fd);
}

std::string RequirePrinterDevice() {
    const std::string dev = PrinterDevice();
    CheckDevice(dev);
    return dev;
}

void SendBytes(const std::string& dev, const std::string& bytes) {
    const int fd = openDevice(dev);
    // A file standing for the printer keeps the jobs that went whole: a job
    // broken off is cut away again, so that nobody takes it for printed.
    const off_t before = regularFileSize(fd);
    auto failed = [&](int err) {
        if (before >= 0) {
            // A cut that fails as well changes nothing of what the user is told.
            [[maybe_unused]] const int cut = ::ftruncate(fd, before);
        }
        ::close(fd);
        fail(dev, err);
    };
    if (const int err = writeAll(fd, bytes)) failed(err);
    // A regular file is flushed to its disk; a device may not support it.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP) failed(errno);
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
        if (std::optional<std::string> mapped = platform::serial::MappedPort(port)) return *mapped;
    } catch (const platform::serial::ESerialError&) {
        // A variable holding a relative path maps nothing.
    }
    throw EPrinterError(PortaNaoConfigurada(port));
}

RawPrinterPort::RawPrinterPort(const std::string& port) : device_(ResolvePrinterPort(port)) {
    const int fd = openForWriting(device_, 0);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || (S_ISREG(st.st_mode) && ::ftruncate(fd, 0) != 0)) {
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
    if (const int err = writeAll(fd_, bytes)) {
        ::close(fd_);
        fd_ = -1;
        fail(device_, err);
    }
}

void RawPrinterPort::Close() {
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail(device_, errno);
}

}  // namespace platform::printing

// Only this unit speaks to terminal devices. It uses the kernel's termios2
// interface (not <termios.h>, whose definitions clash with it) so that any
// speed, 14400 bit/s included, can be set through BOTHER.
#include "platform/serial/LinuxSerialPort.h"

#include "platform/serial/PortMap.h"

#include <asm/termbits.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace platform::serial {

namespace {

std::vector<LinuxSerialPort*>& openPorts() {
    static std::vector<LinuxSerialPort*> ports;
    return ports;
}

[[noreturn]] void fail(const std::string& what, const std::string& path, int err = 0) {
    std::string text = what + ": " + path;
    if (err) text += " (" + std::string(std::strerror(err)) + ")";
    throw ESerialError(text);
}

// "COMn" with n from 1 to 256, written without leading zeros.
int comNumber(const std::string& name) {
    if (name.size() < 4 || name.size() > 6 || name.compare(0, 3, "COM") != 0 || name[3] == '0') return 0;
    int n = 0;
    for (std::size_t i = 3; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
        n = n * 10 + (name[i] - '0');
    }
    return n <= 256 ? n : 0;
}

bool plainDeviceName(std::string_view rest) {
    return !rest.empty() && std::all_of(rest.begin(), rest.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

speed_t standardSpeed(int baud) {
    switch (baud) {
    case 300: return B300;
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return BOTHER;
    }
}

tcflag_t characterSize(int bits) {
    switch (bits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    default: return CS8;
    }
}

void checkSettings(const SerialSettings& s, const std::string& path) {
    if (s.dataBits < 5 || s.dataBits > 8) fail("Número de bits de dados inválido", path);
    if (s.baudRate <= 0) fail("Velocidade inválida", path);
    // Serial controllers give one and a half stop bits only to 5-bit
    // characters; with more data bits the setting cannot be honoured.
    if (s.stopBits == StopBits::OnePointFive && s.dataBits != 5)
        fail("1,5 bit de parada só é possível com 5 bits de dados", path);
}

void configure(int fd, const SerialSettings& s, const std::string& path) {
    termios2 t{};
    if (ioctl(fd, TCGETS2, &t) != 0) fail("Não foi possível ler a configuração da porta", path, errno);

    // Raw bytes in and out: no line editing, echo or translation.
    const TerminalFlags flags = TerminalFlagsFor(s);
    t.c_iflag = flags.iflag;
    t.c_oflag = 0;
    t.c_lflag = 0;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    t.c_cflag = flags.cflag;
    t.c_ispeed = t.c_ospeed = flags.speed;
    if (ioctl(fd, TCSETS2, &t) != 0) fail("A porta não aceita a configuração", path, errno);

    // Fixed modem-line levels; a device without modem lines (a pseudo-terminal)
    // refuses them, which leaves nothing to set.
    const auto line = [fd](int bit, bool on) { ioctl(fd, on ? TIOCMBIS : TIOCMBIC, &bit); };
    if (s.dtr != DtrControl::Handshake) line(TIOCM_DTR, s.dtr == DtrControl::Enable);
    if (s.rts == RtsControl::Enable || s.rts == RtsControl::Disable) line(TIOCM_RTS, s.rts == RtsControl::Enable);

    // What came before the open is not part of the first packet.
    ioctl(fd, TCFLSH, TCIOFLUSH);
}

}  // namespace

TerminalFlags TerminalFlagsFor(const SerialSettings& s) {
    TerminalFlags f;
    if (s.xonXoffOut) f.iflag |= IXON;
    if (s.xonXoffIn) f.iflag |= IXOFF;
    if (s.parity != Parity::None) f.iflag |= INPCK;

    tcflag_t c = CREAD | CLOCAL | characterSize(s.dataBits);
    // With 5 data bits the controller's two-stop-bit setting gives 1.5.
    if (s.stopBits != StopBits::One) c |= CSTOPB;
    switch (s.parity) {
    case Parity::None: break;
    case Parity::Even: c |= PARENB; break;
    case Parity::Odd: c |= PARENB | PARODD; break;
    case Parity::Mark: c |= PARENB | CMSPAR | PARODD; break;
    case Parity::Space: c |= PARENB | CMSPAR; break;
    }
    if (s.outCtsFlow || s.rts == RtsControl::Handshake) c |= CRTSCTS;
    // Input speed bits left zero: the same as the output.
    c |= standardSpeed(s.baudRate);
    f.cflag = c;
    f.speed = static_cast<unsigned>(s.baudRate);
    return f;
}

std::string ResolveSerialPortName(const std::string& name) {
    if (const int n = comNumber(name)) {
        if (std::optional<std::string> mapped = MappedPort(name)) return *mapped;
        return "/dev/ttyS" + std::to_string(n - 1);
    }
    constexpr std::string_view prefix = "/dev/tty";
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
        plainDeviceName(std::string_view(name).substr(prefix.size())))
        return name;
    fail("Nome de porta não aceito", name);
}

LinuxSerialPort::LinuxSerialPort(SerialSettings initial) : SerialPort(std::move(initial)) {}

LinuxSerialPort::~LinuxSerialPort() {
    // Freed with its screen: the device is let go without telling listeners,
    // which may already be gone.
    if (fd_ >= 0) DoClose();
}

void LinuxSerialPort::DoOpen(const SerialSettings& settings) {
    const std::string path = ResolveSerialPortName(settings.port);
    checkSettings(settings, path);

    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) fail("Porta não encontrada", path, errno);
    if (!S_ISCHR(st.st_mode)) fail("Não é um dispositivo serial", path);

    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) fail("Não foi possível abrir a porta", path, errno);
    try {
        if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode) || !::isatty(fd)) fail("Não é um dispositivo serial", path);
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) fail("Porta em uso", path, errno);
        configure(fd, settings, path);
    } catch (...) {
        ::close(fd);
        throw;
    }
    fd_ = fd;
    path_ = path;
    openPorts().push_back(this);
}

void LinuxSerialPort::DoClose() {
    std::erase(openPorts(), this);
    if (fd_ >= 0) ::close(fd_);  // the lock goes with the descriptor
    fd_ = -1;
}

std::size_t LinuxSerialPort::readAvailable() {
    std::size_t total = 0;
    char chunk[512];
    while (fd_ >= 0) {
        const ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            // An unplugged adapter answers EIO: the port is gone.
            Lose(std::string(std::strerror(errno)));
            break;
        }
        if (n <= 0) break;
        total += static_cast<std::size_t>(n);
        // The packet handler may close this port; the loop then stops.
        Deliver(std::string_view(chunk, static_cast<std::size_t>(n)));
    }
    return total;
}

std::size_t PumpSerialPorts(int timeoutMs) {
    const std::vector<LinuxSerialPort*> ports = openPorts();
    if (ports.empty()) return 0;
    std::vector<pollfd> fds;
    fds.reserve(ports.size());
    for (const LinuxSerialPort* p : ports) fds.push_back({p->fd_, POLLIN, 0});
    int ready;
    do {
        ready = ::poll(fds.data(), fds.size(), timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0) return 0;
    std::size_t total = 0;
    for (std::size_t i = 0; i < ports.size(); ++i) {
        if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL))) continue;
        // A handler run for an earlier port may have closed this one.
        const auto& still = openPorts();
        if (std::find(still.begin(), still.end(), ports[i]) == still.end() || ports[i]->fd_ != fds[i].fd) continue;
        if (fds[i].revents & POLLIN) total += ports[i]->readAvailable();
        // Whatever came before the hang-up was read first.
        if (ports[i]->fd_ == fds[i].fd && (fds[i].revents & (POLLHUP | POLLERR | POLLNVAL)))
            ports[i]->Lose(fds[i].revents & POLLHUP ? "o dispositivo foi desconectado" : "erro no dispositivo");
    }
    return total;
}

}  // namespace platform::serial

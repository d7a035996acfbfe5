#pragma once
// A FIFO standing for a printer, read as a print server reads it, for the
// tests of a reader that leaves: its end is opened at once (so that a writer
// finds a reader) and read on a thread of its own once the first bytes come.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

namespace platform::testing {

class FifoReader {
public:
    // Takes up to `limit` bytes and closes its end, or reads to the end when
    // `limit` is 0. A reader with a limit leaves only once the writer has
    // filled the pipe, so that it leaves in the middle of a write. A
    // `capacity` other than 0 makes the pipe that small (4096 at least).
    FifoReader(const std::filesystem::path& fifo, std::size_t limit, int capacity = 0) : limit_(limit) {
        fd_ = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        if (fd_ < 0) throw std::runtime_error("cannot open the FIFO for reading");
        if (capacity > 0) ::fcntl(fd_, F_SETPIPE_SZ, capacity);
        thread_ = std::thread([this] { take(); });
    }
    ~FifoReader() { Join(); }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    // What it took; waits for it to have left.
    const std::string& Taken() {
        Join();
        return taken_;
    }
    void Join() {
        if (thread_.joinable()) thread_.join();
    }

private:
    void take() {
        // A FIFO no writer has had yet reads as ended: wait for bytes first.
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 30000) == 1) {
            ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
            char buf[4096];
            for (;;) {
                std::size_t want = sizeof buf;
                if (limit_ > 0) want = std::min(want, limit_ - taken_.size());
                if (want == 0) break;
                const ssize_t n = ::read(fd_, buf, want);
                if (n <= 0) break;
                taken_.append(buf, static_cast<std::size_t>(n));
            }
            if (limit_ > 0) waitForAFullPipe();
        }
        ::close(fd_);
    }
    void waitForAFullPipe() {
        const int capacity = ::fcntl(fd_, F_GETPIPE_SZ);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int held = 0;
        while (std::chrono::steady_clock::now() < until && ::ioctl(fd_, FIONREAD, &held) == 0 &&
               held + static_cast<int>(limit_) < capacity)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    int fd_ = -1;
    std::size_t limit_;
    std::string taken_;
    std::thread thread_;
};

// A write or open that hangs ends the test program instead of the run.
class Watchdog {
public:
    explicit Watchdog(unsigned seconds) { ::alarm(seconds); }
    ~Watchdog() { ::alarm(0); }
};

}  // namespace platform::testing

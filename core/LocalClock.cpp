/*
 * Supplies local time from a replaceable function, falling back to the system clock when none is
 * installed.
 */
#include "core/LocalClock.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace core {

namespace {

// Shared by the whole process and not locked, so install a clock before other threads read it.
std::function<platform::DateTime()>& installed() {
    static std::function<platform::DateTime()> clock;
    return clock;
}

}  // namespace

platform::DateTime RelogioDoSistema() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Taken from the same instant as the seconds: 12345 ms since the epoch leaves 345.
    int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return platform::DateTime::fromDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                            local.tm_min, local.tm_sec, ms);
}

platform::DateTime AgoraLocal() {
    auto& clock = installed();
    return clock ? clock() : RelogioDoSistema();
}

void DefineRelogioLocal(std::function<platform::DateTime()> clock) { installed() = std::move(clock); }

}  // namespace core

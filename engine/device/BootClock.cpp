/*
 * Reads Linux's boot-time clock as fractional seconds, falling back to the steady clock where that
 * clock is missing or the call fails.
 */
#include "engine/device/BootClock.h"

#include <chrono>
#include <ctime>

namespace engine {

double BootClockSeconds() {
#if defined(__linux__) && defined(CLOCK_BOOTTIME)
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0) return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
#endif
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace engine

/*
 * Prints the date, the time and the whole hours of the UTC offset into a stack buffer.
 */
#include "core/time/LocalTimeText.h"

#include <cstdio>
#include <cstdlib>

namespace core {

std::string LocalTimeText(const engine::LocalDateTime& local) {
    // The sign is printed from the raw offset, because the whole hours lose it: -1800 gives 0
    // here.
    const int hours = std::abs(local.utcOffsetSeconds) / 3600;
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d (UTC%c%02d)", local.year, local.month,
                  local.day, local.hour, local.minute, local.second, local.utcOffsetSeconds < 0 ? '-' : '+',
                  hours % 100);
    return text;
}

} // namespace core

#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace krt::data {

// A moment on the wall clock, to the millisecond, over the whole range of years 1 to 9999.
using KrtTime = std::chrono::sys_time<std::chrono::milliseconds>;

class KrtDateTime {
public:
    // 0001-01-01T00:00:00: what a record holds before it was ever stamped.
    static KrtTime Min();
    static KrtTime Now();

    // ISO 8601 with the local clock's offset at that moment: "2027-01-05T06:49:24.123+02:00".
    static std::string ToLocalIso(KrtTime time);
    static std::string ToIso(KrtTime time, int offsetMinutes);
    // "YYYY-MM-DDTHH:MM:SS", optional fraction, then "Z", "+HH:MM", "-HH:MM" or nothing (taken as UTC).
    // Nothing for anything else, a day that does not exist included.
    static std::optional<KrtTime> ParseIso(std::string_view text);
};

} // namespace krt::data

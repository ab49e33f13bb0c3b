#pragma once
#include <chrono>

namespace core {

// Wall-clock UTC time, for absences measured across a trip to the background (engine time stands still
// there). Tests give a clock they move by hand.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
};

class SystemWallClock final : public IWallClock {
public:
    std::chrono::system_clock::time_point UtcNow() const override { return std::chrono::system_clock::now(); }
};

} // namespace core

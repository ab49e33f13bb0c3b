#pragma once
#include <chrono>

namespace engine {

enum class TimeKind { Scaled, Unscaled };

// One frame's view of time. Gameplay waits on scaled time; popups and load screens may pick unscaled.
struct Time {
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double timeScale = 1;
    long long frameCount = 0;

    double Now(TimeKind kind) const { return kind == TimeKind::Scaled ? time : unscaledTime; }
    double Delta(TimeKind kind) const { return kind == TimeKind::Scaled ? deltaTime : unscaledDeltaTime; }
};

// Where a frame's raw length comes from.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double NextFrameDelta() = 0;
};

class RealClock final : public Clock {
public:
    double NextFrameDelta() override {
        auto now = std::chrono::steady_clock::now();
        double dt = _started ? std::chrono::duration<double>(now - _last).count() : 0.0;
        _last = now;
        _started = true;
        return dt;
    }

private:
    std::chrono::steady_clock::time_point _last{};
    bool _started = false;
};

// Exactly 1/60 s a frame, so tests and headless runs are deterministic.
class VirtualClock final : public Clock {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;
    double NextFrameDelta() override { return FrameSeconds; }
};

} // namespace engine

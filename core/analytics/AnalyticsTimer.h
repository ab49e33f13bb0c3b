#pragma once

namespace core {

// Seconds counted frame by frame while running. The sum is a double: a float stops growing once the time
// is large beside a frame.
class AnalyticsTimer {
public:
    explicit AnalyticsTimer(bool saved) : _saved(saved) {}
    AnalyticsTimer(bool saved, double value, bool paused) : _paused(paused), _timerValue(value), _saved(saved) {}

    double TimerValue() const { return _timerValue; }
    // Kept in storage over an app pause.
    bool Saved() const { return _saved; }
    bool Paused() const { return _paused; }

    void Tick(double frameSeconds) {
        if (!_paused) _timerValue += frameSeconds;
    }
    void Reset() {
        _timerValue = 0;
        _paused = false;
    }
    void Pause() { _paused = true; }
    void Continue() { _paused = false; }

private:
    bool _paused = false;
    double _timerValue = 0;
    bool _saved;
};

} // namespace core

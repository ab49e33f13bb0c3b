#pragma once
#include "core/time/IWallClock.h"
#include "engine/Component.h"
#include "engine/Container.h"
#include "engine/Event.h"

#include <chrono>
#include <optional>
#include <string_view>

namespace engine {
class PreferenceStore;
}

namespace core {

// Foreground time: the current session, the last session before the app went to the background, and the
// total of all runs. The running timers use the unscaled frame time; absences use the wall clock.
class AppTimeCounterService : public engine::Component, public engine::IInitializable {
public:
    static constexpr std::string_view TotalSessionTimerKey = "Common.TotalSessionTimer";
    static constexpr std::string_view LastSessionTimerKey = "Common.LastSessionTimer";
    // An absence longer than this ends the session.
    static constexpr double TimeToResetSession = 120.0;

    // clock null: the system clock.
    AppTimeCounterService(engine::PreferenceStore& prefs, const IWallClock* clock = nullptr);

    // Minutes of the last session, when the app comes back after a long absence (and at start when the
    // previous run stored a session).
    engine::Event<float> OnSessionInterrupt;

    double TotalSessionTimer() const;
    double TotalSessionTimerMin() const { return TotalSessionTimer() / 60.0; }
    double LastSessionTimer() const;
    double LastSessionTimerMin() const { return LastSessionTimer() / 60.0; }
    double CurrentSessionTimer() const { return _currentSessionTimer; }

    void ResetSessionTimeService() { _currentSessionTimer = 0; }

    void Initialize() override;

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void SyncTotal() const;

    engine::PreferenceStore& _prefs;
    SystemWallClock _systemClock;
    const IWallClock& _clock;
    double _currentSessionTimer = 0;
    // The key holds a float, which stops growing by a frame's time once it reaches days of play; the sum
    // runs in double and the float is what is stored.
    mutable double _totalSessionTimer = 0;
    mutable float _storedTotal = 0;
    std::optional<std::chrono::system_clock::time_point> _appSuspendTime;
};

} // namespace core

#include "core/time/AppTimeCounterService.h"

#include "engine/World.h"
#include "engine/storage/PreferenceStore.h"

#include <cmath>

namespace core {

AppTimeCounterService::AppTimeCounterService(engine::PreferenceStore& prefs, const IWallClock* clock)
    : _prefs(prefs), _clock(clock ? *clock : _systemClock) {
    _storedTotal = _prefs.GetFloat(TotalSessionTimerKey, 0.0f);
    _totalSessionTimer = _storedTotal;
}

void AppTimeCounterService::SyncTotal() const {
    // Someone else wrote the key (a reset from the debug panel, say): the store wins.
    const float stored = _prefs.GetFloat(TotalSessionTimerKey, 0.0f);
    if (stored != _storedTotal) {
        _storedTotal = stored;
        _totalSessionTimer = stored;
    }
}

double AppTimeCounterService::TotalSessionTimer() const {
    SyncTotal();
    return _totalSessionTimer;
}

double AppTimeCounterService::LastSessionTimer() const {
    return _prefs.GetFloat(LastSessionTimerKey, 0.0f);
}

void AppTimeCounterService::Initialize() {
    const double last = LastSessionTimer();
    if (last > 1.0) OnSessionInterrupt.Raise(static_cast<float>(last / 60.0));
}

void AppTimeCounterService::Update() {
    // The engine keeps stepping while minimised; that is not foreground time.
    if (GetWorld().IsPaused()) return;
    const double dt = GetTime().unscaledDeltaTime;
    _currentSessionTimer += dt;
    SyncTotal();
    _totalSessionTimer += dt;
    _storedTotal = static_cast<float>(_totalSessionTimer);
    _prefs.SetFloat(TotalSessionTimerKey, _storedTotal);
}

void AppTimeCounterService::OnApplicationPause(bool paused) {
    const auto now = _clock.UtcNow();
    if (paused) {
        _appSuspendTime = now;
        _prefs.SetFloat(LastSessionTimerKey, static_cast<float>(_currentSessionTimer));
        return;
    }
    // A return without a pause of this run counts as a long absence.
    const bool longAbsence =
        !_appSuspendTime ||
        std::abs(std::chrono::duration<double>(now - *_appSuspendTime).count()) > TimeToResetSession;
    if (!longAbsence) return;
    OnSessionInterrupt.Raise(static_cast<float>(LastSessionTimer() / 60.0));
    _currentSessionTimer = 0;
}

} // namespace core

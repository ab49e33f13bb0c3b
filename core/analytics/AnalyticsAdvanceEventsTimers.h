#pragma once
#include "core/analytics/AnalyticsTimer.h"
#include "engine/Component.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {
class PreferenceStore;
}

namespace core {

// Named timers for analytics events, counted in frame time. The timers started as saved are written to the
// preferences when the app goes to the background, and read back when the component is made, so they go on
// across runs; the others end with the run.
class AnalyticsAdvanceEventsTimers : public engine::Component {
public:
    // A JSON object from timer id to {"value": seconds, "paused": bool}.
    static constexpr std::string_view TimersPrefs = "ANALYTICS_TIMERS";
    static constexpr std::string_view DefaultTimers = "{}";

    explicit AnalyticsAdvanceEventsTimers(engine::PreferenceStore& prefs) : _prefs(prefs) {}

    // A new id is made with the saved flag; an existing one keeps its own. Either way it starts from 0.
    void StartTimer(const std::string& id, bool saved);
    void PauseTimer(const std::string& id);
    void ContinueTimer(const std::string& id);
    // The timer's seconds, and it is gone; 0 for an unknown id.
    double CompleteTimer(const std::string& id);
    void StopTimer(const std::string& id);
    void StopAllTimers() { _timers.clear(); }

    const std::map<std::string, AnalyticsTimer, std::less<>>& Timers() const { return _timers; }

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void Load();
    void Save();

    engine::PreferenceStore& _prefs;
    std::map<std::string, AnalyticsTimer, std::less<>> _timers;
};

} // namespace core

/*
 * Keeps the named timers in one map that the engine callbacks drive: Awake fills it from the
 * preferences, Update adds the frame time to its timers, and a pause writes the saved ones back.
 * Callers start, pause, continue and complete timers by id in between. A restored timer that was
 * running counts on by itself, whereas StartTimer on its id puts it back to 0.
 */
#include "core/analytics/AnalyticsAdvanceEventsTimers.h"

#include "engine/Log.h"
#include "engine/storage/PreferenceStore.h"

#include <nlohmann/json.hpp>

namespace core {

namespace {

constexpr std::string_view Tag = "AnalyticsTimers";
constexpr const char* ValueMember = "value";
constexpr const char* PausedMember = "paused";

} // namespace

void AnalyticsAdvanceEventsTimers::Awake() {
    Load();
}

void AnalyticsAdvanceEventsTimers::Load() {
    _timers.clear();
    // A key of another type reads as empty text, which is not JSON either.
    const std::string text = _prefs.HasKey(TimersPrefs) ? _prefs.GetString(TimersPrefs, "") : std::string(DefaultTimers);
    // With exceptions turned off, malformed text gives a discarded value instead of a throw, and
    // the object test below rejects it.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        engine::LogWarning(Tag, std::string(TimersPrefs) + " is not a JSON object; no timers are carried over");
        return;
    }
    // Entries collect in a local map first, so one bad entry further on leaves _timers empty
    // rather than half filled.
    std::map<std::string, AnalyticsTimer, std::less<>> read;
    for (const auto& [id, entry] : json.items()) {
        const auto value = entry.is_object() ? entry.find(ValueMember) : entry.end();
        const auto paused = entry.is_object() ? entry.find(PausedMember) : entry.end();
        // Whole numbers pass as well: {"value": 12, "paused": false} becomes a running timer at
        // 12.0 seconds.
        if (!entry.is_object() || value == entry.end() || !value->is_number() || paused == entry.end() ||
            !paused->is_boolean()) {
            engine::LogWarning(Tag, std::string(TimersPrefs) + ": the timer '" + id +
                                        "' is not {\"value\": number, \"paused\": bool}; no timers are carried over");
            return;
        }
        // The saved flag is not stored: Save writes saved timers only, so whatever is read back
        // must be one.
        read.emplace(id, AnalyticsTimer(true, value->get<double>(), paused->get<bool>()));
    }
    _timers = std::move(read);
}

void AnalyticsAdvanceEventsTimers::Save() {
    // Starts from an empty object, so timers completed or stopped since the last save drop out of
    // the stored text.
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [id, timer] : _timers)
        if (timer.Saved()) json[id] = {{ValueMember, timer.TimerValue()}, {PausedMember, timer.Paused()}};
    _prefs.SetString(TimersPrefs, json.dump());
}

void AnalyticsAdvanceEventsTimers::Update() {
    const double frame = GetTime().deltaTime;
    for (auto& [id, timer] : _timers)
        timer.Tick(frame);
}

void AnalyticsAdvanceEventsTimers::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void AnalyticsAdvanceEventsTimers::StartTimer(const std::string& id, bool saved) {
    auto found = _timers.find(id);
    if (found == _timers.end()) found = _timers.emplace(id, AnalyticsTimer(saved)).first;
    // Reset also lifts a pause, so a restarted timer runs at once.
    found->second.Reset();
}

void AnalyticsAdvanceEventsTimers::PauseTimer(const std::string& id) {
    if (auto found = _timers.find(id); found != _timers.end()) found->second.Pause();
}

void AnalyticsAdvanceEventsTimers::ContinueTimer(const std::string& id) {
    if (auto found = _timers.find(id); found != _timers.end()) found->second.Continue();
}

double AnalyticsAdvanceEventsTimers::CompleteTimer(const std::string& id) {
    auto found = _timers.find(id);
    if (found == _timers.end()) return 0;
    // Read before the erase, which invalidates the iterator.
    const double value = found->second.TimerValue();
    _timers.erase(found);
    return value;
}

void AnalyticsAdvanceEventsTimers::StopTimer(const std::string& id) {
    _timers.erase(id);
}

} // namespace core

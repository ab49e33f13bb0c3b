#pragma once
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {

// Volume parameters are in decibels: 0 is full volume, MixerSilentDb and below is silence.
inline constexpr float MixerSilentDb = -80.0f;
inline constexpr float MixerFullDb = 0.0f;

// Clamps to [MixerSilentDb, MixerFullDb] and maps to a linear gain: 10^(dB/20), exactly 0 at MixerSilentDb.
// NaN counts as silent.
float DecibelsToGain(float decibels);

struct MixerGroupConfig {
    std::string name;      // what players are assigned to: "Sfx", "Music", "Voice"
    std::string parameter; // the exposed volume parameter: "SfxVolume", ...
    float volumeDb = MixerFullDb;
};

// The mixer layout, read from our JSON document:
// {"groups":[{"name":"Sfx","parameter":"SfxVolume","volumeDb":0}, ...]}
struct MixerConfig {
    std::vector<MixerGroupConfig> groups;

    // An entry without a name is skipped with a log line; a missing parameter name means the group has no
    // exposed parameter; a missing volume is 0 dB. Not an object with a "groups" array: none and a log line.
    static std::optional<MixerConfig> FromJson(const nlohmann::json& document);
};

} // namespace engine

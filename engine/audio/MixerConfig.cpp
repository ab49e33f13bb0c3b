/*
 * Reads the mixer's group layout from JSON and converts decibel volumes to linear gains. Parsing
 * is lenient within the array: a bad entry is skipped and a bad optional field keeps its default,
 * while a bad outer shape rejects the whole document.
 */
#include "engine/audio/MixerConfig.h"

#include "engine/Log.h"
#include "engine/storage/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

float DecibelsToGain(float decibels) {
    // Silence is a case of its own because the formula would still give 0.0001 at -80 dB. For
    // comparison, -20 dB gives 0.1, and +6 dB is cut to 0 dB and gives 1.
    if (std::isnan(decibels) || decibels <= MixerSilentDb) return 0.0f;
    const float clamped = std::min(decibels, MixerFullDb);
    return std::pow(10.0f, clamped / 20.0f);
}

std::optional<MixerConfig> MixerConfig::FromJson(const nlohmann::json& document) {
    if (!document.is_object() || !document.contains("groups") || !document["groups"].is_array()) {
        LogWarning("Audio", "mixer config needs an object with a \"groups\" array");
        return std::nullopt;
    }
    MixerConfig config;
    for (const auto& entry : document["groups"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            LogWarning("Audio", "mixer group without a name skipped: " + JsonText::Summary(entry));
            continue;
        }
        MixerGroupConfig group;
        group.name = entry["name"].get<std::string>();
        if (entry.contains("parameter") && entry["parameter"].is_string())
            group.parameter = entry["parameter"].get<std::string>();
        // The value is stored as written, without clamping. A volume of the wrong type, such as a
        // string, counts as missing and leaves 0 dB.
        if (entry.contains("volumeDb") && entry["volumeDb"].is_number())
            group.volumeDb = entry["volumeDb"].get<float>();
        config.groups.push_back(std::move(group));
    }
    return config;
}

} // namespace engine

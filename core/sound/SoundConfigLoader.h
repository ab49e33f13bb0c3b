#pragma once
#include "core/sound/SoundItem.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>
#include <vector>

namespace engine {
class Resources;
}

namespace core {

inline constexpr std::string_view SoundsConfigPath = "Sounds/SoundsConfig.json";

struct SoundConfigLoader {
    // The catalogue; empty (with a log line from the resources) when the resource is missing or unreadable.
    static std::vector<SoundItem> LoadConfig(const engine::Resources& resources);
    // Not an array: empty and a log line. Entries that are not objects are skipped with a log line.
    static std::vector<SoundItem> Parse(const nlohmann::json& document);
};

} // namespace core

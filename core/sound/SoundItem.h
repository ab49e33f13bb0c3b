#pragma once
#include "core/scenes/LevelId.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace core {

// One catalogue entry of "Sounds/SoundsConfig.json"; the JSON keys are the field names as written.
struct SoundItem {
    std::string SoundId;
    float Volume = 1.0f; // every volume set on a playing sound is multiplied by it
    std::string ClipResourcesPath;
    std::optional<std::string> ClipAssetBundlePath; // used only when the resource path is empty
    // Scenes for which the clip is loaded once the scene has loaded, and kept when a scene starts loading.
    std::vector<LevelId> _scenes;

    std::vector<LevelId> Scenes() const { return _scenes; }
    bool ListsScene(LevelId level) const;

    // Missing keys keep their defaults; a scene given by an unknown name or number is skipped with a log
    // line. Scenes are read from member names in any letter case or from their numbers.
    static SoundItem FromJson(const nlohmann::json& entry);
};

} // namespace core

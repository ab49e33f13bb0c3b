#pragma once
#include "gameplay/config/WaypointsPreset.h"

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace gameplay {

class BaseGameplayController;
class GameplayItemsConfig;

// The object templates of the practice level: one drag item (with its silhouette outline) per name of
// every practice set, and one gameplay per category with the panel the items wait on.
struct PracticeTemplates {
    static constexpr float PanelItemScale = 0.58f;
    static std::string GameplayPath(int categoryId);
    // The outline layouts (the panel holds as many places as the largest).
    static const std::vector<WaypointsPreset>& Presets();
    static void Register(engine::World& world, const GameplayItemsConfig& config);
    // One gameplay template per category, for the level scene's controller.
    static void AddGameplay(BaseGameplayController& controller);
};

} // namespace gameplay

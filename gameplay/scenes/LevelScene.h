#pragma once
#include "core/scenes/LevelId.h"

#include <string_view>

namespace engine {
class Container;
class World;
} // namespace engine

namespace gameplay {

class BaseGameplayController;

// Builds a level scene: the gameplay camera, the progress bar at the top, the celebration over everything,
// and the level scene controller with one gameplay template per category (none yet for the levels whose
// gameplay is still to come: such a scene shows its camera and waits).
struct LevelScene {
    static constexpr float CameraSize = 5; // half the visible height: 10 units on every screen
    static constexpr std::string_view HomeButtonName = "HomeButton";
    static constexpr float HomeButtonSize = 1.35f;
    static BaseGameplayController& Build(engine::World& world, engine::Container& sceneContainer,
                                         core::LevelId level);
};

} // namespace gameplay

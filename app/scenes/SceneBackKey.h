#pragma once
#include "core/scenes/LevelId.h"

namespace engine {
class Container;
class World;
} // namespace engine

namespace app {

// What the back key does in a scene: a level goes back to the main menu, the start-up scene asks whether to
// quit. The main menu installs its own order, so nothing is installed there.
struct SceneBackKey {
    static void Install(engine::World& world, engine::Container& sceneContainer, core::LevelId level);
    // The back key of a level, for a scene outside the level chain.
    static void InstallBackToMenu(engine::World& world, engine::Container& sceneContainer);
};

} // namespace app

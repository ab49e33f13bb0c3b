#pragma once
#include "core/scenes/LevelId.h"

namespace engine {
class Container;
class World;
} // namespace engine

namespace app {

// What the back key does in a scene: a level goes back to the main menu, every other scene asks whether to
// quit. The main menu's own order comes with the menu.
struct SceneBackKey {
    static void Install(engine::World& world, engine::Container& sceneContainer, core::LevelId level);
};

} // namespace app

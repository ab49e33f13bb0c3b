#pragma once
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Container;
class World;
} // namespace engine

namespace app {

// A scene outside the level chain: nothing in the game loads it; `--scene NAME` starts a run in it.
struct StandaloneScene {
    std::string_view name;
    // Fills the freshly made scene; the scene's container already has the voice queue, the popups and,
    // unless `ownBackKey`, a back key to the main menu.
    void (*build)(engine::World& world, engine::Container& sceneContainer);
    // The scene answers the back key with a back button of its own.
    bool ownBackKey = false;
};

// Every standalone scene, in the order the usage text lists them.
std::span<const StandaloneScene> StandaloneScenes();
const StandaloneScene* FindStandaloneScene(std::string_view name);
// "A, B, C": for messages.
std::string StandaloneSceneNames();
void RegisterStandaloneScenes(engine::World& world);

} // namespace app

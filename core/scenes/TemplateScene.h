#pragma once
#include <string_view>

namespace engine {
class Container;
class World;
} // namespace engine

namespace core::scenes {

// A starting point for a new scene, built from the template framework: a main and an interface camera, the
// scene and interface controllers with their installer, a back button in the top left corner (also pressed
// by the back key), and the selection widgets a new screen may take: a radio group and a number picker.
// No scene of the game loads it.
struct TemplateScene {
    static constexpr std::string_view SceneName = "TemplateScene";
    static constexpr int UiLayer = 5;

    static void Build(engine::World& world, engine::Container& sceneContainer);
};

} // namespace core::scenes

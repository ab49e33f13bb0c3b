#pragma once
#include <vector>

namespace engine {
class Camera;
class Container;
class World;
} // namespace engine

namespace gameplay {

class CutSceneController;

// The cut-scene objects of a level scene: its own camera far off the level, the video surface, the skip
// prompt in the lower right corner, and the two clips the asset build makes.
struct CutSceneTemplates {
    static constexpr const char* DefaultClip = "Video/CutScenes/Default";
    static constexpr const char* RuClip = "Video/CutScenes/ru";

    static CutSceneController& Build(engine::World& world, engine::Container& container,
                                     std::vector<engine::Camera*> sceneCameras);
};

} // namespace gameplay

#pragma once
#include "engine/Trackable.h"
#include "engine/render/CameraAnchor.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Container;
class GameObject;
class Transform;
class World;
} // namespace engine

namespace gameplay {

// Pieces the drag levels' gameplay templates share with the first level's look: the bubble of the main
// item up on the left and the title character down on the left, each pinned to its screen corner.
struct LevelSceneParts {
    struct MainItemBubble {
        engine::GameObject* bubble = nullptr;
        engine::GameObject* holder = nullptr; // where the main item stands in it
    };
    // The bubble starts at `scale` (0: hidden until something grows it).
    static MainItemBubble AddMainItemBubble(engine::World& world, engine::Container& container,
                                            engine::GameObject& gameplay,
                                            std::vector<engine::Ref<engine::CameraAnchor>>& anchors,
                                            float scale);
    // A draggable item's object: its picture under "Visual", a collider the size of the picture, a touch
    // item and a drag follower; the item component is the caller's.
    static engine::GameObject& MakeDragObject(engine::World& world, engine::Container& container,
                                              engine::Transform* parent, const std::string& itemName);
    static engine::Animator* AddCharacter(engine::World& world, engine::Container& container,
                                          engine::GameObject& gameplay,
                                          std::vector<engine::Ref<engine::CameraAnchor>>& anchors);
};

} // namespace gameplay

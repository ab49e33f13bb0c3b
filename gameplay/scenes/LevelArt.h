#pragma once
#include "engine/Math.h"

#include <string>
#include <string_view>

namespace engine {
class Container;
class GameObject;
class SpriteRenderer;
class Transform;
class World;
} // namespace engine

namespace gameplay {

// The look shared by the level scenes: pictures by resource path fitted to a size, the colours of the
// drawn parts.
struct LevelArt {
    static constexpr float ItemSize = 2.5f; // the longer side of an item picture, world units
    static constexpr engine::Color Leaf{0.36f, 0.8f, 0.36f};
    static constexpr engine::Color LeafEdge{0.16f, 0.56f, 0.25f};
    static constexpr engine::Color Cream{1.0f, 0.973f, 0.906f};
    static constexpr engine::Color Ink{0.259f, 0.208f, 0.384f};

    // A sprite of the picture at `resourcePath`, its longer side `size` units (a labelled placeholder when
    // the picture is not built). Null when no sprite library is bound (logic-only tests).
    static engine::SpriteRenderer* Picture(engine::World& world, engine::Container& container,
                                           engine::Transform& parent, std::string_view resourcePath,
                                           float size, std::string name = "Picture");
    // The uniform scale that makes a sprite's longer side `size` units.
    static float FitScale(const engine::SpriteRenderer& sprite, float size);
};

} // namespace gameplay

#pragma once
#include "engine/Math.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
} // namespace engine

namespace core {

// The credits, shown as a page of the settings popup. The front end makes them; the popup only asks.
class ICreditsPage {
public:
    // Only the popup camera's clipped views see this layer's objects.
    static constexpr int CreditsLayer = 25;

    virtual ~ICreditsPage() = default;
    // The page under `parent`, in a clipped box of `size` centred on it, seen through `camera`.
    virtual engine::GameObject& BuildCredits(engine::Transform& parent, engine::Camera& camera, engine::Vec2 size) = 0;
};

} // namespace core

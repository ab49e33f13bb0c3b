#pragma once
#include "engine/Math.h"
#include "engine/tween/Tween.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {
class Camera;
class Container;
class Engine;
class Transform;
class TweenEngine;
} // namespace engine

namespace core::tweens {

// Small operations on transforms. Positions are world positions unless the name says local.
struct TransformExtensions {
    static void SetX(engine::Transform& t, float x);
    static void SetY(engine::Transform& t, float y);
    static void SetZ(engine::Transform& t, float z);
    static void SetXY(engine::Transform& t, float x, float y);
    static void SetXY(engine::Transform& t, engine::Vec2 xy) { SetXY(t, xy.x, xy.y); }
    static void SetLocalX(engine::Transform& t, float x);
    static void SetLocalY(engine::Transform& t, float y);
    static void SetLocalZ(engine::Transform& t, float z);
    static void SetLocalXY(engine::Transform& t, float x, float y);
    static void SetLocalXY(engine::Transform& t, engine::Vec2 xy) { SetLocalXY(t, xy.x, xy.y); }

    // z one unit behind the camera's, so the object is the nearest thing it draws. Without a camera
    // (the engine has none active) nothing changes and a line is logged.
    static void SetTopZ(engine::Transform& t, engine::Engine& engine);
    static void SetTopZ(engine::Transform& t, const engine::Camera* camera);

    // Flies to `endPoint` (its z replaced by the object's) over a gentle curve that bows up or down at
    // random, on the shared random source.
    static engine::Tween MoveBySpline(engine::TweenEngine& tweens, engine::Transform& t,
                                      engine::Vec3 endPoint, float time);
    // The curve's two points: the bowed middle and the end.
    static std::array<engine::Vec3, 2> GetPathToPosition(const engine::Transform& t, engine::Vec3 position);
    static constexpr int SplineResolution = 10;

    // A copy of the template made a child, at local position 0 and local scale 1; nullptr (logged) when
    // the template cannot be made.
    static engine::Transform* InstantiateAsChild(engine::Transform& t, std::string_view templatePath,
                                                 engine::Container& container);

    // The direct children in order; with onlyActive, those whose own active flag is set.
    static std::vector<engine::Transform*> GetChildsList(const engine::Transform& t, bool onlyActive);
    // Lines the listed children up `offset` apart, centred on the parent.
    static void AlignChildsByX(engine::Transform& t, float offset, bool onlyActive);
    static void AlignChildsByY(engine::Transform& t, float offset, bool onlyActive);

    // Transforms from this one up to the root, both counted: 1 for a root.
    static int GetDepthLevel(const engine::Transform& t);
};

} // namespace core::tweens

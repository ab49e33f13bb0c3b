#pragma once
#include "engine/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Collider;
class World;

struct RaycastHit {
    Collider* collider = nullptr; // valid for the rest of the frame (destruction waits for its end)
    float distance = 0;           // along +z from the query's origin to where the shape is first touched
    Vec3 point;                   // the query's centre at that moment: (origin x, origin y, origin z + distance)
};

// Queries over the world's colliders that are active and enabled, on the layers of `layerMask` (bit n:
// layer n). Every query sweeps along the depth axis (+z, away from the viewer) and returns every hit in one
// order: nearest first (smaller distance, so smaller z), then colliders in creation order. Touching counts:
// a point exactly on a shape's edge, or exactly `radius` away from it, is a hit.
class Physics {
public:
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;

    explicit Physics(const World& world) : _world(world) {}

    // The ray of an orthographic camera through a screen point (pixels, origin top left). The camera has no
    // near plane, as nothing drawn is clipped by depth, so shapes on the viewer's side of the camera are hit
    // too; their distance, measured from the camera's plane, is negative.
    std::vector<RaycastHit> Raycast(const Camera& camera, Vec2 screenPoint, std::uint32_t layerMask = AllLayers) const;
    // From `origin` along +z for `length` (a negative length reaches nothing behind the origin; infinity is
    // unlimited). A shape the origin lies in is hit at distance 0.
    std::vector<RaycastHit> DepthRaycast(Vec3 origin, float length, std::uint32_t layerMask = AllLayers) const;
    // A sphere of `radius` moved from `origin` along +z for `depthLength`. A shape the sphere already touches
    // at the origin is hit at distance 0.
    std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, float depthLength,
                                          std::uint32_t layerMask = AllLayers) const;

private:
    std::vector<RaycastHit> Sweep(Vec2 axis, float radius, float zStart, float zEnd, float distanceFrom,
                                  std::uint32_t layerMask) const;

    const World& _world;
};

} // namespace engine

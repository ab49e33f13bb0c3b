/*
 * Answers depth queries by brute force: each public query only chooses an axis, a radius, a z
 * range and the z that distances count from, and Sweep does the work. Sweep asks each listed
 * collider on a masked layer for its entry z, turns the answer into a hit and sorts the hits by
 * distance.
 */
#include "engine/physics/Physics.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
// The range test comes first because shifting a 32-bit mask by a negative count or by 32 or more
// is undefined.
bool InMask(int layer, std::uint32_t mask) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1u); }
} // namespace

std::vector<RaycastHit> Physics::Sweep(Vec2 axis, float radius, float zStart, float zEnd, float distanceFrom,
                                       std::uint32_t layerMask) const {
    const DepthSweep sweep{axis, std::max(0.0f, radius), zStart, zEnd};
    std::vector<RaycastHit> hits;
    // FindComponents lists in creation order, so the stable sort below leaves ties in that order.
    for (Collider* c : _world.FindComponents<Collider>()) {
        if (!InMask(c->Layer(), layerMask)) continue;
        if (auto entry = c->EntryZ(sweep)) hits.push_back({c, *entry - distanceFrom, {axis, *entry}});
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<RaycastHit> Physics::Raycast(const Camera& camera, Vec2 screenPoint, std::uint32_t layerMask) const {
    const Vec3 origin = camera.ScreenToWorldPoint(screenPoint);
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The entry is max(-inf, 3) = 3 for a disc at z 3, so with the camera at z 5 its distance is
    // -2.
    return Sweep(origin.XY(), 0, -inf, inf, origin.z, layerMask);
}

std::vector<RaycastHit> Physics::DepthRaycast(Vec3 origin, float length, std::uint32_t layerMask) const {
    return Sweep(origin.XY(), 0, origin.z, origin.z + std::max(0.0f, length), origin.z, layerMask);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vec3 origin, float radius, float depthLength,
                                               std::uint32_t layerMask) const {
    return Sweep(origin.XY(), radius, origin.z, origin.z + std::max(0.0f, depthLength), origin.z, layerMask);
}

} // namespace engine

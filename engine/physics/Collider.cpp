#include "engine/physics/Collider.h"

#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

int Collider::Layer() const { return Owner().Layer(); }

std::optional<float> Collider::PrismEntryZ(const DepthSweep& sweep, float footprintDistance, float zMin, float zMax) {
    if (footprintDistance > sweep.radius) return std::nullopt;
    // The sphere's cut through the footprint's plane reaches the footprint while its centre is within `reach`
    // of the slab [zMin, zMax].
    const float reach = std::sqrt(sweep.radius * sweep.radius - footprintDistance * footprintDistance);
    const float entry = std::max(sweep.zStart, zMin - reach);
    if (entry > sweep.zEnd || zMax + reach < sweep.zStart) return std::nullopt;
    return entry;
}

float Collider::PlaneScale() const {
    const Affine2D m = GetTransform().WorldMatrix();
    return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

} // namespace engine

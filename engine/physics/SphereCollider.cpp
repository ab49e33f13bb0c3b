#include "engine/physics/SphereCollider.h"

#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::optional<float> SphereCollider::EntryZ(const DepthSweep& sweep) const {
    const Transform& t = GetTransform();
    const Vec3 c = t.TransformPoint(Center());
    const float radius = std::fabs(Radius()) * std::max(PlaneScale(), std::fabs(t.LossyScale().z));
    // Two balls touch while their centres are at most the sum of the radii apart.
    const float reachSum = radius + sweep.radius;
    const Vec2 d = sweep.axis - c.XY();
    const float planeSq = d.x * d.x + d.y * d.y;
    if (planeSq > reachSum * reachSum) return std::nullopt;
    const float reach = std::sqrt(reachSum * reachSum - planeSq);
    const float entry = std::max(sweep.zStart, c.z - reach);
    if (entry > sweep.zEnd || c.z + reach < sweep.zStart) return std::nullopt;
    return entry;
}

} // namespace engine

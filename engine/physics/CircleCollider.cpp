/*
 * Turns a disc into a flat footprint with zMin equal to zMax, so PrismEntryZ decides whether and
 * where a depth sweep touches it.
 */
#include "engine/physics/CircleCollider.h"

#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::optional<float> CircleCollider::EntryZ(const DepthSweep& sweep) const {
    const Vec3 c = GetTransform().TransformPoint(Center());
    const float radius = std::fabs(Radius()) * PlaneScale();
    const float distance = std::max(0.0f, (sweep.axis - c.XY()).Length() - radius);
    return PrismEntryZ(sweep, distance, c.z, c.z);
}

} // namespace engine

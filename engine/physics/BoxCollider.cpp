#include "engine/physics/BoxCollider.h"

#include "engine/Transform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float lengthSq = ab.x * ab.x + ab.y * ab.y;
    float t = lengthSq > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSq : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return (p - (a + ab * t)).Length();
}

// Plane distance from p to a convex quad given in order (0 inside or on an edge).
float QuadDistance(Vec2 p, const std::array<Vec2, 4>& q) {
    bool anyPositive = false, anyNegative = false;
    for (std::size_t i = 0; i < 4; ++i) {
        const float side = Cross(q[(i + 1) % 4] - q[i], p - q[i]);
        anyPositive |= side > 0;
        anyNegative |= side < 0;
    }
    if (!(anyPositive && anyNegative)) {
        // Inside or on an edge, unless the quad has collapsed to a line that p is beside.
        const float area = Cross(q[1] - q[0], q[3] - q[0]);
        if (area != 0) return 0;
    }
    float best = SegmentDistance(p, q[3], q[0]);
    for (std::size_t i = 0; i < 3; ++i) best = std::min(best, SegmentDistance(p, q[i], q[i + 1]));
    return best;
}

} // namespace

std::optional<float> BoxCollider::EntryZ(const DepthSweep& sweep) const {
    const Transform& t = GetTransform();
    const Affine2D m = t.WorldMatrix();
    const float hx = _size.x / 2, hy = _size.y / 2;
    const Vec2 c = Center().XY();
    const std::array<Vec2, 4> corners{m.Apply(c + Vec2{-hx, -hy}), m.Apply(c + Vec2{hx, -hy}),
                                      m.Apply(c + Vec2{hx, hy}), m.Apply(c + Vec2{-hx, hy})};
    const float z = t.TransformPoint(Center()).z;
    const float halfDepth = std::fabs(_size.z * t.LossyScale().z) / 2;
    return PrismEntryZ(sweep, QuadDistance(sweep.axis, corners), z - halfDepth, z + halfDepth);
}

} // namespace engine

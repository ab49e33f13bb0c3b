#include "engine/render/Renderer.h"

#include "engine/Transform.h"

#include <algorithm>
#include <limits>

namespace engine {

Rect BoundsOf(const Transform& transform, std::initializer_list<Vec2> localPoints) {
    const Affine2D m = transform.WorldMatrix();
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (Vec2 p : localPoints) {
        const Vec2 w = m.Apply(p);
        minX = std::min(minX, w.x);
        maxX = std::max(maxX, w.x);
        minY = std::min(minY, w.y);
        maxY = std::max(maxY, w.y);
    }
    if (localPoints.size() == 0) return {};
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace engine

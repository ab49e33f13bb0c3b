/*
 * Moves a list of objects to evenly spaced world x positions, leaving y and z as they are.
 */
#include "core/layout/TransformHorizontalCentering.h"

#include <cmath>

namespace core {

void TransformHorizontalCentering::PlaceAt(std::size_t index, float x) {
    engine::GameObject* object = _objects[index].Get();
    // An empty reference leaves its slot vacant; the others keep the spacing of the full count.
    if (!object) return;
    engine::Transform& transform = object->GetTransform();
    engine::Vec3 position = transform.Position();
    position.x = x;
    transform.SetPosition(position);
}

void TransformHorizontalCentering::RebuildWithExtremeValue() {
    const std::size_t n = _objects.size();
    if (n == 0) return;
    // Handled apart because n - 1 would be 0 and the step a division by zero.
    if (n == 1) {
        PlaceAt(0, 0);
        return;
    }
    const float extreme = std::fabs(_extremeValue);
    // With -8 and three objects the step is 8: they land at -8, 0 and 8.
    const float step = extreme * 2 / static_cast<float>(n - 1);
    for (std::size_t i = 0; i < n; ++i)
        PlaceAt(i, step * static_cast<float>(i) - extreme);
}

void TransformHorizontalCentering::RebuildWithOffset() {
    const std::size_t n = _objects.size();
    if (n == 0) return;
    const float extent = std::fabs(_offset * static_cast<float>(n - 1) * 0.5f);
    for (std::size_t i = 0; i < n; ++i)
        PlaceAt(i, _offset * static_cast<float>(i) - extent);
}

} // namespace core

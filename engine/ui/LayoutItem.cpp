/*
 * Checks a new rectangle, stores it and announces how far each corner moved.
 */
#include "engine/ui/LayoutItem.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

#include <cmath>

namespace engine {

void LayoutItem::SetBounds(Vec2 min, Vec2 max) {
    const bool finite =
        std::isfinite(min.x) && std::isfinite(min.y) && std::isfinite(max.x) && std::isfinite(max.y);
    if (!finite || max.x < min.x || max.y < min.y) {
        LogError("LAYOUT",
                 "LayoutItem on '" + Owner().Name() + "': bounds that are no rectangle were refused");
        return;
    }
    const Vec2 dMin = min - _min;
    const Vec2 dMax = max - _max;
    // Unchanged bounds raise nothing, so listeners that set bounds in turn can settle.
    if (dMin.x == 0 && dMin.y == 0 && dMax.x == 0 && dMax.y == 0) return;
    // Stored before raising, so handlers read the new corners.
    _min = min;
    _max = max;
    OnReshape.Raise(dMin, dMax);
}

} // namespace engine

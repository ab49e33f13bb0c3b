#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace engine {

// A rectangle in its object's local space that others follow. Changing it tells by how much each corner
// moved: OnReshape(change of the lower-left corner, change of the upper-right corner).
class LayoutItem : public Component {
public:
    Vec2 Min() const { return _min; }
    Vec2 Max() const { return _max; }
    Vec2 Size() const { return _max - _min; }
    // Corners that are not numbers, or a max below the min, are refused with a log line.
    void SetBounds(Vec2 min, Vec2 max);
    // Moves the corners by these amounts.
    void Reshape(Vec2 dMin, Vec2 dMax) { SetBounds(_min + dMin, _max + dMax); }

    Event<Vec2, Vec2> OnReshape;

private:
    Vec2 _min{};
    Vec2 _max{};
};

} // namespace engine

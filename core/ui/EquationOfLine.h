#pragma once
#include "engine/Math.h"

namespace core {

// The straight line through two points.
class EquationOfLine {
public:
    EquationOfLine(engine::Vec2 point1, engine::Vec2 point2) : _point1(point1), _point2(point2) {}

    // Not finite for a vertical line (equal x).
    float GetY(float x) const {
        return _point1.y + (x - _point1.x) * (_point2.y - _point1.y) / (_point2.x - _point1.x);
    }

private:
    engine::Vec2 _point1;
    engine::Vec2 _point2;
};

} // namespace core

#pragma once
#include "engine/Math.h"

namespace gameplay {

// The look of a point in one state: its scale and the colours of its inner and outline sprites.
class PointsConnectionSegmentStateData {
public:
    PointsConnectionSegmentStateData() = default;
    PointsConnectionSegmentStateData(float scale, engine::Color innerColor, engine::Color outlineColor)
        : _scale(scale), _innerColor(innerColor), _outlineColor(outlineColor) {}

    float Scale() const { return _scale; }
    engine::Color InnerColor() const { return _innerColor; }
    engine::Color OutlineColor() const { return _outlineColor; }

private:
    float _scale = 1;
    engine::Color _innerColor = engine::Color::White();
    engine::Color _outlineColor = engine::Color::White();
};

} // namespace gameplay

#pragma once
#include "engine/Math.h"

namespace core::tweens {

// One colour of a gradient, at `time` 0..1 along it.
struct GradientColorKey {
    engine::Color color;
    float time = 0;
};

} // namespace core::tweens

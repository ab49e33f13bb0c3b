#pragma once
#include "engine/Math.h"

#include <cmath>
#include <numbers>

namespace core {

// The eases of the small scene animations, over progress 0..1.
enum class EaseType { Linear, InOutSine, OutQuad };

inline float Evaluate(EaseType ease, float t) {
    switch (ease) {
    case EaseType::InOutSine:
        return -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2;
    case EaseType::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case EaseType::Linear:
        break;
    }
    return t;
}

inline engine::Vec3 Lerp(engine::Vec3 from, engine::Vec3 to, float t) {
    return from + (to - from) * t;
}

// Where a loop that restarts every `period` seconds is after `elapsed` seconds, 0..1.
inline float LoopFraction(double elapsed, double period) {
    if (period <= 0) return 1;
    return static_cast<float>(std::fmod(elapsed, period) / period);
}

} // namespace core

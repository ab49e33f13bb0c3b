#pragma once

namespace engine {

// Named easing functions: each maps progress 0..1 to 0..1 (back and elastic overshoot in between).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
};

// What a tween eases with unless told otherwise; sequences are linear.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// Exactly 0 at t <= 0 and exactly 1 at t >= 1 for every ease, so tweens can land on their end values.
double EvaluateEase(Ease ease, double t);

} // namespace engine

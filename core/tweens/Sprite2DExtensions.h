#pragma once
#include "core/tweens/ColorTweens.h"

namespace core::tweens {

// Timed changes of the 2D toolkit's sprites and text labels (anything Tintable), linear, by the rules of
// ColorTweens.
struct Sprite2DExtensions {
    using Action = ColorTweens::Action;

    template <Tintable T>
    static engine::Tween SetAlpha(engine::TweenEngine& tweens, T& target, float alpha, float time,
                                  Action onComplete = {}) {
        return ColorTweens::Alpha(tweens, target, alpha, time, std::move(onComplete));
    }
    template <Tintable T>
    static engine::Tween SetColor(engine::TweenEngine& tweens, T& target, engine::Color color, float time,
                                  Action onComplete = {}) {
        return ColorTweens::Color(tweens, target, color, time, std::move(onComplete));
    }
};

} // namespace core::tweens

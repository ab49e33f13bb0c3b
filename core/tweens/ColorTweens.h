#pragma once
#include "engine/Math.h"
#include "engine/Trackable.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"

#include <concepts>
#include <functional>
#include <utility>

namespace core::tweens {

// Anything drawn with a colour: sprite renderers and labels.
template <class T>
concept Tintable = std::derived_from<T, engine::Trackable> && requires(T& t, const T& ct, engine::Color c) {
    { ct.GetColor() } -> std::convertible_to<engine::Color>;
    t.SetColor(c);
};

// The timed colour changes shared by the sprite and label helpers. Every change is linear; with a time of
// zero or less the value is set at once, `onComplete` runs (when given) and no tween is returned. Only
// completion runs `onComplete`: a tween killed earlier never does. The tween lives on the target and dies
// with it.
struct ColorTweens {
    using Action = std::function<void()>;

    template <Tintable T>
    static engine::Tween Alpha(engine::TweenEngine& tweens, T& target, float alpha, float time,
                               Action onComplete) {
        T* t = &target;
        return Float(
            tweens, target, [t] { return engine::Color(t->GetColor()).a; },
            [t](float a) {
                engine::Color c = t->GetColor();
                c.a = a;
                t->SetColor(c);
            },
            alpha, time, std::move(onComplete));
    }

    template <Tintable T>
    static engine::Tween Color(engine::TweenEngine& tweens, T& target, engine::Color color, float time,
                               Action onComplete) {
        T* t = &target;
        if (time <= 0) {
            t->SetColor(color);
            if (onComplete) onComplete();
            return {};
        }
        return Linear(tweens.To(
                          target, [t]() -> engine::Color { return t->GetColor(); },
                          [t](engine::Color c) { t->SetColor(c); }, color, time),
                      std::move(onComplete));
    }

    // Any float of a target, through a getter and a setter.
    static engine::Tween Float(engine::TweenEngine& tweens, const engine::TweenTarget& target,
                               std::function<float()> getter, std::function<void(float)> setter, float end,
                               float time, Action onComplete) {
        if (time <= 0) {
            setter(end);
            if (onComplete) onComplete();
            return {};
        }
        return Linear(tweens.To(target, std::move(getter), std::move(setter), end, time),
                      std::move(onComplete));
    }

private:
    static engine::Tween Linear(engine::Tween tween, Action onComplete) {
        tween.SetEase(engine::Ease::Linear);
        if (onComplete) tween.OnComplete(std::move(onComplete));
        return tween;
    }
};

} // namespace core::tweens

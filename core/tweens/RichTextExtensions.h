#pragma once
#include "core/tweens/ColorTweens.h"
#include "core/tweens/GradientColorKey.h"

#include <cmath>
#include <concepts>
#include <span>

namespace core::tweens {

// A label whose shown characters can be limited (a typewriter effect), and one that also tells its limit.
template <class L>
concept CharacterLimitable = std::derived_from<L, engine::Trackable> && requires(L& l, int n) {
    l.SetMaxVisibleCharacters(n);
};
template <class L>
concept CharacterLimitedLabel = CharacterLimitable<L> && requires(const L& cl) {
    { cl.MaxVisibleCharacters() } -> std::convertible_to<int>;
};

// Timed changes of rich-text labels, linear, by the rules of ColorTweens.
struct RichTextExtensions {
    using Action = ColorTweens::Action;

    template <Tintable L>
    static engine::Tween SetAlpha(engine::TweenEngine& tweens, L& label, float alpha, float time,
                                  Action onComplete = {}) {
        return ColorTweens::Alpha(tweens, label, alpha, time, std::move(onComplete));
    }
    template <Tintable L>
    static engine::Tween SetColor(engine::TweenEngine& tweens, L& label, engine::Color color, float time,
                                  Action onComplete = {}) {
        return ColorTweens::Color(tweens, label, color, time, std::move(onComplete));
    }
    // From the label's limit to `count`, in whole characters: the tweened count is rounded at each step.
    template <CharacterLimitedLabel L>
    static engine::Tween SetMaxVisibleCharacters(engine::TweenEngine& tweens, L& label, int count, float time,
                                                 Action onComplete = {}) {
        L* l = &label;
        return VisibleCharacters(
            tweens, label, [l] { return static_cast<float>(l->MaxVisibleCharacters()); }, count, time,
            std::move(onComplete));
    }
    // The same from a given count, for labels that do not tell their limit (engine::Label).
    template <CharacterLimitable L>
    static engine::Tween SetMaxVisibleCharacters(engine::TweenEngine& tweens, L& label, int from, int count,
                                                 float time, Action onComplete = {}) {
        if (time > 0) label.SetMaxVisibleCharacters(from);
        return VisibleCharacters(
            tweens, label, [from] { return static_cast<float>(from); }, count, time, std::move(onComplete));
    }

    // Through the gradient's keys in order, `time` seconds in all: a first key at 0 is taken at once, then
    // one colour tween a key (the tween engine's default ease) lasts the gap to the key before, the last one
    // what is left of `time`; `onComplete` runs at the end. Always a sequence, even with time 0.
    template <Tintable L>
    static engine::Sequence SetGradientColor(engine::TweenEngine& tweens, L& label,
                                             std::span<const GradientColorKey> keys, float time,
                                             Action onComplete = {}) {
        L* l = &label;
        engine::Sequence sequence = tweens.CreateSequence(label);
        double built = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const GradientColorKey& key = keys[i];
            if (i == 0 && key.time <= 0) {
                label.SetColor(key.color);
                continue;
            }
            const double duration = i + 1 == keys.size() ? time - built
                                    : i == 0             ? key.time * time
                                                         : (key.time - keys[i - 1].time) * time;
            sequence.Append(tweens.To(
                label, [l]() -> engine::Color { return l->GetColor(); },
                [l](engine::Color c) { l->SetColor(c); }, key.color, duration));
            built += duration;
        }
        sequence.AppendCallback([onComplete] {
            if (onComplete) onComplete();
        });
        return sequence;
    }

private:
    template <CharacterLimitable L>
    static engine::Tween VisibleCharacters(engine::TweenEngine& tweens, L& label, std::function<float()> from,
                                           int count, float time, Action onComplete) {
        L* l = &label;
        return ColorTweens::Float(
            tweens, label, std::move(from),
            [l](float v) { l->SetMaxVisibleCharacters(static_cast<int>(std::lround(v))); },
            static_cast<float>(count), time, std::move(onComplete));
    }
};

} // namespace core::tweens

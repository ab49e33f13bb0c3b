#pragma once
#include "core/tweens/ColorTweens.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

#include <string_view>

namespace core::tweens {

// Timed changes of the engine's sprite renderers (plain and sliced), linear, by the rules of ColorTweens.
struct SpriteRendererExtensions {
    using Action = ColorTweens::Action;
    // The material a sprite must be drawn with for SetGrayscale to touch it.
    static constexpr std::string_view GrayscaleMaterial = "Custom/Sprite/Grayscale";

    static engine::Tween SetAlpha(engine::TweenEngine& tweens, engine::Renderer& sprite, float alpha,
                                  float time, Action onComplete = {});
    static engine::Tween SetColor(engine::TweenEngine& tweens, engine::Renderer& sprite, engine::Color color,
                                  float time, Action onComplete = {});
    // 0 full colour, 1 grey. A sprite with another material is left alone: an error is logged and no
    // tween is returned.
    static engine::Tween SetGrayscale(engine::TweenEngine& tweens, engine::SpriteRenderer& sprite,
                                      float factor, float time, Action onComplete = {});
};

} // namespace core::tweens

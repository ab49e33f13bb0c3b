/*
 * Fades, tints and greys sprites by passing the work to ColorTweens. Alpha and colour accept any
 * engine::Renderer, while the grey factor needs a SpriteRenderer drawn with one particular
 * material.
 */
#include "core/tweens/SpriteRendererExtensions.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

#include <string>

namespace core::tweens {

engine::Tween SpriteRendererExtensions::SetAlpha(engine::TweenEngine& tweens, engine::Renderer& sprite,
                                                 float alpha, float time, Action onComplete) {
    return ColorTweens::Alpha(tweens, sprite, alpha, time, std::move(onComplete));
}

engine::Tween SpriteRendererExtensions::SetColor(engine::TweenEngine& tweens, engine::Renderer& sprite,
                                                 engine::Color color, float time, Action onComplete) {
    return ColorTweens::Color(tweens, sprite, color, time, std::move(onComplete));
}

engine::Tween SpriteRendererExtensions::SetGrayscale(engine::TweenEngine& tweens,
                                                     engine::SpriteRenderer& sprite, float factor, float time,
                                                     Action onComplete) {
    // The names must match exactly. The check comes before ColorTweens is reached, so on a
    // mismatch even a time of zero sets nothing, and onComplete never runs.
    if (sprite.MaterialName() != GrayscaleMaterial) {
        engine::LogError("SpriteRendererExtensions",
                         "При попытке использования SetGrayscale на компоненте SpriteRenderer объекта \"" +
                             sprite.Owner().Name() + "\" не найден материал Grayscale");
        return {};
    }
    // The lambdas run after this call has returned, so they hold the sprite by pointer; the tween
    // dies with the sprite, which bounds how long that pointer is used.
    engine::SpriteRenderer* s = &sprite;
    return ColorTweens::Float(
        tweens, sprite, [s] { return s->GrayscaleFactor(); }, [s](float f) { s->SetGrayscaleFactor(f); },
        factor, time, std::move(onComplete));
}

} // namespace core::tweens

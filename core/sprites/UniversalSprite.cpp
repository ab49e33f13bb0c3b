/*
 * Forwards colour and alpha to whichever renderer the subclass's Target() returns, asked anew on
 * each call. The timed overloads hand that renderer to the shared tween helpers and give an empty
 * tween when there is none.
 */
#include "core/sprites/UniversalSprite.h"

#include "core/tweens/SpriteRendererExtensions.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace core {

engine::Color UniversalSprite::Color() const {
    const engine::Renderer* target = Target();
    return target ? target->GetColor() : engine::Color::White();
}

void UniversalSprite::SetColor(engine::Color color) {
    if (engine::Renderer* target = Target()) target->SetColor(color);
}

// Both kinds of sprite are engine renderers, so the renderer tweens serve the kit's sprites too.
engine::Tween UniversalSprite::SetColor(engine::Color color, float time) {
    engine::Renderer* target = Target();
    return target ? tweens::SpriteRendererExtensions::SetColor(_tweens, *target, color, time)
                  : engine::Tween{};
}

engine::Tween UniversalSprite::SetAlpha(float alpha, float time) {
    engine::Renderer* target = Target();
    return target ? tweens::SpriteRendererExtensions::SetAlpha(_tweens, *target, alpha, time)
                  : engine::Tween{};
}

engine::SpriteRenderer*
UniversalSprite::FindSpriteRenderer(engine::Ref<engine::SpriteRenderer>& cached) const {
    // Looked up again whenever the handle is empty, so a renderer added later, or one replacing a
    // destroyed one, is still found.
    if (!cached) cached = Owner().GetComponent<engine::SpriteRenderer>();
    return cached.Get();
}

} // namespace core

#include "core/sprites/UniversalSprite.h"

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

engine::Tween UniversalSprite::SetColor(engine::Color color, float time) {
    engine::Renderer* target = Target();
    if (!target) return {};
    if (time <= 0) {
        target->SetColor(color);
        return {};
    }
    return Linear(_tweens.To(
        *target, [target] { return target->GetColor(); }, [target](engine::Color c) { target->SetColor(c); },
        color, time));
}

engine::Tween UniversalSprite::SetAlpha(float alpha, float time) {
    engine::Renderer* target = Target();
    if (!target) return {};
    if (time <= 0) {
        target->SetAlpha(alpha);
        return {};
    }
    return Linear(_tweens.To(
        *target, [target] { return target->Alpha(); }, [target](float a) { target->SetAlpha(a); }, alpha,
        time));
}

engine::Tween UniversalSprite::Linear(engine::Tween tween) const {
    tween.SetEase(engine::Ease::Linear);
    return tween;
}

engine::SpriteRenderer*
UniversalSprite::FindSpriteRenderer(engine::Ref<engine::SpriteRenderer>& cached) const {
    if (!cached) cached = Owner().GetComponent<engine::SpriteRenderer>();
    return cached.Get();
}

} // namespace core

/*
 * Fades a sprite in and out and keeps the collider enabled from the start of Show until the fade
 * of Hide has ended.
 */
#include "gameplay/commontutorial/Shadow.h"

#include "engine/tween/TweenEngine.h"

namespace gameplay::common_tutorial {

void Shadow::SetSprite(engine::Renderer* sprite) {
    _sprite = sprite;
}

void Shadow::SetCollider(engine::Collider* collider) {
    _collider = collider;
}

void Shadow::Show() {
    if (auto* collider = _collider.Get()) collider->SetEnabled(true);
    Fade(_showAlpha, true);
}

void Shadow::Hide() {
    Fade(0, false);
}

void Shadow::Fade(float alpha, bool show) {
    // Must come first: a Show soon after a Hide would otherwise be followed by that Hide's
    // switching the collider off.
    _tween.Kill();
    engine::Renderer* sprite = _sprite.Get();
    engine::Ref<engine::Collider> collider = _collider;
    auto after = [collider, show] {
        if (!show && collider) collider->SetEnabled(false);
    };
    // With no sprite or no tweens there is no fade to wait for, so alpha and collider change at
    // once.
    if (!sprite || !_tweens) {
        if (sprite) sprite->SetAlpha(alpha);
        after();
        return;
    }
    _tween = _tweens->To(*sprite, [sprite] { return sprite->GetColor().a; },
                         [sprite](float a) { sprite->SetAlpha(a); }, alpha, FadeTime)
                 .OnComplete(after);
}

} // namespace gameplay::common_tutorial

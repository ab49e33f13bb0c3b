/*
 * Builds an endless tween sequence when the component is enabled and kills it when disabled. The
 * sequence uses what SetHand and SetTweens hold at that moment, so call both before enabling;
 * without a tween engine the hand is reset and no loop starts.
 */
#include "gameplay/tutorial/TapTutorialAnimation.h"

#include "core/tweens/SpriteRendererExtensions.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"

namespace gameplay {
namespace {

engine::Tween Fade(engine::TweenEngine& tweens, engine::Renderer& sprite, float to, double time) {
    return core::tweens::SpriteRendererExtensions::SetAlpha(tweens, sprite, to, static_cast<float>(time));
}

// One loop is 0.2 in, 4 x 0.35 = 1.4 of tapping, 0.2 out and 1.0 of rest: 2.8 s. LoopTime in the
// header repeats that sum by hand, so change them together.
constexpr double FadeTime = 0.2;
constexpr double TapTime = 0.35;
constexpr float TapScale = 0.8f;
constexpr int TapLoops = 4;
constexpr double RestTime = 1.0;

} // namespace

void TapTutorialAnimation::SetHand(engine::Transform* hand, engine::Renderer* sprite) {
    _tutorialHand =
        hand ? engine::Ref<engine::GameObject>(&hand->Owner()) : engine::Ref<engine::GameObject>();
    _spriteRenderer = sprite ? engine::Ref<engine::Renderer>(sprite) : engine::Ref<engine::Renderer>();
}

void TapTutorialAnimation::OnEnable() {
    engine::TweenEngine* tweens = _tweens;
    engine::GameObject* hand = _tutorialHand.Get();
    if (!hand) hand = &Owner();
    engine::Transform& t = hand->GetTransform();
    // The last run may have been cut off mid-tap, so scale and alpha return to their starting
    // values first.
    t.SetLocalScale({1, 1, 1});
    engine::Renderer* sprite = _spriteRenderer.Get();
    if (sprite) sprite->SetAlpha(0);
    if (!tweens) return;
    _tutorialTween.Kill();
    _tutorialTween = tweens->CreateSequence(*this);
    // Without a picture the loop keeps its timing.
    if (sprite)
        _tutorialTween.Append(Fade(*tweens, *sprite, 1, FadeTime));
    else
        _tutorialTween.AppendInterval(FadeTime);
    // An even loop count brings the scale back to 1 before the fade-out.
    _tutorialTween.Append(tweens->Scale(t, TapScale, TapTime)
                              .SetEase(engine::Ease::Linear)
                              .SetLoops(TapLoops, engine::LoopType::Yoyo));
    if (sprite)
        _tutorialTween.Append(Fade(*tweens, *sprite, 0, FadeTime));
    else
        _tutorialTween.AppendInterval(FadeTime);
    _tutorialTween.AppendInterval(RestTime);
    _tutorialTween.SetLoops(-1, engine::LoopType::Restart);
}

void TapTutorialAnimation::OnDisable() {
    _tutorialTween.Kill();
}

} // namespace gameplay

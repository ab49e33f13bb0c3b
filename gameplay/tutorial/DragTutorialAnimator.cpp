/*
 * Loops a hand picture through press, drag and release until it is stopped. The component's own
 * object is placed at the start, while the offset child carries the turn, the scale and the
 * movement. StartAnimation kills any running loop before it sets these up again, so it may be
 * called repeatedly; EndAnimation kills the loop and switches the object off.
 */
#include "gameplay/tutorial/DragTutorialAnimator.h"

#include "core/tweens/SpriteRendererExtensions.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"

namespace gameplay {
namespace {

engine::Tween Fade(engine::TweenEngine& tweens, engine::Renderer& sprite, float to, double time) {
    return core::tweens::SpriteRendererExtensions::SetAlpha(tweens, sprite, to, static_cast<float>(time));
}

// One loop: wait to 0.5 s, fade in to 0.7, press to 1.2, drag to 3.2, release to 3.7, fade out to
// 3.9, wait to 4.4. LoopTime in the header is a separate constant and must be changed together
// with these.
constexpr double EdgeWait = 0.5;
constexpr double FadeTime = 0.2;
constexpr double PressTime = 0.5;
constexpr float PressScale = 0.8f;
constexpr double DragTime = 2.0;

} // namespace

void DragTutorialAnimator::SetParts(engine::Transform* offsetParent, engine::Renderer* sprite) {
    // Keeps the owning object, so OffsetParent returns null once that object is gone.
    _offsetParent = offsetParent ? engine::Ref<engine::GameObject>(&offsetParent->Owner())
                                 : engine::Ref<engine::GameObject>();
    _sprite = sprite ? engine::Ref<engine::Renderer>(sprite) : engine::Ref<engine::Renderer>();
}

engine::Transform* DragTutorialAnimator::OffsetParent() const {
    auto* o = _offsetParent.Get();
    return o ? &o->GetTransform() : nullptr;
}

void DragTutorialAnimator::StartAnimation(engine::Vec3 startPos, engine::Vec3 endPos, float handRotation) {
    _helpSequence.Kill();
    GetTransform().SetPosition(startPos);
    engine::Transform* offset = OffsetParent();
    if (offset) {
        // A loop killed midway leaves the child displaced and scaled down, so its pose is reset
        // before every start.
        offset->SetLocalPosition({});
        offset->SetLocalRotation(handRotation);
        offset->SetLocalScale({1, 1, 1});
    }
    engine::Renderer* sprite = _sprite.Get();
    if (sprite) sprite->SetAlpha(0);
    Owner().SetActive(true);
    if (!_tweens || !offset) return;
    // The end point's own z is ignored; the drag stays at the start's depth.
    const engine::Vec3 end{endPos.x, endPos.y, startPos.z};
    _helpSequence = _tweens->CreateSequence(*this);
    _helpSequence.AppendInterval(EdgeWait);
    // Without a picture the loop keeps its timing.
    if (sprite)
        _helpSequence.Append(Fade(*_tweens, *sprite, 1, FadeTime));
    else
        _helpSequence.AppendInterval(FadeTime);
    _helpSequence.Append(_tweens->Scale(*offset, PressScale, PressTime).SetEase(engine::Ease::OutCubic));
    _helpSequence.Append(_tweens->Move(*offset, end, DragTime).SetEase(engine::Ease::InOutCubic));
    _helpSequence.Append(_tweens->Scale(*offset, 1.0f, PressTime).SetEase(engine::Ease::InCubic));
    if (sprite)
        _helpSequence.Append(Fade(*_tweens, *sprite, 0, FadeTime));
    else
        _helpSequence.AppendInterval(FadeTime);
    _helpSequence.AppendInterval(EdgeWait);
    // Each repeat begins again from the start pose. The picture is faded out during the two waits
    // around the join, 1 s together, so the jump back is not seen.
    _helpSequence.SetLoops(-1, engine::LoopType::Restart);
    _helpSequence.OnKill([this] { _helpSequence.Reset(); });
}

void DragTutorialAnimator::EndAnimation() {
    _helpSequence.Kill();
    _helpSequence.Reset();
    Owner().SetActive(false);
}

} // namespace gameplay

/*
 * Runs the button's entrance, idle loop and exit, with tasks timing the phases and tweens doing
 * the movement. Show starts StartAnimationTask, which leaves an endless scale tween behind and
 * hands over to ButtonAnimation, which keeps restarting itself. Hide has to end both the tasks and
 * the tweens before it animates the exit. Setup comes first, as the animations do nothing without
 * a tween engine.
 */
#include "frontend/menu/PlayButtonAnimation.h"

#include "core/popups/PopupManager.h"
#include "core/tweens/SpriteRendererExtensions.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/UIItem.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/TweenEngine.h"
#include "frontend/menu/CarriageCategory.h"
#include "frontend/menu/GorvelScroll.h"
#include "frontend/menu/MainMenuController.h"
#include "frontend/menu/MainMenuGorvelScroll.h"
#include "frontend/menu/MainMenuUIController.h"
#include "frontend/menu/PlayButton.h"
#include "frontend/menu/StartGorvel.h"
#include "frontend/scroll/ScrollableArea.h"

namespace frontend {

void PlayButtonAnimation::Setup(engine::TweenEngine& tweens, std::vector<engine::Renderer*> sprites,
                                engine::GameObject* glares, float xOffset, float time) {
    _tweens = &tweens;
    spriteRenderer.clear();
    for (engine::Renderer* s : sprites)
        if (s) spriteRenderer.emplace_back(*s);
    _glares = glares ? engine::Ref<engine::GameObject>(*glares) : engine::Ref<engine::GameObject>();
    _xOffset = xOffset;
    // A zero or negative sweep time becomes 1, so the glare's tween and the wait after it keep a
    // positive length.
    _time = time > 0 ? time : 1;
}

// Sets the pose that Hide ends in, transparent and at triple size, so the first entrance looks
// like later ones.
void PlayButtonAnimation::Start() {
    for (auto& sprite : spriteRenderer)
        if (engine::Renderer* s = sprite.Get()) s->SetAlpha(0);
    GetTransform().SetLocalScale({HiddenScale, HiddenScale, HiddenScale});
}

void PlayButtonAnimation::Show() {
    StartAnimation();
}

void PlayButtonAnimation::StartAnimation() {
    StartTask(StartAnimationTask());
}

void PlayButtonAnimation::FadeSprites(float alpha, float time) {
    if (!_tweens) return;
    for (auto& sprite : spriteRenderer)
        if (engine::Renderer* s = sprite.Get())
            core::tweens::SpriteRendererExtensions::SetAlpha(*_tweens, *s, alpha, time);
}

engine::Task PlayButtonAnimation::StartAnimationTask() {
    if (!_tweens) co_return;
    engine::Transform& t = GetTransform();
    FadeSprites(1, FadeInTime);
    _tweens->Scale(t, ShrinkScale, ShrinkTime).SetEase(engine::Ease::OutSine);
    // The 0.5 s fade runs alongside the 0.7 s shrink and is over before the turn begins.
    co_await engine::WaitForSeconds(ShrinkTime);
    // The turn starts upright, so an exit in the middle of an earlier one leaves no tilt behind.
    t.SetLocalRotation(0);
    // FastBeyond360 keeps -360 as a full turn; as a plain target angle it equals 0. The handler
    // holds a Ref because the object may be gone when the turn completes.
    _tweens->LocalRotate(t, SpinDegrees, SpinTime, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([ref = engine::Ref<engine::GameObject>(Owner())] {
            if (engine::GameObject* o = ref.Get()) o->GetTransform().SetLocalRotation(0);
        });
    _tweens->Scale(t, 1.0f, SpinTime).SetEase(engine::Ease::InOutSine);
    // The turn and the growth take 1.3 s of these 2 s, so the button rests for 0.7 s at scale 1
    // before it breathes.
    co_await engine::WaitForSeconds(SettleWait);
    _tweens->Scale(t, BreathScale, BreathTime)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    StartTask(ButtonAnimation());
}

// Without a glare object the chain ends here and the button only breathes.
engine::Task PlayButtonAnimation::ButtonAnimation() {
    engine::GameObject* glare = _glares.Get();
    if (!glare || !_tweens) co_return;
    _tweens->LocalMove(glare->GetTransform(), {_xOffset, 0, 0}, _time).SetEase(engine::Ease::InOutExpo);
    co_await engine::WaitForSeconds(_time + GlarePause);
    // The glare is fetched again because it may have been destroyed during the wait. A sweep time
    // of 1 repeats every 1.5 s, and the jump back to the origin readies the next sweep.
    if (engine::GameObject* g = _glares.Get()) g->GetTransform().SetLocalPosition({0, 0, 0});
    StartTask(ButtonAnimation());
}

void PlayButtonAnimation::KillTweens() {
    if (!_tweens) return;
    _tweens->KillAll(GetTransform());
    if (engine::GameObject* glare = _glares.Get()) _tweens->KillAll(glare->GetTransform());
    for (auto& sprite : spriteRenderer)
        if (engine::Renderer* s = sprite.Get()) _tweens->KillAll(*s);
}

void PlayButtonAnimation::Hide() {
    // Tasks stop before the tweens are killed; a waiting entrance could otherwise resume and start
    // new tweens against the exit.
    StopAllTasks();
    KillTweens();
    if (!_tweens) return;
    engine::Transform& t = GetTransform();
    _tweens->Scale(t, HiddenScale, HideTime).SetEase(engine::Ease::Linear);
    // Back upright on the way out when the exit broke off a turn.
    _tweens->LocalRotate(t, 0, HideTime, engine::RotateMode::Fast).SetEase(engine::Ease::Linear);
    FadeSprites(0, HideTime);
}

bool PlayButtonAnimation::IsAnimating() const {
    return _tweens && _tweens->IsTweening(GetTransform(), true);
}

} // namespace frontend

/*
 * Runs the logo as a task started by Show(): the animator's object goes on first, both animations
 * start 0.1 seconds later, and the window ends after the delay, so a delay of 2.0 gives 2.1
 * seconds in all.
 */
#include "frontend/logo/WindowLogoAnimation.h"

#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteAnimator.h"

namespace frontend::logo {

void WindowLogoAnimation::Setup(engine::Animator* mainAnimation, engine::SpriteAnimator* spriteAnimation,
                                float logoDelay) {
    _mainAnimation = mainAnimation;
    _spriteAnimation = spriteAnimation;
    _logoDelay = logoDelay;
}

void WindowLogoAnimation::Show() {
    if (_mainAnimation) _mainAnimation->Owner().SetActive(true);
    StartTask(ShowLogo());
}

engine::Task WindowLogoAnimation::ShowLogo() {
    co_await engine::WaitForSeconds(0.1);
    if (_mainAnimation) _mainAnimation->SetTrigger("showLogo");
    if (_spriteAnimation) _spriteAnimation->Play("Circle");
    co_await engine::WaitForSeconds(_logoDelay);
    End();
    // Hide() is empty in this class, so the logo's object is switched off here.
    if (_mainAnimation) _mainAnimation->Owner().SetActive(false);
}

} // namespace frontend::logo

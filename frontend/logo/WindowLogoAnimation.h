#pragma once
#include "engine/Task.h"
#include "engine/Trackable.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteAnimator.h"
#include "frontend/logo/AbstractLogoWindow.h"

namespace frontend::logo {

// The maker's logo: its animation plays, and the window ends a set time later.
class WindowLogoAnimation : public AbstractLogoWindow {
public:
    void Setup(engine::Animator* mainAnimation, engine::SpriteAnimator* spriteAnimation, float logoDelay);

    bool NeedToShow() const override { return true; }
    void Show() override;
    void Hide() override {}

private:
    engine::Task ShowLogo();

    engine::Ref<engine::Animator> _mainAnimation;
    engine::Ref<engine::SpriteAnimator> _spriteAnimation;
    float _logoDelay = 2.0f;
};

} // namespace frontend::logo

/*
 * Moves the carriage pager one slot to its side when pressed, and fades its sprites out when there
 * is no slot left that way. The check runs at start and after each OnEndScroll while enabled.
 * Setup has to come before enabling, because OnEnable subscribes only if the scroll is known.
 */
#include "frontend/menu/MainMenuGorvelScrollButton.h"

#include "core/popups/PopupManager.h"
#include "engine/GameObject.h"
#include "engine/input/UIItem.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"
#include "frontend/menu/CarriageCategory.h"
#include "frontend/menu/GorvelScroll.h"
#include "frontend/menu/MainMenuController.h"
#include "frontend/menu/MainMenuGorvelScroll.h"
#include "frontend/menu/MainMenuUIController.h"
#include "frontend/menu/PlayButton.h"
#include "frontend/menu/PlayButtonAnimation.h"
#include "frontend/menu/StartGorvel.h"
#include "frontend/scroll/ScrollableArea.h"

namespace frontend {

void MainMenuGorvelScrollButton::Setup(engine::TweenEngine& tweens, MainMenuGorvelScroll& scroll, int side,
                                       std::vector<engine::Renderer*> sprites) {
    _tweens = &tweens;
    _scroll = scroll;
    // Reduced to a single step either way: -5 becomes -1, while 0 and 3 become 1.
    _side = side < 0 ? -1 : 1;
    _sprites.clear();
    for (engine::Renderer* s : sprites)
        if (s) _sprites.emplace_back(*s);
}

void MainMenuGorvelScrollButton::Start() {
    core::AbstractButton::Start();
    // Sets the first look without waiting for a scroll to end.
    CheckScroll();
}

void MainMenuGorvelScrollButton::OnEnable() {
    core::AbstractButton::OnEnable();
    if (MainMenuGorvelScroll* scroll = _scroll.Get())
        _endScroll = scroll->OnEndScroll.Subscribe([this] { CheckScroll(); });
}

void MainMenuGorvelScrollButton::OnDisable() {
    core::AbstractButton::OnDisable();
    _endScroll.Reset();
}

void MainMenuGorvelScrollButton::ButtonAction() {
    if (MainMenuGorvelScroll* scroll = _scroll.Get()) scroll->MoveTo(_side);
}

void MainMenuGorvelScrollButton::CheckScroll() {
    MainMenuGorvelScroll* scroll = _scroll.Get();
    engine::Renderer* first = _sprites.empty() ? nullptr : _sprites.front().Get();
    if (!scroll || !first || !_tweens) return;
    const float target = scroll->AvailableToMove(_side) ? 1.0f : 0.0f;
    // Read from the first sprite, which stands for them all. A fade cut short at 0.4 therefore
    // goes on from 0.4 instead of jumping to an end value.
    const float from = first->GetColor().a;
    // The old fade must stop first, or two tweens would write different alphas to the same
    // sprites.
    _fade.Kill();
    _fade = _tweens->To(
        *this, [from] { return from; },
        [this](float alpha) {
            // Sprites are looked up on every step, so one destroyed during the fade is skipped.
            for (auto& sprite : _sprites)
                if (engine::Renderer* s = sprite.Get()) s->SetAlpha(alpha);
        },
        target, FadeTime);
}

} // namespace frontend

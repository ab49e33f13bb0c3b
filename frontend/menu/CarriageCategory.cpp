/*
 * Grows and shrinks a carriage's play sign and title by its distance from x = 0, and turns a tap
 * into a choice or a scroll. Update keeps _isButtonShown current; ButtonAction reads it to pick
 * between the train's Select and MoveTo, after comparing the release point with the one
 * ButtonPressed stored. Initialize hands over the train, and until then taps do nothing.
 */
#include "frontend/menu/CarriageCategory.h"

#include "core/popups/PopupManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/UIItem.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"
#include "frontend/menu/GorvelScroll.h"
#include "frontend/menu/MainMenuController.h"
#include "frontend/menu/MainMenuGorvelScroll.h"
#include "frontend/menu/MainMenuUIController.h"
#include "frontend/menu/PlayButton.h"
#include "frontend/menu/PlayButtonAnimation.h"
#include "frontend/menu/StartGorvel.h"
#include "frontend/scroll/ScrollableArea.h"

#include <cmath>

namespace frontend {

void CarriageCategory::Inject(engine::Container& container) {
    core::AbstractButton::Inject(container);
}

void CarriageCategory::Setup(engine::TweenEngine& tweens, gameplay::CategoryID categoryId,
                             MainMenuController* mainMenuController, engine::Transform& playButton,
                             engine::Transform& carriageTitle) {
    _tweens = &tweens;
    _categoryId = categoryId;
    _mainMenuController = mainMenuController ? engine::Ref<MainMenuController>(*mainMenuController)
                                             : engine::Ref<MainMenuController>();
    _playButton = playButton.Owner();
    _carriageTitle = carriageTitle.Owner();
}

void CarriageCategory::Initialize(GorvelScroll& gorvelScroll, float originXPos) {
    _gorvelScroll = gorvelScroll;
    _originXPos = originXPos;
    // Sign and title start at zero scale, the same hidden look that ShowSign uses; z stays 1.
    for (engine::GameObject* part : {_playButton.Get(), _carriageTitle.Get()})
        if (part) part->GetTransform().SetLocalScale({0, 0, 1});
}

void CarriageCategory::Update() {
    engine::GameObject* sign = _playButton.Get();
    if (!sign) return;
    const float x = std::abs(sign->GetTransform().Position().x);
    // The gap between the two distances stops flicker: the sign appears below 2 and goes above 3,
    // so at 2.5 it stays as it was.
    if (x < ShowSignDistance && !_isButtonShown)
        ShowSign(true);
    else if (x > HideSignDistance && _isButtonShown)
        ShowSign(false);
}

void CarriageCategory::ShowSign(bool show) {
    // Set before the tweens finish, so taps and the tutorial go by the look being moved to.
    _isButtonShown = show;
    for (engine::GameObject* part : {_playButton.Get(), _carriageTitle.Get()}) {
        if (!part) continue;
        engine::Transform& t = part->GetTransform();
        if (!_tweens) {
            t.SetLocalScale({show ? 1.0f : 0.0f, show ? 1.0f : 0.0f, 1});
            continue;
        }
        // A tween still running on this transform would fight the new one over the scale, as when
        // a carriage leaves during the half second of growth.
        _tweens->KillAll(t);
        _tweens
            ->Scale(t, engine::Vec3{show ? 1.0f : 0.0f, show ? 1.0f : 0.0f, 1},
                    show ? ShowSignTime : HideSignTime)
            .SetEase(show ? engine::Ease::OutBack : engine::Ease::InBack);
    }
}

engine::Vec2 CarriageCategory::PointerPosition() const {
    engine::UIItem* item = UiItem();
    // With no item at press and release, both points are zero and the tap counts as not moved.
    return item ? item->PointerPosition() : engine::Vec2{};
}

void CarriageCategory::ButtonPressed() {
    _screenCoords = PointerPosition();
}

void CarriageCategory::ButtonAction() {
    const engine::Vec2 now = PointerPosition();
    const double dx = static_cast<double>(now.x) - _screenCoords.x;
    const double dy = static_cast<double>(now.y) - _screenCoords.y;
    const double w = GetWorld().ScreenWidth();
    const double h = GetWorld().ScreenHeight();
    // Squares are compared, so no root is needed. On a 1920 by 1080 screen the diagonal is about
    // 2203, so a release more than about 110 from the press is a swipe.
    if ((w * w + h * h) * SwipeFraction < dx * dx + dy * dy) return;
    // A carriage passing the centre while the train rides in or out shows its sign, but is not chosen.
    GorvelScroll* scroll = _gorvelScroll.Get();
    if (!scroll || !scroll->IsGorvelShowed()) return;
    if (_isButtonShown)
        scroll->Select(_categoryId);
    else
        scroll->MoveTo(*this);
}

bool CarriageCategory::IsAvailable() const {
    const MainMenuController* menu = _mainMenuController.Get();
    return menu && menu->State() == MainMenuState::ChooseCategory && _isButtonShown;
}

engine::Transform* CarriageCategory::DragTutorialTarget() const {
    engine::GameObject* sign = _playButton.Get();
    return sign ? &sign->GetTransform() : nullptr;
}

} // namespace frontend

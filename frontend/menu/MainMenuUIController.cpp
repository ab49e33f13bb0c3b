/*
 * Slides and scales the menu's interface between the play-button screen and the category screen.
 * Setup sorts the objects into groups: two that slide vertically, the arrows that scale, and the
 * title. The slides are relative, so each change of screen has to be followed by its opposite
 * before it is asked for again, or a group drifts by another Shift. Without a tween engine the
 * same changes are made at once.
 */
#include "frontend/menu/MainMenuUIController.h"

#include "core/popups/PopupManager.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/UIItem.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"
#include "frontend/menu/CarriageCategory.h"
#include "frontend/menu/GorvelScroll.h"
#include "frontend/menu/MainMenuController.h"
#include "frontend/menu/MainMenuGorvelScroll.h"
#include "frontend/menu/PlayButton.h"
#include "frontend/menu/PlayButtonAnimation.h"
#include "frontend/menu/StartGorvel.h"
#include "frontend/scroll/ScrollableArea.h"
#include "gameplay/cycle/DefaultCategoryOrder.h"

namespace frontend {

// A category order in the container is optional; CategoryCount falls back to the default one when
// this is null.
void MainMenuUIController::Inject(engine::Container& container) {
    _categoriesConfig = container.TryResolve<gameplay::ICategoryOrder>();
}

MainMenuUIController::Group MainMenuUIController::Collect(const std::vector<engine::Transform*>& transforms) {
    Group group;
    for (engine::Transform* t : transforms)
        if (t) group.emplace_back(t->Owner());
    return group;
}

void MainMenuUIController::Setup(engine::TweenEngine& tweens, std::vector<engine::Transform*> mainMenuUI,
                                 std::vector<engine::Transform*> chooseCategoryUI,
                                 std::vector<engine::Transform*> chooseCategoryScaledUI,
                                 engine::Transform* title) {
    _tweens = &tweens;
    _mainMenuUI = Collect(mainMenuUI);
    _chooseCategoryUI = Collect(chooseCategoryUI);
    _chooseCategoryScaledUI = Collect(chooseCategoryScaledUI);
    _title = title ? engine::Ref<engine::GameObject>(title->Owner()) : engine::Ref<engine::GameObject>();
}

std::size_t MainMenuUIController::CategoryCount() const {
    return (_categoriesConfig ? _categoriesConfig->CategoryOrder()
                              : gameplay::DefaultCategoryOrder().CategoryOrder())
        .size();
}

void MainMenuUIController::MoveBy(const Group& group, float dy, float delay, bool outCubic) {
    for (const auto& ref : group) {
        engine::GameObject* o = ref.Get();
        if (!o) continue;
        engine::Transform& t = o->GetTransform();
        if (!_tweens) {
            engine::Vec3 p = t.LocalPosition();
            p.y += dy;
            t.SetLocalPosition(p);
            continue;
        }
        _tweens->LocalMoveY(t, dy, MoveTime)
            .SetRelative()
            .SetDelay(delay)
            .SetEase(outCubic ? engine::Ease::OutCubic : engine::Ease::InCubic);
    }
}

// OutBack shoots past the target before settling and InBack draws back first, so growing things
// pop in and shrinking ones swell a little before they vanish.
void MainMenuUIController::Scale(engine::Transform& t, float to, float delay, bool grow) {
    if (!_tweens) {
        t.SetLocalScale({to, to, to});
        return;
    }
    _tweens->Scale(t, to, MoveTime)
        .SetDelay(delay)
        .SetEase(grow ? engine::Ease::OutBack : engine::Ease::InBack);
}

// Makes the whole change from the play-button layout in one jump, without tweens or delays. A
// group standing at +Shift lands at 0, and one at 0 goes to +Shift, so the play-button layout must
// be in place beforehand.
void MainMenuUIController::ForceShowChooseCategoryUI() {
    auto jump = [](const Group& group, float dy) {
        for (const auto& ref : group)
            if (engine::GameObject* o = ref.Get()) {
                engine::Vec3 p = o->GetTransform().LocalPosition();
                p.y += dy;
                o->GetTransform().SetLocalPosition(p);
            }
    };
    jump(_mainMenuUI, Shift);
    jump(_chooseCategoryUI, -Shift);
    for (const auto& ref : _chooseCategoryScaledUI)
        if (engine::GameObject* o = ref.Get()) o->GetTransform().SetLocalScale({1, 1, 1});
    if (engine::GameObject* title = _title.Get()) title->GetTransform().SetLocalScale({0, 0, 0});
}

void MainMenuUIController::ShowChooseCategoryUI() {
    MoveBy(_mainMenuUI, Shift, 0, true);
    MoveBy(_chooseCategoryUI, -Shift, MoveDelay, false);
    // With a single category there is nowhere to scroll, so the arrows stay at scale 0.
    if (CategoryCount() > 1) {
        const float delay = StartGorvel::FirstLaunch ? ArrowsDelayFirstLaunch : ArrowsDelay;
        for (const auto& ref : _chooseCategoryScaledUI)
            if (engine::GameObject* o = ref.Get()) Scale(o->GetTransform(), 1, delay, true);
    }
    if (engine::GameObject* title = _title.Get()) Scale(title->GetTransform(), 0, 0, false);
}

// Takes back the steps of ShowChooseCategoryUI with the signs swapped; here too the departing
// group goes at once and the arriving one waits for MoveDelay.
void MainMenuUIController::ShowMainMenuUI() {
    MoveBy(_mainMenuUI, -Shift, MoveDelay, true);
    MoveBy(_chooseCategoryUI, Shift, 0, false);
    for (const auto& ref : _chooseCategoryScaledUI)
        if (engine::GameObject* o = ref.Get()) Scale(o->GetTransform(), 0, 0, false);
    if (engine::GameObject* title = _title.Get()) Scale(title->GetTransform(), 1, MoveDelay, true);
}

void MainMenuUIController::ChandeScrollButtonsState(bool state) {
    for (const auto& ref : _chooseCategoryScaledUI) {
        engine::GameObject* o = ref.Get();
        if (!o) continue;
        // A scale from an earlier call may still be running or waiting for its delay. Hiding right
        // after showing, for instance, would otherwise leave the delayed growth to bring the arrow
        // back.
        if (_tweens) _tweens->KillAll(o->GetTransform());
        Scale(o->GetTransform(), state ? 1.0f : 0.0f, state ? ArrowsBackDelay : 0.0f, state);
    }
}

} // namespace frontend

/*
 * Drives the idle count that brings up hints and makes the pair of hands they share. Hints are
 * held as references that go null when their object is destroyed, so a dead one drops out of the
 * queries by itself. Each frame Update takes one of two paths: with a hint showing it checks
 * whether to hide it, otherwise it advances or zeroes the count and compares it with the current
 * delay. Inject must run before a hand is requested, because making one needs the container.
 */
#include "gameplay/tutorial/BaseTutorialController.h"

#include "core/popups/PopupManager.h"
#include "core/utils/Random.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "gameplay/tutorial/BaseTutorialItem.h"
#include "gameplay/tutorial/DragTutorialAnimator.h"
#include "gameplay/tutorial/TutorialHands.h"

#include <algorithm>

namespace gameplay {

void BaseTutorialController::Inject(engine::Container& container) {
    // Kept as a plain pointer for making the hands later, so the container must outlive those
    // requests. A popup manager or input system that does not resolve counts as no popup open and
    // nothing pressed.
    _container = &container;
    SetPopupManager(container.TryResolve<core::PopupManager>());
    SetInput(container.TryResolve<engine::InputSystem>());
}

void BaseTutorialController::SetPopupManager(core::PopupManager* popups) {
    _popups = popups;
}

void BaseTutorialController::SetInput(engine::InputSystem* input) {
    _input = input ? engine::Ref<engine::InputSystem>(input) : engine::Ref<engine::InputSystem>();
}

void BaseTutorialController::RegisterForTutorial(BaseTutorialItem& item) {
    // A second registration is ignored; a duplicate entry would double the hint's odds in the
    // random pick.
    for (const auto& ref : _tutorialItems)
        if (ref.Get() == &item) return;
    _tutorialItems.emplace_back(&item);
}

void BaseTutorialController::UnregisterFromTutorial(BaseTutorialItem& item) {
    std::erase_if(_tutorialItems,
                  [&item](const engine::Ref<BaseTutorialItem>& r) { return !r || r.Get() == &item; });
}

std::vector<BaseTutorialItem*> BaseTutorialController::TutorialItems() const {
    std::vector<BaseTutorialItem*> items;
    for (const auto& ref : _tutorialItems)
        if (auto* item = ref.Get()) items.push_back(item);
    return items;
}

std::vector<BaseTutorialItem*> BaseTutorialController::AvailableTutorialItems() const {
    std::vector<BaseTutorialItem*> items;
    for (const auto& ref : _tutorialItems)
        if (auto* item = ref.Get(); item && item->IsAvailable()) items.push_back(item);
    return items;
}

bool BaseTutorialController::AnyTutorialItemAvailable() const {
    return std::any_of(_tutorialItems.begin(), _tutorialItems.end(),
                       [](const engine::Ref<BaseTutorialItem>& r) { return r && r->IsAvailable(); });
}

float BaseTutorialController::TutorialTimer() const {
    float timer = BASE_TUTORIAL_TIMER;
    bool overridden = false;
    for (BaseTutorialItem* item : AvailableTutorialItems()) {
        if (!item->TimeOverride()) continue;
        // The first override replaces the base delay instead of being compared with it, so it may
        // also lengthen the wait: 6 alone gives 6, while 6 and 2.5 give 2.5.
        timer = overridden ? std::min(timer, item->NewHelpTime()) : item->NewHelpTime();
        overridden = true;
    }
    return timer;
}

bool BaseTutorialController::AnyItemPressed() const {
    auto* input = _input.Get();
    return input && input->AnyItemPressed();
}

bool BaseTutorialController::AnyPopupOpen() const {
    return _popups && _popups->IsAnyPopupsOpened();
}

void BaseTutorialController::ShowTutorial() {
    if (TutorialInProgress()) return;
    std::vector<BaseTutorialItem*> available = AvailableTutorialItems();
    if (available.empty()) return;
    BaseTutorialItem* picked =
        available[static_cast<std::size_t>(core::utils::Random::Next(static_cast<int>(available.size())))];
    _activeTutorialItem = picked;
    picked->ShowTutorial();
}

void BaseTutorialController::HideTutorial(bool hardResetTimer) {
    if (BaseTutorialItem* active = ActiveTutorialItem()) {
        // Cleared first, so a call back into HideTutorial while the hint puts itself away finds
        // nothing active.
        _activeTutorialItem.Reset();
        active->HideTutorial();
        // A soft hide keeps the count only in the mode that counts without available hints; a hard
        // one clears it in both.
        if (hardResetTimer || !_countTimeIfNoItems) _userInactiveTimer = 0;
    } else {
        _activeTutorialItem.Reset();
    }
}

void BaseTutorialController::HintGone(BaseTutorialItem& item) {
    if (_activeTutorialItem.Get() == &item) HideTutorial(false);
}

void BaseTutorialController::ResetTimer() {
    // Zeroed here because the soft hide below may leave the count as it is.
    _userInactiveTimer = 0;
    HideTutorial(false);
}

void BaseTutorialController::Update() {
    if (BaseTutorialItem* active = ActiveTutorialItem()) {
        if (!active->IsAvailable()) HideTutorial(false);
        if (AnyItemPressed()) HideTutorial(true);
        return;
    }
    // A hint destroyed while shown leaves nothing active: counting goes on.
    const bool mayCount =
        (AnyTutorialItemAvailable() || _countTimeIfNoItems) && !AnyItemPressed() && !AnyPopupOpen();
    if (mayCount)
        _userInactiveTimer += static_cast<float>(GetTime().deltaTime);
    else
        _userInactiveTimer = 0;
    // The delay is worked out afresh each frame, so a change in the available hints applies at
    // once. The comparison is strict: a count of exactly 4 against a delay of 4 does not show the
    // hint yet.
    if (_userInactiveTimer > TutorialTimer()) {
        ShowTutorial();
        // In the other mode the count stays past the delay, so ShowTutorial is tried again each
        // frame until a hint is available or a press or popup zeroes the count.
        if (!_countTimeIfNoItems) _userInactiveTimer = 0;
    }
}

engine::GameObject* BaseTutorialController::ExistingTapHand() const {
    return _tapHand.Get();
}

DragTutorialAnimator* BaseTutorialController::ExistingDragHand() const {
    return _dragHand.Get();
}

engine::GameObject* BaseTutorialController::TapHandInstance() {
    if (auto* hand = _tapHand.Get()) return hand;
    const std::string path =
        _tapHandTemplate.empty() ? std::string(TutorialHands::TapHandPath) : _tapHandTemplate;
    if (!_container) {
        engine::LogWarning("Tutorial", "no tap hand: the hint controller was not injected");
        return nullptr;
    }
    engine::Ref<engine::GameObject> made = GetWorld().Instantiate(path, &GetTransform(), *_container);
    // Nothing is stored on failure, so the next request tries again; callers must allow for null.
    if (!made) return nullptr;
    made->SetActive(false);
    _tapHand = made;
    return made.Get();
}

DragTutorialAnimator* BaseTutorialController::DragHandInstance() {
    if (auto* hand = _dragHand.Get()) return hand;
    const std::string path =
        _dragHandTemplate.empty() ? std::string(TutorialHands::DragHandPath) : _dragHandTemplate;
    if (!_container) {
        engine::LogWarning("Tutorial", "no drag hand: the hint controller was not injected");
        return nullptr;
    }
    engine::Ref<engine::GameObject> made = GetWorld().Instantiate(path, &GetTransform(), *_container);
    auto* animator = made ? made->GetComponent<DragTutorialAnimator>() : nullptr;
    if (!animator) {
        engine::LogWarning("Tutorial", "the drag hand template '" + path + "' has no DragTutorialAnimator");
        // Without its animator the object is of no use and nothing would refer to it, so it is
        // destroyed instead of being left in the scene.
        if (made) made->Destroy();
        return nullptr;
    }
    made->SetActive(false);
    _dragHand = animator;
    return animator;
}

} // namespace gameplay

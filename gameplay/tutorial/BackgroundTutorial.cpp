/*
 * Answers taps on the empty background and wrong actions with hints of growing strength. Tick and
 * WrongAction raise one shared counter and call React: the first count pulses an item, chosen by
 * level, and the second sets the tutorial controller's inactivity timer to a high value. A right
 * action or a running tutorial puts the counter back to zero.
 */
#include "gameplay/tutorial/BackgroundTutorial.h"

#include "core/scenes/LevelChanger.h"
#include "engine/GameObject.h"
#include "engine/input/InputSystem.h"
#include "gameplay/items/BaseClickItem.h"
#include "gameplay/tutorial/BaseTutorialController.h"
#include "gameplay/tutorial/BaseTutorialItem.h"
#include "gameplay/tutorial/IPulsingItem.h"

namespace gameplay {
namespace {

constexpr float ShowAtOnce = 1000.0f;

// The dynamic cast also finds components by base class or interface, as with IPulsingItem.
// Components waiting to be destroyed are skipped, and the result is null when none fits.
template <class T> T* FindOn(engine::GameObject& object) {
    for (auto& c : object.Components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) return t;
    return nullptr;
}

} // namespace

// The input may be null; background taps are then never seen and only wrong actions count.
BackgroundTutorial::BackgroundTutorial(core::LevelChanger& levelChanger, BaseTutorialController& controller,
                                       engine::InputSystem* input)
    : _levelChanger(levelChanger), _tutorialController(&controller),
      _input(input ? engine::Ref<engine::InputSystem>(input) : engine::Ref<engine::InputSystem>()) {}

bool BackgroundTutorial::BackgroundTapped() const {
    auto* input = _input.Get();
    if (!input) return false;
    const auto& pointers = input->Pointers();
    // Once any finger is present only pointer id 0 counts, so a second finger lifted from the
    // screen is no tap. Without fingers only the mouse counts.
    bool anyFinger = false;
    for (const auto& p : pointers)
        if (!p.IsMouse()) anyFinger = true;
    for (const auto& p : pointers) {
        if (anyFinger ? p.id != 0 : !p.IsMouse()) continue;
        // A tap whose press an item held is the item's, not the background's.
        if (p.phase == engine::PointerPhase::Ended && !input->PressEndedOnItem(p.id)) return true;
    }
    return false;
}

void BackgroundTutorial::Tick() {
    auto* controller = _tutorialController.Get();
    auto* input = _input.Get();
    if (!controller) return;
    // These early exits keep the count, unlike the running tutorial below, which clears it.
    if ((input && input->AnyItemPressed()) || !controller->AnyTutorialItemAvailable()) return;
    if (controller->TutorialInProgress()) {
        _tapCount = 0;
        return;
    }
    if (!BackgroundTapped()) return;
    ++_tapCount;
    React();
}

void BackgroundTutorial::RightAction() {
    _tapCount = 0;
}

// Unlike Tick, this counts even when no tutorial item is available.
void BackgroundTutorial::WrongAction() {
    auto* controller = _tutorialController.Get();
    if (controller && controller->TutorialInProgress()) return;
    ++_tapCount;
    React();
}

void BackgroundTutorial::React() {
    auto* controller = _tutorialController.Get();
    if (!controller) return;
    // A background tap followed by a wrong action gives 1, then 2. The counter is cleared here, so
    // the next miss starts again with a pulse.
    if (_tapCount >= 2) {
        _tapCount = 0;
        controller->SetUserInactiveTimer(ShowAtOnce);
        return;
    }
    if (_tapCount != 1) return;
    switch (_levelChanger.CurrentLevel()) {
    case core::LevelId::Familiarization:
        PulseFirstTapItem(false);
        break;
    case core::LevelId::HiddenObject:
        PulseFirstTapItem(true);
        break;
    case core::LevelId::Rinkle:
        PulseFirstHexagon();
        break;
    // Other levels show nothing at the first count, yet it still leads up to the second.
    default:
        break;
    }
}

// A hint on something that is not a tap item is passed over.
void BackgroundTutorial::PulseFirstTapItem(bool all) {
    // React has checked the controller before calling this. Without `all`, the loop stops after
    // the first hint that really sits on a tap item.
    for (BaseTutorialItem* hint : _tutorialController->AvailableTutorialItems()) {
        auto* item = FindOn<BaseClickItem>(hint->Owner());
        if (!item) continue;
        item->BigPulse();
        if (!all) return;
    }
}

void BackgroundTutorial::PulseFirstHexagon() {
    for (BaseTutorialItem* hint : _tutorialController->AvailableTutorialItems())
        if (auto* hexagon = FindOn<IPulsingItem>(hint->Owner())) {
            hexagon->Pulse();
            return;
        }
}

} // namespace gameplay

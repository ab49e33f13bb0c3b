/*
 * Picks which registered hint is shown, one at a time. Update drops dead refs, hides a shown
 * object that is no longer active, then lets StartTutorial show the first one available.
 * _currentTutorialObject blocks further starts until HideTutorial clears it or its object is
 * destroyed.
 */
#include "gameplay/commontutorial/TutorialController.h"

#include "core/popups/PopupManager.h"
#include "engine/GameObject.h"
#include "gameplay/commontutorial/AbstractTutorialObject.h"
#include "gameplay/commontutorial/Shadow.h"
#include "gameplay/commontutorial/TapTutor.h"

#include <algorithm>

namespace gameplay::common_tutorial {

void TutorialController::SetTutorialEnabled(bool enabled) {
    _tutorialEnabled = enabled;
    if (!enabled) HideTutorial();
}

void TutorialController::SetShadow(Shadow* shadow) {
    _shadow = shadow;
}

void TutorialController::SetTapTutor(TapTutor* tutor) {
    _tapTutor = tutor;
}

void TutorialController::RegisterForTutorial(AbstractTutorialObject& object) {
    // An object registered again keeps its first place, and so its turn.
    for (const auto& r : _tutorialObjects)
        if (r.Get() == &object) return;
    _tutorialObjects.emplace_back(&object);
}

void TutorialController::UnregisterFromTutorial(AbstractTutorialObject& object) {
    if (_currentTutorialObject.Get() == &object) HideTutorial();
    std::erase_if(_tutorialObjects, [&](const engine::Ref<AbstractTutorialObject>& r) { return !r || r.Get() == &object; });
}

void TutorialController::StartTutorial() {
    if (_currentTutorialObject) return;
    for (const auto& r : _tutorialObjects) {
        AbstractTutorialObject* object = r.Get();
        if (!object || !object->IsActiveAndEnabled() || !object->IsAvailable()) continue;
        // Set before the call, so a StartTutorial reached from inside ShowTutorial returns at once
        // instead of showing a second hint.
        _currentTutorialObject = object;
        object->ShowTutorial();
        return;
    }
}

void TutorialController::HideTutorial() {
    if (AbstractTutorialObject* current = _currentTutorialObject.Get()) {
        // Cleared before the call, so a HideTutorial reached from inside the object's own hide
        // finds nothing shown and does not recurse.
        _currentTutorialObject = nullptr;
        current->HideTutorial();
    }
    _currentTutorialObject = nullptr;
}

void TutorialController::RightAction() {
    // Hides first, so listeners of the event find no current hint.
    HideTutorial();
    OnRightAction.Raise();
}

// An open popup only makes this false; it neither hides the shown hint nor stops StartTutorial.
// With no popup manager, no popup counts as open.
bool TutorialController::IsTimerActive() const {
    return _tutorialEnabled && !(_popupManager && _popupManager->IsAnyPopupsOpened());
}

void TutorialController::Update() {
    std::erase_if(_tutorialObjects, [](const engine::Ref<AbstractTutorialObject>& r) { return !r; });
    // A shown object that went away (destroyed, switched off) leaves room for the next due one.
    AbstractTutorialObject* current = _currentTutorialObject.Get();
    if (current && !current->IsActiveAndEnabled()) HideTutorial();
    if (_tutorialEnabled) StartTutorial();
}

} // namespace gameplay::common_tutorial

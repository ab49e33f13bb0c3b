/*
 * Opens the way on after the numeric gate's right result. SetUnlocked keeps the flag, the collider
 * and the two groups of objects in step, and each result from the gate sets them anew. A tap while
 * unlocked uses up the unlock, runs the waiting transition and then closes the popup.
 */
#include "core/parental/ParentalControlTransitionButton.h"

#include "core/parental/NumericParentalControl.h"
#include "core/popups/PopupManager.h"
#include "engine/Container.h"

namespace core {

void ParentalControlTransitionButton::Inject(engine::Container& container) {
    AbstractButton::Inject(container);
    _gate = container.TryResolve<NumericParentalControl>();
    _popupManager = container.TryResolve<PopupManager>();
}

void ParentalControlTransitionButton::Setup(NumericParentalControl* gate, PopupManager* popupManager,
                                            std::vector<engine::GameObject*> unlocked,
                                            std::vector<engine::GameObject*> locked) {
    _gate = gate;
    _popupManager = popupManager;
    _unlockedObjects.assign(unlocked.begin(), unlocked.end());
    _lockedObjects.assign(locked.begin(), locked.end());
}

void ParentalControlTransitionButton::Start() {
    // The template may have either group active, so the locked look is set explicitly.
    SetUnlocked(false);
}

void ParentalControlTransitionButton::OnEnable() {
    AbstractButton::OnEnable();
    if (_gate)
        _result = _gate->OnParentalControlResult().Subscribe([this](bool right) { SetUnlocked(right); });
}

void ParentalControlTransitionButton::OnDisable() {
    // Ends the handler that captures this before the base is disabled.
    _result.Reset();
    AbstractButton::OnDisable();
}

void ParentalControlTransitionButton::ButtonAction() {
    if (!_unlocked) return;
    // Locked again before anything else runs, so a second tap during the transition or the closing
    // finds the flag false and returns.
    SetUnlocked(false);
    if (_gate) _gate->RunTransition();
    if (_popupManager) _popupManager->ClosePopup();
}

void ParentalControlTransitionButton::SetUnlocked(bool unlocked) {
    _unlocked = unlocked;
    SetColliderState(unlocked);
    for (auto& object : _unlockedObjects)
        if (object) object->SetActive(unlocked);
    for (auto& object : _lockedObjects)
        if (object) object->SetActive(!unlocked);
}

} // namespace core

/*
 * Keeps the button's look in step with the controller's language while it is enabled. Enabling it
 * or swapping the controller subscribes and refreshes at once, and disabling drops the
 * subscription. A click only asks the controller to switch and repaints nothing itself.
 */
#include "core/ui/LocalizationChangerButton.h"

#include "core/localization/ILocalizationController.h"
#include "engine/Container.h"

namespace core {

void LocalizationChangerButton::Inject(engine::Container& container) {
    AbstractButton::Inject(container);
    SetLocalizationController(container.TryResolve<ILocalizationController>());
}

void LocalizationChangerButton::SetLocalizationController(ILocalizationController* controller) {
    // The old controller's subscription goes first, so its events cannot reach the button any
    // more. On a disabled button the new controller is just stored, and OnEnable follows it later.
    _change.Reset();
    _localizationController = controller;
    if (IsActiveAndEnabled()) Follow();
}

void LocalizationChangerButton::OnEnable() {
    AbstractButton::OnEnable();
    Follow();
}

void LocalizationChangerButton::Follow() {
    if (!_localizationController) return;
    engine::Ref<LocalizationChangerButton> self(this);
    _change = _localizationController->OnLocalizationChange.Subscribe([self](const std::string& code) {
        if (self) self->OnLocalizationChanged(code);
    });
    // Changes made while the button was not subscribed were missed, so the current language is
    // applied by hand.
    OnLocalizationChanged(_localizationController->CurrentLanguageCode());
}

void LocalizationChangerButton::OnDisable() {
    _change.Reset();
    AbstractButton::OnDisable();
}

void LocalizationChangerButton::OnLocalizationChanged(const std::string& languageCode) {
    const bool active = languageCode == _localizationCode;
    if (auto* sprite = _stateSprite.Get()) sprite->SetColor(active ? _activeColor : _inactiveColor);
    for (auto& ref : _activeStateObjects)
        if (auto* o = ref.Get()) o->SetActive(active);
    for (auto& ref : _inativeStateObjects)
        if (auto* o = ref.Get()) o->SetActive(!active);
}

void LocalizationChangerButton::ButtonAction() {
    if (!_localizationController || _localizationCode == _localizationController->CurrentLanguageCode())
        return;
    _localizationController->LocalizationChange(_localizationCode, true);
}

} // namespace core

/*
 * Ties a component's refreshes to the localization controller through one subscription, taken in
 * OnEnable and dropped in OnDisable.
 */
#include "core/localization/AbstractLocalizedObjects.h"

#include "core/localization/ILocalizationController.h"
#include "engine/Container.h"

namespace core {

void AbstractLocalizedObjects::Inject(engine::Container& container) {
    SetLocalizationController(container.TryResolve<ILocalizationController>());
}

void AbstractLocalizedObjects::SetLocalizationController(ILocalizationController* controller) {
    // The old subscription goes before the pointer changes, so a replaced controller can no longer
    // trigger Refresh; a null one leaves the component unattached.
    OnDisable();
    _localizationController = controller;
    if (IsActiveAndEnabled()) OnEnable();
}

void AbstractLocalizedObjects::RefreshNow() {
    if (_localizationController && IsActiveAndEnabled())
        Refresh(_localizationController->CurrentLanguageCode());
}

void AbstractLocalizedObjects::OnEnable() {
    if (!_localizationController) return;
    // The tracked reference lets the callback do nothing once the component is gone.
    engine::Ref<AbstractLocalizedObjects> self(this);
    _change = _localizationController->OnLocalizationChange.Subscribe([self](const std::string& code) {
        if (self) self->Refresh(code);
    });
    Refresh(_localizationController->CurrentLanguageCode());
}

void AbstractLocalizedObjects::OnDisable() {
    _change.Reset();
}

} // namespace core

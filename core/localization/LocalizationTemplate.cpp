/*
 * Keeps one spawned object in step with the key and the language. Each refresh destroys the
 * previous object, asks the controller for the template path and instantiates it under this
 * transform with the container kept at injection.
 */
#include "core/localization/LocalizationTemplate.h"

#include "core/localization/ILocalizationController.h"
#include "engine/Container.h"
#include "engine/World.h"

namespace core {

void LocalizationTemplate::Inject(engine::Container& container) {
    _container = &container;
    AbstractLocalizedObjects::Inject(container);
}

void LocalizationTemplate::SetKey(std::string key) {
    _key = std::move(key);
    RefreshNow();
}

void LocalizationTemplate::Refresh(const std::string&) {
    if (auto* made = _made.Get()) made->Destroy();
    // Cleared ahead of the early returns, so Made() gives null when no replacement can be created.
    _made = nullptr;
    if (!_localizationController || !_container || _key.empty()) return;
    const auto path = _localizationController->GetLocalizedObject(_key);
    if (!path) return; // logged by the controller
    _made = GetWorld().Instantiate(*path, &GetTransform(), *_container);
    if (auto* made = _made.Get()) {
        made->GetTransform().SetLocalPosition({});
        made->GetTransform().SetLocalScale({1, 1, 1});
    }
}

} // namespace core

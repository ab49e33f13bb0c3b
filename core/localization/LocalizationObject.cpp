/*
 * Switches between objects by language, remembering the one shown so that the next refresh can
 * turn it off.
 */
#include "core/localization/LocalizationObject.h"

namespace core {

void LocalizationObject::SetDefaultObject(engine::GameObject* object) {
    _defaultObject = object;
    _shown = object;
}

void LocalizationObject::AddObject(std::string languageCode, engine::GameObject* object) {
    _objectsData.emplace_back(std::move(languageCode), engine::Ref<engine::GameObject>(object));
    RefreshNow();
}

void LocalizationObject::Refresh(const std::string& languageCode) {
    // Only the object shown last is turned off, and before the next is turned on, so an unchanged
    // choice ends up active.
    if (auto* shown = _shown.Get()) shown->SetActive(false);
    engine::GameObject* next = _defaultObject.Get();
    for (auto& [code, object] : _objectsData)
        if (code == languageCode) {
            next = object.Get();
            break;
        }
    if (next) next->SetActive(true);
    _shown = next;
}

} // namespace core

#pragma once
#include "core/localization/AbstractLocalizedObjects.h"
#include "engine/GameObject.h"
#include "engine/Trackable.h"

#include <string>

namespace core {

// Makes the object template registered for a key in the current language under this object, anew at each
// language change (the one made before goes).
class LocalizationTemplate : public AbstractLocalizedObjects {
public:
    void Inject(engine::Container& container) override;
    void SetKey(std::string key);
    const std::string& Key() const { return _key; }
    engine::GameObject* Made() const { return _made.Get(); }

    void Refresh(const std::string& languageCode) override;

private:
    engine::Container* _container = nullptr;
    std::string _key;
    engine::Ref<engine::GameObject> _made;
};

} // namespace core

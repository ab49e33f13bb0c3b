#pragma once
#include "core/localization/AbstractLocalizedObjects.h"
#include "engine/GameObject.h"
#include "engine/Trackable.h"

#include <string>
#include <utility>
#include <vector>

namespace core {

// Shows one object per language (a sign drawn with words, say): the object listed for the current code,
// else the default one; the others are off.
class LocalizationObject : public AbstractLocalizedObjects {
public:
    // The default object counts as the one shown until the first refresh.
    void SetDefaultObject(engine::GameObject* object);
    void AddObject(std::string languageCode, engine::GameObject* object);
    engine::GameObject* Shown() const { return _shown.Get(); }

    void Refresh(const std::string& languageCode) override;

private:
    engine::Ref<engine::GameObject> _defaultObject;
    std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> _objectsData;
    engine::Ref<engine::GameObject> _shown;
};

} // namespace core

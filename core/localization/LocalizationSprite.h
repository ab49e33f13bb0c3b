#pragma once
#include "core/localization/AbstractLocalizedObjects.h"
#include "core/sprites/UniversalSprite.h"
#include "engine/Trackable.h"

#include <string>
#include <vector>

namespace core {

// Sprites whose picture carries the language code: each shows the sprite "{key}_{code}" ("Logo_de");
// one the sheet lacks keeps its picture.
class LocalizationSprite : public AbstractLocalizedObjects {
public:
    void SetSprites(const std::vector<UniversalSprite*>& sprites);
    void SetKey(std::string key);
    const std::string& Key() const { return _key; }

    void Refresh(const std::string& languageCode) override;

private:
    std::vector<engine::Ref<UniversalSprite>> _sprites;
    std::string _key;
};

} // namespace core

/*
 * Builds one sprite name from the key and the language code and sets it on each listed sprite that
 * still exists.
 */
#include "core/localization/LocalizationSprite.h"

namespace core {

void LocalizationSprite::SetSprites(const std::vector<UniversalSprite*>& sprites) {
    _sprites.clear();
    // Null entries are dropped here.
    for (auto* s : sprites)
        if (s) _sprites.emplace_back(s);
    RefreshNow();
}

void LocalizationSprite::SetKey(std::string key) {
    _key = std::move(key);
    RefreshNow();
}

void LocalizationSprite::Refresh(const std::string& languageCode) {
    const std::string name = _key + "_" + languageCode;
    for (auto& ref : _sprites)
        if (auto* sprite = ref.Get()) sprite->SetSprite(name);
}

} // namespace core

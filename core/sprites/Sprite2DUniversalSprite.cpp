#include "core/sprites/Sprite2DUniversalSprite.h"

namespace core {

void Sprite2DUniversalSprite::SetSprite(std::string_view spriteName) {
    // The collection keeps the current sprite when it has no such name.
    if (engine::SpriteRenderer* sprite = FindSpriteRenderer(_sprite)) sprite->SetSpriteName(spriteName);
}

} // namespace core

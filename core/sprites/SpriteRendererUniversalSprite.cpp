/*
 * Switches the renderer to the first non-null sprite in the list whose name matches exactly; an
 * unknown name or a missing renderer changes nothing.
 */
#include "core/sprites/SpriteRendererUniversalSprite.h"

namespace core {

void SpriteRendererUniversalSprite::SetSprite(std::string_view spriteName) {
    engine::SpriteRenderer* renderer = FindSpriteRenderer(_spriteRenderer);
    if (!renderer) return;
    for (const engine::SpritePtr& sprite : _switchableSprites)
        if (sprite && sprite->name == spriteName) {
            renderer->SetSprite(sprite);
            return;
        }
}

} // namespace core

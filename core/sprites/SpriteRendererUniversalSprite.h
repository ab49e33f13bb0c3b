#pragma once
#include "core/sprites/UniversalSprite.h"
#include "engine/Trackable.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <vector>

namespace core {

// A sprite renderer with its own short list of sprites to switch between, wherever they come from.
class SpriteRendererUniversalSprite : public UniversalSprite {
public:
    // Without a renderer, the first sprite renderer on this object.
    explicit SpriteRendererUniversalSprite(engine::TweenEngine& tweens,
                                           engine::SpriteRenderer* spriteRenderer = nullptr)
        : UniversalSprite(tweens), _spriteRenderer(spriteRenderer) {}

    const std::vector<engine::SpritePtr>& SwitchableSprites() const { return _switchableSprites; }
    void SetSwitchableSprites(std::vector<engine::SpritePtr> sprites) {
        _switchableSprites = std::move(sprites);
    }

    // The first switchable sprite of that name.
    void SetSprite(std::string_view spriteName) override;

protected:
    engine::Renderer* Target() const override { return FindSpriteRenderer(_spriteRenderer); }

private:
    mutable engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    std::vector<engine::SpritePtr> _switchableSprites;
};

} // namespace core

#pragma once
#include "core/sprites/UniversalSprite.h"
#include "engine/Trackable.h"
#include "engine/render/SpriteRenderer.h"

namespace core {

// A sprite of a collection, plain or sliced: SetSprite picks another sprite of the same collection.
class Sprite2DUniversalSprite : public UniversalSprite {
public:
    // Without a sprite, the first sprite renderer on this object.
    explicit Sprite2DUniversalSprite(engine::TweenEngine& tweens, engine::SpriteRenderer* sprite = nullptr)
        : UniversalSprite(tweens), _sprite(sprite) {}

    void SetSprite(std::string_view spriteName) override;

protected:
    engine::Renderer* Target() const override { return FindSpriteRenderer(_sprite); }

private:
    mutable engine::Ref<engine::SpriteRenderer> _sprite;
};

} // namespace core

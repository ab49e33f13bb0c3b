#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"

#include <string_view>

namespace engine {
class SpriteRenderer;
}

namespace core {

// One colour, alpha and sprite-name interface over the ways a sprite is drawn, so popups and buttons fade
// and switch any of them alike. Colour changes over time are linear tweens on the renderer, dying with it;
// a time of zero or less sets the value at once and gives no tween. Without a renderer everything is a
// no-op and the colour reads as white.
class UniversalSprite : public engine::Component {
public:
    explicit UniversalSprite(engine::TweenEngine& tweens) : _tweens(tweens) {}

    virtual engine::Color Color() const;
    virtual void SetColor(engine::Color color);
    virtual engine::Tween SetColor(engine::Color color, float time);
    virtual engine::Tween SetAlpha(float alpha, float time);
    // Nothing when no sprite of that name can be reached: the current one stays.
    virtual void SetSprite(std::string_view spriteName) = 0;

protected:
    virtual engine::Renderer* Target() const = 0;
    // The sprite renderer given, else the first one on this object.
    engine::SpriteRenderer* FindSpriteRenderer(engine::Ref<engine::SpriteRenderer>& cached) const;

private:
    engine::TweenEngine& _tweens;
};

} // namespace core

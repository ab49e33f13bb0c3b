#pragma once
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <span>
#include <string_view>

namespace engine {

// Draws a sprite at its own size (pixels over its pixels per unit) around its pivot, moved, turned and
// scaled by the object's transform, tinted by the colour (alpha included).
class SpriteRenderer : public Renderer {
public:
    std::unique_ptr<Component> Clone() const override;
    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    // Another sprite of the current sprite's collection; false, keeping the sprite, when there is none.
    bool SetSpriteName(std::string_view name);

    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    // 0 full colour, 1 grey; drawn with a grey copy of the picture (no shaders).
    float GrayscaleFactor() const { return _grayscale; }
    void SetGrayscaleFactor(float factor);

    // World size before the transform's scale.
    virtual Vec2 Size() const;
    Rect Bounds() const override;
    void Draw(DrawContext& context) override;

protected:
    // Draws the cells of a grid: xs, ys are local positions (y up) relative to the pivot, us, vs the texels
    // of the sprite rect at them (v from the top).
    void DrawGrid(DrawContext& context, std::span<const float> xs, std::span<const float> ys,
                  std::span<const float> us, std::span<const float> vs, bool skipCenter);

private:
    SpritePtr _sprite;
    bool _flipX = false;
    bool _flipY = false;
    float _grayscale = 0;
};

} // namespace engine

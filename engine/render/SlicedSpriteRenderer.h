#pragma once
#include "engine/render/SpriteRenderer.h"

namespace engine {

// A nine-slice sprite drawn at a size given in pixels at 100 pixels per unit (the 1x scale whatever the
// asset platform). The corners keep their size, the edges stretch one way, the centre both. When the size
// is smaller than the borders, the borders shrink in proportion.
class SlicedSpriteRenderer : public SpriteRenderer {
public:
    static constexpr float PixelsPerUnit = 100;

    // Zero in either direction means the sprite's own size there.
    Vec2 Dimensions() const { return _dimensions; }
    void SetDimensions(Vec2 pixels) { _dimensions = {std::max(0.0f, pixels.x), std::max(0.0f, pixels.y)}; }
    bool FillCenter() const { return _fillCenter; }
    void SetFillCenter(bool fill) { _fillCenter = fill; }

    Vec2 Size() const override;
    void Draw(DrawContext& context) override;

private:
    Vec2 _dimensions{};
    bool _fillCenter = true;
};

} // namespace engine

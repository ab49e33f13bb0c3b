#pragma once
#include "engine/render/Sprite.h"
#include "engine/render/TextureRenderer.h"

#include <cstdint>
#include <vector>

namespace engine {

// A fill colour that shows only where a shape is and where paint is: each pixel is the fill colour with
// alpha fill.a * shape.a * paint.a, the shape read from a sprite's picture and the paint from a zone of a
// render texture (a painting camera's target). Composited on the CPU, so every renderer shows the same
// pixels, and only when the paint texture, the shape, the zone or the colour changed; the result is drawn
// like a TextureRenderer picture at the sprite's size and pivot.
class MaskedRenderer : public TextureRenderer {
public:
    // What in the paint texture counts as painted: its alpha; pure black, and nothing else (so a black brush
    // over a white imprint paints, and a count of pure black pixels says what the eye sees done); or
    // nothing to read at all, which shows the whole shape as a silhouette in the fill colour.
    enum class PaintMark { Alpha, Black, Everywhere };

    PaintMark Mark() const { return _mark; }
    void SetPaintMark(PaintMark mark);
    const SpritePtr& Shape() const { return _shape; }
    void SetShape(SpritePtr shape);
    // A shape made in memory (any pixel format; only its alpha is kept), centred, at ppu pixels a unit.
    // The surface stays the caller's.
    void SetShapeSurface(const SDL_Surface* surface, float pixelsPerUnit);
    RenderTexture* Paint() const { return _paint.Get(); }
    // zone: the part of the texture the shape covers, in 0..1 of it, origin bottom left.
    void SetPaint(RenderTexture* paint, Rect zone = {0, 0, 1, 1});
    Rect PaintZone() const { return _zone; }
    Color FillColor() const { return _fill; }
    void SetFillColor(Color color);

    // Composites now when anything changed; false when there is nothing to show.
    bool Recomposite(TextureCache& cache);
    // The composite's pixels (RGBA32, the shape's size), for coverage checks.
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    int CompositeCount() const { return _composites; }

    void Draw(DrawContext& context) override;

private:
    bool LoadShape();
    bool RecompositeSilhouette(TextureCache& cache);
    bool Show(TextureCache& cache);

    SpritePtr _shape;
    std::vector<std::uint8_t> _shapeAlpha; // one byte a pixel of the shape's rect
    int _shapeW = 0, _shapeH = 0;
    Ref<RenderTexture> _paint;
    Rect _zone{0, 0, 1, 1};
    Color _fill = Color::White();
    PaintMark _mark = PaintMark::Alpha;
    std::uint64_t _paintVersion = 0;
    bool _dirty = true;
    std::vector<std::uint8_t> _paintPixels;
    std::vector<std::uint8_t> _pixels;
    int _composites = 0;
};

} // namespace engine

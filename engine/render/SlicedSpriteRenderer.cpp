/*
 * Cuts a sprite into a three by three grid whose outer rows and columns keep the border widths
 * while the middle takes up the rest. Draw() works in the world units that Size() settles on and
 * leaves building the quads to DrawGrid() of the base class.
 */
#include "engine/render/SlicedSpriteRenderer.h"

#include <algorithm>
#include <array>

namespace engine {

Vec2 SlicedSpriteRenderer::Size() const {
    const Vec2 own = SpriteRenderer::Size();
    return {_dimensions.x > 0 ? _dimensions.x / PixelsPerUnit : own.x,
            _dimensions.y > 0 ? _dimensions.y / PixelsPerUnit : own.y};
}

void SlicedSpriteRenderer::Draw(DrawContext& context) {
    const SpritePtr& sprite = GetSprite();
    if (!sprite) return;
    const Vec2 size = Size();
    const float ppu = sprite->pixelsPerUnit;
    const SpriteBorder& border = sprite->border;
    // Borders in world units; squeezed together when the size cannot hold both.
    float left = border.left / ppu, right = border.right / ppu, bottom = border.bottom / ppu, top = border.top / ppu;
    // Borders of 3 and 1 in a width of 2 give k = 0.5 and become 1.5 and 0.5; the middle column is
    // then empty.
    if (left + right > size.x && left + right > 0) {
        const float k = size.x / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > size.y && bottom + top > 0) {
        const float k = size.y / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float x0 = -sprite->pivot.x * size.x, y0 = -sprite->pivot.y * size.y;
    const auto rw = static_cast<float>(sprite->rect.w), rh = static_cast<float>(sprite->rect.h);
    const std::array xs{x0, x0 + left, x0 + size.x - right, x0 + size.x};
    const std::array ys{y0, y0 + bottom, y0 + size.y - top, y0 + size.y};
    const std::array us{0.0f, border.left, rw - border.right, rw};
    // Runs from rh down to 0 because texture rows count from the top while ys goes up.
    const std::array vs{rh, rh - border.bottom, border.top, 0.0f};
    DrawGrid(context, xs, ys, us, vs, !_fillCenter);
}

} // namespace engine

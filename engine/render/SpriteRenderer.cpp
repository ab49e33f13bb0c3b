/*
 * Draws a sprite as textured quads around its pivot. Size() is virtual, so Bounds() follows a
 * derived class that picks another size. Draw() hands DrawGrid() a single cell, and a derived
 * class can pass up to nine; DrawGrid() applies flip, transform and colour, then submits the quads
 * in one call.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawContext.h"
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <array>

namespace engine {

bool SpriteRenderer::SetSpriteName(std::string_view name) {
    if (!_sprite) return false;
    // The link is weak, so this fails once the atlas is freed. On any failure the current sprite
    // stays.
    auto atlas = _sprite->atlas.lock();
    SpritePtr found = atlas ? atlas->Find(name) : nullptr;
    if (!found) return false;
    _sprite = std::move(found);
    return true;
}

void SpriteRenderer::SetGrayscaleFactor(float factor) { _grayscale = std::clamp(factor, 0.0f, 1.0f); }

std::unique_ptr<Component> SpriteRenderer::Clone() const {
    // Fields are copied one by one, so a new one must be added here or clones get its default.
    auto copy = std::make_unique<SpriteRenderer>();
    copy->SetColor(GetColor());
    copy->SetSortingOrder(SortingOrder());
    copy->SetMaterialName(MaterialName());
    copy->SetBlendMode(GetBlendMode());
    copy->_sprite = _sprite;
    copy->_flipX = _flipX;
    copy->_flipY = _flipY;
    copy->_grayscale = _grayscale;
    return copy;
}

Vec2 SpriteRenderer::Size() const { return _sprite ? _sprite->WorldSize() : Vec2{}; }

Rect SpriteRenderer::Bounds() const {
    if (!_sprite) return {};
    const Vec2 size = Size();
    // Puts the local origin on the pivot: with pivot 0.5 and a width of 2, the left edge is at -1.
    const float l = -_sprite->pivot.x * size.x, b = -_sprite->pivot.y * size.y;
    return BoundsOf(GetTransform(), {{l, b}, {l + size.x, b}, {l + size.x, b + size.y}, {l, b + size.y}});
}

void SpriteRenderer::Draw(DrawContext& context) {
    if (!_sprite) return;
    const Vec2 size = Size();
    const float l = -_sprite->pivot.x * size.x, b = -_sprite->pivot.y * size.y;
    const auto rw = static_cast<float>(_sprite->rect.w), rh = static_cast<float>(_sprite->rect.h);
    const std::array xs{l, l + size.x}, ys{b, b + size.y}, us{0.0f, rw}, vs{rh, 0.0f};
    DrawGrid(context, xs, ys, us, vs, false);
}

void SpriteRenderer::DrawGrid(DrawContext& context, std::span<const float> xs, std::span<const float> ys,
                              std::span<const float> us, std::span<const float> vs, bool skipCenter) {
    constexpr std::size_t MaxCells = 9;
    std::array<SDL_Vertex, 4 * MaxCells> quads;
    std::size_t count = 0;
    const Affine2D m = context.LocalToPixels(GetTransform());
    const SDL_Color color = ToSdlColor(GetColor());
    const float fx = _flipX ? -1.0f : 1.0f, fy = _flipY ? -1.0f : 1.0f;
    auto vertex = [&](std::size_t i, std::size_t j) {
        // Flipping negates positions but not texture coordinates, which mirrors the picture about
        // its pivot. Those coordinates are pixels counted from the corner of the sprite's rect,
        // whose own offset is not added here.
        const Vec2 p = m.Apply({xs[i] * fx, ys[j] * fy});
        return SDL_Vertex{{p.x, p.y}, color, {us[i], vs[j]}};
    };
    for (std::size_t j = 0; j + 1 < ys.size(); ++j)
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            // The middle of a three by three grid; a single cell has index 0 and is never skipped.
            if (skipCenter && i == 1 && j == 1) continue;
            // Drops cells with no area, such as the left column of a sprite without a left border,
            // and stops at the 36 vertices the array holds.
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0 || count + 4 > quads.size()) continue;
            // Top left first, clockwise on screen: the software renderer blits quads in this order
            // as rects and rasterises the others triangle by triangle, ten times slower.
            quads[count++] = vertex(i, j + 1);
            quads[count++] = vertex(i + 1, j + 1);
            quads[count++] = vertex(i + 1, j);
            quads[count++] = vertex(i, j);
        }
    if (count > 0) context.AddSpriteQuads(*_sprite, std::span(quads.data(), count), _grayscale);
}

} // namespace engine

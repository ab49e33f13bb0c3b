#include "engine/render/DrawContext.h"

#include "engine/render/Camera.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

SDL_Color ToSdlColor(Color c) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

DrawContext::DrawContext(SDL_Renderer* renderer, TextureCache& textures) : _renderer(renderer), _textures(textures) {
    _vertices.reserve(4096);
    _indices.reserve(6144);
    // The software renderer blits axis-aligned quads on whole pixels, truncating: a 64-pixel sprite at a
    // fractional position became 63 wide and was stretched. Snapped, 2,000 sprites cost 11 ms, not 14.
    SDL_RendererInfo info{};
    _snap = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void DrawContext::AppendVertex(const SDL_Vertex& v) {
    _vertices.push_back(v);
    if (_snap) {
        SDL_FPoint& p = _vertices.back().position;
        p = {std::round(p.x), std::round(p.y)};
    }
}

void DrawContext::Begin(const Camera& camera) {
    _camera = &camera;
    const Rect px = camera.PixelRect();
    _pixelsPerUnit = camera.PixelsPerUnit();
    const Vec3 c = camera.GetTransform().Position();
    const float cx = px.x + px.width / 2, cy = px.y + px.height / 2;
    _worldToPixels = {_pixelsPerUnit, 0, 0, -_pixelsPerUnit, cx - c.x * _pixelsPerUnit, cy + c.y * _pixelsPerUnit};
    _texture = nullptr;
}

void DrawContext::Use(SDL_Texture* texture) {
    if (texture != _texture) {
        Flush();
        _texture = texture;
    }
}

void DrawContext::Flush() {
    if (!_indices.empty()) {
        SDL_RenderGeometry(_renderer, _texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                           static_cast<int>(_indices.size()));
        ++_geometryCalls;
    }
    _vertices.clear();
    _indices.clear();
}

void DrawContext::AppendQuads(std::span<const SDL_Vertex> quads) {
    for (std::size_t q = 0; q + 3 < quads.size(); q += 4) {
        const int base = static_cast<int>(_vertices.size());
        for (std::size_t i = q; i < q + 4; ++i) AppendVertex(quads[i]);
        for (int i : {0, 1, 2, 0, 2, 3}) _indices.push_back(base + i);
    }
}

void DrawContext::AddQuads(SDL_Texture* texture, std::span<const SDL_Vertex> quads) {
    Use(texture);
    AppendQuads(quads);
}

void DrawContext::AddTriangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                               std::span<const int> indices) {
    Use(texture);
    const int base = static_cast<int>(_vertices.size());
    for (const SDL_Vertex& v : vertices) AppendVertex(v);
    for (int i : indices) _indices.push_back(base + i);
}

void DrawContext::AddSpriteQuads(const Sprite& sprite, std::span<SDL_Vertex> quads, float grayscale) {
    const bool real = !sprite.missing && sprite.texture && !sprite.texture->failed;
    SDL_Texture* gray = real && grayscale > 0 ? _textures.AcquireGray(*sprite.texture) : nullptr;
    // Fully grey needs no colour texture at all.
    SDL_Texture* color = real && (!gray || grayscale < 1) ? _textures.Acquire(*sprite.texture) : nullptr;
    if (color || gray) {
        const float tw = static_cast<float>(std::max(1, sprite.texture->width));
        const float th = static_cast<float>(std::max(1, sprite.texture->height));
        for (SDL_Vertex& v : quads)
            v.tex_coord = {(static_cast<float>(sprite.rect.x) + v.tex_coord.x) / tw,
                           (static_cast<float>(sprite.rect.y) + v.tex_coord.y) / th};
    } else {
        const auto rw = static_cast<float>(std::max(1, sprite.rect.w));
        const auto rh = static_cast<float>(std::max(1, sprite.rect.h));
        for (SDL_Vertex& v : quads) v.tex_coord = {v.tex_coord.x / rw, v.tex_coord.y / rh};
        color = _textures.Placeholder();
    }
    if (color) AddQuads(color, quads);
    if (!gray) return;
    // Over the colours with alpha f: exact for opaque pixels, a little extra cover on soft edges.
    if (color)
        for (SDL_Vertex& v : quads) v.color.a = static_cast<Uint8>(std::lround(v.color.a * grayscale));
    AddQuads(gray, quads);
}

void DrawContext::AddStrip(std::span<const Vec2> points, std::span<const float> widths,
                           std::span<const SDL_Color> colors) {
    const std::size_t n = points.size();
    if (n < 2 || widths.size() < n || colors.size() < n) return;
    Use(nullptr);
    const int base = static_cast<int>(_vertices.size());
    Vec2 normal{0, 1};
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = points[i == 0 ? 0 : i - 1];
        const Vec2 b = points[i + 1 < n ? i + 1 : n - 1];
        const Vec2 t = b - a;
        const float len = t.Length();
        if (len > 1e-4f) normal = {-t.y / len, t.x / len};
        const Vec2 off = normal * (widths[i] * 0.5f);
        const Vec2 l = points[i] + off, r = points[i] - off;
        AppendVertex({{l.x, l.y}, colors[i], {0, 0}});
        AppendVertex({{r.x, r.y}, colors[i], {0, 0}});
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const int k = base + static_cast<int>(2 * i);
        for (int idx : {k, k + 1, k + 3, k, k + 3, k + 2}) _indices.push_back(idx);
    }
}

} // namespace engine

/*
 * Shows one picture at a time and draws it as a single textured quad. Each setter calls
 * ClearPicture first and then stores its own source, so two sources are never set together. A
 * surface waits until Draw, which moves it into the streaming texture, while SetPixels fills that
 * texture at once. Bounds and Draw both derive the quad from Size and the pivot, so they must
 * change together.
 */
#include "engine/render/TextureRenderer.h"

#include "engine/Log.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <array>

namespace engine {

TextureRenderer::~TextureRenderer() = default;

void TextureRenderer::SetSurface(SDL_Surface* surface) {
    ClearPicture();
    _surface.reset(surface);
}

bool TextureRenderer::SetPixels(TextureCache& cache, const void* pixels, int width, int height, int pitch) {
    ClearPicture();
    // When the update fails nothing is shown, as the former picture is already cleared.
    _showStream = _stream.Update(cache, pixels, width, height, pitch);
    return _showStream;
}

void TextureRenderer::SetShape(const Shape& shape) {
    ClearPicture();
    _shape = shape;
    // The stored copy is raised to at least one pixel a side, so a bar of width 0 is drawn 1 wide
    // and PixelSize reports the same.
    _shape->width = std::max(1, _shape->width);
    _shape->height = std::max(1, _shape->height);
}

void TextureRenderer::SetTexture(SDL_Texture* texture) {
    ClearPicture();
    _external = texture;
}

void TextureRenderer::SetRenderTexture(RenderTexture* texture) {
    ClearPicture();
    _renderTexture = texture;
}

void TextureRenderer::ClearPicture() {
    // The texture itself stays for the next picture of its size.
    _showStream = false;
    _surface.reset();
    _external = nullptr;
    _shape.reset();
    _renderTexture.Reset();
}

Vec2 TextureRenderer::PixelSize() const {
    // Covers the time between SetSurface and the next Draw; afterwards the stream reports the
    // size.
    if (_surface) return {static_cast<float>(_surface->w), static_cast<float>(_surface->h)};
    if (_showStream) return {static_cast<float>(_stream.Width()), static_cast<float>(_stream.Height())};
    if (_shape) return {static_cast<float>(_shape->width), static_cast<float>(_shape->height)};
    if (auto* rt = _renderTexture.Get())
        return {static_cast<float>(rt->Width()), static_cast<float>(rt->Height())};
    if (_external) {
        int w = 0, h = 0;
        SDL_QueryTexture(_external, nullptr, nullptr, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }
    return {};
}

Rect TextureRenderer::Bounds() const {
    const Vec2 size = Size();
    if (size.x <= 0 || size.y <= 0) return {};
    // A 200x100 picture at 100 pixels per unit is 2x1 units; with the pivot in the middle, l is -1
    // and b is -0.5.
    const float l = -_pivot.x * size.x, b = -_pivot.y * size.y;
    return BoundsOf(GetTransform(), {{l, b}, {l + size.x, b}, {l + size.x, b + size.y}, {l, b + size.y}});
}

void TextureRenderer::Draw(DrawContext& context) {
    if (_surface) {
        _showStream = _stream.Update(context.Textures(), _surface.get());
        _surface.reset();
    }
    SDL_Texture* texture = _showStream ? _stream.Texture() : _external;
    // Asked for at each draw and never stored: this renews the shape's last use, and TrimShapes
    // may free the texture later.
    if (_shape) texture = context.Textures().AcquireShape(*_shape);
    if (auto* rt = _renderTexture.Get()) texture = rt->Texture();
    if (!texture) return;
    const Vec2 size = Size();
    const float l = -_pivot.x * size.x, b = -_pivot.y * size.y;
    const Affine2D m = context.LocalToPixels(GetTransform());
    const SDL_Color color = ToSdlColor(GetColor());
    // Local y points up while v runs down the picture, so the top edge, b + size.y, gets v = 0.
    auto vertex = [&](float x, float y, float u, float v) {
        const Vec2 p = m.Apply({x, y});
        return SDL_Vertex{{p.x, p.y}, color, {u, v}};
    };
    // Top left first (see SpriteRenderer::DrawGrid).
    const std::array quad{vertex(l, b + size.y, 0, 0), vertex(l + size.x, b + size.y, 1, 0),
                          vertex(l + size.x, b, 1, 1), vertex(l, b, 0, 1)};
    context.AddQuads(texture, quad);
}

} // namespace engine

#include "engine/render/MaskedRenderer.h"

#include "engine/Log.h"
#include "engine/render/DrawContext.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

void MaskedRenderer::SetShape(SpritePtr shape) {
    _shape = std::move(shape);
    // An empty alpha array is what makes LoadShape read the new shape.
    _shapeAlpha.clear();
    _shapeW = _shapeH = 0;
    _dirty = true;
    if (_shape) {
        SetPixelsPerUnit(_shape->pixelsPerUnit);
        SetPivot(_shape->pivot);
    }
}

void MaskedRenderer::SetShapeSurface(const SDL_Surface* surface, float pixelsPerUnit) {
    SetShape(nullptr);
    SetPixelsPerUnit(pixelsPerUnit);
    SetPivot({0.5f, 0.5f});
    if (!surface || surface->w <= 0 || surface->h <= 0) return;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(surface), SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        LogWarning("Render", std::string("mask shape not converted: ") + SDL_GetError());
        return;
    }
    _shapeW = rgba->w;
    _shapeH = rgba->h;
    _shapeAlpha.resize(static_cast<std::size_t>(_shapeW) * static_cast<std::size_t>(_shapeH));
    const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < _shapeH; ++y)
        for (int x = 0; x < _shapeW; ++x)
            _shapeAlpha[static_cast<std::size_t>(y * _shapeW + x)] = bytes[y * rgba->pitch + x * 4 + 3];
    SDL_FreeSurface(rgba);
}

void MaskedRenderer::SetPaint(RenderTexture* paint, Rect zone) {
    _paint = paint;
    _zone = zone;
    _dirty = true;
}

void MaskedRenderer::SetPaintMark(PaintMark mark) {
    _mark = mark;
    _dirty = true;
}

void MaskedRenderer::SetFillColor(Color color) {
    _fill = color;
    _dirty = true;
}

bool MaskedRenderer::LoadShape() {
    if (!_shapeAlpha.empty()) return true;
    if (!_shape || _shape->missing || !_shape->texture || _shape->texture->failed) return false;
    SDL_Surface* picture = TextureCache::LoadSurface(_shape->texture->path, _shape->texture->svgPixels);
    if (!picture) {
        LogWarning("Render", "mask shape '" + _shape->name + "' not read: " + SDL_GetError());
        return false;
    }
    const SDL_Rect r = _shape->rect;
    if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > picture->w || r.y + r.h > picture->h) {
        LogWarning("Render", "mask shape '" + _shape->name + "' lies outside its picture");
        SDL_FreeSurface(picture);
        return false;
    }
    _shapeW = r.w;
    _shapeH = r.h;
    _shapeAlpha.resize(static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h));
    // Pixels are four bytes with alpha last; rows are stepped by pitch because a surface may pad
    // them.
    const auto* bytes = static_cast<const std::uint8_t*>(picture->pixels);
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x)
            _shapeAlpha[static_cast<std::size_t>(y * r.w + x)] =
                bytes[(r.y + y) * picture->pitch + (r.x + x) * 4 + 3];
    SDL_FreeSurface(picture);
    return true;
}

bool MaskedRenderer::Recomposite(TextureCache& cache) {
    RenderTexture* paint = _paint.Get();
    const bool everywhere = _mark == PaintMark::Everywhere;
    if ((!everywhere && (!paint || !paint->IsValid())) || !LoadShape()) {
        ClearPicture();
        _dirty = true;
        return false;
    }
    if (everywhere) return RecompositeSilhouette(cache);
    if (!_dirty && paint->Version() == _paintVersion) return true;

    // The zone in paint pixels, rows from the top; at least one pixel.
    const float zx = std::clamp(_zone.x, 0.0f, 1.0f), zy = std::clamp(_zone.y, 0.0f, 1.0f);
    const float zw = std::clamp(_zone.width, 0.0f, 1.0f - zx), zh = std::clamp(_zone.height, 0.0f, 1.0f - zy);
    const int pw = paint->Width(), ph = paint->Height();
    const int left = std::clamp(static_cast<int>(std::floor(zx * static_cast<float>(pw))), 0, pw - 1);
    const int top =
        std::clamp(static_cast<int>(std::floor((1 - zy - zh) * static_cast<float>(ph))), 0, ph - 1);
    const int right =
        std::clamp(static_cast<int>(std::ceil((zx + zw) * static_cast<float>(pw))), left + 1, pw);
    const int bottom =
        std::clamp(static_cast<int>(std::ceil((1 - zy) * static_cast<float>(ph))), top + 1, ph);
    const SDL_Rect area{left, top, right - left, bottom - top};
    if (!paint->ReadPixels(area, _paintPixels)) return false;

    // Each shape pixel takes the paint texel under its centre.
    const SDL_Color fill = ToSdlColor(_fill);
    _pixels.resize(_shapeAlpha.size() * 4);
    for (int y = 0; y < _shapeH; ++y) {
        const int py =
            std::min(area.h - 1, static_cast<int>((static_cast<float>(y) + 0.5f) *
                                                  static_cast<float>(area.h) / static_cast<float>(_shapeH)));
        for (int x = 0; x < _shapeW; ++x) {
            const int px = std::min(
                area.w - 1, static_cast<int>((static_cast<float>(x) + 0.5f) * static_cast<float>(area.w) /
                                             static_cast<float>(_shapeW)));
            const std::uint8_t* texel = &_paintPixels[static_cast<std::size_t>((py * area.w + px) * 4)];
            const unsigned painted =
                _mark == PaintMark::Black ? (texel[0] | texel[1] | texel[2]) == 0 ? 255u : 0u : texel[3];
            const unsigned shape = _shapeAlpha[static_cast<std::size_t>(y * _shapeW + x)];
            std::uint8_t* out = &_pixels[static_cast<std::size_t>((y * _shapeW + x) * 4)];
            out[0] = fill.r;
            out[1] = fill.g;
            out[2] = fill.b;
            out[3] = static_cast<std::uint8_t>((fill.a * shape * painted + 255 * 255 / 2) / (255 * 255));
        }
    }
    _paintVersion = paint->Version();
    _dirty = false;
    ++_composites;
    return Show(cache);
}

bool MaskedRenderer::Show(TextureCache& cache) {
    if (!SetPixels(cache, _pixels.data(), _shapeW, _shapeH, _shapeW * 4)) return false;
    // Whatever the renderer's default, the composite is scaled the same smooth way everywhere.
    if (SDL_Texture* texture = StreamTexture()) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return true;
}

bool MaskedRenderer::RecompositeSilhouette(TextureCache& cache) {
    if (!_dirty) return true;
    const SDL_Color fill = ToSdlColor(_fill);
    _pixels.resize(_shapeAlpha.size() * 4);
    for (std::size_t i = 0; i < _shapeAlpha.size(); ++i) {
        std::uint8_t* out = &_pixels[i * 4];
        out[0] = fill.r;
        out[1] = fill.g;
        out[2] = fill.b;
        out[3] = static_cast<std::uint8_t>((fill.a * unsigned{_shapeAlpha[i]} + 127) / 255);
    }
    _dirty = false;
    ++_composites;
    return Show(cache);
}

void MaskedRenderer::Draw(DrawContext& context) {
    if (!Recomposite(context.Textures())) return;
    TextureRenderer::Draw(context);
}

} // namespace engine

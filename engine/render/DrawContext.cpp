#include "engine/render/DrawContext.h"

#include "engine/render/Camera.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

SDL_Color ToSdlColor(Color c) {
    auto channel = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

DrawContext::DrawContext(SDL_Renderer* renderer, TextureCache& textures)
    : _renderer(renderer), _textures(textures) {
    _vertices.reserve(4096);
    _indices.reserve(6144);
    // The software renderer blits axis-aligned quads on whole pixels, truncating: a 64-pixel sprite at a
    // fractional position became 63 wide and was stretched. Snapped, 2,000 sprites cost 11 ms, not 14.
    SDL_RendererInfo info{};
    _snap =
        renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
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
    _clip = px;
    _pixelsPerUnit = camera.PixelsPerUnit();
    const Vec3 c = camera.GetTransform().Position();
    const float cx = px.x + px.width / 2, cy = px.y + px.height / 2;
    _worldToPixels = {_pixelsPerUnit,           0, 0, -_pixelsPerUnit, cx - c.x * _pixelsPerUnit,
                      cy + c.y * _pixelsPerUnit};
    _texture = nullptr;
    _blend = SDL_BLENDMODE_BLEND;
}

void DrawContext::SetBlendMode(SDL_BlendMode mode) {
    if (mode == _blend) return;
    Flush();
    _blend = mode;
}

void DrawContext::Use(SDL_Texture* texture) {
    if (texture != _texture) {
        Flush();
        _texture = texture;
    }
}

// A batching renderer reads a texture's scale mode when the batch runs, not when a copy is queued: a mode
// set for one copy and put back at once is lost. So a texture stays nearest while turned copies of it are
// queued, and the queue is run before its own mode comes back for anything else.
void DrawContext::SetNearest(SDL_Texture* texture, bool nearest) {
    auto it =
        std::find_if(_nearest.begin(), _nearest.end(), [&](const auto& e) { return e.first == texture; });
    if (nearest) {
        if (it != _nearest.end()) return;
        SDL_ScaleMode own = SDL_ScaleModeNearest;
        if (SDL_GetTextureScaleMode(texture, &own) != 0 || own == SDL_ScaleModeNearest) return;
        SDL_RenderFlush(_renderer);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        _nearest.emplace_back(texture, own);
    } else if (it != _nearest.end()) {
        SDL_RenderFlush(_renderer);
        SDL_SetTextureScaleMode(texture, it->second);
        _nearest.erase(it);
    }
}

void DrawContext::RestoreScaleModes() {
    if (_nearest.empty()) return;
    SDL_RenderFlush(_renderer);
    for (const auto& [texture, own] : _nearest)
        SDL_SetTextureScaleMode(texture, own);
    _nearest.clear();
}

void DrawContext::End() {
    Flush();
    RestoreScaleModes();
}

void DrawContext::Flush() {
    if (!_indices.empty()) {
        if (_texture && !_nearest.empty()) SetNearest(_texture, false);
        // Textures are shared between renderers, so each batch says its own mode.
        if (_texture)
            SDL_SetTextureBlendMode(_texture, _blend);
        else
            SDL_SetRenderDrawBlendMode(_renderer, _blend);
        SDL_RenderGeometry(_renderer, _texture, _vertices.data(), static_cast<int>(_vertices.size()),
                           _indices.data(), static_cast<int>(_indices.size()));
        ++_geometryCalls;
    }
    _vertices.clear();
    _indices.clear();
}

// An axis-aligned quad far larger than the screen (a backdrop stretched over any aspect) makes SDL's
// software renderer stretch the whole picture into a scratch surface first: seconds a frame. So such quads
// are cut to the camera's pixels here. SDL turns a textured rectangle into a copy of whole texels, so the cut
// is widened to the next texel edges: the picture never shifts, and what is drawn stays near the screen.
bool DrawContext::AppendClippedQuad(std::span<const SDL_Vertex> quad) {
    float minX = quad[0].position.x, maxX = minX, minY = quad[0].position.y, maxY = minY;
    for (const SDL_Vertex& v : quad) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    const float w = maxX - minX, h = maxY - minY;
    if (w <= 0 || h <= 0) return false;
    const float cx0 = std::max(minX, _clip.x), cx1 = std::min(maxX, _clip.x + _clip.width);
    const float cy0 = std::max(minY, _clip.y), cy1 = std::min(maxY, _clip.y + _clip.height);
    if (cx0 == minX && cx1 == maxX && cy0 == minY && cy1 == maxY) return false; // on screen already
    // Axis-aligned, with u following x and v following y: every corner sits on the bounds.
    const SDL_Vertex* corner[2][2] = {};
    for (const SDL_Vertex& v : quad) {
        const bool right = v.position.x == maxX, bottom = v.position.y == maxY;
        if ((v.position.x != minX && !right) || (v.position.y != minY && !bottom)) return false;
        corner[right][bottom] = &v;
    }
    for (auto& column : corner)
        for (const SDL_Vertex* v : column)
            if (!v) return false;
    const SDL_Vertex &tl = *corner[0][0], &tr = *corner[1][0], &bl = *corner[0][1], &br = *corner[1][1];
    if (tl.tex_coord.x != bl.tex_coord.x || tr.tex_coord.x != br.tex_coord.x ||
        tl.tex_coord.y != tr.tex_coord.y || bl.tex_coord.y != br.tex_coord.y)
        return false;
    if (cx0 >= cx1 || cy0 >= cy1) return true; // nothing of it shows

    int texW = 1, texH = 1;
    if (_texture && SDL_QueryTexture(_texture, nullptr, nullptr, &texW, &texH) != 0) return false;
    // From the clipped span [p0, p1] (0..1 of the quad) to the nearest span that starts and ends on texels.
    auto widen = [](float p0, float p1, float uStart, float uEnd, int texels) {
        const float a = uStart * static_cast<float>(texels),
                    da = (uEnd - uStart) * static_cast<float>(texels);
        if (std::fabs(da) < 1e-6f) return std::pair{p0, p1};
        auto back = [&](float texel) { return std::clamp((texel - a) / da, 0.0f, 1.0f); };
        const float t0 = a + da * p0, t1 = a + da * p1;
        return da > 0 ? std::pair{back(std::floor(t0)), back(std::ceil(t1))}
                      : std::pair{back(std::ceil(t0)), back(std::floor(t1))};
    };
    // Texels far larger than the screen come only from flat pictures (a backdrop of one colour): there the
    // texel edge does not show, and widening to it would bring back the huge quad.
    auto limited = [](std::pair<float, float> widened, float p0, float p1, float size, float screen) {
        return (widened.second - widened.first) * size > 8 * screen + 64 ? std::pair{p0, p1} : widened;
    };
    const float tx0 = (cx0 - minX) / w, tx1 = (cx1 - minX) / w, ty0 = (cy0 - minY) / h,
                ty1 = (cy1 - minY) / h;
    const auto [px0, px1] =
        limited(widen(tx0, tx1, tl.tex_coord.x, tr.tex_coord.x, texW), tx0, tx1, w, _clip.width);
    const auto [py0, py1] =
        limited(widen(ty0, ty1, tl.tex_coord.y, bl.tex_coord.y, texH), ty0, ty1, h, _clip.height);

    auto at = [&](float u, float t) {
        auto mix = [&](auto get) {
            const float top = get(tl) * (1 - u) + get(tr) * u;
            const float bottom = get(bl) * (1 - u) + get(br) * u;
            return top * (1 - t) + bottom * t;
        };
        auto channel = [&](auto get) {
            return static_cast<Uint8>(std::lround(std::clamp(mix(get), 0.0f, 255.0f)));
        };
        SDL_Vertex v{};
        v.position = {minX + u * w, minY + t * h};
        v.tex_coord = {mix([](const SDL_Vertex& c) { return c.tex_coord.x; }),
                       mix([](const SDL_Vertex& c) { return c.tex_coord.y; })};
        v.color = {channel([](const SDL_Vertex& c) { return float(c.color.r); }),
                   channel([](const SDL_Vertex& c) { return float(c.color.g); }),
                   channel([](const SDL_Vertex& c) { return float(c.color.b); }),
                   channel([](const SDL_Vertex& c) { return float(c.color.a); })};
        return v;
    };
    const int base = static_cast<int>(_vertices.size());
    for (const SDL_Vertex& v : {at(px0, py0), at(px1, py0), at(px1, py1), at(px0, py1)})
        AppendVertex(v);
    for (int i : {0, 1, 2, 0, 2, 3})
        _indices.push_back(base + i);
    return true;
}

// SDL's software renderer draws textured triangles texel by texel through a slow general path, but a turned
// rectangle through SDL_RenderCopyEx goes through its rotozoomer and blitter, three to four times faster
// at the same (nearest texel) quality. So
// on that renderer a textured quad that is a turned rectangle showing a texel-aligned rect of its texture,
// in one colour, is copied that way; everything else stays in the batch.
bool DrawContext::CopyTurnedQuad(std::span<const SDL_Vertex> quad) {
    if (!_snap || !_texture) return false;
    const SDL_Vertex &v0 = quad[0], &v1 = quad[1], &v2 = quad[2], &v3 = quad[3];
    auto sameColor = [](SDL_Color a, SDL_Color b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    if (!sameColor(v0.color, v1.color) || !sameColor(v0.color, v2.color) || !sameColor(v0.color, v3.color))
        return false;
    const float ex = v1.position.x - v0.position.x, ey = v1.position.y - v0.position.y;
    const float fx = v3.position.x - v0.position.x, fy = v3.position.y - v0.position.y;
    // Lengths a hair off whole pixels (float turns) are whole: otherwise SDL stretches the picture first.
    auto whole = [](float v) { return std::fabs(v - std::round(v)) < 0.01f ? std::round(v) : v; };
    const float w = whole(std::sqrt(ex * ex + ey * ey)), h = whole(std::sqrt(fx * fx + fy * fy));
    if (w < 1 || h < 1) return false;
    if (std::fabs(ey) < 1e-3f * w && ex > 0 && fy > 0) return false; // upright: the batch blits it already
    if (std::fabs(ex * fx + ey * fy) > 1e-3f * w * h) return false;  // not a rectangle
    if (std::fabs(v0.position.x + ex + fx - v2.position.x) > 0.05f ||
        std::fabs(v0.position.y + ey + fy - v2.position.y) > 0.05f)
        return false;
    const SDL_FPoint t0 = v0.tex_coord, t1 = v1.tex_coord, t2 = v2.tex_coord, t3 = v3.tex_coord;
    if (t1.y != t0.y || t3.x != t0.x || t2.x != t1.x || t2.y != t3.y || t1.x == t0.x || t3.y == t0.y)
        return false;
    int texW = 0, texH = 0;
    if (SDL_QueryTexture(_texture, nullptr, nullptr, &texW, &texH) != 0) return false;
    const float x0 = std::min(t0.x, t1.x) * static_cast<float>(texW),
                x1 = std::max(t0.x, t1.x) * static_cast<float>(texW);
    const float y0 = std::min(t0.y, t3.y) * static_cast<float>(texH),
                y1 = std::max(t0.y, t3.y) * static_cast<float>(texH);
    const SDL_Rect src{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                       static_cast<int>(std::lround(x1 - x0)), static_cast<int>(std::lround(y1 - y0))};
    auto aligned = [](float v) { return std::fabs(v - std::round(v)) < 0.01f; };
    if (!aligned(x0) || !aligned(x1) || !aligned(y0) || !aligned(y1) || src.w <= 0 || src.h <= 0)
        return false;

    // The second edge runs a quarter turn clockwise of the first on screen, or the rows are mirrored.
    const bool mirrored = ex * fy - ey * fx < 0;
    int flip = SDL_FLIP_NONE;
    if (t1.x < t0.x) flip ^= SDL_FLIP_HORIZONTAL;
    if ((t3.y < t0.y) != mirrored) flip ^= SDL_FLIP_VERTICAL;
    const float cx = (v0.position.x + v2.position.x) / 2, cy = (v0.position.y + v2.position.y) / 2;
    const SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
    const double angle = std::atan2(ey, ex) * 180.0 / 3.14159265358979323846;

    Flush();
    // Each change of a texture's state costs the software blitter a new mapping: only what differs is set.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    if (SDL_GetTextureBlendMode(_texture, &blend) == 0 && blend != _blend)
        SDL_SetTextureBlendMode(_texture, _blend);
    const SDL_Color c = v0.color;
    const bool tinted = c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255;
    if (tinted) {
        SDL_SetTextureColorMod(_texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(_texture, c.a);
    }
    // Nearest texels, as the triangle path samples them: smooth rotozooming costs four times as much.
    SetNearest(_texture, true);
    SDL_RenderCopyExF(_renderer, _texture, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    if (tinted) {
        // Batched geometry takes its colour from the vertices: the texture's own must stay white.
        SDL_SetTextureColorMod(_texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(_texture, 255);
    }
    ++_turnedCopies;
    return true;
}

void DrawContext::AppendQuads(std::span<const SDL_Vertex> quads) {
    for (std::size_t q = 0; q + 3 < quads.size(); q += 4) {
        if (CopyTurnedQuad(quads.subspan(q, 4))) continue;
        if (AppendClippedQuad(quads.subspan(q, 4))) continue;
        const int base = static_cast<int>(_vertices.size());
        for (std::size_t i = q; i < q + 4; ++i)
            AppendVertex(quads[i]);
        for (int i : {0, 1, 2, 0, 2, 3})
            _indices.push_back(base + i);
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
    for (const SDL_Vertex& v : vertices)
        AppendVertex(v);
    for (int i : indices)
        _indices.push_back(base + i);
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
        for (SDL_Vertex& v : quads)
            v.tex_coord = {v.tex_coord.x / rw, v.tex_coord.y / rh};
        color = _textures.Placeholder();
    }
    if (color) AddQuads(color, quads);
    if (!gray) return;
    // Over the colours with alpha f: exact for opaque pixels, a little extra cover on soft edges.
    if (color)
        for (SDL_Vertex& v : quads)
            v.color.a = static_cast<Uint8>(std::lround(v.color.a * grayscale));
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
        for (int idx : {k, k + 1, k + 3, k, k + 3, k + 2})
            _indices.push_back(idx);
    }
}

} // namespace engine

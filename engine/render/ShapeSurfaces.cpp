#include "engine/render/ShapeSurfaces.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace engine {
namespace {

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Signed distance from a point to a rounded rect centred at the origin (negative inside).
float RoundedRectDistance(float px, float py, float halfW, float halfH, float r) {
    const float qx = std::fabs(px) - (halfW - r);
    const float qy = std::fabs(py) - (halfH - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Signed distance from a point to a hexagon centred at the origin with flat left and right sides at
// +-apothem (so vertices at the top and the bottom); negative inside.
float HexagonDistance(float px, float py, float apothem) {
    constexpr float kx = -0.866025404f, ky = 0.5f, kz = 0.577350269f;
    // Mirrored so the hexagon has its flat sides left and right.
    float x = std::fabs(py), y = std::fabs(px);
    const float d = 2.0f * std::min(kx * x + ky * y, 0.0f);
    x -= d * kx;
    y -= d * ky;
    x -= std::clamp(x, -kz * apothem, kz * apothem);
    y -= apothem;
    return std::sqrt(x * x + y * y) * (y < 0 ? -1.0f : 1.0f);
}

// Fill, border and coverage of one pixel from its distance to the shape's edge.
void Shade(Uint8* p, float d, Color fill, Color border, float borderWidth) {
    const float shape = std::clamp(0.5f - d, 0.0f, 1.0f);                 // coverage of the whole shape
    const float inner = std::clamp(0.5f - (d + borderWidth), 0.0f, 1.0f); // coverage of the fill
    Color c = borderWidth > 0 ? border : fill;
    if (borderWidth > 0) {
        c = {border.r + (fill.r - border.r) * inner, border.g + (fill.g - border.g) * inner,
             border.b + (fill.b - border.b) * inner, border.a + (fill.a - border.a) * inner};
    }
    p[0] = Channel(c.r);
    p[1] = Channel(c.g);
    p[2] = Channel(c.b);
    p[3] = Channel(c.a * shape);
}

void Store(Uint8* p, Uint32 packed) {
    std::memcpy(p, &packed, 4);
}

Uint32 Packed(float d, Color fill, Color border, float borderWidth) {
    Uint8 p[4];
    Shade(p, d, fill, border, borderWidth);
    Uint32 packed = 0;
    std::memcpy(&packed, p, 4);
    return packed;
}

// Shades a convex shape, symmetric left to right, from its signed distance. Along a row the distance grows
// with the distance from the middle, so only the ends of a row are shaded pixel by pixel, up to where the
// pixels are wholly fill; between them the row is one colour. The same pixels as shading every one.
template <class Distance>
void ShadeConvex(SDL_Surface* s, Distance distance, Color fill, Color border, float borderWidth) {
    const float deep = -0.5f - std::max(0.0f, borderWidth); // at or below: full coverage, fill only
    const Uint32 solid = Packed(deep - 1, fill, border, borderWidth);
    const float halfW = static_cast<float>(s->w) / 2, halfH = static_cast<float>(s->h) / 2;
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        const float py = static_cast<float>(y) + 0.5f - halfH;
        auto at = [&](int x) { return distance(static_cast<float>(x) + 0.5f - halfW, py); };
        int left = 0, right = s->w - 1;
        for (float d; left <= right && (d = at(left)) > deep; ++left)
            Shade(row + left * 4, d, fill, border, borderWidth);
        for (float d; right >= left && (d = at(right)) > deep; --right)
            Shade(row + right * 4, d, fill, border, borderWidth);
        for (int x = left; x <= right; ++x)
            Store(row + x * 4, solid);
    }
}

} // namespace

SDL_Surface* MakeRoundedRect(int width, int height, float radius, Color fill, Color border,
                             float borderWidth) {
    width = std::max(1, width);
    height = std::max(1, height);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    const float halfW = static_cast<float>(width) / 2, halfH = static_cast<float>(height) / 2;
    const float r = std::clamp(radius, 0.0f, std::min(halfW, halfH));
    ShadeConvex(
        s, [&](float px, float py) { return RoundedRectDistance(px, py, halfW, halfH, r); }, fill, border,
        borderWidth);
    return s;
}

SDL_Surface* MakeRoundedHexagon(int size, float radius, Color fill, Color border, float borderWidth) {
    const int height = std::max(2, size);
    const int width = std::max(2, static_cast<int>(std::ceil(static_cast<float>(height) * 0.866025404f)));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    const float halfH = static_cast<float>(height) / 2;
    const float r = std::clamp(radius, 0.0f, halfH / 2);
    // Rounding moves the edge inwards by r everywhere; the inner hexagon is shrunk by r to keep the size.
    const float apothem = halfH * 0.866025404f - r;
    ShadeConvex(
        s, [&](float px, float py) { return HexagonDistance(px, py, apothem) - r; }, fill, border,
        borderWidth);
    return s;
}

SDL_Surface* MakeSolid(int width, int height, Color fill) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                    SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr,
                 SDL_MapRGBA(s->format, Channel(fill.r), Channel(fill.g), Channel(fill.b), Channel(fill.a)));
    return s;
}

SDL_Surface* MakeShape(const Shape& shape) {
    if (shape.kind == Shape::Kind::Solid) return MakeSolid(shape.width, shape.height, shape.fill);
    return MakeRoundedRect(shape.width, shape.height, shape.radius, shape.fill, shape.border,
                           shape.borderWidth);
}

std::size_t ShapeHash::operator()(const Shape& shape) const {
    std::size_t h = static_cast<std::size_t>(shape.kind);
    auto mix = [&h](auto v) {
        h ^= std::hash<decltype(v)>()(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    };
    mix(shape.width);
    mix(shape.height);
    for (float v : {shape.radius, shape.fill.r, shape.fill.g, shape.fill.b, shape.fill.a, shape.border.r,
                    shape.border.g, shape.border.b, shape.border.a, shape.borderWidth})
        mix(v);
    return h;
}

} // namespace engine

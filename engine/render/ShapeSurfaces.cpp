#include "engine/render/ShapeSurfaces.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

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

} // namespace

SDL_Surface* MakeRoundedRect(int width, int height, float radius, Color fill, Color border, float borderWidth) {
    width = std::max(1, width);
    height = std::max(1, height);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    const float halfW = static_cast<float>(width) / 2, halfH = static_cast<float>(height) / 2;
    const float r = std::clamp(radius, 0.0f, std::min(halfW, halfH));
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < width; ++x) {
            const float d = RoundedRectDistance(static_cast<float>(x) + 0.5f - halfW,
                                                static_cast<float>(y) + 0.5f - halfH, halfW, halfH, r);
            Shade(row + x * 4, d, fill, border, borderWidth);
        }
    }
    return s;
}

SDL_Surface* MakeRoundedHexagon(int size, float radius, Color fill, Color border, float borderWidth) {
    const int height = std::max(2, size);
    const int width = std::max(2, static_cast<int>(std::ceil(static_cast<float>(height) * 0.866025404f)));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    const float halfW = static_cast<float>(width) / 2, halfH = static_cast<float>(height) / 2;
    const float r = std::clamp(radius, 0.0f, halfH / 2);
    // Rounding moves the edge inwards by r everywhere; the inner hexagon is shrunk by r to keep the size.
    const float apothem = halfH * 0.866025404f - r;
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < width; ++x) {
            const float d = HexagonDistance(static_cast<float>(x) + 0.5f - halfW,
                                            static_cast<float>(y) + 0.5f - halfH, apothem) -
                            r;
            Shade(row + x * 4, d, fill, border, borderWidth);
        }
    }
    return s;
}

SDL_Surface* MakeSolid(int width, int height, Color fill) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                    SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, Channel(fill.r), Channel(fill.g), Channel(fill.b), Channel(fill.a)));
    return s;
}

} // namespace engine

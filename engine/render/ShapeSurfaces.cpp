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
            const float shape = std::clamp(0.5f - d, 0.0f, 1.0f);          // coverage of the whole shape
            const float inner = std::clamp(0.5f - (d + borderWidth), 0.0f, 1.0f); // coverage of the fill
            Color c = borderWidth > 0 ? border : fill;
            if (borderWidth > 0) {
                c = {border.r + (fill.r - border.r) * inner, border.g + (fill.g - border.g) * inner,
                     border.b + (fill.b - border.b) * inner, border.a + (fill.a - border.a) * inner};
            }
            Uint8* p = row + x * 4;
            p[0] = Channel(c.r);
            p[1] = Channel(c.g);
            p[2] = Channel(c.b);
            p[3] = Channel(c.a * shape);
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

#pragma once
#include "engine/Math.h"

#include <SDL.h>

#include <cstddef>

namespace engine {

// Pictures drawn in code, so panels and buttons need no art files. Edges are anti-aliased by coverage.
// The caller owns the surface (a TextureRenderer takes it over).
SDL_Surface* MakeRoundedRect(int width, int height, float radius, Color fill, Color border = Color::Clear(),
                             float borderWidth = 0);
SDL_Surface* MakeSolid(int width, int height, Color fill);
// A regular hexagon with a vertex at the top and the bottom, filling a size x size square from top to bottom
// (its width is sqrt(3)/2 of that), corners rounded by `radius` pixels.
SDL_Surface* MakeRoundedHexagon(int size, float radius, Color fill, Color border = Color::Clear(),
                                float borderWidth = 0);

// A drawn shape by what it looks like: equal shapes share one texture (TextureCache::AcquireShape), made
// the first time one of them is drawn.
struct Shape {
    enum class Kind { RoundedRect, Solid };
    Kind kind = Kind::RoundedRect;
    int width = 1, height = 1;
    float radius = 0;
    Color fill, border = Color::Clear();
    float borderWidth = 0;
    bool operator==(const Shape&) const = default;
};
SDL_Surface* MakeShape(const Shape& shape);

struct ShapeHash {
    std::size_t operator()(const Shape& shape) const;
};

} // namespace engine

#pragma once
#include "engine/Math.h"

#include <SDL.h>

namespace engine {

// Pictures drawn in code, so panels and buttons need no art files. Edges are anti-aliased by coverage.
// The caller owns the surface (a TextureRenderer takes it over).
SDL_Surface* MakeRoundedRect(int width, int height, float radius, Color fill, Color border = Color::Clear(),
                             float borderWidth = 0);
SDL_Surface* MakeSolid(int width, int height, Color fill);

} // namespace engine

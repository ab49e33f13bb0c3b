#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Reads a rect (null: all) of the renderer's current target as RGBA bytes, rows from the top.
bool ReadPixels(SDL_Renderer* renderer, const SDL_Rect* rect, std::vector<std::uint8_t>& rgba);

// Writes the renderer's current target as a PNG. Call it after drawing and before presenting: what is on
// the back buffer after a present is undefined for accelerated renderers. Logs and returns false on failure.
bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path);

} // namespace engine

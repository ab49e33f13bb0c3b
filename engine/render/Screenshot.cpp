/*
 * Copies the current target's pixels into memory and writes them out as a PNG. SaveScreenshot
 * measures the target and gets its bytes through ReadPixels, which leaves the buffer empty when
 * the area is empty or the read fails.
 */
#include "engine/render/Screenshot.h"

#include "engine/Log.h"

#include <SDL_image.h>

namespace engine {

bool ReadPixels(SDL_Renderer* renderer, const SDL_Rect* rect, std::vector<std::uint8_t>& rgba) {
    SDL_Rect area{};
    if (rect) {
        area = *rect;
    } else if (SDL_Texture* target = SDL_GetRenderTarget(renderer)) {
        SDL_QueryTexture(target, nullptr, nullptr, &area.w, &area.h);
    } else if (SDL_GetRendererOutputSize(renderer, &area.w, &area.h) != 0) {
        return false;
    }
    if (area.w <= 0 || area.h <= 0) {
        rgba.clear();
        return false;
    }
    // Widened before multiplying, so the byte count is not computed in int: 1920 by 1080 takes
    // 8294400 bytes.
    rgba.resize(static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h) * 4);
    if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, rgba.data(), area.w * 4) != 0) {
        LogWarning("Render", std::string("reading pixels failed: ") + SDL_GetError());
        rgba.clear();
        return false;
    }
    return true;
}

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path) {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer))
        SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
    else
        SDL_GetRendererOutputSize(renderer, &w, &h);
    const SDL_Rect all{0, 0, w, h};
    if (!ReadPixels(renderer, &all, rgba)) return false;
    // The surface uses the bytes of rgba without copying them, so the vector must stay alive and
    // unresized until the surface is freed.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        LogWarning("Render", std::string("screenshot surface: ") + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) LogWarning("Render", "screenshot '" + path + "' not written: " + SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace engine

/*
 * Wraps an SDL target texture and counts the changes to its pixels. If SDL cannot make the texture
 * the object stays empty: Clear does nothing and ReadPixels returns false. Both switch targets
 * through RenderTargetScope, so the caller's target, viewport and clip rect come back afterwards.
 */
#include "engine/render/RenderTexture.h"

#include "engine/Log.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"

#include <algorithm>

namespace engine {

RenderTexture::RenderTexture(RenderSystem& system, SDL_Renderer* renderer, int width, int height)
    : _system(system), _renderer(renderer), _width(std::max(1, width)), _height(std::max(1, height)) {
    _texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, _width, _height);
    if (!_texture) {
        LogWarning("Render", std::string("render texture not made: ") + SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    // A new target texture has undefined content, so it starts out cleared.
    Clear(Color::Clear());
}

RenderTexture::~RenderTexture() {
    // Once the render system is gone, the renderer owns (and frees) its textures.
    if (_texture && _system) SDL_DestroyTexture(_texture);
}

void RenderTexture::Clear(Color color) {
    if (!_texture) return;
    ++_version;
    RenderTargetScope scope(_renderer, _texture);
    const SDL_Color c = ToSdlColor(color);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(_renderer);
}

bool RenderTexture::ReadPixels(SDL_Rect rect, std::vector<std::uint8_t>& rgba) const {
    if (!_texture) return false;
    // The far edges may touch the border: in a texture 64 wide, x 60 with width 4 passes and width
    // 5 does not.
    if (rect.x < 0 || rect.y < 0 || rect.w <= 0 || rect.h <= 0 || rect.x + rect.w > _width ||
        rect.y + rect.h > _height) {
        LogWarning("Render", "pixel read-back outside the render texture");
        rgba.clear();
        return false;
    }
    RenderTargetScope scope(_renderer, _texture);
    return engine::ReadPixels(_renderer, &rect, rgba);
}

} // namespace engine

/*
 * Keeps one SDL texture that callers refill with new pixels. The surface overload brings its input
 * to RGBA32 and hands it to the pixel overload, which makes the texture if needed and then
 * uploads. A weak token from the cache tells both the upload and Reset whether the texture still
 * exists.
 */
#include "engine/render/StreamingTexture.h"

#include "engine/Log.h"
#include "engine/render/TextureCache.h"

namespace engine {

StreamingTexture::~StreamingTexture() {
    Reset();
}

void StreamingTexture::Reset() {
    // Once the cache is gone the renderer frees its textures itself; destroying ours then would be a double
    // free.
    if (_texture && !_life.expired()) SDL_DestroyTexture(_texture);
    _texture = nullptr;
    _width = _height = 0;
}

bool StreamingTexture::Update(TextureCache& cache, const void* pixels, int width, int height, int pitch) {
    // A pitch may exceed the row (padding) but not fall short of it: at 4 bytes a pixel, width 100
    // needs at least 400.
    if (!pixels || width <= 0 || height <= 0 || pitch < width * 4) return false;
    // Must come before the size test: a stale pointer of unchanged size would otherwise be written
    // to.
    if (_texture && _life.expired()) _texture = nullptr; // freed with its renderer
    if (!_texture || width != _width || height != _height) {
        Reset();
        if (!cache.GetRenderer()) return false;
        _texture = SDL_CreateTexture(cache.GetRenderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                     width, height);
        if (!_texture) {
            LogWarning("Render", std::string("streaming texture not made: ") + SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
        _life = cache.LifeToken();
        _width = width;
        _height = height;
        ++_made;
    }
    if (SDL_UpdateTexture(_texture, nullptr, pixels, pitch) != 0) {
        LogWarning("Render", std::string("texture update failed: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool StreamingTexture::Update(TextureCache& cache, SDL_Surface* surface) {
    if (!surface) return false;
    // The pixels of a surface that needs locking may not be read directly, so such a surface goes
    // through the converted copy.
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_MUSTLOCK(surface))
        return Update(cache, surface->pixels, surface->w, surface->h, surface->pitch);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!converted) {
        LogWarning("Render", std::string("surface conversion failed: ") + SDL_GetError());
        return false;
    }
    const bool ok = Update(cache, converted->pixels, converted->w, converted->h, converted->pitch);
    SDL_FreeSurface(converted);
    return ok;
}

} // namespace engine

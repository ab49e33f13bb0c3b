#pragma once
#include <SDL.h>

#include <memory>

namespace engine {

class TextureCache;

// One texture whose pixels are replaced in place (a video frame, a picture composited on the CPU). It is
// made again only when the size changes; uploads go through SDL_UpdateTexture.
class StreamingTexture {
public:
    StreamingTexture() = default;
    ~StreamingTexture();
    StreamingTexture(const StreamingTexture&) = delete;
    StreamingTexture& operator=(const StreamingTexture&) = delete;

    // RGBA32 rows of `pitch` bytes. False, with a log line, when the texture cannot be made or written.
    bool Update(TextureCache& cache, const void* pixels, int width, int height, int pitch);
    // Any surface format; converted first when it is not RGBA32.
    bool Update(TextureCache& cache, SDL_Surface* surface);
    void Reset();

    SDL_Texture* Texture() const { return _texture; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    // How many textures this one has had to make (once per size).
    int TexturesMade() const { return _made; }

private:
    SDL_Texture* _texture = nullptr;
    std::weak_ptr<void> _life; // the cache it was made under: after it, the renderer frees the texture
    int _width = 0;
    int _height = 0;
    int _made = 0;
};

} // namespace engine

#pragma once
#include "engine/Math.h"
#include "engine/Trackable.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class RenderSystem;

// A texture cameras can render into. It is never cleared behind the caller's back, so what cameras draw
// into it accumulates until Clear or a camera whose clear flags say so. Made by RenderSystem.
class RenderTexture : public Trackable {
public:
    RenderTexture(RenderSystem& system, SDL_Renderer* renderer, int width, int height);
    ~RenderTexture() override;

    int Width() const { return _width; }
    int Height() const { return _height; }
    SDL_Texture* Texture() const { return _texture; }
    bool IsValid() const { return _texture != nullptr; }
    RenderSystem* System() const { return _system.Get(); }

    void Clear(Color color);
    // Grows whenever the pixels may have changed (a clear, a camera drawing into it), so CPU copies know
    // when to read it again.
    std::uint64_t Version() const { return _version; }
    void MarkChanged() { ++_version; }
    // A rect in texture pixels (origin top left, wholly inside) as RGBA bytes, rows from the top.
    bool ReadPixels(SDL_Rect rect, std::vector<std::uint8_t>& rgba) const;

private:
    Ref<RenderSystem> _system;
    SDL_Renderer* _renderer;
    SDL_Texture* _texture = nullptr;
    int _width;
    int _height;
    std::uint64_t _version = 0;
};

// Draws into another target for the length of a scope, then puts the previous one back with its viewport
// and clip rect (SDL resets them when the target changes), so it may be used in the middle of a camera.
class RenderTargetScope {
public:
    RenderTargetScope(SDL_Renderer* renderer, SDL_Texture* target)
        : _renderer(renderer), _previous(SDL_GetRenderTarget(renderer)) {
        SDL_RenderGetViewport(renderer, &_viewport);
        _clipped = SDL_RenderIsClipEnabled(renderer);
        SDL_RenderGetClipRect(renderer, &_clip);
        SDL_SetRenderTarget(renderer, target);
    }
    ~RenderTargetScope() {
        SDL_SetRenderTarget(_renderer, _previous);
        SDL_RenderSetViewport(_renderer, &_viewport);
        SDL_RenderSetClipRect(_renderer, _clipped ? &_clip : nullptr);
    }
    RenderTargetScope(const RenderTargetScope&) = delete;
    RenderTargetScope& operator=(const RenderTargetScope&) = delete;

private:
    SDL_Renderer* _renderer;
    SDL_Texture* _previous;
    SDL_Rect _viewport{};
    SDL_Rect _clip{};
    bool _clipped = false;
};

} // namespace engine

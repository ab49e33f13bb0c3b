#pragma once
#include "engine/Trackable.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"

#include <SDL.h>

#include <memory>

namespace engine {

// Draws a picture made elsewhere like a sprite: an SDL_Surface (a text label) that it takes over and
// uploads at the next draw, a texture owned by someone else (a video frame), or a render texture.
class TextureRenderer : public Renderer {
public:
    TextureRenderer() = default;
    ~TextureRenderer() override;

    // Takes ownership; replaces what was shown.
    void SetSurface(SDL_Surface* surface);
    // Not owned: it must outlive its use here.
    void SetTexture(SDL_Texture* texture);
    void SetRenderTexture(RenderTexture* texture);
    void ClearPicture();

    float PixelsPerUnit() const { return _pixelsPerUnit; }
    void SetPixelsPerUnit(float ppu) { _pixelsPerUnit = ppu > 0 ? ppu : 1; }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }

    // The picture's size in pixels and in world units (before the transform's scale).
    Vec2 PixelSize() const;
    Vec2 Size() const { const Vec2 p = PixelSize(); return {p.x / _pixelsPerUnit, p.y / _pixelsPerUnit}; }
    Rect Bounds() const override;
    void Draw(DrawContext& context) override;

private:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    void DestroyOwned();

    std::unique_ptr<SDL_Surface, SurfaceDeleter> _surface; // waiting for upload
    SDL_Texture* _owned = nullptr;                        // made from a surface
    std::weak_ptr<void> _ownedLife;                       // the texture cache it was made under
    Vec2 _ownedSize{};
    SDL_Texture* _external = nullptr;
    Ref<RenderTexture> _renderTexture;
    float _pixelsPerUnit = 100;
    Vec2 _pivot{0.5f, 0.5f};
};

} // namespace engine

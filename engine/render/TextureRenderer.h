#pragma once
#include "engine/Trackable.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeSurfaces.h"
#include "engine/render/StreamingTexture.h"

#include <SDL.h>

#include <memory>
#include <optional>

namespace engine {

// Draws a picture made elsewhere like a sprite: an SDL_Surface (a text label) that it takes over and
// uploads at the next draw, a texture owned by someone else, or a render texture. Surfaces go into one
// texture of its own, written in place while the size stays, so a picture redrawn every frame makes no
// new texture.
class TextureRenderer : public Renderer {
public:
    TextureRenderer() = default;
    ~TextureRenderer() override;

    // Takes ownership; replaces what was shown.
    void SetSurface(SDL_Surface* surface);
    // RGBA32 pixels copied into the renderer's own texture now (a video frame, a CPU composite).
    bool SetPixels(TextureCache& cache, const void* pixels, int width, int height, int pitch);
    // Textures made for surfaces and pixels so far: one per size.
    int TexturesMade() const { return _stream.TexturesMade(); }
    // A drawn shape, from the texture cache's shared shapes: nothing is made until it is drawn.
    void SetShape(const Shape& shape);
    // The texture pixels and surfaces are shown from (null before the first).
    SDL_Texture* StreamTexture() const { return _stream.Texture(); }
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
    Vec2 Size() const {
        const Vec2 p = PixelSize();
        return {p.x / _pixelsPerUnit, p.y / _pixelsPerUnit};
    }
    Rect Bounds() const override;
    void Draw(DrawContext& context) override;

private:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };

    std::unique_ptr<SDL_Surface, SurfaceDeleter> _surface; // waiting for upload
    StreamingTexture _stream;                              // surfaces and pixels are shown from here
    bool _showStream = false;
    SDL_Texture* _external = nullptr;
    std::optional<Shape> _shape;
    Ref<RenderTexture> _renderTexture;
    float _pixelsPerUnit = 100;
    Vec2 _pivot{0.5f, 0.5f};
};

} // namespace engine

#pragma once
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

#include <SDL.h>

#include <span>
#include <utility>
#include <vector>

namespace engine {

class Camera;
class TextureCache;

SDL_Color ToSdlColor(Color color);

// What renderers draw through while one camera renders: the camera's mapping from world to target pixels,
// and a geometry batch that goes to SDL_RenderGeometry in runs of one texture. Order is kept: a renderer's
// triangles are drawn after everything added before them.
class DrawContext {
public:
    DrawContext(SDL_Renderer* renderer, TextureCache& textures);
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    void Begin(const Camera& camera);
    void End();

    const Camera& GetCamera() const { return *_camera; }
    SDL_Renderer* GetRenderer() const { return _renderer; }
    TextureCache& Textures() const { return _textures; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    // World units to target pixels (y down), and an object's local space to target pixels.
    const Affine2D& WorldToPixels() const { return _worldToPixels; }
    Affine2D LocalToPixels(const Transform& transform) const {
        return _worldToPixels * transform.WorldMatrix();
    }

    // Quads of four corners in order around each. tex_coord holds pixels of the sprite's rect (origin top
    // left); they are mapped into the texture here, or onto the checker when the picture is missing, so
    // the span is rewritten. With a grayscale factor f the grey copy is laid over the colours with alpha
    // f (at 1 only the grey copy is drawn).
    void AddSpriteQuads(const Sprite& sprite, std::span<SDL_Vertex> quads, float grayscale = 0);
    // Quads with normalised tex_coord over a whole texture (null: untextured).
    void AddQuads(SDL_Texture* texture, std::span<const SDL_Vertex> quads);
    void AddTriangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                      std::span<const int> indices);
    // An untextured band along a polyline given in target pixels, with a full width and colour per point.
    void AddStrip(std::span<const Vec2> points, std::span<const float> widths,
                  std::span<const SDL_Color> colors);

    // For what is added from now on; a change ends the current batch.
    void SetBlendMode(SDL_BlendMode mode);

    void Flush();
    int GeometryCalls() const { return _geometryCalls; }
    // Turned rectangles the software renderer copied with SDL_RenderCopyEx instead of rasterising.
    int TurnedCopies() const { return _turnedCopies; }
    void ResetCounters() {
        _geometryCalls = 0;
        _turnedCopies = 0;
    }

private:
    void Use(SDL_Texture* texture);
    void AppendQuads(std::span<const SDL_Vertex> quads);
    void AppendVertex(const SDL_Vertex& v);
    void SetNearest(SDL_Texture* texture, bool nearest);
    void RestoreScaleModes();

    SDL_Renderer* _renderer;
    TextureCache& _textures;
    const Camera* _camera = nullptr;
    float _pixelsPerUnit = 100;
    Affine2D _worldToPixels;
    SDL_Texture* _texture = nullptr;
    SDL_BlendMode _blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<std::pair<SDL_Texture*, SDL_ScaleMode>> _nearest; // set nearest for turned copies, own mode
    int _geometryCalls = 0;
    int _turnedCopies = 0;
    bool _snap = false;
    Rect _clip{}; // the camera's pixels: axis-aligned quads are cut to it
    bool AppendClippedQuad(std::span<const SDL_Vertex> quad);
    bool CopyTurnedQuad(std::span<const SDL_Vertex> quad);
};

} // namespace engine

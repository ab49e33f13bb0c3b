#include "engine/render/RenderSystem.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraOrder.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Members are built in declaration order, so _textures must stay declared before _sprites and
// _context, which are built from it.
RenderSystem::RenderSystem(SDL_Renderer* renderer, ResourcePathResolver resolver)
    : _renderer(renderer), _textures(renderer), _sprites(_textures, std::move(resolver)),
      _context(renderer, _textures), _pacer(renderer) {
    _all.reserve(1024);
    _visible.reserve(1024);
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::SyncScreenSize(World& world) {
    // Set even when the read fails or gives an empty size; the world then keeps its last size for
    // this frame.
    _sizeRead = true;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(_renderer, &w, &h) == 0 && w > 0 && h > 0 &&
        (w != world.ScreenWidth() || h != world.ScreenHeight()))
        world.SetScreenSize(w, h);
}

void RenderSystem::CollectRenderers(World& world) {
    _all.clear();
    // FindComponents lists live renderers in creation order, which is the last sorting key.
    std::size_t sequence = 0;
    for (Renderer* r : world.FindComponents<Renderer>())
        _all.push_back(
            {r, r->GetTransform().Position().z, r->Owner().Layer(), r->SortingOrder(), sequence++});
}

void RenderSystem::DrawFrame(World& world) {
    SDL_SetRenderTarget(_renderer, nullptr);
    _textures.TrimShapes(); // between frames: no batch holds a shape's texture
    // The first frame drawn in a new scene lets go of the pictures the scene before it did not draw, so a
    // long run holds the pictures of two scenes, not of every scene it has shown.
    if (const Scene* scene = &world.ActiveScene(); scene != _drawnScene) {
        _drawnScene = scene;
        _textures.ReleaseUnused();
    }
    if (!_sizeRead) SyncScreenSize(world);
    _sizeRead = false;
    _stats = {};
    _context.ResetCounters();
    SDL_RenderSetViewport(_renderer, nullptr);
    SDL_RenderSetClipRect(_renderer, nullptr);
    CollectRenderers(world);
    const std::vector<Camera*> cameras = CamerasInDrawOrder(world);
    // When the first camera on the screen clears all of it anyway, its colour is the screen's clear: one
    // full-screen fill a frame instead of two (on OpenGL through llvmpipe a fill costs about a millisecond).
    SDL_Color clear{0, 0, 0, 255};
    _screenCleared = nullptr;
    for (Camera* camera : cameras) {
        if (camera->TargetTexture()) continue;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(_renderer, &w, &h);
        const Rect px = camera->PixelRect();
        if (camera->ClearFlags() == CameraClearFlags::SolidColor && std::lround(px.x) <= 0 &&
            std::lround(px.y) <= 0 && std::lround(px.x + px.width) >= w &&
            std::lround(px.y + px.height) >= h) {
            clear = ToSdlColor(camera->BackgroundColor());
            _screenCleared = camera;
        }
        break;
    }
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(_renderer);
    for (Camera* camera : cameras)
        DrawCamera(*camera);
    _screenCleared = nullptr;
    _stats.geometryCalls = _context.GeometryCalls();
    _stats.turnedCopies = _context.TurnedCopies();
}

void RenderSystem::Render(World& world, const std::function<void(SDL_Renderer*)>& overlay) {
    DrawFrame(world);
    if (overlay) overlay(_renderer);
    _written.clear();
    // The list is emptied after the loop whatever the result, so a failed screenshot is not tried
    // again next frame.
    for (std::string& path : _screenshots)
        if (SaveScreenshot(_renderer, path)) _written.push_back(std::move(path));
    _screenshots.clear();
    SDL_RenderPresent(_renderer);
    _pacer.AfterPresent();
}

void RenderSystem::RequestScreenshot(std::string path) {
    _screenshots.push_back(std::move(path));
}

void RenderSystem::RenderCamera(Camera& camera) {
    // Objects switched on or off just before (a cleaner, an imprint) must count, so collect anew.
    CollectRenderers(camera.GetWorld());
    DrawCamera(camera);
}

void RenderSystem::DrawCamera(Camera& camera) {
    RenderTexture* target = camera.TargetTexture();
    if (target && !target->IsValid()) return;
    // Raised before the viewport check, so the version may grow though no pixel changed, but a
    // drawing never goes unnoticed.
    if (target) target->MarkChanged();
    // Puts the previous target, viewport and clip rect back on every way out, the early return
    // below included.
    RenderTargetScope scope(_renderer, target ? target->Texture() : nullptr);
    SDL_RenderSetViewport(_renderer, nullptr);

    const Rect px = camera.PixelRect();
    // The edges are rounded, not the width, so neighbours meet exactly: viewports 0 to 100.5 and
    // 100.5 to 201 get 101 and 100 pixels and share the edge at 101.
    const int x0 = static_cast<int>(std::lround(px.x)), y0 = static_cast<int>(std::lround(px.y));
    const SDL_Rect clip{x0, y0, static_cast<int>(std::lround(px.x + px.width)) - x0,
                        static_cast<int>(std::lround(px.y + px.height)) - y0};
    if (clip.w <= 0 || clip.h <= 0) return;
    SDL_RenderSetClipRect(_renderer, &clip);
    if (camera.ClearFlags() == CameraClearFlags::SolidColor && &camera != _screenCleared) {
        // SDL_RenderClear ignores the clip rect, so a viewport is cleared by filling it.
        const SDL_Color c = ToSdlColor(camera.BackgroundColor());
        // Without blending the fill replaces the alpha too, so a transparent background really
        // empties a target texture.
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(_renderer, &clip);
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);

    _visible.clear();
    // Copies leave _all in creation order and complete for the next camera.
    for (const Item& item : _all)
        if (camera.SeesLayer(item.layer)) _visible.push_back(item);
    // std::sort does not keep equal items in order, so the unique sequence settles ties and the
    // picture stays the same from frame to frame.
    std::sort(_visible.begin(), _visible.end(), [](const Item& a, const Item& b) {
        if (a.z != b.z) return a.z > b.z; // farther first, so nearer ones land on top
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });

    _context.Begin(camera);
    for (const Item& item : _visible) {
        _context.SetBlendMode(ToSdlBlendMode(item.renderer->GetBlendMode()));
        item.renderer->Draw(_context);
    }
    _context.End();
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(_renderer, nullptr);
    ++_stats.cameras;
    // Counts every renderer handed to Draw, even one that returns without drawing, such as a
    // ParticleSystem with no particles.
    _stats.renderersDrawn += static_cast<int>(_visible.size());
}

std::unique_ptr<RenderTexture> RenderSystem::CreateRenderTexture(int width, int height) {
    return std::make_unique<RenderTexture>(*this, _renderer, width, height);
}

} // namespace engine

#pragma once
#include "engine/Trackable.h"
#include "engine/render/DrawContext.h"
#include "engine/render/FramePacer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureCache.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Camera;
class Renderer;
class RenderTexture;
class Scene;
class World;

struct RenderStats {
    int cameras = 0;
    int renderersDrawn = 0; // summed over cameras
    int geometryCalls = 0;
    int turnedCopies = 0; // software renderer: turned sprites copied with SDL_RenderCopyEx
};

// Draws a world through its cameras with SDL_RenderGeometry.
//
// Each frame: cameras with a target texture first, then the screen's, each group by depth (ties in creation
// order). A camera clears its viewport when its flags say so, then draws the renderers whose object's layer
// it sees: farther z first, then sorting order ascending, then creation order. Renderers do not depend on
// this class; they reach textures through the DrawContext it hands them. The screen starts each frame black.
// The world's screen size is the renderer's output size, read once a frame (SyncScreenSize), so input,
// updates and camera maths of one frame agree. Render is the frame the game shows: the engine's loop, its
// screenshots and the render tests all go through it.
class RenderSystem : public Trackable {
public:
    RenderSystem(SDL_Renderer* renderer, ResourcePathResolver resolver);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    SDL_Renderer* GetRenderer() const { return _renderer; }
    SpriteLibrary& Sprites() { return _sprites; }
    TextureCache& Textures() { return _textures; }

    // "1x" or "2x", for sprites asked for from now on.
    void SetAssetPlatform(std::string_view platform) { _sprites.SetAssetPlatform(platform); }
    const std::string& AssetPlatform() const { return _sprites.AssetPlatform(); }

    // Reads the output's size into the world. The engine calls it at the start of each frame; DrawFrame
    // reads it itself only when nobody did since the last frame drawn.
    void SyncScreenSize(World& world);
    // Draws the frame, runs `overlay` over it, writes the screenshots asked for, presents, and keeps an
    // OpenGL renderer in step with the frames (FramePacer).
    void Render(World& world, const std::function<void(SDL_Renderer*)>& overlay = {});
    // Draws the frame without presenting (read-back in tests).
    void DrawFrame(World& world);
    // One camera into its target (the screen when it has none), now, enabled or not.
    void RenderCamera(Camera& camera);
    // Written from the next frame drawn by Render, before it is presented.
    void RequestScreenshot(std::string path);
    // The PNGs the last Render wrote (a failed one is logged and left out).
    const std::vector<std::string>& ScreenshotsWritten() const { return _written; }

    std::unique_ptr<RenderTexture> CreateRenderTexture(int width, int height);

    const RenderStats& LastFrameStats() const { return _stats; }

private:
    struct Item {
        Renderer* renderer;
        float z;
        int layer;
        int order;
        std::size_t sequence;
    };
    void CollectRenderers(World& world);
    void DrawCamera(Camera& camera);

    SDL_Renderer* _renderer;
    TextureCache _textures;
    SpriteLibrary _sprites;
    DrawContext _context;
    std::vector<Item> _all;     // every live renderer this frame, in creation order
    std::vector<Item> _visible; // one camera's, sorted
    std::vector<std::string> _screenshots;
    std::vector<std::string> _written;
    RenderStats _stats;
    FramePacer _pacer;
    bool _sizeRead = false;
    const Scene* _drawnScene = nullptr;
    const Camera* _screenCleared = nullptr; // this frame's first screen camera, when the clear was its own
};

} // namespace engine

#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Trackable.h"
#include "engine/render/Camera.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class InputSystem;
class RenderSystem;
class RenderTexture;
} // namespace engine

namespace gameplay {

// A copy of part of the paint texture, RGBA bytes with rows from the top.
struct PaintingScreenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The colour-in canvas: a brush follows the first finger while its touch began on a paintable shape, and
// a second camera draws the brush into a paint texture that is never cleared, so every stroke stays.
// Painted is pure black; the shapes' imprints leave white where painting is still wanted.
class PaintingCanvas : public engine::Component {
public:
    static constexpr const char* FigureTag = "Player";
    static constexpr float BrushOffsetZ = 10;
    static constexpr float PrintTextureScaleKoef = 0.25f;
    // Seen by the painting camera only: the brush, the cleaner and the imprints live here.
    static constexpr int PaintingLayer = 9;

    engine::Event<> OnStartInput;
    engine::Event<> OnEndInput;

    void SetRenderSystem(engine::RenderSystem* system) { _renderSystem = system; }
    void SetInputSystem(engine::InputSystem* input) { _input = input; }
    engine::Camera* MainCamera() const { return _mainCamera.Get(); }
    void SetMainCamera(engine::Camera* camera) { _mainCamera = camera; }
    engine::Camera* PaintingCamera() const { return _paintingCamera.Get(); }
    void SetPaintingCamera(engine::Camera* camera) { _paintingCamera = camera; }
    void SetCameraCleaner(engine::GameObject* cleaner) { _cameraCleaner = cleaner; }
    void SetBrush(engine::GameObject* brush) { _brush = brush; }
    void SetBrushResetPosition(engine::Vec3 position) { _brushResetPosition = position; }

    // Makes the paint texture (a quarter of the screen each way, black) the painting camera's target.
    bool Init();
    void SetState(bool on);
    void SetBrushState(bool on);
    // Wipes the paint texture and parks the brush.
    void Reset();
    // rect: in 0..1 of the paint texture, origin bottom left; clamped to the texture. False when nothing
    // of it is left or there is no texture.
    bool GetScreenshot(engine::Rect rect, PaintingScreenshot& out) const;
    // The rect in texture pixels (origin top left), clamped; empty when it covers no whole pixel.
    SDL_Rect PixelRect(engine::Rect rect) const;
    engine::RenderTexture* PaintTexture() const { return _texture.get(); }
    bool DragingActive() const { return _dragingActive; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void StartInput(engine::Vec2 screen);
    void ProcessInput(engine::Vec2 screen);
    void EndInput();

    engine::RenderSystem* _renderSystem = nullptr;
    engine::InputSystem* _input = nullptr;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::Camera> _paintingCamera;
    engine::Ref<engine::GameObject> _cameraCleaner;
    engine::Ref<engine::GameObject> _brush;
    engine::Vec3 _brushResetPosition{5.53f, 1.36f, 10};
    std::unique_ptr<engine::RenderTexture> _texture;
    static constexpr float StampStep = 0.15f;
    static constexpr int MaxStamps = 64;
    std::optional<engine::Vec3> _stroke; // where the brush was stamped last in this touch
    bool _dragingActive = false;
    bool _touching = false;
};

} // namespace gameplay

/*
 * Lets a finger paint into an off-screen texture and hands parts of that texture back as pixels.
 * Init makes the texture and must succeed before strokes leave paint or GetScreenshot returns
 * anything. Update sorts pointer events into StartInput, ProcessInput and EndInput; ProcessInput
 * moves the one brush object and has the painting camera draw it at each stop. Two flags steer
 * this: _touching means the finger is down, _dragingActive that its touch began on a figure.
 */
#include "gameplay/minigames/PaintingCanvas.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gameplay {
namespace {
constexpr const char* Tag = "PaintingCanvas";

bool Finite(engine::Vec3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
} // namespace

bool PaintingCanvas::Init() {
    engine::Camera* painting = _paintingCamera.Get();
    if (!_renderSystem || !painting) {
        engine::LogError(Tag, "no renderer or painting camera: nothing can be painted");
        return false;
    }
    const engine::World& world = GetWorld();
    // Both sides are rounded and kept at one pixel or more: a 1920 x 1080 screen gives 480 x 270.
    const int width = std::max(1, static_cast<int>(std::lround(world.ScreenWidth() * PrintTextureScaleKoef)));
    const int height = std::max(1, static_cast<int>(std::lround(world.ScreenHeight() * PrintTextureScaleKoef)));
    _texture = _renderSystem->CreateRenderTexture(width, height);
    if (!_texture->IsValid()) {
        engine::LogError(Tag, "the paint texture was not made");
        return false;
    }
    // A new target holds whatever the driver left there: start from the unpainted black.
    _texture->Clear({0, 0, 0, 1});
    painting->SetTargetTexture(_texture.get());
    // With no clearing, each render adds the brush to what is already there, which is how strokes
    // accumulate.
    painting->SetClearFlags(engine::CameraClearFlags::Nothing);
    painting->SetCullingMask(1u << PaintingLayer);
    // It draws only when the brush moved, so the shapes' read-backs follow strokes, not frames.
    painting->SetEnabled(false);
    // The main camera drops the same layer, or the brush, cleaner and imprints would show on
    // screen.
    if (engine::Camera* main = _mainCamera.Get()) main->SetCullingMask(main->CullingMask() & ~(1u << PaintingLayer));
    return true;
}

void PaintingCanvas::SetState(bool on) { Owner().SetActive(on); }

void PaintingCanvas::SetBrushState(bool on) {
    if (engine::GameObject* brush = _brush.Get()) brush->SetActive(on);
}

void PaintingCanvas::Reset() {
    // The canvas may be off when it is reset, so it is switched on for the one render and put back
    // at the end.
    const bool wasOn = Owner().ActiveSelf();
    if (!wasOn) Owner().SetActive(true);
    engine::GameObject* cleaner = _cameraCleaner.Get();
    // The painting camera clears nothing, so the wipe is itself a render: the cleaner is shown for
    // one RenderNow and hidden again before the next stroke.
    if (cleaner) cleaner->SetActive(true);
    if (engine::Camera* painting = _paintingCamera.Get(); painting && _texture) painting->RenderNow();
    if (cleaner) cleaner->SetActive(false);
    if (engine::GameObject* brush = _brush.Get()) brush->GetTransform().SetLocalPosition(_brushResetPosition);
    if (!wasOn) Owner().SetActive(false);
}

SDL_Rect PaintingCanvas::PixelRect(engine::Rect rect) const {
    if (!_texture) return {};
    const float w = static_cast<float>(_texture->Width()), h = static_cast<float>(_texture->Height());
    auto clamp01 = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
    const float x0 = clamp01(rect.x), y0 = clamp01(rect.y);
    // Sizes are taken as given (not from the far corner), so 0.8 of 50 pixels stays 40, not 39.99.
    auto extent = [](float start, float size, float from) {
        if (!std::isfinite(start) || !std::isfinite(size)) return 0.0f;
        // A rect that starts left of or below the texture loses the part outside: start -0.2 with
        // size 0.5 leaves 0.3, counted from 0.
        if (start < 0) size += start;
        return std::clamp(size, 0.0f, 1.0f - from);
    };
    const int left = static_cast<int>(x0 * w), bottom = static_cast<int>(y0 * h);
    const int width = static_cast<int>(extent(rect.x, rect.width, x0) * w);
    const int height = static_cast<int>(extent(rect.y, rect.height, y0) * h);
    // In a 480 x 270 texture the rect {0.25, 0.25, 0.5, 0.5} gives left 120, bottom 67 (cut from
    // 67.5) and 240 x 135 pixels, so its top row is 270 - 67 - 135 = 68.
    const int cw = std::min(width, _texture->Width() - left), ch = std::min(height, _texture->Height() - bottom);
    if (cw <= 0 || ch <= 0) return {};
    // The rect counts rows from the bottom, the texture from the top.
    return {left, _texture->Height() - bottom - ch, cw, ch};
}

bool PaintingCanvas::GetScreenshot(engine::Rect rect, PaintingScreenshot& out) const {
    out = {};
    const SDL_Rect area = PixelRect(rect);
    if (area.w <= 0 || area.h <= 0) return false;
    if (!_texture->ReadPixels(area, out.rgba)) return false;
    // The size is filled in only after a good read, so a failed call leaves width and height at 0.
    out.width = area.w;
    out.height = area.h;
    return true;
}

void PaintingCanvas::Update() {
    engine::Camera* main = _mainCamera.Get();
    if (!_input || !main) return;
    for (const engine::PointerEvent& e : _input->Pointers()) {
        // The first finger only; the mouse stands for it on a desktop.
        if (e.id != 0 && !e.IsMouse()) continue;
        switch (e.phase) {
        case engine::PointerPhase::Began:
            _touching = true;
            StartInput(e.position);
            break;
        case engine::PointerPhase::Moved:
        case engine::PointerPhase::Stationary:
            if (_touching) ProcessInput(e.position);
            break;
        case engine::PointerPhase::Ended:
        case engine::PointerPhase::Cancelled:
            if (_touching) EndInput();
            _touching = false;
            break;
        }
    }
}

void PaintingCanvas::StartInput(engine::Vec2 screen) {
    _dragingActive = false;
    const engine::Vec3 point = _mainCamera->ScreenToWorldPoint(screen);
    if (!Finite(point)) return;
    const auto hits = engine::Physics(GetWorld()).DepthRaycast(point, std::numeric_limits<float>::infinity());
    // Only the frontmost collider counts: another object lying over a figure keeps the touch from
    // painting.
    if (hits.empty() || !hits.front().collider) return;
    if (hits.front().collider->Owner().Tag() != FigureTag) return;
    _dragingActive = true;
    // Forgetting the last stamp keeps the brush from drawing a line from the previous touch to
    // this one.
    _stroke.reset();
    OnStartInput.Raise();
    ProcessInput(screen);
}

void PaintingCanvas::ProcessInput(engine::Vec2 screen) {
    if (!_dragingActive) return;
    engine::Camera* main = _mainCamera.Get();
    engine::GameObject* brush = _brush.Get();
    if (!main || !brush) return;
    const engine::Vec3 point = main->ScreenToWorldPoint(screen);
    if (!Finite(point)) return;
    engine::Camera* painting = _paintingCamera.Get();
    const engine::Vec3 to{point.x, point.y, main->GetTransform().Position().z + BrushOffsetZ};
    // A fast finger leaves no gaps: the brush is stamped along the way from where it was last frame.
    const engine::Vec3 from = _stroke.value_or(to);
    const float dx = to.x - from.x, dy = to.y - from.y;
    // A move of 1 unit needs ceil(1 / 0.15) = 7 stamps. A finger at rest still gets one, and the
    // cap of 64 bounds the renders per event: beyond 9.6 units the stamps lie further apart than
    // 0.15.
    const int stamps = std::clamp(static_cast<int>(std::ceil(std::sqrt(dx * dx + dy * dy) / StampStep)), 1, MaxStamps);
    for (int i = 1; i <= stamps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(stamps);
        brush->GetTransform().SetPosition({from.x + dx * t, from.y + dy * t, to.z});
        if (painting && _texture) painting->RenderNow();
    }
    _stroke = to;
}

void PaintingCanvas::EndInput() {
    // _dragingActive stays set here; the next StartInput clears it, and until then _touching keeps
    // moves out.
    if (_dragingActive) OnEndInput.Raise();
}

void PaintingCanvas::OnDestroy() {
    // The texture is owned here and goes with the canvas, so the camera must not keep pointing at
    // it.
    if (engine::Camera* painting = _paintingCamera.Get()) painting->SetTargetTexture(nullptr);
}

} // namespace gameplay

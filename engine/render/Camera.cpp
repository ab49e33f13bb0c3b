/*
 * Converts between world units and target pixels through one chain: TargetSize gives PixelRect,
 * which gives Aspect and, with OrthographicSize, PixelsPerUnit. The point conversions and
 * VisibleWorldRect work from these, centred on the object's position. Nothing is cached, so a
 * resized target, a new viewport or a changed override shows in the next call.
 */
#include "engine/render/Camera.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace engine {

Vec2 Camera::TargetSize() const {
    if (const RenderTexture* target = _target.Get())
        return {static_cast<float>(target->Width()), static_cast<float>(target->Height())};
    return {static_cast<float>(GetWorld().ScreenWidth()), static_cast<float>(GetWorld().ScreenHeight())};
}

Rect Camera::PixelRect() const {
    const Vec2 size = TargetSize();
    const float w = _viewport.width * size.x;
    const float h = _viewport.height * size.y;
    // Flips y from a bottom-left to a top-left origin: on a 720-pixel target, a viewport with y 0
    // and height 0.25 starts at pixel row 540.
    return {_viewport.x * size.x, size.y - (_viewport.y * size.y + h), w, h};
}

float Camera::Aspect() const {
    const Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

float Camera::OrthographicSize() const {
    if (!_override) return _orthographicSize;
    const CameraResolutionOverride& o = *_override;
    const float zoom = o.zoom > 0 ? o.zoom : 1.0f;
    float size = _orthographicSize;
    if (o.autoScale == CameraAutoScale::FitWidth && o.referenceHeight > 0) {
        // The reference shows 2 * size * refAspect units across; keep that many across this screen.
        const float refAspect = static_cast<float>(o.referenceWidth) / static_cast<float>(o.referenceHeight);
        // With size 5 and a 1280 by 720 reference, a 4:3 screen gets 5 * 1.778 / 1.333 = 6.67, so
        // both show 17.8 units across.
        size = _orthographicSize * refAspect / Aspect();
    }
    return size / zoom;
}

void Camera::SetResolutionOverride(CameraResolutionOverride value) { _override = value; }

void Camera::SetAutoScale(CameraAutoScale mode) {
    if (!_override) _override.emplace();
    _override->autoScale = mode;
}

void Camera::SetZoom(float zoom) {
    if (!_override) {
        _override.emplace();
        _override->autoScale = CameraAutoScale::None;
    }
    _override->zoom = zoom > 0 ? zoom : 1.0f;
}

float Camera::PixelsPerUnit() const {
    const Rect r = PixelRect();
    return r.height / (2.0f * OrthographicSize());
}

Rect Camera::VisibleWorldRect() const {
    const Vec3 c = GetTransform().Position();
    const float halfH = OrthographicSize();
    const float halfW = halfH * Aspect();
    return {c.x - halfW, c.y - halfH, 2 * halfW, 2 * halfH};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    const Rect px = PixelRect();
    const float ppu = PixelsPerUnit();
    const Vec3 c = GetTransform().Position();
    // A viewport of no height gives zero pixels per unit; the camera's position is returned
    // instead of dividing by zero.
    if (ppu <= 0) return c;
    const float cx = px.x + px.width / 2, cy = px.y + px.height / 2;
    // Screen y is subtracted because it grows downward: at 72 pixels per unit, 360 pixels above
    // the centre is 5 units up.
    return {c.x + (screen.x - cx) / ppu, c.y - (screen.y - cy) / ppu, c.z};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    const Rect px = PixelRect();
    const float ppu = PixelsPerUnit();
    const Vec3 c = GetTransform().Position();
    const float cx = px.x + px.width / 2, cy = px.y + px.height / 2;
    return {cx + (world.x - c.x) * ppu, cy - (world.y - c.y) * ppu};
}

void Camera::SetTargetTexture(RenderTexture* texture) { _target = texture; }

bool Camera::RenderNow() {
    RenderTexture* target = _target.Get();
    // The render system is reached through the target, so a missing target and a target without a
    // system fail alike, with a warning.
    RenderSystem* system = target ? target->System() : nullptr;
    if (!system) {
        LogWarning("Render", "camera '" + Owner().Name() + "' has no target texture to render into");
        return false;
    }
    system->RenderCamera(*this);
    return true;
}

} // namespace engine

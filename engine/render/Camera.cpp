#include "engine/render/Camera.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

Rect Camera::PixelRect() const {
    const float sw = static_cast<float>(GetWorld().ScreenWidth());
    const float sh = static_cast<float>(GetWorld().ScreenHeight());
    const float w = _viewport.width * sw;
    const float h = _viewport.height * sh;
    return {_viewport.x * sw, sh - (_viewport.y * sh + h), w, h};
}

float Camera::Aspect() const {
    const Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

float Camera::PixelsPerUnit() const {
    const Rect r = PixelRect();
    return r.height / (2.0f * _orthographicSize);
}

Rect Camera::VisibleWorldRect() const {
    const Vec3 c = GetTransform().Position();
    const float halfH = _orthographicSize;
    const float halfW = halfH * Aspect();
    return {c.x - halfW, c.y - halfH, 2 * halfW, 2 * halfH};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    const Rect px = PixelRect();
    const float ppu = PixelsPerUnit();
    const Vec3 c = GetTransform().Position();
    if (ppu <= 0) return c;
    const float cx = px.x + px.width / 2, cy = px.y + px.height / 2;
    return {c.x + (screen.x - cx) / ppu, c.y - (screen.y - cy) / ppu, c.z};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    const Rect px = PixelRect();
    const float ppu = PixelsPerUnit();
    const Vec3 c = GetTransform().Position();
    const float cx = px.x + px.width / 2, cy = px.y + px.height / 2;
    return {cx + (world.x - c.x) * ppu, cy - (world.y - c.y) * ppu};
}

} // namespace engine

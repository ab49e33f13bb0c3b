/*
 * Computes a spot in the camera's visible rect and moves the object there. Each setter calls
 * Refresh, which records the rect it placed for; LateUpdate compares that record with the current
 * rect and refreshes only on a difference or when nothing was placed yet.
 */
#include "engine/render/CameraAnchor.h"

#include "engine/Transform.h"

namespace engine {

void CameraAnchor::SetAnchorCamera(Camera* camera) {
    _camera = camera;
    Refresh();
    CameraSet.Raise();
}

void CameraAnchor::SetAnchorPoint(AnchorPoint point) {
    _point = point;
    Refresh();
}

void CameraAnchor::SetAnchorOffsetPixels(Vec2 offset) {
    _offset = offset;
    Refresh();
}

Vec2 CameraAnchor::AnchorWorldPoint() const {
    const Camera* camera = _camera.Get();
    if (!camera) return GetTransform().Position().XY();
    const Rect r = camera->VisibleWorldRect();
    const int index = static_cast<int>(_point);
    // The enum counts in rows of three from the bottom: 5 gives column 2 and row 1, the right edge
    // at half height.
    const float col = static_cast<float>(index % 3), row = static_cast<float>(index / 3);
    return {r.x + r.width * col / 2 + _offset.x / PixelsPerUnit, r.y + r.height * row / 2 + _offset.y / PixelsPerUnit};
}

void CameraAnchor::Refresh() {
    const Camera* camera = _camera.Get();
    if (!camera) {
        _placed = false;
        return;
    }
    const Vec2 p = AnchorWorldPoint();
    Transform& t = GetTransform();
    t.SetPosition({p.x, p.y, t.Position().z});
    _placedFor = camera->VisibleWorldRect();
    _placed = true;
}

void CameraAnchor::LateUpdate() {
    const Camera* camera = _camera.Get();
    if (camera && (!_placed || camera->VisibleWorldRect() != _placedFor)) Refresh();
}

} // namespace engine

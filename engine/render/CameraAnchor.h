#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/render/Camera.h"

namespace engine {

enum class AnchorPoint {
    LowerLeft = 0, LowerCenter = 1, LowerRight = 2,
    MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    UpperLeft = 6, UpperCenter = 7, UpperRight = 8,
};

// Keeps its object at one of nine points of a camera's visible rect plus an offset, in pixels at 100 per
// unit. It places the object when its camera or settings change and again whenever the visible rect does
// (a resize, a resolution override, a moved camera); in between the object is free to be moved. The
// object's z is kept.
class CameraAnchor : public Component {
public:
    static constexpr float PixelsPerUnit = 100;

    Camera* AnchorCamera() const { return _camera.Get(); }
    // Places the object and raises CameraSet.
    void SetAnchorCamera(Camera* camera);
    AnchorPoint GetAnchorPoint() const { return _point; }
    void SetAnchorPoint(AnchorPoint point);
    Vec2 AnchorOffsetPixels() const { return _offset; }
    void SetAnchorOffsetPixels(Vec2 offset);

    // The world point the object goes to; the object's own position without a camera.
    Vec2 AnchorWorldPoint() const;
    // Places the object now (nothing without a camera).
    void Refresh();

    Event<> CameraSet;

protected:
    void OnEnable() override { Refresh(); }
    void LateUpdate() override;

private:
    Ref<Camera> _camera;
    AnchorPoint _point = AnchorPoint::MiddleCenter;
    Vec2 _offset{};
    Rect _placedFor{};
    bool _placed = false;
};

} // namespace engine

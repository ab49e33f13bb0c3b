#pragma once
#include "engine/Component.h"
#include "engine/Trackable.h"
#include "engine/render/Camera.h"

namespace core::scenes {

// A camera of a scene, put on the camera's object. The engine's camera also carries the zoom and
// resolution override, so one camera serves where a sprite toolkit would keep a second.
class BaseSceneCamera : public engine::Component {
public:
    explicit BaseSceneCamera(engine::Camera* camera) : _camera(camera) {}

    engine::Transform& Transform() const { return GetTransform(); }
    engine::Camera* Camera() const { return _camera.Get(); }

private:
    engine::Ref<engine::Camera> _camera;
};

} // namespace core::scenes

#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Trackable.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
class InputSystem;
}

namespace gameplay {

// Turns the first finger's path into cuts and draws a trail behind it. The path is sampled every half unit
// from the last point to this frame's, so a fast swipe cuts the fruits between two frames too.
class FruitSlicingSwypeController : public engine::Component {
public:
    static constexpr float SampleStep = 0.5f;

    void SetTrail(engine::TrailRenderer* trail);
    void SetInputSystem(engine::InputSystem* input) { _input = input; }
    void Initialize(engine::Camera* camera);
    void StopSwype() { _swypeStopped = true; }
    bool Stopped() const { return _swypeStopped; }
    // Casts from the last sampled point towards `point`, every half unit, cutting what each cast hits first.
    virtual void ProcessSwype(engine::Vec3 point);
    // The casts of the last ProcessSwype.
    int LastCasts() const { return _lastCasts; }

protected:
    void Update() override;
    virtual void MobileInput();

private:
    engine::Ref<engine::TrailRenderer> _trail;
    engine::Ref<engine::Camera> _mainCamera;
    engine::InputSystem* _input = nullptr;
    bool _swypeStopped = false;
    engine::Vec3 _previousScreenCoords;
    int _lastCasts = 0;
};

} // namespace gameplay

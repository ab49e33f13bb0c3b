#pragma once
#include "core/sprites/UniversalSprite.h"
#include "engine/Component.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine {
class Camera;
class Collider;
class GameObject;
class TweenEngine;
} // namespace engine

namespace core {

// The camera that draws the popups, with the dim backdrop behind them and the full-screen collider that
// keeps touches meant for the popups from reaching the scene. Its tweens run on unscaled time, so popups
// work while the game's time is stopped.
class PopupCamera : public engine::Component {
public:
    float dummyAlpha = 0.7f;
    float dummyShowTime = 0.2f;
    float dummyHideTime = 0.1f;

    // `cameraObject` is what CameraEnabled switches.
    void Setup(engine::TweenEngine& tweens, engine::GameObject& cameraObject, engine::Camera& camera,
               UniversalSprite& dummySprite, engine::Collider& dummyCollider);

    engine::Camera* GetCamera() const { return _camera.Get(); }
    UniversalSprite* DummySprite() const { return _dummySprite.Get(); }

    // False lists the popup camera with the input blockers, true takes it off; reads the global state.
    bool InputEnabled() const;
    void SetInputEnabled(bool enabled);
    bool BlockColliderEnabled() const;
    void SetBlockColliderEnabled(bool enabled);
    bool CameraEnabled() const;
    void SetCameraEnabled(bool enabled);

    // Fades the backdrop in; the blocking collider is on from the start.
    virtual void ShowDummy();
    // Fades it out; at the end the collider is set to `blockColliderEnabled` and `onHidden` runs. A later
    // ShowDummy cancels both.
    virtual void HideDummy(bool blockColliderEnabled, std::function<void()> onHidden = {});
    bool IsDummyTweening() const { return _dummyTween.IsActive(); }
    bool IsDummyHiding() const { return _hiding && _dummyTween.IsActive(); }

private:
    engine::TweenEngine* _tweens = nullptr;
    engine::Ref<engine::GameObject> _cameraObject;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<UniversalSprite> _dummySprite;
    engine::Ref<engine::Collider> _dummyCollider;
    engine::Tween _dummyTween;
    bool _hiding = false;
};

} // namespace core

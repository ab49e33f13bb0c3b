#include "core/popups/PopupCamera.h"

#include "engine/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"

namespace core {

void PopupCamera::Setup(engine::TweenEngine& tweens, engine::GameObject& cameraObject, engine::Camera& camera,
                        engine::Renderer& dummySprite, engine::Collider& dummyCollider, engine::InputSystem* input) {
    _tweens = &tweens;
    _cameraObject = &cameraObject;
    _camera = &camera;
    _dummySprite = &dummySprite;
    _dummyCollider = &dummyCollider;
    _input = input;
    dummySprite.SetAlpha(0);
}

// The input system's global switch stands in for the shared set of input blockers until that lands: the
// popups are then its only user, so they switch it.
bool PopupCamera::InputEnabled() const { return _input ? _input->InputEnabled() : !_blocking; }

void PopupCamera::SetInputEnabled(bool enabled) {
    if (_blocking == !enabled) return;
    _blocking = !enabled;
    if (_input) _input->SetInputEnabled(enabled);
}

bool PopupCamera::BlockColliderEnabled() const {
    auto* collider = _dummyCollider.Get();
    return collider && collider->Enabled();
}

void PopupCamera::SetBlockColliderEnabled(bool enabled) {
    if (auto* collider = _dummyCollider.Get()) collider->SetEnabled(enabled);
}

bool PopupCamera::CameraEnabled() const {
    auto* object = _cameraObject.Get();
    return object && object->ActiveSelf();
}

void PopupCamera::SetCameraEnabled(bool enabled) {
    if (auto* object = _cameraObject.Get()) object->SetActive(enabled);
}

void PopupCamera::ShowDummy() {
    auto* sprite = _dummySprite.Get();
    if (!_tweens || !sprite) return;
    _dummyTween.Kill();
    _hiding = false;
    SetBlockColliderEnabled(true);
    engine::Ref<engine::Renderer> target(sprite);
    _dummyTween = _tweens
                      ->To(
                          *sprite, [target] { return target ? target->Alpha() : 0.0f; },
                          [target](float a) {
                              if (target) target->SetAlpha(a);
                          },
                          dummyAlpha, dummyShowTime)
                      .SetEase(engine::Ease::Linear)
                      .SetUpdate(engine::TimeKind::Unscaled);
}

void PopupCamera::HideDummy(bool blockColliderEnabled, std::function<void()> onHidden) {
    auto* sprite = _dummySprite.Get();
    if (!_tweens || !sprite) return;
    _dummyTween.Kill();
    _hiding = true;
    engine::Ref<engine::Renderer> target(sprite);
    engine::Ref<PopupCamera> self(this);
    _dummyTween = _tweens
                      ->To(
                          *sprite, [target] { return target ? target->Alpha() : 0.0f; },
                          [target](float a) {
                              if (target) target->SetAlpha(a);
                          },
                          0.0f, dummyHideTime)
                      .SetEase(engine::Ease::Linear)
                      .SetUpdate(engine::TimeKind::Unscaled)
                      .OnComplete([self, blockColliderEnabled, onHidden = std::move(onHidden)] {
                          if (!self) return;
                          self->_hiding = false;
                          self->SetBlockColliderEnabled(blockColliderEnabled);
                          if (onHidden) onHidden();
                      });
}

} // namespace core

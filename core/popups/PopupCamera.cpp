#include "core/popups/PopupCamera.h"

#include "engine/GameObject.h"
#include "core/ui/InputBlockManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"

namespace core {

void PopupCamera::Setup(engine::TweenEngine& tweens, engine::GameObject& cameraObject, engine::Camera& camera,
                        engine::Renderer& dummySprite, engine::Collider& dummyCollider) {
    _tweens = &tweens;
    _cameraObject = &cameraObject;
    _camera = &camera;
    _dummySprite = &dummySprite;
    _dummyCollider = &dummyCollider;
    dummySprite.SetAlpha(0);
}

bool PopupCamera::InputEnabled() const { return InputBlockManager::IsInputEnabled(); }

void PopupCamera::SetInputEnabled(bool enabled) { InputBlockManager::SetInputState(*this, enabled); }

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

/*
 * Fades the popups' backdrop and switches the collider, camera and input that go with it.
 * ShowDummy and HideDummy share one tween and kill the running fade before starting theirs, so the
 * latest call wins. Setup has to come first: until then the fades do nothing and the collider and
 * camera read as disabled.
 */
#include "core/popups/PopupCamera.h"

#include "core/ui/InputBlockManager.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenEngine.h"

namespace core {

void PopupCamera::Setup(engine::TweenEngine& tweens, engine::GameObject& cameraObject, engine::Camera& camera,
                        UniversalSprite& dummySprite, engine::Collider& dummyCollider) {
    _tweens = &tweens;
    _cameraObject = &cameraObject;
    _camera = &camera;
    _dummySprite = &dummySprite;
    _dummyCollider = &dummyCollider;
    const engine::Color c = dummySprite.Color();
    // Keeps the backdrop's own colour but starts it clear, ready for the first fade in.
    dummySprite.SetColor({c.r, c.g, c.b, 0});
}

bool PopupCamera::InputEnabled() const {
    return InputBlockManager::IsInputEnabled();
}

void PopupCamera::SetInputEnabled(bool enabled) {
    InputBlockManager::SetInputState(*this, enabled);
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
    if (!sprite) return;
    _dummyTween.Kill();
    _hiding = false;
    SetBlockColliderEnabled(true);
    _dummyTween = sprite->SetAlpha(dummyAlpha, dummyShowTime).SetUpdate(engine::TimeKind::Unscaled);
}

void PopupCamera::HideDummy(bool blockColliderEnabled, std::function<void()> onHidden) {
    auto* sprite = _dummySprite.Get();
    if (!sprite) return;
    _dummyTween.Kill();
    _hiding = true;
    // The fade may outlive this component, so its end checks the reference before touching
    // anything.
    engine::Ref<PopupCamera> self(this);
    auto done = [self, blockColliderEnabled, onHidden = std::move(onHidden)] {
        if (!self) return;
        // Cleared before `onHidden` runs, so the callback already sees the hide as over and may
        // start a new fade.
        self->_hiding = false;
        self->SetBlockColliderEnabled(blockColliderEnabled);
        if (onHidden) onHidden();
    };
    // The tween gets a copy of `done`, which leaves the local one to call when no fade is running.
    _dummyTween = sprite->SetAlpha(0, dummyHideTime).SetUpdate(engine::TimeKind::Unscaled).OnComplete(done);
    // Already clear: the fade has nothing to do, so it ends now.
    if (!_dummyTween.IsActive()) done();
}

} // namespace core

/*
 * Looks up a scene's cameras by role, id or index and animates their zoom and position. The
 * constructor fills the references, Inject then supplies the tween engine, and until it has, both
 * tween methods return an empty tween.
 */
#include "core/scenes/SceneCameras.h"

#include "engine/Container.h"
#include "engine/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenEngine.h"

namespace core::scenes {

SceneCameras::SceneCameras(BaseSceneCamera* mainCamera, BaseSceneCamera* uiCamera,
                           std::vector<AdditionalCamera*> additionalCameras)
    : _mainCamera(mainCamera), _uiCamera(uiCamera) {
    for (AdditionalCamera* camera : additionalCameras)
        _additionalCameras.emplace_back(camera);
}

void SceneCameras::Inject(engine::Container& container) {
    _tweens = container.TryResolve<engine::TweenEngine>();
}

AdditionalCamera* SceneCameras::GetAdditionalCamera(int index) const {
    // The sign is tested before the cast, since -1 as a size_t would be a huge index.
    if (index < 0 || index >= static_cast<int>(_additionalCameras.size())) return nullptr;
    return _additionalCameras[static_cast<std::size_t>(index)].Get();
}

BaseSceneCamera* SceneCameras::GetCamera(std::string_view id) const {
    // A role id settles the answer even when that role has no camera: the additional cameras are
    // not searched then.
    if (id == MainCameraId) return MainCamera();
    if (id == UiCameraId) return UiCamera();
    for (const auto& camera : _additionalCameras)
        if (camera && camera->Id() == id) return camera.Get();
    return nullptr;
}

engine::Tween SceneCameras::ZoomCamera(BaseSceneCamera& camera, float zoomValue, float time) {
    engine::Camera* target = camera.Camera();
    if (!_tweens || !target) return {};
    engine::Ref<engine::Camera> ref(target);
    return _tweens->To(
        *target,
        [ref]() -> float {
            // Without a resolution override the tween starts from 1, so zooming such a camera to 2
            // runs from 1 to 2.
            const auto& override = ref->ResolutionOverride();
            return override ? override->zoom : 1.0f;
        },
        [ref](float zoom) { ref->SetZoom(zoom); }, zoomValue, time);
}

engine::Tween SceneCameras::MoveCamera(BaseSceneCamera& camera, engine::Vec2 position, float time) {
    if (!_tweens) return {};
    engine::Tween tween = _tweens->LocalMove(camera.Transform(), {position.x, position.y, 0}, time);
    tween.SetEase(engine::Ease::Linear);
    return tween;
}

} // namespace core::scenes

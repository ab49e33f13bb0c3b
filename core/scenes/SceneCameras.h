#pragma once
#include "core/scenes/AdditionalCamera.h"
#include "core/scenes/BaseSceneCamera.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Trackable.h"
#include "engine/tween/Tween.h"

#include <string_view>
#include <vector>

namespace engine {
class Container;
class TweenEngine;
} // namespace engine

namespace core::scenes {

// The cameras of a scene by role, with zoom and move tweens.
class SceneCameras : public engine::Component {
public:
    static constexpr std::string_view MainCameraId = "MainCamera";
    static constexpr std::string_view UiCameraId = "UiCamera";

    SceneCameras(BaseSceneCamera* mainCamera, BaseSceneCamera* uiCamera,
                 std::vector<AdditionalCamera*> additionalCameras = {});

    // The tween engine, when one is bound; without it the tweens are empty and nothing moves.
    void Inject(engine::Container& container);

    BaseSceneCamera* MainCamera() const { return _mainCamera.Get(); }
    BaseSceneCamera* UiCamera() const { return _uiCamera.Get(); }
    // None for an index outside the list.
    AdditionalCamera* GetAdditionalCamera(int index) const;
    // The two roles by their ids first, then the first additional camera with the id; none otherwise.
    BaseSceneCamera* GetCamera(std::string_view id) const;

    // The camera's zoom to zoomValue over `time` seconds, with the default ease.
    engine::Tween ZoomCamera(BaseSceneCamera& camera, float zoomValue, float time);
    // The camera's local position to (x, y, 0) over `time` seconds, linear.
    engine::Tween MoveCamera(BaseSceneCamera& camera, engine::Vec2 position, float time);

private:
    engine::Ref<BaseSceneCamera> _mainCamera;
    engine::Ref<BaseSceneCamera> _uiCamera;
    std::vector<engine::Ref<AdditionalCamera>> _additionalCameras;
    engine::TweenEngine* _tweens = nullptr; // an application service: outlives the scene
};

} // namespace core::scenes

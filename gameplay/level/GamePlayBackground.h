#pragma once
#include "engine/Component.h"
#include "engine/Trackable.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraAnchor.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/config/WaypointsPreset.h"

#include <vector>

namespace engine {
class CameraAnchor;
class SpriteRenderer;
} // namespace engine

namespace gameplay {

// A level background: its picture always covers what the gameplay camera sees (keeping its shape, the
// middle stays in view), its screen anchors, and the item layouts a level may take from it.
class GamePlayBackground : public engine::Component {
public:
    void SetPicture(engine::SpriteRenderer* picture);
    std::vector<engine::Ref<engine::CameraAnchor>>& Anchors() { return _anchors; }
    std::vector<WaypointsPreset>& WaypointPresets() { return _waypointPresets; }

    void Cover(engine::Camera* camera);

protected:
    void LateUpdate() override;

private:
    void Fit();

    engine::Ref<engine::SpriteRenderer> _picture;
    engine::Ref<engine::Camera> _camera;
    engine::Rect _fittedFor{};
    std::vector<engine::Ref<engine::CameraAnchor>> _anchors;
    std::vector<WaypointsPreset> _waypointPresets;
};

} // namespace gameplay

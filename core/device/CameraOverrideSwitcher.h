#pragma once
#include "core/device/DeviceInfo.h"
#include "engine/Component.h"
#include "engine/Trackable.h"
#include "engine/render/Camera.h"

namespace core {

// Picks how the camera on its object fits the screen, once, when it starts: screens up to 16:9 keep the
// reference width (the picture grows taller on squarer screens), 2:1 and longer keep the reference height.
class CameraOverrideSwitcher : public engine::Component {
public:
    explicit CameraOverrideSwitcher(DeviceInfo& deviceInfo) : _deviceInfo(deviceInfo) {}

    // Picks up the camera of its object.
    void Reset();
    static engine::CameraAutoScale FitFor(DeviceAspectRatio aspect);

protected:
    void Start() override;

private:
    DeviceInfo& _deviceInfo;
    engine::Ref<engine::Camera> _camera;
};

} // namespace core

/*
 * Finds the owner's camera and sets its auto scale from the device's aspect ratio, leaving it
 * unchanged afterwards.
 */
#include "core/device/CameraOverrideSwitcher.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace core {

void CameraOverrideSwitcher::Reset() {
    _camera = Owner().GetComponent<engine::Camera>();
}

engine::CameraAutoScale CameraOverrideSwitcher::FitFor(DeviceAspectRatio aspect) {
    // Compares enum positions, so the members of DeviceAspectRatio must stay ordered from squarer
    // to longer.
    return static_cast<int>(aspect) < static_cast<int>(DeviceAspectRatio::ratio_2x1)
               ? engine::CameraAutoScale::FitWidth
               : engine::CameraAutoScale::FitHeight;
}

void CameraOverrideSwitcher::Start() {
    // A camera already picked up by an earlier Reset is kept.
    if (!_camera) Reset();
    engine::Camera* camera = _camera.Get();
    if (!camera) {
        engine::LogWarning("CameraOverrideSwitcher", "'" + Owner().Name() + "' has no camera to fit");
        return;
    }
    camera->SetAutoScale(FitFor(_deviceInfo.GetDeviceAspectRatio()));
}

} // namespace core

#pragma once
#include "core/popups/PopupType.h"
#include "engine/render/Camera.h"

namespace core {

// Per screen: its kind, and how the popup camera fits the screen while it shows (one mode below the 2:1
// aspect class, one from 2:1 on).
class PopupScreenSettings {
public:
    PopupType GetPopupType() const { return _popupType; }
    void SetPopupType(PopupType type) { _popupType = type; }
    engine::CameraAutoScale CameraFit() const { return _cameraFit; }
    void SetCameraFit(engine::CameraAutoScale fit) { _cameraFit = fit; }
    engine::CameraAutoScale CameraFit2x1() const { return _cameraFit2x1; }
    void SetCameraFit2x1(engine::CameraAutoScale fit) { _cameraFit2x1 = fit; }

private:
    PopupType _popupType = PopupType::window;
    engine::CameraAutoScale _cameraFit = engine::CameraAutoScale::FitHeight;
    engine::CameraAutoScale _cameraFit2x1 = engine::CameraAutoScale::FitHeight;
};

} // namespace core

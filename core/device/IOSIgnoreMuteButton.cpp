#include "core/device/IOSIgnoreMuteButton.h"

#include "engine/device/DeviceServices.h"

namespace core {

ScreenOrientation IOSIgnoreMuteButton::GetDeviceOrientation(const engine::DeviceServices& device) {
    return device.Orientation() == engine::ScreenOrientation::Portrait ? ScreenOrientation::Portrait
                                                                       : ScreenOrientation::LandscapeLeft;
}

} // namespace core

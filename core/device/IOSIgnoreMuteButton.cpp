#include "core/device/IOSIgnoreMuteButton.h"

#include "engine/device/DeviceServices.h"

namespace core {

ScreenOrientation IOSIgnoreMuteButton::GetDeviceOrientation(const engine::DeviceServices& device) {
    // The display's natural landscape has the top to the left, as LandscapeLeft does; flipped is the other
    // way.
    switch (device.Orientation()) {
    case engine::ScreenOrientation::Portrait:
        return ScreenOrientation::Portrait;
    case engine::ScreenOrientation::PortraitFlipped:
        return ScreenOrientation::PortraitUpsideDown;
    case engine::ScreenOrientation::LandscapeFlipped:
        return ScreenOrientation::LandscapeRight;
    case engine::ScreenOrientation::Landscape:
        break;
    }
    return ScreenOrientation::LandscapeLeft;
}

} // namespace core

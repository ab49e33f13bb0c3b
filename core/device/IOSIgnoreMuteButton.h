#pragma once
#include "core/device/DeviceType.h"
#include "core/device/ScreenOrientation.h"

namespace engine {
class DeviceServices;
}

namespace core {

// Stand-ins for the other mobile platform's native calls, answering as the Android build does.
struct IOSIgnoreMuteButton {
    static void SetIgnoreMuteButton() {}
    static int GetScaleFactor() { return 2; }
    static DeviceType GetDeviceType() { return DeviceType::phone; }
    // The engine tells only portrait or landscape; a landscape screen counts as turned to the left.
    static ScreenOrientation GetDeviceOrientation(const engine::DeviceServices& device);
};

} // namespace core

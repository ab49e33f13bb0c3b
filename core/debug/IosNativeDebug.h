#pragma once
#include "engine/device/DeviceServices.h"

#include <string_view>

namespace core {

// A log line for the other phone platform's native console; on every other platform it does nothing.
// Nothing in the app calls it.
class IosNativeDebug {
public:
    static void Log(std::string_view message, engine::RuntimePlatform platform);

private:
    // The native console of that platform; the engine's log stands in for it.
    static void NativeLog(std::string_view message);
};

} // namespace core

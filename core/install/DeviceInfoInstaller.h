#pragma once
#include "engine/Container.h"

namespace core {

// DeviceInfo under its interfaces and itself, single, so the application container ticks it. It reads the
// bound engine::DeviceServices, else the bound engine's.
struct DeviceInfoInstaller {
    static void Install(engine::Container& container);
};

} // namespace core

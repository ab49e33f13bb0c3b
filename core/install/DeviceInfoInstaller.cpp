/*
 * Binds a single DeviceInfo over whichever device services the container can supply.
 */
#include "core/install/DeviceInfoInstaller.h"

#include "core/device/DeviceInfo.h"
#include "engine/Engine.h"
#include "engine/device/DeviceServices.h"

#include <memory>

namespace core {

void DeviceInfoInstaller::Install(engine::Container& container) {
    container.BindInterfacesAndSelfTo<DeviceInfo>()
        .FromFactory([](engine::Container& c) {
            engine::DeviceServices* device = c.TryResolve<engine::DeviceServices>();
            // The engine is resolved only as a fallback, so a container with its own device
            // services needs no engine.
            if (!device) device = &c.Resolve<engine::Engine>().Device();
            return std::make_unique<DeviceInfo>(*device);
        })
        .AsSingle();
}

} // namespace core

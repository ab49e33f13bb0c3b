#pragma once
#include "core/debug/RuntimeEnvironment.h"
#include "engine/Container.h"
#include "engine/Engine.h"
#include "engine/device/Reachability.h"

namespace core {

// What the installers hand to their services. A bound RuntimeEnvironment (tests, tools) wins over the
// engine's device services; without an engine, this build's own values.
inline RuntimeEnvironment InstallerEnvironment(engine::Container& container) {
    if (auto* bound = container.TryResolve<RuntimeEnvironment>()) return *bound;
    if (auto* device = container.TryResolve<engine::DeviceServices>()) return RuntimeEnvironment::Of(*device);
    if (auto* engine = container.TryResolve<engine::Engine>())
        return RuntimeEnvironment::Of(engine->Device());
    return RuntimeEnvironment::ThisBuild();
}

// The bound reachability check, else the engine's.
inline engine::Reachability& InstallerReachability(engine::Container& container) {
    if (auto* bound = container.TryResolve<engine::Reachability>()) return *bound;
    return container.Resolve<engine::Engine>().Internet();
}

} // namespace core

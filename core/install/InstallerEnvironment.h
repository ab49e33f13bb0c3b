#pragma once
#include "core/debug/RuntimeEnvironment.h"
#include "engine/Container.h"

namespace core {

// The environment the installers hand to their services: a bound RuntimeEnvironment (tests, tools) wins
// over this build's own.
inline RuntimeEnvironment InstallerEnvironment(engine::Container& container) {
    if (auto* bound = container.TryResolve<RuntimeEnvironment>()) return *bound;
    return RuntimeEnvironment::ThisBuild();
}

} // namespace core

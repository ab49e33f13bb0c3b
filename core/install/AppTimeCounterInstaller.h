#pragma once
#include "engine/Container.h"

namespace core {

// AppTimeCounterService under its interfaces and itself, single, a new component on a new object kept
// across scenes. It uses the bound IWallClock when there is one.
struct AppTimeCounterInstaller {
    static void Install(engine::Container& container);
};

} // namespace core

#pragma once
#include "engine/Container.h"

namespace core {

// DebugService under IDebugService and its initialize and dispose roles, single, eager. Once made it is the
// engine's log sink, until the container disposes it.
struct DebugServiceInstaller {
    static void Install(engine::Container& container);
};

} // namespace core

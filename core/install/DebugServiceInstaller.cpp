/*
 * Binds the debug service and has it capture the engine log as part of its creation.
 */
#include "core/install/DebugServiceInstaller.h"

#include "core/debug/DebugService.h"
#include "core/install/InstallerEnvironment.h"

namespace core {

void DebugServiceInstaller::Install(engine::Container& container) {
    container.BindInterfacesTo<DebugService, IDebugService>()
        .FromFactory([](engine::Container& c) {
            // A container may have no world; the service then gets a null dispatcher.
            engine::World* world = c.GetWorld();
            auto service = std::make_unique<DebugService>(
                InstallerEnvironment(c), DebugService::PlatformLog{}, world ? &world->Dispatcher() : nullptr);
            // Capturing starts here, before the container receives the service.
            service->CaptureEngineLog();
            return service;
        })
        .AsSingle()
        .NonLazy();
}

} // namespace core

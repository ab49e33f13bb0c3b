#pragma once
#include "engine/Container.h"
#include "engine/Engine.h"

namespace app {

// The common services of every scene: dialogs, logging, the team registry, device facts, the session timer,
// text input and the graphics platform, and the engine settings made at start.
class CommonSubmoduleInstaller {
public:
    CommonSubmoduleInstaller(engine::Container& container, engine::Engine& engine)
        : _container(container), _engine(engine) {}
    static void Install(engine::Container& container, engine::Engine& engine) {
        CommonSubmoduleInstaller(container, engine).InstallBindings();
    }
    void InstallBindings();

private:
    void InstallSystemDialogs();
    void InstallDebug();
    void InstallHalvornTeams();
    void InstallGraphicPlatform();

    engine::Container& _container;
    engine::Engine& _engine;
};

} // namespace app

#pragma once
#include "app/GlobalInstaller.h"
#include "engine/Container.h"
#include "engine/Engine.h"

#include <memory>
#include <string>

namespace app {

// The whole app: the engine, the application container filled by the composition root, and the scenes.
class Game {
public:
    explicit Game(engine::EngineOptions options, GlobalTemplates templates = {});
    ~Game();

    // The stand-in advert network's script file (empty: the default); set before Start.
    void SetAdScript(std::string scriptFile) { _adScript = std::move(scriptFile); }

    // Starts the engine, fills and starts the application container and asks for the first scene.
    bool Start();
    // Before Start: the first scene is this one (a registered scene's name) instead of the start-up windows.
    void SetFirstScene(std::string name) { _firstScene = std::move(name); }
    bool RunFrame() { return _engine.RunFrame(); }
    int Run() { return _engine.Run(); }

    engine::Engine& GetEngine() { return _engine; }
    engine::World& GetWorld() { return _engine.GetWorld(); }
    engine::Container& GetContainer() { return *_container; }

private:
    void StopServices();
    void ConfigureAdverts();

    engine::Engine _engine;
    GlobalTemplates _templates;
    std::string _firstScene;
    std::unique_ptr<engine::Container> _container;
    engine::Subscription _stopping;
    bool _servicesStopped = false;
    bool _configuredFiles = false;
    std::string _adScript;
};

} // namespace app

#include "app/Game.h"

#include "app/scenes/SceneCatalog.h"
#include "core/scenes/LevelId.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"

namespace app {

Game::Game(engine::EngineOptions options, GlobalTemplates templates)
    : _engine(std::move(options)), _templates(std::move(templates)) {}

Game::~Game() {
    // The engine's stop disposes the services (through Stopping) and then destroys the scenes and their
    // containers, all before the application container goes.
    _engine.Stop();
    StopServices();
}

void Game::StopServices() {
    // Services go before the objects they may point at, once.
    if (!_container || _servicesStopped) return;
    _servicesStopped = true;
    _container->Dispose();
    _engine.GetWorld().SetApplicationContainer(nullptr);
}

bool Game::Start() {
    if (!_engine.Start()) return false;
    engine::World& world = _engine.GetWorld();
    RegisterTemplates(world);
    RegisterScenes(world);

    _container = std::make_unique<engine::Container>(&world);
    _container->Bind<engine::Engine>().FromInstance(_engine);
    _container->Bind<engine::World>().FromInstance(world);
    _container->Bind<engine::PreferenceStore>().FromInstance(_engine.Prefs());
    _container->Bind<engine::Resources>().FromInstance(_engine.GetResources());
    GlobalInstaller(*_container, _engine, _templates).InstallBindings();
    world.SetApplicationContainer(_container.get());
    _container->Start();

    _stopping = _engine.Stopping.Subscribe([this] { StopServices(); });
    world.LoadScene(core::LevelName(core::LevelId::Logo));
    return true;
}

} // namespace app

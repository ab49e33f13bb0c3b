/*
 * Ties the engine, the application container and the scenes into one lifetime. Start brings the
 * engine up, registers templates and scenes, binds the engine's parts and the game's services, and
 * then asks for the first scene. Shutdown runs the other way, through the engine's Stopping event
 * or the destructor, and both meet in StopServices, which acts once. SetAdScript and SetFirstScene
 * have an effect only before Start, which reads their values.
 */
#include "app/Game.h"

#include "app/scenes/SceneCatalog.h"
#include "core/dialogs/EngineAlertDialogPresenter.h"
#include "core/files/FileManager.h"
#include "core/scenes/LevelId.h"
#include "core/ui/InputBlockManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/DeviceServices.h"
#include "engine/Log.h"
#include "engine/device/Locale.h"
#include "platform/ads/StandInAdScript.h"
#include "engine/device/Reachability.h"
#include "engine/device/TextInput.h"
#include "engine/input/InputSystem.h"
#include "engine/render/LayerTable.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"
#include "engine/text/TextRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "engine/web/WebRequests.h"

namespace app {

// The engine is only constructed here. _container stays null until Start has brought the engine
// up, so GetContainer must not be called earlier.
Game::Game(engine::EngineOptions options, GlobalTemplates templates)
    : _engine(std::move(options)), _templates(std::move(templates)) {}

Game::~Game() {
    // Start handed this manager a pointer to the engine's input system, so it lets go before the
    // engine stops.
    core::InputBlockManager::Reset();
    // The engine's stop disposes the services (through Stopping) and then destroys the scenes and their
    // containers, all before the application container goes.
    _engine.Stop();
    // Does nothing if the Stopping event has already done the work, or if Start failed before
    // making the container.
    StopServices();
    // The file facade points at the engine's resources, which go with the engine.
    if (_configuredFiles) core::utils::FileManager::Reset();
}

void Game::StopServices() {
    // Services go before the objects they may point at, once.
    if (!_container || _servicesStopped) return;
    // Set before Dispose, so a call that comes back here while services are being disposed returns
    // at once.
    _servicesStopped = true;
    _container->Dispose();
    _engine.GetWorld().SetApplicationContainer(nullptr);
}

void Game::ConfigureAdverts() {
    auto* network = _container->TryResolve<platform::StandInAdNetwork>();
    if (!network) return;
    // The stand-in draws no advert, so every advert closes by itself after 2 s.
    const auto fallback = platform::StandInAdScript::Default(2.0);
    // Problems with the script become log warnings; they do not make Start fail.
    auto report = [](const std::string& message) { engine::LogWarning("Adverts", message); };
    if (_adScript.empty())
        network->SetScript(std::string(platform::StandInAdNetwork::DefaultZone), fallback);
    else
        platform::StandInAdScript::ApplyFile(*network, _adScript, fallback, report);
}

bool Game::Start() {
    // On failure nothing outside the engine has been set up yet, and _configuredFiles stays false,
    // so the destructor leaves the file facade alone.
    if (!_engine.Start()) return false;
    engine::World& world = _engine.GetWorld();
    core::utils::FileManager::Configure(_engine.DataDir(), &_engine.GetResources());
    _configuredFiles = true;
    core::InputBlockManager::SetInputSystem(&_engine.Input());
    // Scenes are loaded by name, so they are registered before LoadScene at the end.
    RegisterTemplates(world);
    RegisterScenes(world);

    _container = std::make_unique<engine::Container>(&world);
    // These objects belong to the engine. _engine is declared before _container in the class, so
    // the container is destroyed first and its bindings do not outlive them.
    _container->Bind<engine::Engine>().FromInstance(_engine);
    _container->Bind<engine::World>().FromInstance(world);
    _container->Bind<engine::PreferenceStore>().FromInstance(_engine.Prefs());
    _container->Bind<engine::Resources>().FromInstance(_engine.GetResources());
    _container->Bind<engine::InputSystem>().FromInstance(_engine.Input());
    _container->Bind<engine::TextInput>().FromInstance(_engine.Keyboard());
    _container->Bind<engine::DeviceServices>().FromInstance(_engine.Device());
    _container->Bind<engine::Locale>().FromInstance(_engine.DeviceLocale());
    _container->Bind<engine::Reachability>().FromInstance(_engine.Internet());
    _container->Bind<engine::AudioSystem>().FromInstance(_engine.Audio());
    _container->Bind<engine::WebRequests>().FromInstance(_engine.Web());
    _container->Bind<engine::TextRenderer>().FromInstance(_engine.Text());
    _container->Bind<engine::TweenEngine>().FromInstance(_engine.Tweens());
    _container->Bind<engine::RenderSystem>().FromInstance(_engine.Graphics());
    _container->Bind<engine::LayerTable>().FromInstance(_engine.Layers());
    _container->Bind<engine::AlertDialog>().FromInstance(_engine.Dialogs());
    _container->Bind<core::IAlertDialogPresenter>()
        .To<core::EngineAlertDialogPresenter>()
        .FromFactory([](engine::Container& c) {
            return std::make_unique<core::EngineAlertDialogPresenter>(c.Resolve<engine::AlertDialog>());
        })
        .AsSingle();
    // Comes after the engine's parts are bound, so the installers and their factories can count on
    // them.
    GlobalInstaller(*_container, _engine, _templates).InstallBindings();
    ConfigureAdverts();
    // The world knows the container before any service starts and before the first scene is asked
    // for.
    world.SetApplicationContainer(_container.get());
    _container->Start();

    _stopping = _engine.Stopping.Subscribe([this] { StopServices(); });
    // With no scene set, the game begins at the logo.
    world.LoadScene(_firstScene.empty() ? std::string(core::LevelName(core::LevelId::Logo)) : _firstScene);
    return true;
}

} // namespace app

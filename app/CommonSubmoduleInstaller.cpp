/*
 * Fills the given container with bindings for services shared by the scenes and applies two
 * settings straight to the engine. InstallBindings is the way in: it calls the private steps and
 * several core installers in turn, all of which write to the same container. Most bindings carry a
 * factory that gets its container as an argument and resolves what it needs from there.
 */
#include "app/CommonSubmoduleInstaller.h"

#include "core/graphics/GraphicPlatformController.h"
#include "core/graphics/PlatformsAtlasesHolder.h"
#include "core/install/AppTimeCounterInstaller.h"
#include "core/install/DebugServiceInstaller.h"
#include "core/install/DeviceInfoInstaller.h"
#include "core/install/IOSNativeReviewInstaller.h"
#include "core/install/SystemDialogInstaller.h"
#include "core/install/TextInputInstaller.h"
#include "core/team/HalvornTeamHolder.h"
#include "engine/storage/PreferenceStore.h"
#include "frontend/authors/AuthorsCreditsPage.h"
#include "frontend/authors/AuthorsListHolder.h"
#include "frontend/logo/COPPA.h"

namespace app {

// Install runs this on a temporary installer that is gone when the call returns. The factories
// must therefore capture nothing of it, neither this nor _container, and use the container passed
// to them.
void CommonSubmoduleInstaller::InstallBindings() {
    InstallSystemDialogs();
    InstallDebug();
    InstallHalvornTeams();
    // These two act at once on the engine, unlike the bindings around them, which describe objects
    // to be made.
    _engine.SetTargetFrameRate(60);
    _engine.SetScreenNeverSleeps(true);
    // The engine keeps no usage analytics, device statistics or performance reports of its own: nothing to
    // switch off here.
    _container.BindInterfacesAndSelfTo<frontend::COPPA, core::IUserAge>()
        .FromFactory([](engine::Container& c) {
            // Needs a PreferenceStore binding, which this installer does not make; it must be
            // reachable from the container by the time the object is made.
            return std::make_unique<frontend::COPPA>(c.Resolve<engine::PreferenceStore>());
        })
        .AsSingle();
    _container.Bind<frontend::AuthorsListHolder>().AsSingle();
    // The settings popup shows the credits through this page.
    _container.Bind<core::ICreditsPage>()
        .To<frontend::AuthorsCreditsPage>()
        .FromFactory([](engine::Container& c) { return std::make_unique<frontend::AuthorsCreditsPage>(c); })
        .AsSingle();
    core::DeviceInfoInstaller::Install(_container);
    core::AppTimeCounterInstaller::Install(_container);
    core::IOSNativeReviewInstaller::Install(_container);
    core::TextInputInstaller::Install(_container);
    InstallGraphicPlatform();
}

void CommonSubmoduleInstaller::InstallSystemDialogs() {
    core::SystemDialogInstaller::Install(_container);
}
void CommonSubmoduleInstaller::InstallDebug() {
    core::DebugServiceInstaller::Install(_container);
}
void CommonSubmoduleInstaller::InstallHalvornTeams() {
    // The one binding here marked as initializable through AsInitializable; the graphics
    // controller below lists the IInitializable interface instead.
    _container.BindInterfacesAndSelfTo<core::HalvornTeamHolder>()
        .FromFactory([](engine::Container& c) { return core::HalvornTeamHolder::Create(c); })
        .AsSingle()
        .AsInitializable();
}
void CommonSubmoduleInstaller::InstallGraphicPlatform() {
    // Bound before the controller, which takes it when made.
    _container.Bind<core::PlatformsAtlasesHolder>()
        .FromFactory([](engine::Container& c) { return core::PlatformsAtlasesHolder::Create(c); })
        .AsSingle()
        .NonLazy();
    // Bound under its own type and three interfaces, so code that needs just the platform facts
    // can ask for IGraphicPlatformInfo without knowing the controller.
    _container
        .BindInterfacesAndSelfTo<core::GraphicPlatformController, engine::IInitializable, engine::IDisposable,
                                 core::IGraphicPlatformInfo>()
        .FromFactory([](engine::Container& c) { return core::GraphicPlatformController::Create(c); })
        .AsSingle()
        .NonLazy();
}

} // namespace app

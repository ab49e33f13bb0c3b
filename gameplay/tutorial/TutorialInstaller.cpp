/*
 * Binds a scene's hint controller and its tap counter in the scene container. The controller is
 * passed by reference and its address is kept in the counter's factory, so it must still exist
 * when the counter is created and used.
 */
#include "gameplay/tutorial/TutorialInstaller.h"

#include "core/scenes/LevelChanger.h"
#include "engine/Container.h"
#include "engine/input/InputSystem.h"
#include "gameplay/tutorial/BackgroundTutorial.h"
#include "gameplay/tutorial/BaseTutorialController.h"
#include "gameplay/tutorial/IBackgroundTutorial.h"

#include <memory>

namespace gameplay {

void TutorialInstaller::Install(engine::Container& sceneContainer, BaseTutorialController& controller) {
    sceneContainer.Bind<BaseTutorialController>().FromInstance(controller).AsSingle().NonLazy();
    BaseTutorialController* shared = &controller;
    sceneContainer.BindInterfacesAndSelfTo<BackgroundTutorial, IBackgroundTutorial>()
        .FromFactory([shared](engine::Container& c) {
            // The level changer is required; the input system is looked up with TryResolve because
            // a scene may lack one.
            return std::make_unique<BackgroundTutorial>(c.Resolve<core::LevelChanger>(), *shared,
                                                        c.TryResolve<engine::InputSystem>());
        })
        .AsSingle()
        .NonLazy();
}

} // namespace gameplay

/*
 * Gives the container a controller that already exists; this must run before anything that
 * resolves the controller from it.
 */
#include "gameplay/commontutorial/TutorialInstaller.h"

#include "engine/Container.h"
#include "gameplay/commontutorial/TutorialController.h"

namespace gameplay::common_tutorial {

void TutorialInstaller::Install(engine::Container& sceneContainer, TutorialController& controller) {
    sceneContainer.Bind<TutorialController>().FromInstance(controller).AsSingle();
}

} // namespace gameplay::common_tutorial

/*
 * Binds an executor that already exists in the scene, so resolving its type from the scene
 * container gives that object and builds nothing.
 */
#include "gameplay/install/DranAndDropFromBubbleWrongDragExecutorInstaller.h"

#include "engine/Container.h"
#include "gameplay/mechanics/DranAndDropFromBubbleWrongDragExecutor.h"

namespace gameplay {

void DranAndDropFromBubbleWrongDragExecutorInstaller::Install(
    engine::Container& sceneContainer, DranAndDropFromBubbleWrongDragExecutor& executor) {
    sceneContainer.Bind<DranAndDropFromBubbleWrongDragExecutor>().FromInstance(executor);
}

} // namespace gameplay

#pragma once

namespace engine {
class Container;
}

namespace gameplay {

class DranAndDropFromBubbleWrongDragExecutor;

// Binds the scene's wrong-drop executor, an object of the scene, as the one instance its bubble items use.
struct DranAndDropFromBubbleWrongDragExecutorInstaller {
    static void Install(engine::Container& sceneContainer, DranAndDropFromBubbleWrongDragExecutor& executor);
};

} // namespace gameplay

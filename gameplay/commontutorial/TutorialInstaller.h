#pragma once

namespace engine {
class Container;
}

namespace gameplay::common_tutorial {

class TutorialController;

// Binds the scene's hint library controller (an object of the scene) as the single instance, so the tutorial
// objects injected later find it.
struct TutorialInstaller {
    static void Install(engine::Container& sceneContainer, TutorialController& controller);
};

} // namespace gameplay::common_tutorial

#pragma once

namespace engine {
class Container;
}

namespace gameplay {

class BaseTutorialController;

// The hints of a scene: its BaseTutorialController (a scene object made by the scene) as the single
// instance, and the BackgroundTutorial counter under its own type and IBackgroundTutorial, ticked by the
// scene container. Install before the scene's items are injected, so they find both.
struct TutorialInstaller {
    static void Install(engine::Container& sceneContainer, BaseTutorialController& controller);
};

} // namespace gameplay

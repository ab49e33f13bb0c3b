#pragma once
#include "engine/Container.h"
#include "engine/Trackable.h"
#include "engine/input/InputSystem.h"
#include "gameplay/tutorial/BaseTutorialController.h"
#include "gameplay/tutorial/IBackgroundTutorial.h"

namespace core {
class LevelChanger;
}

namespace gameplay {

// Counts taps on the empty background, and wrong answers, while no hint shows: the first makes the level's
// item pulse (by level: the first available tap item, every available tap item, or the first available
// hexagon), the second brings the hint at once. A right answer starts the count again. Ticked by the scene
// container (TutorialInstaller binds it).
class BackgroundTutorial : public engine::ITickable, public IBackgroundTutorial {
public:
    BackgroundTutorial(core::LevelChanger& levelChanger, BaseTutorialController& controller,
                       engine::InputSystem* input);

    void Tick() override;
    void RightAction() override;
    void WrongAction() override;
    int TapCount() const { return _tapCount; }

private:
    // A tap that ended this frame on no UI item: the first finger's, else the left mouse button's.
    bool BackgroundTapped() const;
    void React();
    void PulseFirstTapItem(bool all);
    void PulseFirstHexagon();

    core::LevelChanger& _levelChanger;
    engine::Ref<BaseTutorialController> _tutorialController;
    engine::Ref<engine::InputSystem> _input;
    int _tapCount = 0;
};

} // namespace gameplay

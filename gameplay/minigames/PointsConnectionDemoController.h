#pragma once
#include "engine/Event.h"
#include "engine/Trackable.h"
#include "gameplay/minigames/AbstractGameController.h"

namespace engine {
class InputSystem;
}

namespace gameplay {

class PointsConnectionSet;

// The connect-the-dots example: the figure shows animated at the start and the game ends when it closes.
// Keys for trying the mechanic: Q or Space starts the figure again, W stops drawing, E resumes it.
class PointsConnectionDemoController : public AbstractGameController {
public:
    void SetPointsConnectionSet(PointsConnectionSet* set);
    void SetInputSystem(engine::InputSystem* input) { _input = input; }

protected:
    void StartGame() override;
    void Update() override;

private:
    void OnSetCompleted();

    engine::Ref<PointsConnectionSet> _pointsConnectionSet;
    engine::InputSystem* _input = nullptr;
    engine::Subscription _setCompleted;
    engine::Subscription _segmentConnected;
};

} // namespace gameplay

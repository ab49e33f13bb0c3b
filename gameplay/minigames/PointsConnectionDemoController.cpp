/*
 * Runs one connect-the-dots figure and ends the game when it is completed. StartGame starts the
 * figure and subscribes to it; OnSetCompleted drops both subscriptions and moves the game to its
 * end state. Update only serves the trial keys.
 */
#include "gameplay/minigames/PointsConnectionDemoController.h"

#include "engine/input/InputSystem.h"
#include "gameplay/mechanics/PointsConnectionSet.h"

namespace gameplay {

void PointsConnectionDemoController::SetPointsConnectionSet(PointsConnectionSet* set) {
    _pointsConnectionSet = set;
}

void PointsConnectionDemoController::StartGame() {
    PointsConnectionSet* set = _pointsConnectionSet.Get();
    if (!set) return;
    set->StartStroking(true);
    // The handler holds a Ref, not a bare this, so a completion raised after the controller is
    // gone does nothing.
    engine::Ref<PointsConnectionDemoController> self(this);
    _setCompleted = set->OnSetCompleted.Subscribe([self] {
        if (self) self->OnSetCompleted();
    });
    _segmentConnected = set->OnSegmentConnected.Subscribe([] {});
}

void PointsConnectionDemoController::OnSetCompleted() {
    // With the subscriptions gone, a figure restarted by key does not end the game a second time.
    _setCompleted.Reset();
    _segmentConnected.Reset();
    ChangeGameState(GameState::end);
}

void PointsConnectionDemoController::Update() {
    PointsConnectionSet* set = _pointsConnectionSet.Get();
    if (!_input || !set) return;
    if (_input->KeyPressedThisFrame(SDLK_q) || _input->KeyPressedThisFrame(SDLK_SPACE)) set->StartStroking(true);
    if (_input->KeyPressedThisFrame(SDLK_w)) set->StopStroking();
    if (_input->KeyPressedThisFrame(SDLK_e)) set->ContinueStroking();
}

} // namespace gameplay

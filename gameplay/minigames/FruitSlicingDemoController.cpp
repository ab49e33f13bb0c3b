/*
 * Counts cuts and restarts the launcher's rhythm after each one until the tenth ends the game.
 * InitGame hands this object to the launcher, whose fruits report to FruitCutted, and has to run
 * before StartGame, because the launcher builds its pools there.
 */
#include "gameplay/minigames/FruitSlicingDemoController.h"

#include "engine/render/Camera.h"
#include "gameplay/minigames/FruitSlicingFruitLauncher.h"
#include "gameplay/minigames/FruitSlicingSwypeController.h"

#include <algorithm>

namespace gameplay {

void FruitSlicingDemoController::SetMainCamera(engine::Camera* camera) {
    _mainCamera = camera;
}

void FruitSlicingDemoController::SetLauncher(FruitSlicingFruitLauncher* launcher) {
    fruitLauncher = launcher;
}

void FruitSlicingDemoController::SetSwypeController(FruitSlicingSwypeController* swype) {
    _swypeController = swype;
}

void FruitSlicingDemoController::InitGame() {
    if (auto* launcher = fruitLauncher.Get()) launcher->Initialize(this, nullptr);
    if (auto* swype = _swypeController.Get()) swype->Initialize(_mainCamera.Get());
}

void FruitSlicingDemoController::StartGame() {
    if (auto* launcher = fruitLauncher.Get()) launcher->StartLaucher(0.5f);
}

void FruitSlicingDemoController::FruitCutted() {
    _currentFruitCuts = std::clamp(_currentFruitCuts + 1, 0, FRUITS_CUTS_COUNT_TO_WIN);
    FruitSlicingFruitLauncher* launcher = fruitLauncher.Get();
    // The running repeat stops first, so it can't add a fruit between the extra one below and the
    // new rhythm.
    if (launcher) launcher->StopLaucher();
    if (_currentFruitCuts > FRUITS_CUTS_COUNT_TO_WIN - 1) {
        if (auto* swype = _swypeController.Get()) swype->StopSwype();
        // Through the state machine, so the state, the end hook and OnEndGame agree.
        ChangeGameState(GameState::end);
        return;
    }
    if (!launcher) return;
    launcher->LauchFruit(1);
    // The first repeat waits a full period, counted from the cut like the extra fruit's 1 second.
    launcher->StartLaucher(launcher->LauchTime());
}

} // namespace gameplay

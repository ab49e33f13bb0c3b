/*
 * Runs a mini-game's states through a table of member-function handlers indexed by the state's
 * numeric value, so the order of the enum decides both which moves are allowed and which handler
 * runs.
 */
#include "gameplay/minigames/AbstractGameController.h"

namespace gameplay {

void AbstractGameController::Start() {
    ChangeGameState(GameState::init);
    ChangeGameState(GameState::start);
}

void AbstractGameController::ChangeGameState(GameState state) {
    const auto index = static_cast<std::size_t>(state);
    if (state <= _currentGameState || index >= Handlers.size() || !Handlers[index]) return;
    // Stored before the handler runs, so a handler that asks for a later state moves on from this
    // one.
    _currentGameState = state;
    (this->*Handlers[index])();
}

void AbstractGameController::OnInit() {
    InitGame();
    OnInitGame.Raise();
}

void AbstractGameController::OnStart() {
    StartGame();
    OnStartGame.Raise();
}

void AbstractGameController::OnEnd() {
    EndGame();
    OnEndGame.Raise();
}

} // namespace gameplay

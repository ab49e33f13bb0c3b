/*
 * Runs a gameplay scene as a small state machine. Awake fills a table from state to handler, Start
 * steps through Init into Gameplay, and later changes come through ChangeGameState, which looks up
 * the handler, asks IsAccepted and then runs it. The handlers end in the virtual hooks a concrete
 * scene overrides.
 */
#include "core/scenes/AbstractGameplaySceneController.h"

#include "core/debug/IDebugGameActions.h"
#include "core/install/InstallerEnvironment.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Guarded.h"
#include "engine/Log.h"
#include "engine/input/InputSystem.h"

#include <SDL_keycode.h>

namespace core::scenes {

void AbstractGameplaySceneController::Inject(engine::Container& container) {
    AbstractSceneController::Inject(container);
    // Overwrites whatever SetEnvironment gave, so a test sets its environment after injection.
    _environment = InstallerEnvironment(container);
    _input = container.TryResolve<engine::InputSystem>();
}

void AbstractGameplaySceneController::Awake() {
    _gameStates = {
        {GameState::Init, [this] { InitHandler(); }},
        {GameState::Gameplay, [this] { Gameplay(); }},
        {GameState::Loose, [this] { Loose(); }},
        {GameState::Win, [this] { WinHandler(); }},
    };
}

void AbstractGameplaySceneController::Start() {
    ChangeGameState(GameState::Init);
    ChangeGameState(GameState::Gameplay);
}

void AbstractGameplaySceneController::Update() {
    if (_environment.IsEditor() && _input && _input->KeyPressedThisFrame(SDLK_END)) ChangeGameState(GameState::Win);
}

// Moves must go up in enum order, with two exceptions around Loose. Gameplay to Gameplay is
// refused because the values are equal, and Loose to Win is refused although it may go up. From
// none (0) every state with a handler is accepted.
bool AbstractGameplaySceneController::IsAccepted(GameState from, GameState to) {
    const int c = static_cast<int>(from);
    const int n = static_cast<int>(to);
    if (c <= 0 || c < n) return !(from == GameState::Loose && to == GameState::Win);
    return from == GameState::Loose && to == GameState::Gameplay; // a restart after losing
}

void AbstractGameplaySceneController::ChangeGameState(GameState state) {
    const auto handler = _gameStates.find(state);
    if (handler == _gameStates.end()) {
        // Not a state (or asked before the controller woke): there is no handler to run.
        engine::LogWarning("GameState", Owner().Name() + ": no game state " + std::to_string(static_cast<int>(state)));
        return;
    }
    if (!IsAccepted(_currentGameState, state)) return;
    // Stored before the handler runs, so a handler that changes the state again is judged from the
    // new one; that inner change raises its event first.
    _currentGameState = state;
    handler->second();
    OnGameStateChange.Raise(state);
}

void AbstractGameplaySceneController::ChangePauseState(bool state) {
    // Raised on every call, even when the flag keeps its value.
    _pauseState = state;
    OnPauseStateChange.Raise(state);
}

void AbstractGameplaySceneController::InitHandler() {
    if (_gameActions)
        _gameActions->Register(*this, std::string(WinActionName), engine::Guarded<void()>(*this, [this] {
                                   if (_currentGameState <= GameState::Loose) ChangeGameState(GameState::Win);
                               }));
    Init();
}

void AbstractGameplaySceneController::WinHandler() {
    // Losing leaves the action registered, since play can restart; until then IsAccepted refuses
    // its press.
    if (_gameActions) _gameActions->Unregister(*this, WinActionName);
    Win();
}

} // namespace core::scenes

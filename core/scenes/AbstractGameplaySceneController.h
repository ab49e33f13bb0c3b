#pragma once
#include "core/debug/RuntimeEnvironment.h"
#include "core/scenes/AbstractSceneController.h"
#include "core/scenes/GameState.h"
#include "engine/Event.h"

#include <functional>
#include <map>
#include <string_view>

namespace engine {
class InputSystem;
}

namespace core::scenes {

// A template gameplay scene's controller: a forward-only game state (none, Init, Gameplay, then Loose or
// Win; from Loose back to Gameplay is the one step back, Win is final) and a pause flag, each raised as an
// event. While in play the debug panel's strip offers a "Win" button; in the development editor the End
// key wins too.
class AbstractGameplaySceneController : public AbstractSceneController {
public:
    static constexpr std::string_view WinActionName = "Win";

    engine::Event<GameState> OnGameStateChange;
    engine::Event<bool> OnPauseStateChange;

    void Inject(engine::Container& container) override;
    // Tests give the platform here; Inject takes the running one.
    void SetEnvironment(RuntimeEnvironment environment) { _environment = environment; }

    GameState CurrentGameState() const { return _currentGameState; }
    bool PauseState() const { return _pauseState; }

    // An accepted change stores the state, runs its handler, then raises OnGameStateChange; a refused one
    // does nothing.
    virtual void ChangeGameState(GameState state);
    virtual void ChangePauseState(bool state);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    virtual void Init() {}
    virtual void Loose() {}
    virtual void Gameplay() {}
    virtual void Win() {}

private:
    static bool IsAccepted(GameState from, GameState to);
    void InitHandler();
    void WinHandler();

    std::map<GameState, std::function<void()>> _gameStates;
    GameState _currentGameState = static_cast<GameState>(0);
    bool _pauseState = false;
    RuntimeEnvironment _environment;
    engine::InputSystem* _input = nullptr; // an application service
};

} // namespace core::scenes

#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "gameplay/minigames/GameState.h"

#include <array>

namespace gameplay {

// The base of a stand-alone mini-game scene: a forward-only state machine. When the object starts it
// enters init, then start; end comes when the game asks for it. Each state runs its hook, then its event.
class AbstractGameController : public engine::Component {
public:
    engine::Event<> OnInitGame;
    engine::Event<> OnStartGame;
    engine::Event<> OnEndGame;

    GameState CurrentGameState() const { return _currentGameState; }
    // Enters `state` only when it lies after the current one: a repeated, earlier or none state is ignored,
    // so a state skipped by a jump ahead stays skipped.
    void ChangeGameState(GameState state);

protected:
    void Start() override;
    virtual void InitGame() {}
    virtual void StartGame() {}
    virtual void EndGame() {}

private:
    using Handler = void (AbstractGameController::*)();
    void OnInit();
    void OnStart();
    void OnEnd();

    GameState _currentGameState = GameState::none;
    // Indexed by state; none has no handler.
    static constexpr std::array<Handler, 4> Handlers{nullptr, &AbstractGameController::OnInit,
                                                     &AbstractGameController::OnStart,
                                                     &AbstractGameController::OnEnd};
};

} // namespace gameplay

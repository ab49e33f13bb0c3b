#pragma once
#include "engine/Component.h"

namespace gameplay::early {

// An earlier level controller: it starts its game when its object starts and, once the game ends, does its
// delayed end (a scene load) 2 s later.
class BaseGameController : public engine::Component {
public:
    static constexpr double EndDelay = 2;

    void EndGame();
    bool Ended() const { return _ended; }

protected:
    void Start() override { StartGame(); }
    virtual void StartGame() {}
    virtual void EndGameDelayed() {}

private:
    bool _ended = false;
};

} // namespace gameplay::early

#include "gameplay/early/BaseGameController.h"

#include "engine/Trackable.h"

namespace gameplay::early {

void BaseGameController::EndGame() {
    // Once: a second end would load the next scene twice.
    if (_ended) return;
    _ended = true;
    engine::Ref<BaseGameController> self(this);
    Invoke(EndDelay, [self] {
        if (self) self->EndGameDelayed();
    });
}

} // namespace gameplay::early

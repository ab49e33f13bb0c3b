#include "core/ui/Pulse.h"

#include "core/ui/UiEase.h"
#include "engine/Transform.h"

namespace core {

void Pulse::Start() {
    _from = GetTransform().LocalScale();
    _elapsed = 0;
    _running = true;
}

void Pulse::Update() {
    if (!_running) return;
    _elapsed += GetTime().deltaTime;
    // Out and back make one period of twice the pulse time.
    const float phase = LoopFraction(_elapsed, 2.0 * TimePulse) * 2;
    const float u = phase <= 1 ? phase : 2 - phase;
    GetTransform().SetLocalScale(Lerp(_from, {MaxSize, MaxSize, MaxSize}, u));
}

} // namespace core

/*
 * Turns the object from its starting angle towards 360 and repeats, computing the angle from total
 * elapsed time.
 */
#include "core/ui/RotateIconLoad.h"

#include "core/ui/UiEase.h"
#include "engine/Transform.h"

#include <cmath>

namespace core {

void RotateIconLoad::Start() {
    _startRotation = GetTransform().LocalRotation();
    _elapsed = 0;
    _running = true;
}

void RotateIconLoad::Update() {
    if (!_running) return;
    _elapsed += GetTime().deltaTime;
    const float turn = 360 - _startRotation;
    // From 90 degrees the turn is 270, so a loop takes 0.54 s.
    const double period = std::fabs(turn) / DegreesPerSecond;
    GetTransform().SetLocalRotation(_startRotation + turn * LoopFraction(_elapsed, period));
}

} // namespace core

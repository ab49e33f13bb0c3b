/*
 * Drives the local scale through three phases: Idle leaves it alone, Pulsing runs timed cycles,
 * and Stopping eases back to the scale saved in Start, then turns idle. PulseStart and PulseStop
 * only reset the state; the scaling happens in Update.
 */
#include "core/ui/PulseObject.h"

#include "engine/Transform.h"
#include "engine/input/UIItem.h"

#include <algorithm>

namespace core {

void PulseObject::SetUiItem(engine::UIItem* item) {
    _uiItem = item;
}

void PulseObject::Start() {
    _startScale = GetTransform().LocalScale();
    if (AutoStart) PulseStart(StartDelay);
}

void PulseObject::OnEnable() {
    engine::UIItem* item = _uiItem.Get();
    if (!item) return;
    _down = item->OnDown.Subscribe([this] { _paused = true; });
    _release = item->OnRelease.Subscribe([this] { _paused = false; });
}

void PulseObject::OnDisable() {
    _down.Reset();
    _release.Reset();
}

void PulseObject::PulseStart(float delay) {
    _phase = Phase::Pulsing;
    _paused = false;
    _elapsed = 0;
    _delay = std::max(0.0f, delay);
    // Makes the next cycle read its starting scale after the delay, not now.
    _fromTaken = false;
}

void PulseObject::PulseStop() {
    _phase = Phase::Stopping;
    _paused = false;
    _elapsed = 0;
    _from = GetTransform().LocalScale();
}

void PulseObject::Update() {
    const auto dt = static_cast<float>(GetTime().deltaTime);
    // A pause skips the clock along with the scaling, so the pulse resumes at the same point.
    // Stopping ignores the flag.
    if (_phase == Phase::Pulsing && !_paused)
        UpdatePulse(dt);
    else if (_phase == Phase::Stopping)
        UpdateStop(dt);
}

void PulseObject::UpdatePulse(float dt) {
    _elapsed += dt;
    if (_elapsed < _delay) return;
    engine::Transform& t = GetTransform();
    // The way out starts from wherever the object is when it begins; the way back returns there.
    if (!_fromTaken) {
        _from = t.LocalScale();
        _fromTaken = true;
    }
    // With Duration 0.8 and no delay, `out` is 0.5 at 0.4 s; at 1.2 s `back` is 0.5, so `u` is 0.5
    // again. A Duration of zero or less makes both 1, which leaves the scale at `_from`.
    const float out = Duration > 0 ? std::min(1.0f, (_elapsed - _delay) / Duration) : 1.0f;
    const float back =
        Duration > 0 ? std::clamp((_elapsed - _delay - Duration) / Duration, 0.0f, 1.0f) : 1.0f;
    const engine::Vec3 finish{FinishScale, FinishScale, FinishScale};
    // Played backwards, the way back retraces the way out.
    const float u = back > 0 ? 1 - back : out;
    t.SetLocalScale(Lerp(_from, finish, Evaluate(Ease, u)));
    // `back` stays at 1 during the wait, holding the starting scale. With the defaults a cycle
    // ends at 1.6 s, and StartDelay is not repeated.
    if (_elapsed >= _delay + 2 * std::max(0.0f, Duration) + std::max(0.0f, DelayBetweenPulse)) PulseStart(0);
}

void PulseObject::UpdateStop(float dt) {
    _elapsed += dt;
    const float u = std::min(1.0f, _elapsed / StopTime);
    GetTransform().SetLocalScale(Lerp(_from, _startScale, Evaluate(EaseType::OutQuad, u)));
    if (u >= 1) _phase = Phase::Idle;
}

} // namespace core

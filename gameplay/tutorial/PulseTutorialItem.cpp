/*
 * Pulses a target with a scale tween, at once on show and then from a repeating call. Hiding
 * cancels the repeat but does not itself cut off a pulse in progress.
 */
#include "gameplay/tutorial/PulseTutorialItem.h"

#include "engine/GameObject.h"
#include "engine/tween/TweenEngine.h"

namespace gameplay {

void PulseTutorialItem::SetPulseItem(engine::Transform* item) {
    _pulseItem = item ? engine::Ref<engine::GameObject>(&item->Owner()) : engine::Ref<engine::GameObject>();
}

engine::Transform& PulseTutorialItem::PulseTarget() const {
    if (auto* item = _pulseItem.Get()) return item->GetTransform();
    return GetTransform();
}

void PulseTutorialItem::ShowTutorial() {
    BaseTutorialItem::ShowTutorial();
    // A second show without a hide between would otherwise leave two repeats running.
    if (_repeat) CancelInvoke(_repeat);
    Pulse();
    // A pulse lasts 4 x 0.2 = 0.8 s, so it is normally over well before the next one is due at 3
    // s.
    _repeat = InvokeRepeating(PulseInterval, PulseInterval, [this] { Pulse(); });
}

void PulseTutorialItem::HideTutorial() {
    BaseTutorialItem::HideTutorial();
    if (_repeat) CancelInvoke(_repeat);
    _repeat = {};
}

void PulseTutorialItem::Pulse() {
    if (!_tweens) return;
    engine::Transform& target = PulseTarget();
    if (_tweens->IsTweening(target)) return;
    // Back and forth twice ends on the scale it had.
    _tweens->Scale(target, _scaleCoef, PulseStepTime)
        .SetEase(engine::Ease::InOutCubic)
        .SetLoops(4, engine::LoopType::Yoyo);
}

HintGesture PulseTutorialItem::Gesture() const {
    return BaseTutorialItem::Gesture();
}

} // namespace gameplay

/*
 * Runs the pulse that shows where a dragged item belongs, and turns the optional place and hint
 * references into transforms, null when unset. StartPulse raises a flag and each finished swing
 * calls Pulse again while the flag stays up. StopPulse only lowers the flag and cancels a waiting
 * retry, so a running swing still returns to its starting scale.
 */
#include "gameplay/items/BaseDragTarget.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/tween/TweenEngine.h"

namespace gameplay {

engine::Transform* BaseDragTarget::DragTarget() const {
    auto* o = _dragTarget.Get();
    return o ? &o->GetTransform() : nullptr;
}

void BaseDragTarget::SetDragTarget(engine::Transform* dragTarget) {
    _dragTarget = dragTarget ? engine::Ref<engine::GameObject>(&dragTarget->Owner()) : nullptr;
}

engine::Transform* BaseDragTarget::TutorialPivot() const {
    auto* o = _tutorialPivot.Get();
    return o ? &o->GetTransform() : nullptr;
}

void BaseDragTarget::SetTutorialPivot(engine::Transform* pivot) {
    _tutorialPivot = pivot ? engine::Ref<engine::GameObject>(&pivot->Owner()) : nullptr;
}

void BaseDragTarget::StartPulse() {
    _pulse = true;
    // A swing or retry under way will reach Pulse on its own; calling it here too would run two
    // chains at once.
    if (!_swing.IsActive() && !GetWorld().GetScheduler().IsPending(_retry)) Pulse();
}

void BaseDragTarget::StopPulse() {
    _pulse = false;
    CancelInvoke(_retry);
}

void BaseDragTarget::Pulse() {
    if (!_pulse || !_tweens) return;
    // A swing starts only from rest, so pulses never stack on a half-grown target.
    const engine::Vec3 scale = GetTransform().LocalScale();
    if (scale.x != 1.0f || scale.y != 1.0f) {
        _retry = Invoke(PulseRetry, [this] { Pulse(); });
        return;
    }
    engine::Ref<BaseDragTarget> self(this);
    _swing = _tweens->Scale(GetTransform(), PulseScale, PulseTime)
                 .SetEase(engine::Ease::InOutCubic)
                 .SetLoops(2, engine::LoopType::Yoyo)
                 .OnComplete([self] {
                     if (self) self->Pulse();
                 });
}

} // namespace gameplay

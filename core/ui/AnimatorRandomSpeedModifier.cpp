/*
 * Draws one speed from the given range at start and sets it on the animator.
 */
#include "core/ui/AnimatorRandomSpeedModifier.h"

#include "core/utils/Random.h"
#include "engine/render/Animator.h"

namespace core {

AnimatorRandomSpeedModifier::AnimatorRandomSpeedModifier(engine::Animator* animator, float minSpeed,
                                                         float maxSpeed)
    : _animator(animator), _minSpeed(minSpeed), _maxSpeed(maxSpeed) {}

void AnimatorRandomSpeedModifier::Start() {
    // The animator is held by a tracked reference; if it is empty, no random number is drawn.
    if (auto* animator = _animator.Get()) animator->SetSpeed(utils::Random::Range(_minSpeed, _maxSpeed));
}

} // namespace core

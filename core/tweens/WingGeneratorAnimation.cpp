/*
 * On start, gives the wing an endless rotation tween and keeps its handle. The wing has to be set
 * before then, since SetWing itself starts nothing.
 */
#include "core/tweens/WingGeneratorAnimation.h"

#include "core/utils/Random.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/TweenEngine.h"

namespace core::tweens {

void WingGeneratorAnimation::Start() {
    if (!_wing) {
        engine::LogWarning("Wing", "'" + Owner().Name() + "' has no wing to turn");
        return;
    }
    const float seconds = core::utils::Random::Range(MinTurnSeconds, MaxTurnSeconds);
    // A full turn ends in the orientation it began with, so Restart shows no jump, and linear
    // easing keeps the speed even across loops.
    _turning = _tweens.Rotate(_wing->GetTransform(), 360.0f, seconds, engine::RotateMode::FastBeyond360)
                   .SetRelative()
                   .SetEase(engine::Ease::Linear)
                   .SetLoops(-1, engine::LoopType::Restart);
}

} // namespace core::tweens

#pragma once
#include "engine/Frame.h"
#include "engine/World.h"
#include "engine/tween/TweenEngine.h"

namespace testsupport {

// Whole frames of a world and its tween engine, through the engine's frame function.
inline void StepWithTweens(engine::World& world, engine::TweenEngine& tweens, int frames,
                           double frameSeconds = 1.0 / 60.0) {
    engine::FrameParts parts;
    parts.tweens = &tweens;
    for (int i = 0; i < frames; ++i)
        engine::RunFrame(world, frameSeconds, parts);
}

} // namespace testsupport

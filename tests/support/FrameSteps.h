#pragma once
#include "engine/World.h"
#include "engine/tween/TweenEngine.h"

namespace testsupport {

// Whole frames of a world and its tween engine, in the engine's frame order.
inline void StepWithTweens(engine::World& world, engine::TweenEngine& tweens, int frames,
                           double frameSeconds = 1.0 / 60.0) {
    for (int i = 0; i < frames; ++i) {
        world.BeginFrame(frameSeconds);
        world.Update();
        tweens.Update();
        world.LateUpdate();
        world.EndFrame();
    }
}

} // namespace testsupport

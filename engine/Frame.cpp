#include "engine/Frame.h"

#include "engine/World.h"
#include "engine/audio/AudioSystem.h"
#include "engine/tween/TweenEngine.h"

namespace engine {

void RunFrame(World& world, double rawDelta, const FrameParts& parts) {
    world.BeginFrame(rawDelta);
    if (parts.input) parts.input();
    world.Update(); // containers, Start, Update, then tasks and timed calls
    if (parts.tweens) parts.tweens->Update();
    world.LateUpdate();
    if (parts.audio) parts.audio->Update(world.GetTime().unscaledDeltaTime);
    if (parts.afterAudio) parts.afterAudio();
    // What was destroyed this frame is not drawn in it.
    world.FlushDestroyQueue();
    if (parts.draw) parts.draw();
    world.EndFrame();
}

} // namespace engine

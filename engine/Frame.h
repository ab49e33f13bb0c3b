#pragma once
#include <functional>

namespace engine {

class AudioSystem;
class TweenEngine;
class World;

// What a frame runs besides the world. Every part may be absent: tests step a world alone or with a few.
struct FrameParts {
    std::function<void()> input; // the frame's input, once time has advanced
    TweenEngine* tweens = nullptr;
    AudioSystem* audio = nullptr;
    std::function<void()> afterAudio; // services polled once a frame
    std::function<void()> draw;       // draws the frame and presents it
};

// One frame, in the one order the engine and every harness share: time (and work posted from other
// threads), input, updates, tasks and timed calls, tweens, late updates, audio, destruction, drawing; then
// the end-of-frame tasks and a pending scene switch, so the frame drawn is still the old scene's.
void RunFrame(World& world, double rawDelta, const FrameParts& parts = {});

} // namespace engine

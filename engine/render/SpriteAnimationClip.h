#pragma once
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class ClipWrapMode { Loop, Once, PingPong };

// A frame animation: sprites shown one after the other at a fixed rate.
struct SpriteAnimationClip {
    std::string name;
    std::vector<SpritePtr> frames;
    float fps = 12;
    ClipWrapMode wrapMode = ClipWrapMode::Loop;

    // One pass through the frames, in seconds (a ping-pong pass goes there and back).
    float Length() const;
};

using SpriteAnimationClipPtr = std::shared_ptr<const SpriteAnimationClip>;

// Where a clip is at: shared by the frame animator and the animator's clip states.
class ClipPlayback {
public:
    void Start(SpriteAnimationClipPtr clip);
    void Reset() { _clip.reset(); _time = 0; }
    // Advances by dt seconds (already multiplied by any speed); true when a Once clip has just ended.
    bool Advance(double dt);
    const SpriteAnimationClipPtr& Clip() const { return _clip; }
    double Time() const { return _time; }
    // Passes done so far, with the fraction of the current one (1 when a Once clip has ended).
    double NormalizedTime() const;
    bool Finished() const;
    SpritePtr CurrentFrame() const;

private:
    SpriteAnimationClipPtr _clip;
    double _time = 0;
};

} // namespace engine

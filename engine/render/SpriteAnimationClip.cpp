/*
 * Turns elapsed seconds into a frame of a clip. ClipPlayback stores just the clip and the summed
 * time; frame, end and pass count are worked out from them on request.
 */
#include "engine/render/SpriteAnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

float SpriteAnimationClip::Length() const {
    if (frames.empty() || fps <= 0) return 0;
    // The end frames are shown once per pass: 4 frames run 0 1 2 3 2 1, which is 6 steps.
    const float frameCount = wrapMode == ClipWrapMode::PingPong && frames.size() > 1
                                 ? static_cast<float>(2 * frames.size() - 2)
                                 : static_cast<float>(frames.size());
    return frameCount / fps;
}

void ClipPlayback::Start(SpriteAnimationClipPtr clip) {
    _clip = std::move(clip);
    _time = 0;
}

bool ClipPlayback::Advance(double dt) {
    if (!_clip) return false;
    const bool wasFinished = Finished();
    _time += dt;
    // True on the call that crosses the end and not on the ones after it.
    return !wasFinished && Finished();
}

bool ClipPlayback::Finished() const {
    return _clip && _clip->wrapMode == ClipWrapMode::Once && _time >= _clip->Length();
}

double ClipPlayback::NormalizedTime() const {
    if (!_clip) return 0;
    const double length = _clip->Length();
    if (length <= 0) return 1;
    if (_clip->wrapMode == ClipWrapMode::Once) return std::min(1.0, _time / length);
    return _time / length;
}

SpritePtr ClipPlayback::CurrentFrame() const {
    if (!_clip || _clip->frames.empty()) return nullptr;
    const auto count = static_cast<long long>(_clip->frames.size());
    // The small addition keeps a time rounded to just under a frame boundary from showing the
    // previous frame.
    auto step = static_cast<long long>(std::floor(_time * _clip->fps + 1e-6));
    long long index = 0;
    switch (_clip->wrapMode) {
    case ClipWrapMode::Loop: index = step % count; break;
    case ClipWrapMode::Once: index = std::min(step, count - 1); break;
    case ClipWrapMode::PingPong: {
        if (count == 1) break;
        const long long period = 2 * count - 2;
        const long long s = step % period;
        // With 4 frames the period is 6, so step 4 shows frame 2.
        index = s < count ? s : period - s;
        break;
    }
    }
    return _clip->frames[static_cast<std::size_t>(std::max(0LL, index))];
}

} // namespace engine

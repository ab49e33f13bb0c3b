#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/render/SpriteAnimationClip.h"
#include "engine/render/SpriteRenderer.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Plays frame-animation clips by name on the sprite renderer of its object (or one it is given), on
// scaled time times its speed.
class SpriteAnimator : public Component {
public:
    // Replaces a clip of the same name.
    void AddClip(SpriteAnimationClipPtr clip);
    SpriteAnimationClipPtr FindClip(std::string_view name) const;
    // Played when the object starts, unless something was played before.
    void SetDefaultClip(std::string name) { _defaultClip = std::move(name); }

    // Starts a clip from its first frame; false (and a log line) when it has no clip of that name.
    bool Play(std::string_view name);
    void Stop();
    void Pause() { _paused = true; }
    void Resume() { _paused = false; }
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    const SpriteAnimationClip* CurrentClip() const { return _playback.Clip().get(); }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetTarget(SpriteRenderer* target);

    // A clip that plays once has reached its end; the name of the clip.
    Event<const std::string&> AnimationCompleted;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowFrame();

    std::vector<SpriteAnimationClipPtr> _clips;
    ClipPlayback _playback;
    std::string _defaultClip;
    Ref<SpriteRenderer> _target;
    float _speed = 1;
    bool _paused = false;
    bool _stopped = true;
};

// Shows a clip's current frame on a renderer, or on the one of `owner` when none is given.
void ShowClipFrame(const ClipPlayback& playback, SpriteRenderer* target, const Component& owner);

} // namespace engine

/*
 * Plays named clips on a sprite renderer. Play() shows the first frame at once, then Update()
 * advances the playback by scaled time and shows the frame it lands on. Pausing keeps the
 * position, while Stop() drops the clip, so resuming after it does nothing until Play() is called.
 */
#include "engine/render/SpriteAnimator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void SpriteAnimator::SetTarget(SpriteRenderer* target) { _target = target; }

void ShowClipFrame(const ClipPlayback& playback, SpriteRenderer* target, const Component& owner) {
    SpritePtr frame = playback.CurrentFrame();
    if (!frame) return;
    if (!target) target = owner.Owner().GetComponent<SpriteRenderer>();
    // Compared by pointer, so a frame that lasts several updates is set just once.
    if (target && target->GetSprite() != frame) target->SetSprite(std::move(frame));
}

void SpriteAnimator::AddClip(SpriteAnimationClipPtr clip) {
    if (!clip) return;
    // A playback already running holds its own pointer to the replaced clip and carries on with
    // it.
    std::erase_if(_clips, [&](const SpriteAnimationClipPtr& c) { return c->name == clip->name; });
    _clips.push_back(std::move(clip));
}

SpriteAnimationClipPtr SpriteAnimator::FindClip(std::string_view name) const {
    for (const auto& c : _clips)
        if (c->name == name) return c;
    return nullptr;
}

bool SpriteAnimator::Play(std::string_view name) {
    SpriteAnimationClipPtr clip = FindClip(name);
    if (!clip) {
        LogWarning("Render", "object '" + Owner().Name() + "' has no clip '" + std::string(name) + "'");
        return false;
    }
    _playback.Start(std::move(clip));
    _stopped = false;
    _paused = false;
    ShowFrame();
    return true;
}

void SpriteAnimator::Stop() {
    _stopped = true;
    // The renderer is not touched and keeps the last frame shown.
    _playback.Reset();
}

bool SpriteAnimator::IsPlaying() const { return !_stopped && !_paused && _playback.Clip() && !_playback.Finished(); }

bool SpriteAnimator::IsPlaying(std::string_view name) const { return IsPlaying() && _playback.Clip()->name == name; }

void SpriteAnimator::Start() {
    if (!_defaultClip.empty() && !_playback.Clip()) Play(_defaultClip);
}

void SpriteAnimator::ShowFrame() { ShowClipFrame(_playback, _target.Get(), *this); }

void SpriteAnimator::Update() {
    if (_stopped || _paused || !_playback.Clip()) return;
    const bool ended = _playback.Advance(GetTime().deltaTime * _speed);
    ShowFrame();
    // Raised after ShowFrame(), so handlers find the final frame already on the renderer.
    if (ended) AnimationCompleted.Raise(_playback.Clip()->name);
}

} // namespace engine

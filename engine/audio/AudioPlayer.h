#pragma once
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>

namespace engine {

class AudioChannels;

// One mixer channel, owned for the handle's whole life and released when it dies. Made by
// AudioSystem::CreatePlayer. Its sound is heard at Volume() x its group's gain x the listener volume.
// A handle that outlives its AudioSystem, or a default-made one, does nothing and reports not playing.
class AudioPlayer {
public:
    AudioPlayer() = default;
    ~AudioPlayer();
    AudioPlayer(AudioPlayer&& other) noexcept;
    AudioPlayer& operator=(AudioPlayer&& other) noexcept;
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    bool IsValid() const;

    // Volume 0..1 (clamped). Playing again replaces the current sound at once.
    void Play(const AudioClip& clip, float volume = 1.0f, bool loop = false);
    void Stop();
    // Lowers the volume to 0 over the seconds of game time given to AudioSystem::Update, then stops.
    // The player counts as playing until then; 0 or less stops at once.
    void FadeOut(double seconds);

    // Set by Play, cleared by Stop, by the end of a fade and, for a sound that ends by itself, by the
    // first AudioSystem::Update after it ended (so it never changes in the middle of a frame).
    bool IsPlaying() const;
    bool IsFading() const;
    // Length in seconds of the clip being played; 0 when idle.
    double ClipLength() const;

    float Volume() const;
    void SetVolume(float volume);
    // A group name of the mixer ("Sfx", "Music", "Voice"); empty or unknown: no group gain.
    const std::string& Group() const;
    void SetGroup(std::string group);

    // The volume the mixer channel is set to (0..1), with group, listener and fade applied.
    float EffectiveVolume() const;
    int Channel() const { return _channel; }

private:
    friend class AudioSystem;
    AudioPlayer(std::weak_ptr<AudioChannels> channels, int channel);
    std::shared_ptr<AudioChannels> Lock() const;

    std::weak_ptr<AudioChannels> _channels;
    int _channel = -1;
};

} // namespace engine

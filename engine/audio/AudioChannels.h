#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerConfig.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The books of the mixer's channels, shared by AudioSystem and its AudioPlayer handles (which hold it
// weakly, so a handle that outlives the system does nothing). Main thread only, except the finished-channel
// queue, which SDL_mixer fills from its audio thread.
// Every channel belongs to at most one player for the player's whole life: a channel is never taken from
// a player, playing or not; when all are owned, the mixer allocates more.
class AudioChannels {
public:
    explicit AudioChannels(int initialChannels);
    ~AudioChannels();
    AudioChannels(const AudioChannels&) = delete;
    AudioChannels& operator=(const AudioChannels&) = delete;

    // A channel that bypasses the mixer is heard at its own volume only, whatever its group and the listener.
    int Acquire(std::string group, bool bypassMixer = false);
    void Release(int channel);
    int AllocatedChannels() const { return static_cast<int>(_channels.size()); }

    void Play(int channel, const AudioClip& clip, float volume, bool loop);
    bool PlayChunk(int channel, std::shared_ptr<Mix_Chunk> chunk, double length, float volume, bool loop);
    void Stop(int channel);
    void FadeOut(int channel, double seconds);
    bool IsPlaying(int channel) const;
    bool IsFading(int channel) const;
    void SetVolume(int channel, float volume);
    float Volume(int channel) const;
    double ClipLength(int channel) const;
    void SetGroup(int channel, std::string group);
    const std::string& Group(int channel) const;
    float EffectiveVolume(int channel) const;

    void SetMixer(const MixerConfig& config);
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;
    void SetListenerVolume(float volume);
    float ListenerVolume() const { return _listenerVolume; }

    void Update(double deltaSeconds);
    // On: a clip that does not loop ends once its length has passed in the time given to Update, even
    // if the device has not played it all (the dummy device plays in real time, slower than a virtual
    // clock); ends the device reports first still count.
    void SetGameClockPlayback(bool on) { _gameClockPlayback = on; }
    bool GameClockPlayback() const { return _gameClockPlayback; }
    // Halts every channel and lets go of every clip; the device may close after this.
    void HaltAll();

private:
    struct Channel {
        bool owned = false;
        bool playing = false;
        bool bypassMixer = false;
        std::string group;
        float volume = 1.0f;
        std::shared_ptr<Mix_Chunk>
            chunk; // kept while playing, so a released clip is never freed under the mixer
        double clipLength = 0;
        bool loop = false;
        double played = 0;      // seconds of Update time since it started
        double fadeSeconds = 0; // > 0 while fading out
        double fadeLeft = 0;
    };

    float GroupGain(const std::string& group) const;
    void Apply(int channel);
    void ApplyAll();
    void Finish(Channel& channel);
    void DrainFinished();
    Channel* Find(int channel);
    const Channel* Find(int channel) const;

    std::vector<Channel> _channels;
    std::vector<MixerGroupConfig> _groups;
    float _listenerVolume = 1.0f;
    bool _gameClockPlayback = false;
};

} // namespace engine

#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/MixerConfig.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class AudioChannels;

struct AudioSystemOptions {
    int frequency = 44100;
    int outputChannels = 2;
    int chunkSize = 1024;
    int initialMixChannels = 8; // more are allocated whenever every channel has a player
};

// Owns the audio device (SDL's audio subsystem and SDL_mixer) for its lifetime; one may be open at a time.
// Without a usable sound device it falls back to SDL's "dummy" driver, which plays silently in real time.
// Main thread only. Update() runs once a frame: it retires sounds that ended and advances fades.
class AudioSystem {
public:
    explicit AudioSystem(AudioSystemOptions options = {});
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    bool IsOpen() const { return _channels != nullptr; }
    // The device's sample layout after opening (all zero when closed).
    const AudioFormat& Format() const { return _format; }

    // WAV or OGG; an empty clip and a log line when the file is missing or unreadable.
    AudioClip LoadClip(const std::filesystem::path& path);
    // A WAV or OGG held in memory, `label` naming it in log lines and as the clip's path; the clip keeps
    // its own decoded samples, so the bytes may go at once.
    AudioClip LoadClip(std::span<const std::uint8_t> bytes, const std::string& label);
    // A player with a channel of its own in the given mixer group; an invalid handle when closed.
    AudioPlayer CreatePlayer(std::string group = {});
    // A channel for sound decoded as it plays; an invalid handle when closed.
    AudioStream CreateStream();
    int ChannelCount() const;

    // Replaces the groups and their volumes; players keep their group names.
    void SetMixer(const MixerConfig& config);
    // Exposed group volume parameters in dB, clamped to [-80, 0]. False for a parameter no group exposes.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;
    // 0..1 over every player.
    void SetListenerVolume(float volume);
    float ListenerVolume() const;

    // deltaSeconds: the frame's unscaled time, so fades go on while the game is paused.
    void Update(double deltaSeconds);
    // Clips end by the time given to Update rather than by the device (see AudioChannels): runs on a
    // virtual clock hear every phrase end when the game's time says so.
    void SetGameClockPlayback(bool on);

private:
    AudioClip MakeClip(Mix_Chunk* chunk, const std::filesystem::path& path); // takes the chunk
    bool Open(const AudioSystemOptions& options);
    void Close();

    std::shared_ptr<AudioChannels> _channels;
    AudioFormat _format;
    bool _ownsDevice = false;
    bool _setDriverHint = false;
};

} // namespace engine

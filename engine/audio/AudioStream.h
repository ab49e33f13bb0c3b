#pragma once
#include "engine/audio/AudioFormat.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioChannels;

// A mixer channel fed with PCM as it is decoded (a video's sound track), in the device's format
// (AudioSystem::Format()). It has a volume of its own and bypasses the mixer groups and the listener
// volume, so a scene that silences the game's sounds still hears it. Made by AudioSystem::CreateStream;
// main thread only (the mixer's thread reads the queue under a lock of its own).
class AudioStream {
public:
    AudioStream();
    ~AudioStream();
    AudioStream(AudioStream&& other) noexcept;
    AudioStream& operator=(AudioStream&& other) noexcept;
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    bool IsValid() const;
    const AudioFormat& Format() const { return _format; }

    // Appends whole sample frames to the queue. Queued sound beyond a few seconds is dropped.
    void Push(const uint8_t* data, size_t bytes);
    // Starts draining the queue in real time; silence while it is empty.
    void Start();
    // Stops the channel and empties the queue.
    void Stop();
    bool IsStarted() const;
    void SetVolume(float volume);

    size_t QueuedBytes() const;
    // Bytes the mixer has taken from the queue since the stream was made.
    uint64_t PlayedBytes() const;
    int Channel() const { return _channel; }

    struct Queue; // shared with the mixer thread

private:
    friend class AudioSystem;
    AudioStream(std::weak_ptr<AudioChannels> channels, int channel, AudioFormat format);
    void ReleaseChannel();
    std::shared_ptr<AudioChannels> Lock() const;

    std::weak_ptr<AudioChannels> _channels;
    int _channel = -1;
    AudioFormat _format;
    std::unique_ptr<Queue> _queue;
    std::unique_ptr<std::vector<uint8_t>> _silence; // the samples of _silentChunk; outlives it
    std::shared_ptr<Mix_Chunk> _silentChunk;
};

} // namespace engine

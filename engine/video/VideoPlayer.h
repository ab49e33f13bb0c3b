#pragma once
#include "engine/audio/AudioStream.h"
#include "engine/video/VideoDecoder.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AudioSystem;

// Plays one video file into an RGBA frame buffer, paced by the game's time: Update(delta) decodes only
// the frames that time has reached (at most a handful per call) and converts only the newest of them.
// Events are raised from Update, never from inside the calls that cause them, on the main thread:
//   Prepared  once Prepare has opened the file and its first frame is in the buffer;
//   Ended     at every end of the clip; a looping player then goes on from the start;
//   Error     when the file cannot be opened or decoded (raised by the first Update after Prepare, or by
//             the Update in which playback failed); the player then stays stopped.
// Sound: with an AudioSystem and not muted, the file's audio track is resampled to the device format and
// played on an AudioStream of its own, which ignores the mixer groups and the listener volume. It is
// started with the picture and paced by the device; it is not re-synchronised when the game's time runs
// slower than the wall clock.
// Main thread only. A handler must not destroy the player it is called from.
class VideoPlayer {
public:
    explicit VideoPlayer(AudioSystem* audio = nullptr);
    ~VideoPlayer();
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    // Opens the file and decodes its first frame; replaces whatever was prepared before.
    void Prepare(const std::filesystem::path& path);
    // From the start after Stop or after the end; nothing before a successful Prepare.
    void Play();
    // Stops and goes back to the start; the last frame stays in the buffer.
    void Stop();
    void SetLooping(bool looping) { _looping = looping; }
    bool IsLooping() const { return _looping; }
    void SetMuted(bool muted);
    bool IsMuted() const { return _muted; }

    bool IsPrepared() const;
    bool IsPlaying() const { return _state == State::Playing; }
    // Seconds from the start of the clip, in [0, Length()].
    double Position() const;
    // Seconds; 0 before Prepare or after an error.
    double Length() const { return _length; }

    // Width() * Height() * 4 bytes, rows of Width() * 4 bytes, bytes R, G, B, A (SDL_PIXELFORMAT_RGBA32).
    // Null before the first frame. FrameVersion() grows whenever the pixels change.
    const uint8_t* FramePixels() const { return _pixels.empty() ? nullptr : _pixels.data(); }
    int Width() const { return _decoder.Width(); }
    int Height() const { return _decoder.Height(); }
    int Pitch() const { return Width() * 4; }
    uint64_t FrameVersion() const { return _frameVersion; }

    // deltaSeconds: the game's time since the last call (the scaled delta for gameplay videos).
    void Update(double deltaSeconds);

    void SetOnPrepared(std::function<void()> handler) { _onPrepared = std::move(handler); }
    void SetOnEnded(std::function<void()> handler) { _onEnded = std::move(handler); }
    void SetOnError(std::function<void(const std::string&)> handler) { _onError = std::move(handler); }

    // The streamed sound of the video, for tests; invalid while muted or without sound.
    const AudioStream& Sound() const { return _sound; }

private:
    enum class State { Empty, Ready, Playing, Finished, Failed };

    void Advance(double deltaSeconds);
    bool ShowFirstFrame();
    bool Restart();
    void Fail(const std::string& message);
    void SetUpSound();
    void StartSound();
    void StopSound();
    double EndTime() const;
    void RaisePending();

    AudioSystem* _audio;
    VideoDecoder _decoder;
    AudioStream _sound;
    State _state = State::Empty;
    std::filesystem::path _path;
    bool _looping = false;
    bool _muted = false;
    bool _rewindPending = false;

    double _clock = 0;
    double _length = 0;
    double _currentTime = 0;
    double _nextTime = 0;
    bool _hasNext = false;
    bool _decoderEnded = false;

    std::vector<uint8_t> _pixels;
    uint64_t _frameVersion = 0;

    bool _pendingPrepared = false;
    bool _pendingEnded = false;
    std::optional<std::string> _pendingError;
    std::function<void()> _onPrepared;
    std::function<void()> _onEnded;
    std::function<void(const std::string&)> _onError;
};

} // namespace engine

#pragma once
#include "engine/audio/AudioFormat.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;
struct SwrContext;

namespace engine {

// FFmpeg's side of VideoPlayer: demuxes one file, decodes its best video stream frame by frame and,
// when asked, its best audio stream into interleaved PCM for a sink. Main thread only; every call does
// a bounded amount of work.
class VideoDecoder {
public:
    enum class Step { Frame, End, Error };
    using AudioSink = std::function<void(const uint8_t* data, size_t bytes)>;

    VideoDecoder() = default;
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    bool Open(const std::filesystem::path& path, std::string& error);
    void Close();
    bool IsOpen() const { return _format != nullptr; }

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Seconds; 0 when the container does not say.
    double Duration() const { return _duration; }
    double FrameDuration() const { return _frameDuration; }
    bool HasAudio() const { return _audioStream >= 0; }

    // Decodes the next frame into the look-ahead slot; its presentation time in seconds from the start.
    Step DecodeNext(double& time, std::string& error);
    // Makes the look-ahead frame the current one (to be converted by ConvertCurrent).
    void TakeNext();
    // Writes the current frame as tightly packed RGBA (bytes R, G, B, A), Width() * Height() * 4 bytes.
    bool ConvertCurrent(uint8_t* rgba);
    bool Rewind(std::string& error);

    // Audio of the file, resampled to the given format, goes to the sink as it is demuxed. False when the
    // file has no usable audio stream.
    bool EnableAudio(const AudioFormat& format, AudioSink sink, std::string& error);
    void DisableAudio();
    // Demuxes ahead until audio up to this time has gone to the sink (or a bounded number of packets).
    void FeedAudio(double untilSeconds);

private:
    bool ReadPacket();
    void DecodeAudioPacket(AVPacket* packet);
    void DrainAudio();
    void ClearQueue();

    AVFormatContext* _format = nullptr;
    AVCodecContext* _video = nullptr;
    AVCodecContext* _audio = nullptr;
    AVFrame* _next = nullptr;
    AVFrame* _current = nullptr;
    AVFrame* _audioFrame = nullptr;
    AVPacket* _packet = nullptr;
    SwsContext* _scaler = nullptr;
    SwrContext* _resampler = nullptr;
    std::deque<AVPacket*> _videoPackets; // demuxed ahead while feeding audio
    int _videoStream = -1;
    int _audioStream = -1;
    int _width = 0;
    int _height = 0;
    double _duration = 0;
    double _frameDuration = 1.0 / 30.0;
    double _videoTimeBase = 0;
    int64_t _videoStart = 0;
    double _lastFrameTime = -1;
    bool _demuxEnded = false;
    bool _videoFlushed = false;
    bool _reportedBadPacket = false;
    int _framesDecoded = 0;

    AudioSink _audioSink;
    int _outChannels = 0;
    int _outBytesPerSample = 0;
    double _audioTimeBase = 0;
    int64_t _audioStart = 0;
    double _audioDecodedUntil = 0;
    std::vector<uint8_t> _audioBuffer;
};

} // namespace engine

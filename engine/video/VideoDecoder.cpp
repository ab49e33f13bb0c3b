/*
 * Reads one media file with FFmpeg through a single demuxer whose packets serve both picture and
 * sound. ReadPacket is the one place that reads: video packets go to a queue, audio packets are
 * decoded and handed to the sink on the spot. DecodeNext pulls packets when the video decoder runs
 * dry, so it can deliver sound too, while FeedAudio reads ahead for sound and leaves video packets
 * queued. Open must succeed first; then DecodeNext, TakeNext and ConvertCurrent run in that order
 * for a picture, and Rewind starts the stream over without reopening it.
 */
#include "engine/video/VideoDecoder.h"

#include "engine/Log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace engine {
namespace {

// Bounds on the work of one call, so a damaged or odd file cannot stall the frame.
constexpr int MaxPacketsPerFrame = 512;
constexpr size_t MaxQueuedVideoPackets = 512;
constexpr int MaxPacketsPerAudioFeed = 64;

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Interleaved formats only, which is why DrainAudio can pass the resampler a single output plane.
AVSampleFormat ToAv(AudioSampleFormat format) {
    switch (format) {
    case AudioSampleFormat::S16:
        return AV_SAMPLE_FMT_S16;
    case AudioSampleFormat::S32:
        return AV_SAMPLE_FMT_S32;
    case AudioSampleFormat::F32:
        return AV_SAMPLE_FMT_FLT;
    case AudioSampleFormat::Unsupported:
        break;
    }
    return AV_SAMPLE_FMT_NONE;
}

// On failure the context is left null: callers pass in a null one, and a half-opened context is
// freed here.
bool OpenCodec(AVFormatContext* format, int stream, AVCodecContext*& context, std::string& error) {
    const AVCodecParameters* parameters = format->streams[stream]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    if (!codec) {
        error = std::string("no decoder for ") + avcodec_get_name(parameters->codec_id);
        return false;
    }
    context = avcodec_alloc_context3(codec);
    int result = context ? avcodec_parameters_to_context(context, parameters) : AVERROR(ENOMEM);
    if (result >= 0) result = avcodec_open2(context, codec, nullptr);
    if (result < 0) {
        error = std::string("cannot open decoder ") + codec->name + ": " + AvError(result);
        avcodec_free_context(&context);
        return false;
    }
    return true;
}

} // namespace

VideoDecoder::~VideoDecoder() {
    Close();
}

bool VideoDecoder::Open(const std::filesystem::path& path, std::string& error) {
    Close();
    const std::string name = path.string();
    int result = avformat_open_input(&_format, name.c_str(), nullptr, nullptr);
    if (result < 0) {
        error = "cannot open " + name + ": " + AvError(result);
        _format = nullptr;
        return false;
    }
    // From here on the file is open, so each failure goes through Close, which copes with a
    // half-finished Open.
    auto fail = [&](std::string message) {
        error = name + ": " + std::move(message);
        Close();
        return false;
    };
    result = avformat_find_stream_info(_format, nullptr);
    if (result < 0) return fail("unreadable streams: " + AvError(result));
    result = av_find_best_stream(_format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (result < 0) return fail("no video stream");
    _videoStream = result;
    std::string codecError;
    if (!OpenCodec(_format, _videoStream, _video, codecError)) return fail(codecError);
    _width = _video->width;
    _height = _video->height;
    if (_width <= 0 || _height <= 0) return fail("video without a picture size");

    const AVStream* stream = _format->streams[_videoStream];
    // Stamps count in ticks of the stream's time base, from its start. With a base of 1/90000 and
    // a start of 9000, stamp 12600 is 3600 / 90000 = 0.04 seconds.
    _videoTimeBase = av_q2d(stream->time_base);
    _videoStart = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        _duration = static_cast<double>(stream->duration) * _videoTimeBase;
    else if (_format->duration != AV_NOPTS_VALUE && _format->duration > 0)
        _duration = static_cast<double>(_format->duration) / AV_TIME_BASE;
    const AVRational rate = av_guess_frame_rate(_format, const_cast<AVStream*>(stream), nullptr);
    // The frame time is the rate inverted: 25/1 gives 0.04. With no usable rate, the 1/30 set by
    // Close stays.
    if (rate.num > 0 && rate.den > 0) _frameDuration = av_q2d(av_inv_q(rate));

    _audioStream = av_find_best_stream(_format, AVMEDIA_TYPE_AUDIO, -1, _videoStream, nullptr, 0);
    if (_audioStream < 0) _audioStream = -1;

    _next = av_frame_alloc();
    _current = av_frame_alloc();
    _packet = av_packet_alloc();
    if (!_next || !_current || !_packet) return fail("out of memory");
    return true;
}

// Open relies on this for its defaults, such as the unknown duration of 0. It may run at any stage
// and more than once, since FFmpeg's free functions accept null.
void VideoDecoder::Close() {
    DisableAudio();
    ClearQueue();
    av_frame_free(&_next);
    av_frame_free(&_current);
    av_packet_free(&_packet);
    avcodec_free_context(&_video);
    sws_freeContext(_scaler);
    _scaler = nullptr;
    if (_format) avformat_close_input(&_format);
    _videoStream = _audioStream = -1;
    _width = _height = 0;
    _duration = 0;
    _frameDuration = 1.0 / 30.0;
    _lastFrameTime = -1;
    _demuxEnded = _videoFlushed = _reportedBadPacket = false;
    _framesDecoded = 0;
}

bool VideoDecoder::ReadPacket() {
    if (_demuxEnded) return false;
    // A read error ends the input like the end of the file: what was decoded still plays.
    if (av_read_frame(_format, _packet) < 0) {
        _demuxEnded = true;
        return false;
    }
    if (_packet->stream_index == _videoStream) {
        AVPacket* queued = av_packet_alloc();
        if (queued) {
            // The reference moves into the queued packet, leaving _packet blank for the next read;
            // the queue now owns it until DecodeNext or ClearQueue frees it.
            av_packet_move_ref(queued, _packet);
            _videoPackets.push_back(queued);
        }
    } else if (_audio && _packet->stream_index == _audioStream) {
        DecodeAudioPacket(_packet);
    }
    av_packet_unref(_packet);
    return true;
}

VideoDecoder::Step VideoDecoder::DecodeNext(double& time, std::string& error) {
    if (!_video) {
        error = "no video open";
        return Step::Error;
    }
    for (int attempt = 0; attempt < MaxPacketsPerFrame; ++attempt) {
        // The decoder is asked for output first, since one packet may yield several frames or
        // none. EAGAIN means it needs another packet.
        int result = avcodec_receive_frame(_video, _next);
        if (result == 0) {
            const int64_t stamp = _next->best_effort_timestamp;
            // Without a stamp, the first frame counts as 0 and later ones follow the last by one
            // frame: after 1.00 at 25 frames a second comes 1.04.
            time = stamp != AV_NOPTS_VALUE ? static_cast<double>(stamp - _videoStart) * _videoTimeBase
                   : _lastFrameTime < 0    ? 0.0
                                           : _lastFrameTime + _frameDuration;
            _lastFrameTime = time;
            ++_framesDecoded;
            return Step::Frame;
        }
        if (result == AVERROR_EOF) {
            // An end with no frame decoded since the file was opened is an error, not a normal
            // finish.
            if (_framesDecoded > 0) return Step::End;
            error = "no decodable video frame";
            return Step::Error;
        }
        if (result != AVERROR(EAGAIN)) {
            error = "video decoding failed: " + AvError(result);
            return Step::Error;
        }
        while (_videoPackets.empty() && ReadPacket()) {
        }
        if (_videoPackets.empty()) {
            // The null packet is sent once; from then on the decoder returns its held frames and
            // then AVERROR_EOF.
            if (_videoFlushed) continue;
            avcodec_send_packet(_video, nullptr); // drain the frames the decoder still holds
            _videoFlushed = true;
            continue;
        }
        AVPacket* packet = _videoPackets.front();
        _videoPackets.pop_front();
        result = avcodec_send_packet(_video, packet);
        av_packet_free(&packet);
        if (result < 0 && !_reportedBadPacket) {
            // A damaged packet is skipped; a file with no good one at all ends in an error above.
            LogWarning("Video", "skipping a damaged video packet: " + AvError(result));
            _reportedBadPacket = true;
        }
    }
    error = "no video frame in " + std::to_string(MaxPacketsPerFrame) + " packets";
    return Step::Error;
}

void VideoDecoder::TakeNext() {
    // av_frame_move_ref overwrites its target, so the old picture must be released first. It
    // leaves _next blank for the next decode.
    av_frame_unref(_current);
    av_frame_move_ref(_current, _next);
}

bool VideoDecoder::ConvertCurrent(uint8_t* rgba) {
    if (!_current || !_current->data[0]) return false;
    // The scaler is rebuilt only when a frame's size or pixel format differs from the last. Output
    // keeps the size found by Open, so the caller's buffer fits even if the stream changes size.
    _scaler = sws_getCachedContext(_scaler, _current->width, _current->height,
                                   static_cast<AVPixelFormat>(_current->format), _width, _height,
                                   AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!_scaler) return false;
    uint8_t* planes[4] = {rgba, nullptr, nullptr, nullptr};
    int strides[4] = {_width * 4, 0, 0, 0};
    sws_scale(_scaler, _current->data, _current->linesize, 0, _current->height, planes, strides);
    return true;
}

bool VideoDecoder::Rewind(std::string& error) {
    if (!_format) {
        error = "no video open";
        return false;
    }
    // Queued packets belong to the old position and would play before the start.
    ClearQueue();
    const int result = av_seek_frame(_format, _videoStream, _videoStart, AVSEEK_FLAG_BACKWARD);
    if (result < 0) {
        error = "cannot seek to the start: " + AvError(result);
        return false;
    }
    // A drained decoder takes no more packets until it is flushed.
    avcodec_flush_buffers(_video);
    if (_audio) {
        avcodec_flush_buffers(_audio);
        // Closing and reopening the resampler drops samples it still holds from before the seek.
        swr_close(_resampler);
        swr_init(_resampler);
    }
    _demuxEnded = _videoFlushed = false;
    _lastFrameTime = -1;
    _audioDecodedUntil = 0;
    return true;
}

bool VideoDecoder::EnableAudio(const AudioFormat& format, AudioSink sink, std::string& error) {
    DisableAudio();
    if (!_format || _audioStream < 0) {
        error = "no audio stream";
        return false;
    }
    if (ToAv(format.sample) == AV_SAMPLE_FMT_NONE || format.channels <= 0 || format.frequency <= 0) {
        error = "unsupported output format";
        return false;
    }
    // From here _audio is set, and that alone makes ReadPacket decode sound packets instead of
    // dropping them.
    if (!OpenCodec(_format, _audioStream, _audio, error)) return false;
    AVChannelLayout out{};
    av_channel_layout_default(&out, format.channels);
    AVChannelLayout in{};
    // Some files give only a channel count, so the usual layout for it is assumed: two channels
    // count as stereo.
    if (_audio->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&in, _audio->ch_layout.nb_channels);
    else
        av_channel_layout_copy(&in, &_audio->ch_layout);
    int result = swr_alloc_set_opts2(&_resampler, &out, ToAv(format.sample), format.frequency, &in,
                                     _audio->sample_fmt, _audio->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&in);
    av_channel_layout_uninit(&out);
    if (result >= 0) result = swr_init(_resampler);
    _audioFrame = av_frame_alloc();
    if (result < 0 || !_audioFrame) {
        error = "cannot resample the audio: " + AvError(result < 0 ? result : AVERROR(ENOMEM));
        DisableAudio();
        return false;
    }
    const AVStream* stream = _format->streams[_audioStream];
    _audioTimeBase = av_q2d(stream->time_base);
    _audioStart = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    _outChannels = format.channels;
    _outBytesPerSample = av_get_bytes_per_sample(ToAv(format.sample));
    _audioDecodedUntil = 0;
    _audioSink = std::move(sink);
    return true;
}

// Frees whatever part of the sound side exists, so it also cleans up a failed EnableAudio. Later
// sound packets are skipped and the picture goes on.
void VideoDecoder::DisableAudio() {
    avcodec_free_context(&_audio);
    swr_free(&_resampler);
    av_frame_free(&_audioFrame);
    _audioSink = nullptr;
}

void VideoDecoder::FeedAudio(double untilSeconds) {
    if (!_audio) return;
    // Stops at whichever comes first: sound far enough ahead, the packet limit, or a full video
    // queue. Sound without timestamps does not move _audioDecodedUntil, so the other limits end
    // the loop then.
    for (int read = 0; read < MaxPacketsPerAudioFeed && _audioDecodedUntil < untilSeconds &&
                       _videoPackets.size() < MaxQueuedVideoPackets;
         ++read) {
        if (!ReadPacket()) break;
    }
}

void VideoDecoder::DecodeAudioPacket(AVPacket* packet) {
    // Damaged audio is dropped without a word: the picture is what must not stop.
    if (avcodec_send_packet(_audio, packet) < 0) return;
    DrainAudio();
}

void VideoDecoder::DrainAudio() {
    while (avcodec_receive_frame(_audio, _audioFrame) == 0) {
        // The end of this chunk, not its start: 1024 samples at 48000 a second, starting at 1.0,
        // reach about 1.021.
        if (_audioFrame->pts != AV_NOPTS_VALUE && _audio->sample_rate > 0)
            _audioDecodedUntil = static_cast<double>(_audioFrame->pts - _audioStart) * _audioTimeBase +
                                 static_cast<double>(_audioFrame->nb_samples) / _audio->sample_rate;
        // An upper bound that counts samples the resampler held back; the sink gets only what
        // swr_convert really wrote. 1000 stereo samples of 2 bytes make 4000 bytes.
        const int capacity = swr_get_out_samples(_resampler, _audioFrame->nb_samples);
        if (capacity > 0) {
            _audioBuffer.resize(static_cast<size_t>(capacity) * _outChannels * _outBytesPerSample);
            uint8_t* out = _audioBuffer.data();
            const int samples =
                swr_convert(_resampler, &out, capacity,
                            const_cast<const uint8_t**>(_audioFrame->extended_data), _audioFrame->nb_samples);
            if (samples > 0 && _audioSink)
                _audioSink(_audioBuffer.data(),
                           static_cast<size_t>(samples) * _outChannels * _outBytesPerSample);
        }
        av_frame_unref(_audioFrame);
    }
}

void VideoDecoder::ClearQueue() {
    for (AVPacket* packet : _videoPackets)
        av_packet_free(&packet);
    _videoPackets.clear();
}

} // namespace engine

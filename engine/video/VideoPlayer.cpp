/*
 * Plays a video by comparing its own clock with frame times from the decoder. Prepare opens the
 * file and shows the first frame; Play starts the clock; Update moves it on, takes the frames that
 * have come due, converts the last of them to pixels and keeps sound fed ahead. Outcomes are
 * stored as pending and raised at the end of Update, so handlers do not run inside Prepare or
 * while decoding. A failure closes the decoder, and only another Prepare leads out of it.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Frames decoded per Update at most: after a long hitch the picture falls behind instead of the frame
// stalling while it catches up.
constexpr int MaxFramesPerUpdate = 8;
// How far ahead of the picture the sound is demuxed, so the stream does not run dry between frames.
constexpr double SoundLeadSeconds = 0.3;

} // namespace

VideoPlayer::VideoPlayer(AudioSystem* audio) : _audio(audio) {}

VideoPlayer::~VideoPlayer() {
    // The decoder's sound sink points at _sound; stop feeding before either goes.
    _decoder.DisableAudio();
}

void VideoPlayer::Prepare(const std::filesystem::path& path) {
    StopSound();
    _decoder.Close();
    _state = State::Empty;
    _path = path;
    _clock = _length = _currentTime = 0;
    _hasNext = _decoderEnded = _rewindPending = false;
    _pendingPrepared = _pendingEnded = false;
    // Notices of the previous file that were not yet raised are dropped.
    _pendingError.reset();

    std::string error;
    if (!_decoder.Open(path, error)) {
        Fail(error);
        return;
    }
    _length = _decoder.Duration();
    _pixels.assign(static_cast<size_t>(Width()) * static_cast<size_t>(Height()) * 4, uint8_t{0});
    // Sound is decoded from the first packet on, so what is demuxed with the first frame is not lost.
    SetUpSound();
    if (!ShowFirstFrame()) return;
    _state = State::Ready;
    _pendingPrepared = true;
}

void VideoPlayer::Play() {
    switch (_state) {
    case State::Empty:
        LogWarning("Video", "Play before Prepare");
        return;
    case State::Failed:
    case State::Playing:
        return;
    case State::Finished:
        if (!Restart()) return;
        break;
    case State::Ready:
        // After Prepare the first frame is already in place, so only an earlier Stop calls for a
        // rewind.
        if (_rewindPending && !Restart()) return;
        break;
    }
    _rewindPending = false;
    _state = State::Playing;
    StartSound();
}

// The picture stays as it is; the rewind waits for the next Play.
void VideoPlayer::Stop() {
    if (_state != State::Playing && _state != State::Finished) return;
    _state = State::Ready;
    _clock = 0;
    _rewindPending = true;
    if (_sound.IsValid()) _sound.Stop();
}

void VideoPlayer::SetMuted(bool muted) {
    if (muted == _muted) return;
    _muted = muted;
    if (muted) {
        StopSound();
    } else if (IsPrepared()) {
        SetUpSound();
        if (_state == State::Playing) StartSound();
    }
}

bool VideoPlayer::IsPrepared() const {
    return _state == State::Ready || _state == State::Playing || _state == State::Finished;
}

double VideoPlayer::Position() const {
    return std::clamp(_clock, 0.0, std::max(_length, 0.0));
}

void VideoPlayer::Update(double deltaSeconds) {
    if (_state == State::Playing && deltaSeconds > 0) Advance(deltaSeconds);
    RaisePending();
}

void VideoPlayer::Advance(double deltaSeconds) {
    _clock += deltaSeconds;
    bool changed = false;
    int decoded = 0;
    for (;;) {
        if (!_hasNext && !_decoderEnded) {
            if (decoded == MaxFramesPerUpdate) {
                // The clock gives way to the picture: at 25 frames a second, if the last frame
                // taken was at 2.00 and the clock says 5.00, it becomes 2.04 and play goes on from
                // there.
                _clock = std::min(_clock, _currentTime + _decoder.FrameDuration());
                break;
            }
            std::string error;
            ++decoded;
            switch (_decoder.DecodeNext(_nextTime, error)) {
            case VideoDecoder::Step::Frame:
                _hasNext = true;
                break;
            case VideoDecoder::Step::End:
                _decoderEnded = true;
                // With no length given, the last frame's end supplies it: 9.96 + 0.04 = 10.0.
                if (_length <= 0) _length = _currentTime + _decoder.FrameDuration();
                break;
            case VideoDecoder::Step::Error:
                Fail(error);
                return;
            }
        }
        // A frame that is not due stays in the look-ahead slot for a later Update.
        if (!_hasNext || _nextTime > _clock) break;
        _decoder.TakeNext();
        _currentTime = _nextTime;
        _hasNext = false;
        changed = true;
    }
    // Frames passed over in one Update are decoded but not converted; only the newest is.
    if (changed && _decoder.ConvertCurrent(_pixels.data())) ++_frameVersion;
    if (_sound.IsValid()) _decoder.FeedAudio(_clock + SoundLeadSeconds);

    // The last frame keeps its full time on screen: the end waits for the clock too, not just for
    // the decoder.
    if (!_decoderEnded || _hasNext || _clock < EndTime()) return;
    // Set before Restart, so that a failed restart withdraws it in Fail and only the error is
    // raised.
    _pendingEnded = true;
    if (_looping) {
        // Time past the end carries into the next round, so 10.016 of 10.0 seconds resumes at
        // 0.016; a long hitch carries one frame at most. Restart zeroes the clock, so this is
        // worked out first.
        const double overshoot = std::clamp(_clock - EndTime(), 0.0, _decoder.FrameDuration());
        if (Restart()) _clock = overshoot;
    } else {
        _state = State::Finished;
        _clock = EndTime();
        _rewindPending = true;
    }
}

bool VideoPlayer::ShowFirstFrame() {
    std::string error;
    double time = 0;
    const auto step = _decoder.DecodeNext(time, error);
    if (step != VideoDecoder::Step::Frame) {
        Fail(step == VideoDecoder::Step::End ? "no video frame" : error);
        return false;
    }
    _decoder.TakeNext();
    _currentTime = time;
    if (_decoder.ConvertCurrent(_pixels.data())) ++_frameVersion;
    return true;
}

bool VideoPlayer::Restart() {
    std::string error;
    if (!_decoder.Rewind(error)) {
        Fail(error);
        return false;
    }
    _clock = 0;
    _hasNext = _decoderEnded = false;
    return ShowFirstFrame();
}

void VideoPlayer::Fail(const std::string& message) {
    LogWarning("Video", message);
    StopSound();
    _decoder.Close();
    _pixels.clear();
    _state = State::Failed;
    _length = _clock = 0;
    _pendingPrepared = _pendingEnded = false;
    _pendingError = message;
}

void VideoPlayer::SetUpSound() {
    if (_muted || !_audio || !_decoder.HasAudio() || _sound.IsValid()) return;
    _sound = _audio->CreateStream();
    std::string error;
    if (!_sound.IsValid() ||
        !_decoder.EnableAudio(
            _sound.Format(), [this](const uint8_t* data, size_t bytes) { _sound.Push(data, bytes); },
            error)) {
        LogWarning("Video",
                   "playing without sound: " + (error.empty() ? std::string("no audio output") : error));
        // Lack of sound does not fail the video: both halves are undone and the picture plays
        // alone.
        _decoder.DisableAudio();
        _sound = {};
    }
}

void VideoPlayer::StartSound() {
    if (!_sound.IsValid()) return;
    // Filled before it starts, from clock 0 up to 0.3 seconds, so it has data to begin with.
    _decoder.FeedAudio(_clock + SoundLeadSeconds);
    _sound.Start();
}

void VideoPlayer::StopSound() {
    _decoder.DisableAudio();
    _sound = {};
}

double VideoPlayer::EndTime() const {
    return _length > 0 ? _length : _currentTime + _decoder.FrameDuration();
}

void VideoPlayer::RaisePending() {
    // Taken before raising: a handler may prepare or play again, and what that raises waits a frame.
    const bool prepared = std::exchange(_pendingPrepared, false);
    const bool ended = std::exchange(_pendingEnded, false);
    const auto error = std::exchange(_pendingError, std::nullopt);
    // Copies, so a handler may replace the handlers.
    if (prepared && _onPrepared) {
        auto handler = _onPrepared;
        handler();
    }
    if (ended && _onEnded) {
        auto handler = _onEnded;
        handler();
    }
    if (error && _onError) {
        auto handler = _onError;
        handler(*error);
    }
}

} // namespace engine

/*
 * Plays sound that is pushed in pieces, through one mixer channel. Push appends bytes to a
 * mutex-guarded queue; Start loops a silent chunk on the channel and registers an effect, through
 * which the mixer thread pulls the queued bytes into its output. Bytes may be pushed before Start,
 * up to the queue's capacity. Stop empties the queue, and the channel must be released before the
 * queue is freed.
 */
#include "engine/audio/AudioStream.h"

#include "engine/Log.h"
#include "engine/audio/AudioChannels.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <utility>

namespace engine {

// Shared by the pushing thread and the mixer thread. SDL_mixer holds its raw address, so it lives
// on the heap, where moving the stream does not move it. Bytes before `read` are already played
// and wait to be erased.
struct AudioStream::Queue {
    std::mutex mutex;
    std::vector<uint8_t> bytes;
    size_t read = 0;
    size_t capacity = 0;
    std::atomic<uint64_t> played{0};

    // Mixer thread: fills the whole buffer, with silence where the queue runs dry.
    void Pull(uint8_t* out, size_t length) {
        size_t taken = 0;
        {
            std::lock_guard lock(mutex);
            taken = std::min(length, bytes.size() - read);
            // A queue that never held data has no buffer at all: nothing to copy.
            if (taken > 0) std::memcpy(out, bytes.data() + read, taken);
            read += taken;
            if (read == bytes.size()) {
                bytes.clear();
                read = 0;
            }
            // Counted under the lock, so nobody sees the queue drained before its bytes count as played.
            played += taken;
        }
        std::memset(out + taken, 0, length - taken);
    }
};

namespace {

constexpr double QueueSeconds = 4.0;
constexpr size_t SilenceBytes = 4096;

void SDLCALL FillFromQueue(int, void* stream, int length, void* queue) {
    if (length > 0)
        static_cast<AudioStream::Queue*>(queue)->Pull(static_cast<uint8_t*>(stream),
                                                      static_cast<size_t>(length));
}

} // namespace

AudioStream::AudioStream(std::weak_ptr<AudioChannels> channels, int channel, AudioFormat format)
    : _channels(std::move(channels)), _channel(channel), _format(format), _queue(std::make_unique<Queue>()),
      _silence(std::make_unique<std::vector<uint8_t>>(SilenceBytes, uint8_t{0})) {
    // The cast comes before the multiplication, so the capacity is a whole number of frames: 48000
    // Hz at 4 bytes a frame gives 192000 frames, or 768000 bytes.
    _queue->capacity = static_cast<size_t>(QueueSeconds * format.frequency) * format.BytesPerFrame();
    // The channel plays endless silence and the effect writes the queued sound over it; the channel's
    // volume is applied after effects, so SetVolume still works.
    _silentChunk.reset(Mix_QuickLoad_RAW(_silence->data(), static_cast<Uint32>(_silence->size())),
                       &Mix_FreeChunk);
}

AudioStream::AudioStream() = default;

AudioStream::~AudioStream() {
    ReleaseChannel();
}

AudioStream::AudioStream(AudioStream&& other) noexcept
    : _channels(std::move(other._channels)), _channel(std::exchange(other._channel, -1)),
      _format(other._format), _queue(std::move(other._queue)), _silence(std::move(other._silence)),
      _silentChunk(std::move(other._silentChunk)) {}

AudioStream& AudioStream::operator=(AudioStream&& other) noexcept {
    if (this != &other) {
        // Must come before the queue is replaced below, since the mixer thread may still be
        // pulling from the old one.
        ReleaseChannel();
        _channels = std::move(other._channels);
        _channel = std::exchange(other._channel, -1);
        _format = other._format;
        _queue = std::move(other._queue);
        _silence = std::move(other._silence);
        _silentChunk = std::move(other._silentChunk);
    }
    return *this;
}

void AudioStream::ReleaseChannel() {
    // Halting the channel drops its effect, so the mixer thread lets go of the queue before it dies.
    if (auto channels = Lock()) channels->Release(_channel);
    _channel = -1;
}

std::shared_ptr<AudioChannels> AudioStream::Lock() const {
    // Channel -1 marks a stream that was released or moved from. It gives null just as a destroyed
    // AudioChannels does, so one check in the callers covers both.
    return _channel < 0 ? nullptr : _channels.lock();
}

bool AudioStream::IsValid() const {
    return _channel >= 0 && _silentChunk && !_channels.expired();
}

// Takes whole frames only, so channels cannot swap places after a cut. With 4-byte frames, 10
// bytes of room and 23 offered, room becomes 8 and the offer 20, so 8 are taken. The rest is
// dropped without a report.
void AudioStream::Push(const uint8_t* data, size_t bytes) {
    if (!_queue || !data) return;
    const size_t frame = std::max<size_t>(1, _format.BytesPerFrame());
    std::lock_guard lock(_queue->mutex);
    const size_t queued = _queue->bytes.size() - _queue->read;
    size_t room = queued < _queue->capacity ? _queue->capacity - queued : 0;
    room -= room % frame;
    // Played bytes are erased only once they make up about half of the buffer, so the move to the
    // front stays cheap relative to what was played.
    if (_queue->read > 0 && _queue->read >= _queue->bytes.size() / 2) {
        _queue->bytes.erase(_queue->bytes.begin(),
                            _queue->bytes.begin() + static_cast<std::ptrdiff_t>(_queue->read));
        _queue->read = 0;
    }
    const size_t take = std::min(bytes - bytes % frame, room);
    _queue->bytes.insert(_queue->bytes.end(), data, data + take);
}

void AudioStream::Start() {
    auto channels = Lock();
    // A playing channel is left alone, so the effect is not registered twice. Until it is
    // registered below, the channel simply plays the silence.
    if (!channels || !_silentChunk || channels->IsPlaying(_channel)) return;
    if (!channels->PlayChunk(_channel, _silentChunk, 0, channels->Volume(_channel), true) ||
        Mix_RegisterEffect(_channel, &FillFromQueue, nullptr, _queue.get()) == 0) {
        LogWarning("Audio", std::string("audio stream could not start: ") + Mix_GetError());
        channels->Stop(_channel);
    }
}

void AudioStream::Stop() {
    // The channel stops before the mutex is taken: the mixer thread takes this mutex inside its
    // audio callback, so waiting for the mixer while holding it could deadlock.
    if (auto channels = Lock()) channels->Stop(_channel);
    if (!_queue) return;
    std::lock_guard lock(_queue->mutex);
    _queue->bytes.clear();
    _queue->read = 0;
}

bool AudioStream::IsStarted() const {
    auto channels = Lock();
    return channels && channels->IsPlaying(_channel);
}

void AudioStream::SetVolume(float volume) {
    if (auto channels = Lock()) channels->SetVolume(_channel, volume);
}

size_t AudioStream::QueuedBytes() const {
    if (!_queue) return 0;
    std::lock_guard lock(_queue->mutex);
    return _queue->bytes.size() - _queue->read;
}

uint64_t AudioStream::PlayedBytes() const {
    // Counts queued bytes handed to the mixer, not the silence that fills gaps. Stop does not
    // reset it, and bytes that Stop discards are not counted.
    return _queue ? _queue->played.load() : 0;
}

} // namespace engine

/*
 * Forwards playback calls to the shared channel table, passing the index of the one channel this
 * handle owns. The table is held weakly, so calls go through Lock() first, which yields null for
 * an empty, moved-from or outlived handle. Setters then do nothing, and getters return false, zero
 * or an empty string.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/audio/AudioChannels.h"

#include <utility>

namespace engine {

AudioPlayer::AudioPlayer(std::weak_ptr<AudioChannels> channels, int channel)
    : _channels(std::move(channels)), _channel(channel) {}

AudioPlayer::~AudioPlayer() {
    if (auto channels = Lock()) channels->Release(_channel);
}

// The source is left with -1, so its destructor can't release the same channel a second time.
AudioPlayer::AudioPlayer(AudioPlayer&& other) noexcept
    : _channels(std::move(other._channels)), _channel(std::exchange(other._channel, -1)) {}

AudioPlayer& AudioPlayer::operator=(AudioPlayer&& other) noexcept {
    if (this != &other) {
        // The old channel is given back before the index is overwritten; otherwise it would stay
        // reserved with no handle left to free it.
        if (auto channels = Lock()) channels->Release(_channel);
        _channels = std::move(other._channels);
        _channel = std::exchange(other._channel, -1);
    }
    return *this;
}

// The returned pointer also keeps the table alive until the caller has finished its call.
std::shared_ptr<AudioChannels> AudioPlayer::Lock() const {
    return _channel < 0 ? nullptr : _channels.lock();
}

bool AudioPlayer::IsValid() const {
    return Lock() != nullptr;
}

void AudioPlayer::Play(const AudioClip& clip, float volume, bool loop) {
    if (auto channels = Lock()) channels->Play(_channel, clip, volume, loop);
}

void AudioPlayer::Stop() {
    if (auto channels = Lock()) channels->Stop(_channel);
}

void AudioPlayer::FadeOut(double seconds) {
    if (auto channels = Lock()) channels->FadeOut(_channel, seconds);
}

bool AudioPlayer::IsPlaying() const {
    auto channels = Lock();
    return channels && channels->IsPlaying(_channel);
}

bool AudioPlayer::IsFading() const {
    auto channels = Lock();
    return channels && channels->IsFading(_channel);
}

double AudioPlayer::ClipLength() const {
    auto channels = Lock();
    return channels ? channels->ClipLength(_channel) : 0.0;
}

float AudioPlayer::Volume() const {
    auto channels = Lock();
    return channels ? channels->Volume(_channel) : 0.0f;
}

void AudioPlayer::SetVolume(float volume) {
    if (auto channels = Lock()) channels->SetVolume(_channel, volume);
}

const std::string& AudioPlayer::Group() const {
    // The function returns a reference, so the case without a channel needs a string that outlives
    // the call.
    static const std::string none;
    auto channels = Lock();
    return channels ? channels->Group(_channel) : none;
}

void AudioPlayer::SetGroup(std::string group) {
    if (auto channels = Lock()) channels->SetGroup(_channel, std::move(group));
}

float AudioPlayer::EffectiveVolume() const {
    auto channels = Lock();
    return channels ? channels->EffectiveVolume(_channel) : 0.0f;
}

} // namespace engine

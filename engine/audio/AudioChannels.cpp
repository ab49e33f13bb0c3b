/*
 * Keeps one record per SDL_mixer channel and sets the mixer from those records. A caller acquires
 * a channel number, plays, fades and regroups through it, and releases it at the end. A change to
 * a volume, group or listener level is stored first, then the mixer volume is worked out again
 * from the whole record. Sounds that run out are only queued by the mixer's callback; Update
 * drains that queue, so they count as playing until then. Update also moves fades on by the time
 * it is given.
 */
#include "engine/audio/AudioChannels.h"

#include "engine/Log.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace engine {
namespace {

// SDL_mixer's finished callback carries no user data, so the queue is process-wide. It only records:
// the callback runs on the audio thread (or inside Mix_HaltChannel with the mixer locked), where touching
// channel books would race with the main thread.
std::mutex g_finishedMutex;
std::vector<int> g_finished;

void SDLCALL OnChannelFinished(int channel) {
    std::lock_guard lock(g_finishedMutex);
    g_finished.push_back(channel);
}

void ClearFinished() {
    std::lock_guard lock(g_finishedMutex);
    g_finished.clear();
}

float ClampDb(float decibels) {
    // NaN is tested first because std::clamp cannot bring it into range: every comparison with it
    // is false.
    return std::isnan(decibels) ? MixerSilentDb : std::clamp(decibels, MixerSilentDb, MixerFullDb);
}

float Clamp01(float value) {
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

} // namespace

AudioChannels::AudioChannels(int initialChannels) {
    ClearFinished();
    // The mixer may grant fewer channels than asked for, so the books are sized by its answer.
    const int count = Mix_AllocateChannels(std::max(1, initialChannels));
    _channels.resize(static_cast<size_t>(std::max(0, count)));
    Mix_ChannelFinished(&OnChannelFinished);
}

AudioChannels::~AudioChannels() {
    HaltAll();
    // Unhooked before the last clear, so nothing can be queued after it.
    Mix_ChannelFinished(nullptr);
    ClearFinished();
}

int AudioChannels::Acquire(std::string group, bool bypassMixer) {
    auto it = std::find_if(_channels.begin(), _channels.end(), [](const Channel& c) { return !c.owned; });
    if (it == _channels.end()) {
        // Doubles, with a floor of 8: 3 owned channels ask for 8, 8 ask for 16, and the first new
        // one (index 8) is then handed out.
        const int wanted = std::max(8, static_cast<int>(_channels.size()) * 2);
        const int allocated = Mix_AllocateChannels(wanted);
        if (allocated <= static_cast<int>(_channels.size())) {
            LogError("Audio", "could not allocate more mixer channels: " + std::string(Mix_GetError()));
            // Find rejects -1, so later calls with this number do nothing.
            return -1;
        }
        const auto used = _channels.size();
        _channels.resize(static_cast<size_t>(allocated));
        it = _channels.begin() + static_cast<std::ptrdiff_t>(used);
    }
    *it = Channel{};
    it->owned = true;
    it->group = std::move(group);
    it->bypassMixer = bypassMixer;
    const int channel = static_cast<int>(it - _channels.begin());
    // The mixer still has the volume of the channel's last use; this replaces it.
    Apply(channel);
    return channel;
}

void AudioChannels::Release(int channel) {
    if (auto* c = Find(channel)) {
        // Halted before the record is reset, since the reset may drop the last reference to the
        // chunk.
        Mix_HaltChannel(channel);
        *c = Channel{};
    }
}

void AudioChannels::Play(int channel, const AudioClip& clip, float volume, bool loop) {
    if (!clip.IsLoaded()) {
        LogWarning("Audio", "play without a loaded clip");
        Stop(channel);
        return;
    }
    if (!PlayChunk(channel, clip.Chunk(), clip.Length(), volume, loop))
        LogWarning("Audio", "could not play " + clip.Path().string() + ": " + Mix_GetError());
}

bool AudioChannels::PlayChunk(int channel, std::shared_ptr<Mix_Chunk> chunk, double length, float volume,
                              bool loop) {
    auto* c = Find(channel);
    if (!c || !chunk) return false;
    c->volume = Clamp01(volume);
    // Ends a fade left from the previous sound, which would otherwise scale the volume applied
    // next.
    c->fadeSeconds = c->fadeLeft = 0;
    Apply(channel); // before starting, so the first mixed samples already have the right volume
    if (Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0) < 0) {
        Finish(*c);
        return false;
    }
    c->playing = true;
    // The old chunk is let go only here, once the mixer has moved on to the new one.
    c->chunk = std::move(chunk);
    c->clipLength = length;
    c->loop = loop;
    c->played = 0;
    return true;
}

void AudioChannels::Stop(int channel) {
    if (auto* c = Find(channel)) {
        Mix_HaltChannel(channel);
        Finish(*c);
    }
}

void AudioChannels::FadeOut(int channel, double seconds) {
    auto* c = Find(channel);
    if (!c || !c->playing) return;
    // Written as a negation so that NaN stops at once too, like zero and negative times.
    if (!(seconds > 0)) {
        Stop(channel);
        return;
    }
    // Faded here rather than with Mix_FadeOutChannel: the mixer's own fade freezes the start volume, so a
    // group switched off mid-fade would stay audible, and it runs on wall time instead of the game's.
    c->fadeSeconds = c->fadeLeft = seconds;
}

bool AudioChannels::IsPlaying(int channel) const {
    const auto* c = Find(channel);
    return c && c->playing;
}

bool AudioChannels::IsFading(int channel) const {
    const auto* c = Find(channel);
    return c && c->playing && c->fadeSeconds > 0;
}

void AudioChannels::SetVolume(int channel, float volume) {
    if (auto* c = Find(channel)) {
        c->volume = Clamp01(volume);
        Apply(channel);
    }
}

float AudioChannels::Volume(int channel) const {
    const auto* c = Find(channel);
    return c ? c->volume : 0.0f;
}

double AudioChannels::ClipLength(int channel) const {
    const auto* c = Find(channel);
    return c && c->playing ? c->clipLength : 0.0;
}

void AudioChannels::SetGroup(int channel, std::string group) {
    if (auto* c = Find(channel)) {
        c->group = std::move(group);
        Apply(channel);
    }
}

// The reference may point into the books, so it does not survive an Acquire that grows them; copy
// it to keep it.
const std::string& AudioChannels::Group(int channel) const {
    static const std::string none;
    const auto* c = Find(channel);
    return c ? c->group : none;
}

float AudioChannels::EffectiveVolume(int channel) const {
    const auto* c = Find(channel);
    if (!c) return 0.0f;
    // With volume 0.8, 0.5 s left of a 2 s fade, group gain 0.5 and listener 1, the result is 0.8
    // * 0.25 * 0.5 = 0.1.
    const double fade = c->fadeSeconds > 0 ? std::clamp(c->fadeLeft / c->fadeSeconds, 0.0, 1.0) : 1.0;
    const float mixer = c->bypassMixer ? 1.0f : GroupGain(c->group) * _listenerVolume;
    return c->volume * static_cast<float>(fade) * mixer;
}

void AudioChannels::SetMixer(const MixerConfig& config) {
    // Replaces the whole list, so levels set earlier through SetFloat are lost.
    _groups = config.groups;
    for (auto& g : _groups)
        g.volumeDb = ClampDb(g.volumeDb);
    ApplyAll();
}

bool AudioChannels::SetFloat(std::string_view parameter, float decibels) {
    bool found = false;
    for (auto& g : _groups) {
        // Groups may share a parameter and all of them take the level. An empty name matches none,
        // so groups without a parameter stay out of reach.
        if (parameter.empty() || g.parameter != parameter) continue;
        g.volumeDb = ClampDb(decibels);
        found = true;
    }
    if (found) ApplyAll();
    return found;
}

bool AudioChannels::GetFloat(std::string_view parameter, float& decibels) const {
    for (const auto& g : _groups) {
        if (parameter.empty() || g.parameter != parameter) continue;
        decibels = g.volumeDb;
        return true;
    }
    return false;
}

void AudioChannels::SetListenerVolume(float volume) {
    _listenerVolume = Clamp01(volume);
    ApplyAll();
}

void AudioChannels::Update(double deltaSeconds) {
    // Drained even when no time passes, so a paused game still learns which sounds ended.
    DrainFinished();
    if (!(deltaSeconds > 0)) return;
    // A 1 s clip given steps of 0.4 s is stopped by the third, at 1.2 s. Loops and clips without a
    // length are left alone.
    if (_gameClockPlayback)
        for (size_t i = 0; i < _channels.size(); ++i) {
            auto& c = _channels[i];
            if (!c.playing || c.loop || c.clipLength <= 0) continue;
            c.played += deltaSeconds;
            if (c.played >= c.clipLength) Stop(static_cast<int>(i));
        }
    // Runs after the length check: a clip stopped there is no longer playing and is skipped here.
    for (size_t i = 0; i < _channels.size(); ++i) {
        auto& c = _channels[i];
        if (!c.playing || c.fadeSeconds <= 0) continue;
        c.fadeLeft -= deltaSeconds;
        if (c.fadeLeft <= 0) {
            Stop(static_cast<int>(i));
        } else {
            Apply(static_cast<int>(i));
        }
    }
    // Halting above queues those channels again; they are already finished, so the next drain skips them.
}

void AudioChannels::HaltAll() {
    Mix_HaltChannel(-1);
    // Ownership stays, so players keep their channel numbers and can play again.
    for (auto& c : _channels)
        Finish(c);
    ClearFinished();
}

float AudioChannels::GroupGain(const std::string& group) const {
    if (group.empty()) return 1.0f;
    // The first group of that name decides, as in the mixer resource.
    for (const auto& g : _groups)
        if (g.name == group) return DecibelsToGain(g.volumeDb);
    return 1.0f;
}

void AudioChannels::Apply(int channel) {
    // Scales to the mixer's whole steps of 0 to 128: 0.1 gives 12.8, rounded to 13.
    const int volume = static_cast<int>(std::lround(EffectiveVolume(channel) * MIX_MAX_VOLUME));
    Mix_Volume(channel, std::clamp(volume, 0, MIX_MAX_VOLUME));
}

void AudioChannels::ApplyAll() {
    for (size_t i = 0; i < _channels.size(); ++i)
        if (_channels[i].owned) Apply(static_cast<int>(i));
}

// Call it only once the mixer is done with the channel, as it drops the chunk. Owner, group and
// volume are kept for the next sound.
void AudioChannels::Finish(Channel& channel) {
    channel.playing = false;
    channel.chunk.reset();
    channel.clipLength = 0;
    channel.fadeSeconds = channel.fadeLeft = 0;
}

void AudioChannels::DrainFinished() {
    std::vector<int> finished;
    {
        // The lock covers the swap alone. The callback can want this mutex while the mixer is
        // locked, so calling the mixer with it held could deadlock.
        std::lock_guard lock(g_finishedMutex);
        finished.swap(g_finished);
    }
    for (int channel : finished) {
        auto* c = Find(channel);
        // A channel started again after it finished is playing its new sound: that one is not over.
        if (c && c->playing && Mix_Playing(channel) == 0) {
            Finish(*c);
            // The fade is cleared by now, so this brings the mixer volume back up from its faded
            // level.
            Apply(channel);
        }
    }
}

AudioChannels::Channel* AudioChannels::Find(int channel) {
    // Released channels are refused like numbers out of range, which makes calls on them do
    // nothing.
    if (channel < 0 || channel >= static_cast<int>(_channels.size()) || !_channels[channel].owned)
        return nullptr;
    return &_channels[static_cast<size_t>(channel)];
}

const AudioChannels::Channel* AudioChannels::Find(int channel) const {
    // The cast only shares the lookup; Find changes nothing.
    return const_cast<AudioChannels*>(this)->Find(channel);
}

} // namespace engine

/*
 * Opens the process's one audio device and hands out clips, players and streams on it.
 * Construction claims a process-wide flag, opens the device, retrying once on the dummy driver,
 * and only then creates the shared channel table, whose presence is what counts as open. Mixer,
 * volume and update calls forward to that table and do nothing while it is null. Closing drops the
 * table before the device, and the flag is released last.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/Log.h"
#include "engine/audio/AudioChannels.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>

namespace engine {
namespace {

// SDL_mixer has one device per process.
std::atomic<bool> g_deviceTaken{false};

// A failed device open undoes the subsystem start, so the next attempt initialises SDL audio
// afresh and picks its driver again. The error is copied first, since quitting may overwrite it.
bool TryOpen(const AudioSystemOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, options.outputChannels, options.chunkSize) !=
        0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

AudioSystem::AudioSystem(AudioSystemOptions options) {
    if (g_deviceTaken.exchange(true)) {
        LogError("Audio", "another AudioSystem holds the audio device; this one stays closed");
        return;
    }
    // Set before opening, so the destructor frees the flag even when no device opened; until then
    // a second system is still refused.
    _ownsDevice = true;
    if (!Open(options)) return;
    _channels = std::make_shared<AudioChannels>(options.initialMixChannels);
}

AudioSystem::~AudioSystem() {
    Close();
    if (_ownsDevice) g_deviceTaken = false;
}

bool AudioSystem::Open(const AudioSystemOptions& options) {
    std::string error;
    if (!TryOpen(options, error)) {
        LogWarning("Audio", "no sound device (" + error + "); using the dummy audio driver");
        // Override priority beats an SDL_AUDIODRIVER environment variable, which would otherwise
        // win over the hint.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        _setDriverHint = true;
        if (!TryOpen(options, error)) {
            LogError("Audio", "audio unavailable: " + error);
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
            _setDriverHint = false;
            return false;
        }
    }
    // Mix_Init returns a bit mask of the ready decoders; without OGG the device stays open and WAV
    // clips can still load.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        LogWarning("Audio", std::string("OGG support unavailable: ") + Mix_GetError());
    // The device may have settled on other values than the requested ones, so the layout is asked
    // back.
    Uint16 format = 0;
    Mix_QuerySpec(&_format.frequency, &format, &_format.channels);
    _format.sample = format == AUDIO_S16SYS   ? AudioSampleFormat::S16
                     : format == AUDIO_S32SYS ? AudioSampleFormat::S32
                     : format == AUDIO_F32SYS ? AudioSampleFormat::F32
                                              : AudioSampleFormat::Unsupported;
    return true;
}

void AudioSystem::Close() {
    if (!_channels) return;
    // Players hold the books weakly; dropping them first halts every channel and unhooks the callback
    // before the device goes away.
    _channels.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (_setDriverHint) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    _setDriverHint = false;
    _format = {};
}

AudioClip AudioSystem::LoadClip(const std::filesystem::path& path) {
    if (!IsOpen()) {
        LogWarning("Audio", "clip not loaded, audio is closed: " + path.string());
        return {};
    }
    return MakeClip(Mix_LoadWAV(path.string().c_str()), path);
}

AudioClip AudioSystem::LoadClip(std::span<const std::uint8_t> bytes, const std::string& label) {
    if (!IsOpen()) {
        LogWarning("Audio", "clip not loaded, audio is closed: " + label);
        return {};
    }
    // SDL takes the size as an int, so a larger buffer would turn negative in the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        LogWarning("Audio", "could not load clip " + label + ": " + std::to_string(bytes.size()) + " bytes");
        return {};
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_mixer close rw, on failure as well.
    return MakeClip(rw ? Mix_LoadWAV_RW(rw, 1) : nullptr, label);
}

AudioClip AudioSystem::MakeClip(Mix_Chunk* chunk, const std::filesystem::path& path) {
    if (!chunk) {
        LogWarning("Audio", "could not load clip " + path.string() + ": " + Mix_GetError());
        return {};
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // Loading has converted the samples to the device's layout, so its byte rate gives the length:
    // 44100 Hz, 2 channels and 16 bits make 176400 bytes a second, and a chunk of 352800 bytes
    // lasts 2.0 s.
    const double bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    const double length = bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0.0;
    return AudioClip(std::shared_ptr<Mix_Chunk>(chunk, &Mix_FreeChunk), length, path);
}

AudioPlayer AudioSystem::CreatePlayer(std::string group) {
    if (!_channels) return {};
    const int channel = _channels->Acquire(std::move(group));
    if (channel < 0) return {};
    return AudioPlayer(_channels, channel);
}

AudioStream AudioSystem::CreateStream() {
    // A stream is fed PCM in the device's own format, so a layout this code has no name for gets
    // an invalid handle.
    if (!_channels || _format.sample == AudioSampleFormat::Unsupported) return {};
    const int channel = _channels->Acquire({}, true);
    if (channel < 0) return {};
    return AudioStream(_channels, channel, _format);
}

int AudioSystem::ChannelCount() const {
    return _channels ? _channels->AllocatedChannels() : 0;
}

void AudioSystem::SetMixer(const MixerConfig& config) {
    if (_channels) _channels->SetMixer(config);
}

bool AudioSystem::SetFloat(std::string_view parameter, float decibels) {
    return _channels && _channels->SetFloat(parameter, decibels);
}

bool AudioSystem::GetFloat(std::string_view parameter, float& decibels) const {
    return _channels && _channels->GetFloat(parameter, decibels);
}

void AudioSystem::SetListenerVolume(float volume) {
    if (_channels) _channels->SetListenerVolume(volume);
}

float AudioSystem::ListenerVolume() const {
    return _channels ? _channels->ListenerVolume() : 0.0f;
}

void AudioSystem::SetGameClockPlayback(bool on) {
    if (_channels) _channels->SetGameClockPlayback(on);
}

void AudioSystem::Update(double deltaSeconds) {
    if (_channels) _channels->Update(deltaSeconds);
}

} // namespace engine

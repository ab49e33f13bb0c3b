#pragma once
#include "core/ui/IButtonSound.h"
#include "core/scenes/LevelId.h"
#include "core/sound/SoundGroup.h"
#include "core/sound/SoundItem.h"
#include "core/sound/SoundKeyType.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/audio/AudioClip.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class AudioSystem;
class Container;
class Resources;
} // namespace engine

namespace core {

class LevelChanger;
class SoundItemPoolObject;
class SoundSavedSettings;

// The language the clip paths follow: the "/ru/" segment of a catalogue path becomes "/{code}/".
using SoundLanguageCode = std::function<std::string()>;

// Plays every sound of the run by catalogue key on pooled players in the mixer groups "Sfx", "Music" and
// "Voice", whose switches persist. Lives on a persistent object for the whole run.
//
// Scene changes: it subscribes to the scene switcher's OnStartLoad and OnEndLoad in its constructor. The
// composition root makes it eagerly while the application container starts, before the first scene and so
// before any scene service exists, and every other user receives it by injection, i.e. after it was made;
// so on every scene change its handlers run first and later handlers already see the sounds of the old
// scene released and its clips dropped.
//
// A play that does not start (empty or unknown key, a clip that does not load) returns false and runs its
// callback at once, before returning, so callers waiting on the end of a sound go on. A sound that starts
// runs its callback only when it ends by itself; stopped or released sounds never run it.
class SoundManager : public engine::Component, public IButtonSound {
public:
    static constexpr std::string_view MusicTag = "music";
    static constexpr std::string_view MixerPath = "Sounds/MasterMixer";
    static constexpr std::size_t InitialPoolSize = 5;

    // container: the one templates are instantiated with; null builds the players directly.
    SoundManager(engine::AudioSystem& audio, engine::Resources& resources, LevelChanger& levelChanger,
                 SoundSavedSettings& settings, SoundLanguageCode languageCode,
                 engine::Container* container = nullptr);
    ~SoundManager() override;

    // What every player in use follows.
    engine::Event<> OnStopAllSounds;
    engine::Event<SoundGroup> OnStopSoundGroup;
    engine::Event<SoundKeyType, const std::string&, float> OnStopSound;
    engine::Event<SoundGroup, bool> OnChangeSoundGroupState;
    engine::Event<SoundKeyType, const std::string&, float, float> OnChangeSoundVolume;

    // Group Sfx.
    // A button's interface sound: an effect, once, with no tag or callback.
    void PlayButtonSound(std::string_view key) override { PlaySfx(std::string(key)); }

    virtual bool PlaySfx(const std::string& key, const std::string& tag = {},
                         std::function<void()> callback = {}, bool isLoop = false,
                         bool dontDestroyOnLoad = false);
    // Group Voice, not looped, not kept across scenes.
    virtual bool PlayVoice(const std::string& key, const std::string& tag = {},
                           std::function<void()> callback = {});
    // Group Music, tag "music", looped, not kept across scenes.
    virtual bool PlayMusic(const std::string& key);

    void StopAll();
    void StopSoundGroup(SoundGroup group);
    // Fades the matching sounds to silence over time seconds (at once for 0), then frees their players.
    void StopSound(SoundKeyType keyType, const std::string& key, float time);
    // Tweens the matching sounds' Volume to an absolute value over time seconds (at once for 0).
    void ChangeSoundVolume(SoundKeyType keyType, const std::string& key, float volume, float time);

    // Flips the persisted switch and returns the new state; true and no change for a value outside the enum.
    bool SwitchSoundGroupState(SoundGroup group);
    // The persisted switch; true for a value outside the enum.
    bool GetSoundGroupState(SoundGroup group) const;
    // Stores the switch, refreshes the mixer and raises OnChangeSoundGroupState: playing sounds of the group
    // go to Volume 1 (on) or 0 (off) at once.
    void SetSoundGroupState(SoundGroup group, bool state);
    bool SoundsEnabled() const { return GetSoundGroupState(SoundGroup::Sfx); }
    void SetSoundsEnabled(bool value) { SetSoundGroupState(SoundGroup::Sfx, value); }
    bool MusicEnabled() const { return GetSoundGroupState(SoundGroup::Music); }
    void SetMusicEnabled(bool value) { SetSoundGroupState(SoundGroup::Music, value); }
    bool VoiceEnabled() const { return GetSoundGroupState(SoundGroup::Voice); }
    void SetVoiceEnabled(bool value) { SetSoundGroupState(SoundGroup::Voice, value); }

    // A player in use (from its start until it is released, a fade-out included) has this key, tag or group.
    bool IsPlayed(const std::string& key) const;
    bool IsPlayedTag(const std::string& tag) const;
    bool IsPlayedGroup(SoundGroup group) const;
    // Seconds of the clip of the first player in use with this key; 0 when none.
    float GetClipLength(const std::string& key) const;
    // The catalogue lists the key and its clip loads now, under the current language; nothing is cached.
    bool IsClipExists(const std::string& key);

    // Returns the player to the pool if it is in use.
    void ReleaseSound(SoundItemPoolObject& player);
    // The clip of the key's entry, loaded and cached if needed; an empty clip when it does not load.
    engine::AudioClip GetClip(const std::string& key);

    // The localization controller's change event: voices stop at once, then every cached clip is loaded again
    // under the new language code; those that do not load leave the cache.
    void OnLocalizationChange();

    // Decoded clips are kept up to this many bytes; beyond it the least recently asked for are dropped (a
    // player still playing one keeps its samples) and loaded again when next asked for.
    static constexpr std::size_t DefaultClipBudget = 24u << 20;
    void SetClipBudget(std::size_t bytes);
    std::size_t ClipBytes() const { return _clipBytes; }

    const std::vector<SoundItem>& Catalogue() const { return _soundsDictionary; }
    bool IsClipCached(const std::string& key) const;
    std::size_t PoolSize() const { return _players.size(); }
    std::size_t PlayersInUse() const;
    bool HasMixer() const { return _mixerLoaded; }

protected:
    void Awake() override;

private:
    bool PlaySound(const std::string& key, SoundGroup group, const std::string& tag, bool isLoop,
                   bool dontDestroyOnLoad, std::function<void()> callback);
    const SoundItem* Find(const std::string& key) const;
    std::size_t IndexOf(const SoundItem& item) const;
    std::string ClipPath(const std::string& path) const;
    engine::AudioClip LoadAudioClip(const SoundItem& item, bool quiet);
    void LoadSound(std::size_t index);
    void LoadMixer();
    void MakePool();
    SoundItemPoolObject& MakePlayer();
    SoundItemPoolObject& TakePlayer();
    void HandleStartLoad(LevelId level);
    void HandleEndLoad(LevelId level);
    template <class Pred> bool AnyInUse(Pred pred) const;

    engine::AudioSystem& _audio;
    engine::Resources& _resources;
    SoundSavedSettings& _settings;
    SoundLanguageCode _languageCode;
    engine::Container* _container;
    std::vector<SoundItem> _soundsDictionary;
    std::unordered_map<std::string, std::size_t> _firstByKey;
    struct CachedClip {
        engine::AudioClip clip;
        std::uint64_t lastUse = 0;
    };
    std::map<std::size_t, CachedClip> _clipsData; // catalogue index -> clip
    std::size_t _clipBytes = 0, _clipBudget = DefaultClipBudget;
    std::uint64_t _clipUses = 0;
    // The clips IsClipExists decoded last (a level checks its opening and closing phrases together), handed
    // to the plays that usually follow instead of decoding twice; not in the cache, the oldest let go beyond
    // a few, all at a scene or language change.
    static constexpr std::size_t CheckedClips = 4;
    std::deque<std::pair<std::size_t, engine::AudioClip>> _checked;
    void ForgetChecked();
    void KeepClip(std::size_t index, engine::AudioClip clip);
    void DropClip(std::map<std::size_t, CachedClip>::iterator it);
    void TrimClips(std::size_t keep);
    std::vector<SoundItemPoolObject*> _players;          // children of this object, never destroyed alone
    bool _mixerLoaded = false;
    engine::Subscription _startLoad;
    engine::Subscription _endLoad;
};

} // namespace core

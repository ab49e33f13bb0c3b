/*
 * Turns a catalogue key into a playing sound: the key gives a catalogue entry, a free pooled
 * player is taken or a new one made, and that player starts the entry. Stops, group switches and
 * volume changes go out as events for the players to follow, while the IsPlayed queries walk the
 * pool. Clips are cached by catalogue index under a byte budget. A level change works in two
 * halves: its start releases the old sounds and drops clips the new level does not list, and its
 * end loads the listed ones.
 */
#include "core/sound/SoundManager.h"

#include "core/scenes/LevelChanger.h"
#include "core/sound/SoundConfigLoader.h"
#include "core/sound/SoundItemPoolObject.h"
#include "core/sound/SoundSavedSettings.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerConfig.h"
#include "engine/storage/Resources.h"

#include <algorithm>
#include <utility>

namespace core {
namespace {

// Both slashes belong to the match, so only a whole folder name is replaced: "/ru/" matches,
// "/rush/" does not.
constexpr std::string_view LanguageSegment = "/ru/";
const std::initializer_list<std::string_view> ClipExtensions{".wav", ".ogg"};

} // namespace

// The catalogue must keep its order and size from here on: _firstByKey, _clipsData and _checked
// hold positions in it, and Find returns pointers into it.
SoundManager::SoundManager(engine::AudioSystem& audio, engine::Resources& resources,
                           LevelChanger& levelChanger, SoundSavedSettings& settings,
                           SoundLanguageCode languageCode, engine::Container* container)
    : _audio(audio), _resources(resources), _settings(settings), _languageCode(std::move(languageCode)),
      _container(container), _soundsDictionary(SoundConfigLoader::LoadConfig(resources)) {
    for (std::size_t i = 0; i < _soundsDictionary.size(); ++i)
        _firstByKey.emplace(_soundsDictionary[i].SoundId, i); // emplace keeps the first entry of a key
    LoadMixer();
    // Here and not when enabled: see the class comment on the order of scene-change handlers.
    _startLoad = levelChanger.OnStartLoad.Subscribe([this](LevelId level) { HandleStartLoad(level); });
    _endLoad = levelChanger.OnEndLoad.Subscribe([this](LevelId level) { HandleEndLoad(level); });
}

SoundManager::~SoundManager() = default;

void SoundManager::Awake() {
    MakePool();
}

// A missing or unreadable mixer document leaves HasMixer false and the settings without a mixer,
// and sounds can still be played. On success the audio system gets the mixer before the settings
// refresh, so the saved switches are applied to the new groups from the start.
void SoundManager::LoadMixer() {
    auto document = _resources.LoadJson(MixerPath);
    if (!document) return;
    auto config = engine::MixerConfig::FromJson(*document);
    if (!config) return;
    _audio.SetMixer(*config);
    _mixerLoaded = true;
    _settings.SetMixer(&_audio);
    _settings.RefreshMixer();
}

// MakePlayer adds to _players itself, which is what ends this loop. Testing the size means a pool
// that already has enough players gets no more.
void SoundManager::MakePool() {
    while (_players.size() < InitialPoolSize)
        MakePlayer();
}

// Makes one free player, from the template when there is both a container and a registered
// template, otherwise as a plain object. It is set up and made inactive before it joins _players,
// so TakePlayer finds only finished players there.
SoundItemPoolObject& SoundManager::MakePlayer() {
    engine::Transform* holder = &GetTransform();
    engine::GameObject* object = nullptr;
    engine::World& world = GetWorld();
    if (_container && world.HasTemplate(SoundItemPoolObjectTemplatePath))
        object = world.Instantiate(SoundItemPoolObjectTemplatePath, holder, *_container).Get();
    SoundItemPoolObject* player =
        object ? object->GetComponentInChildren<SoundItemPoolObject>(true) : nullptr;
    if (!player) {
        // No template (or one without a player): the plain shape, so sounds still play.
        object = &world.CreateObject("SoundItemPoolObject", holder);
        player = &object->AddComponent<SoundItemPoolObject>();
    }
    player->Setup(*this, _audio.CreatePlayer());
    player->Owner().SetActive(false);
    _players.push_back(player);
    return *player;
}

// The pool grows by one when all players are busy and does not shrink: with the first 5 in use, a
// sixth sound makes a sixth player. The returned player does not count as in use until Play is
// called on it, so call Play at once, or the next TakePlayer may return the same one.
SoundItemPoolObject& SoundManager::TakePlayer() {
    auto it =
        std::find_if(_players.begin(), _players.end(), [](SoundItemPoolObject* p) { return !p->InUse(); });
    SoundItemPoolObject& player = it != _players.end() ? **it : MakePlayer();
    player.Owner().SetActive(true);
    return player;
}

// A player that is already free, or that belongs to another manager, is left alone.
void SoundManager::ReleaseSound(SoundItemPoolObject& player) {
    if (player.InUse() && std::find(_players.begin(), _players.end(), &player) != _players.end())
        player.ReleaseObject();
}

std::size_t SoundManager::PlayersInUse() const {
    return static_cast<std::size_t>(
        std::count_if(_players.begin(), _players.end(), [](SoundItemPoolObject* p) { return p->InUse(); }));
}

bool SoundManager::PlaySfx(const std::string& key, const std::string& tag, std::function<void()> callback,
                           bool isLoop, bool dontDestroyOnLoad) {
    return PlaySound(key, SoundGroup::Sfx, tag, isLoop, dontDestroyOnLoad, std::move(callback));
}

bool SoundManager::PlayVoice(const std::string& key, const std::string& tag, std::function<void()> callback) {
    return PlaySound(key, SoundGroup::Voice, tag, false, false, std::move(callback));
}

bool SoundManager::PlayMusic(const std::string& key) {
    return PlaySound(key, SoundGroup::Music, std::string(MusicTag), true, false, {});
}

// The shared path of effects, voices and music. True means a player has started the entry; false
// covers an empty key, an unknown key and a clip that does not load.
bool SoundManager::PlaySound(const std::string& key, SoundGroup group, const std::string& tag, bool isLoop,
                             bool dontDestroyOnLoad, std::function<void()> callback) {
    bool started = false;
    // Play gets a copy of the callback, since the original is still needed below when the start
    // fails.
    if (const SoundItem* item = key.empty() ? nullptr : Find(key))
        started = TakePlayer().Play(*item, group, tag, isLoop, dontDestroyOnLoad, callback);
    // Callers that wait for the end of a sound must not wait for one that never began; the next frame, not
    // inside this call, so a caller that plays again from its callback cannot recurse without end.
    if (!started && callback) Invoke(0, std::move(callback), engine::TimeKind::Unscaled);
    return started;
}

void SoundManager::StopAll() {
    OnStopAllSounds.Raise();
}
void SoundManager::StopSoundGroup(SoundGroup group) {
    OnStopSoundGroup.Raise(group);
}
// The key is copied first: a caller may pass a player's own key, which that player clears when it stops.
void SoundManager::StopSound(SoundKeyType keyType, const std::string& key, float time) {
    const std::string match = key;
    OnStopSound.Raise(keyType, match, time);
}
void SoundManager::ChangeSoundVolume(SoundKeyType keyType, const std::string& key, float volume, float time) {
    const std::string match = key;
    OnChangeSoundVolume.Raise(keyType, match, volume, time);
}

bool SoundManager::GetSoundGroupState(SoundGroup group) const {
    return _settings.IsEnabled(group);
}

// The switch is stored before the event goes out, so a handler that asks for the group's state
// already reads the new one. An empty group name marks a value outside the enum.
void SoundManager::SetSoundGroupState(SoundGroup group, bool state) {
    if (SoundGroupName(group).empty()) return;
    _settings.SetEnabled(group, state);
    OnChangeSoundGroupState.Raise(group, state);
}

bool SoundManager::SwitchSoundGroupState(SoundGroup group) {
    if (SoundGroupName(group).empty()) return true;
    const bool state = !GetSoundGroupState(group);
    SetSoundGroupState(group, state);
    return state;
}

// InUse is tested first, so pred is not asked about free players, whose key, tag or group may be
// left over from an earlier sound.
template <class Pred> bool SoundManager::AnyInUse(Pred pred) const {
    return std::any_of(_players.begin(), _players.end(),
                       [&](const SoundItemPoolObject* p) { return p->InUse() && pred(*p); });
}

bool SoundManager::IsPlayed(const std::string& key) const {
    return AnyInUse([&](const SoundItemPoolObject& p) { return p.SoundKey() == key; });
}

bool SoundManager::IsPlayedTag(const std::string& tag) const {
    return AnyInUse([&](const SoundItemPoolObject& p) { return p.SoundTag() == tag; });
}

bool SoundManager::IsPlayedGroup(SoundGroup group) const {
    return AnyInUse([&](const SoundItemPoolObject& p) { return p.SoundGroup() == group; });
}

float SoundManager::GetClipLength(const std::string& key) const {
    for (const SoundItemPoolObject* p : _players)
        if (p->InUse() && p->SoundKey() == key) return p->ClipLength();
    return 0.0f;
}

// A clip already in the cache answers without decoding. Otherwise the clip is really decoded, and
// kept in _checked so that a play soon after can take it over through LoadSound.
bool SoundManager::IsClipExists(const std::string& key) {
    const SoundItem* item = Find(key);
    if (!item) return false;
    if (IsClipCached(key)) return true;
    const std::size_t index = IndexOf(*item);
    // An earlier check of the same entry goes first, so an index appears at most once and a
    // repeated check moves to the back, away from the next pop.
    std::erase_if(_checked, [&](const auto& checked) { return checked.first == index; });
    engine::AudioClip clip = LoadAudioClip(*item, true);
    if (!clip) return false;
    _checked.emplace_back(index, std::move(clip));
    // With four clips held, checking a fifth entry lets go of the one checked longest ago.
    while (_checked.size() > CheckedClips)
        _checked.pop_front();
    return true;
}

bool SoundManager::IsClipCached(const std::string& key) const {
    const SoundItem* item = Find(key);
    return item && _clipsData.count(IndexOf(*item)) > 0;
}

const SoundItem* SoundManager::Find(const std::string& key) const {
    auto it = _firstByKey.find(key);
    return it == _firstByKey.end() ? nullptr : &_soundsDictionary[it->second];
}

// Works by pointer distance, so item must be an element of _soundsDictionary, such as Find
// returns, and not a copy.
std::size_t SoundManager::IndexOf(const SoundItem& item) const {
    return static_cast<std::size_t>(&item - _soundsDictionary.data());
}

// Rewrites each language folder for the current language: with code "en", "Voices/ru/hello"
// becomes "Voices/en/hello". The code is asked for on each call, so a language change needs no
// notice here.
std::string SoundManager::ClipPath(const std::string& path) const {
    const std::string code = _languageCode ? _languageCode() : std::string();
    const std::string replacement = "/" + code + "/";
    std::string out;
    std::size_t from = 0;
    // The search goes on after the matched segment in the original path, so inserted text is not
    // scanned again and the loop ends even when the code is "ru" itself.
    for (std::size_t at; (at = path.find(LanguageSegment, from)) != std::string::npos;
         from = at + LanguageSegment.size())
        out.append(path, from, at - from).append(replacement);
    return out.append(path, from, std::string::npos);
}

// Gives an empty clip on any failure and touches neither cache nor byte count; the callers decide
// where the clip is kept.
engine::AudioClip SoundManager::LoadAudioClip(const SoundItem& item, bool quiet) {
    // Clips from asset bundles need a bundle holder, which this build does not have.
    if (item.ClipResourcesPath.empty()) return {};
    const std::string path = ClipPath(item.ClipResourcesPath);
    // In quiet mode a missing file ends here, before FindFile is asked for it.
    if (quiet && !_resources.Exists(path, ClipExtensions)) return {};
    auto file = _resources.FindFile(path, ClipExtensions);
    if (!file) return {};
    return _audio.LoadClip(*file);
}

// Tries the cheapest source first: a cached clip only gets a new use stamp, a checked clip moves
// into the cache, and only then is the file decoded. On failure the cache has no entry for the
// index, which is how GetClip notices.
void SoundManager::LoadSound(std::size_t index) {
    if (auto it = _clipsData.find(index); it != _clipsData.end()) {
        it->second.lastUse = ++_clipUses;
        return;
    }
    auto checked = std::find_if(_checked.begin(), _checked.end(), [&](const auto& c) { return c.first == index; });
    if (checked != _checked.end()) {
        engine::AudioClip clip = std::move(checked->second);
        _checked.erase(checked);
        KeepClip(index, std::move(clip));
        return;
    }
    if (engine::AudioClip clip = LoadAudioClip(_soundsDictionary[index], false)) KeepClip(index, std::move(clip));
}

void SoundManager::ForgetChecked() {
    for (auto& [index, clip] : _checked)
        clip.Release();
    _checked.clear();
}

// The index must not be in the cache yet: the bytes are added without taking off those of a
// replaced entry. LoadSound makes sure of this.
void SoundManager::KeepClip(std::size_t index, engine::AudioClip clip) {
    // Counted before the clip is moved away on the next line.
    _clipBytes += clip.Bytes();
    _clipsData[index] = CachedClip{std::move(clip), ++_clipUses};
    TrimClips(index);
}

// The bytes are taken off before Release, while the clip can still tell its size. The iterator is
// invalid afterwards.
void SoundManager::DropClip(std::map<std::size_t, CachedClip>::iterator it) {
    _clipBytes -= it->second.clip.Bytes();
    it->second.clip.Release();
    _clipsData.erase(it);
}

// The clip just asked for stays whatever its size, so a clip larger than the budget still plays.
void SoundManager::TrimClips(std::size_t keep) {
    // For example, with a budget of 24 MB and clips of 10, 10 and 8 MB used in that order, the
    // total of 28 drops the first clip and stops at 18.
    while (_clipBytes > _clipBudget && _clipsData.size() > 1) {
        auto oldest = _clipsData.end();
        for (auto it = _clipsData.begin(); it != _clipsData.end(); ++it)
            if (it->first != keep && (oldest == _clipsData.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        if (oldest == _clipsData.end()) break;
        DropClip(oldest);
    }
}

// A smaller budget takes effect at once. The most recently used clip is spared, even if it alone
// is over the new budget.
void SoundManager::SetClipBudget(std::size_t bytes) {
    _clipBudget = bytes;
    auto newest = std::max_element(_clipsData.begin(), _clipsData.end(), [](const auto& a, const auto& b) {
        return a.second.lastUse < b.second.lastUse;
    });
    if (newest != _clipsData.end()) TrimClips(newest->first);
}

engine::AudioClip SoundManager::GetClip(const std::string& key) {
    const SoundItem* item = Find(key);
    if (!item) return {};
    const std::size_t index = IndexOf(*item);
    LoadSound(index);
    auto it = _clipsData.find(index);
    return it == _clipsData.end() ? engine::AudioClip{} : it->second.clip;
}

// Players are released before the clips go. Clips the new level also lists stay cached, which
// saves HandleEndLoad from decoding them again.
void SoundManager::HandleStartLoad(LevelId level) {
    ForgetChecked();
    for (SoundItemPoolObject* p : _players)
        if (p->InUse() && !p->DontDestroyOnLoad()) p->ReleaseObject();
    // The iterator steps on before DropClip erases its entry, because erasing from a map
    // invalidates only the erased position.
    for (auto it = _clipsData.begin(); it != _clipsData.end();) {
        if (_soundsDictionary[it->first].ListsScene(level))
            ++it;
        else
            DropClip(it++);
    }
}

// Clips that survived the start of the load just get a new use stamp. When the level's clips
// exceed the budget, the ones loaded earlier in catalogue order are dropped again.
void SoundManager::HandleEndLoad(LevelId level) {
    for (std::size_t i = 0; i < _soundsDictionary.size(); ++i)
        if (_soundsDictionary[i].ListsScene(level)) LoadSound(i);
}

// The checked clips must go before the reload, or LoadSound would put clips of the old language
// back into the cache.
void SoundManager::OnLocalizationChange() {
    StopSoundGroup(SoundGroup::Voice);
    ForgetChecked();
    // The indices are saved first, since dropping the clips empties the map that holds them.
    std::vector<std::size_t> cached;
    for (const auto& [index, entry] : _clipsData)
        cached.push_back(index);
    while (!_clipsData.empty())
        DropClip(_clipsData.begin());
    for (std::size_t index : cached)
        LoadSound(index);
}

} // namespace core

/*
 * Plays one sound at a time on a reusable object and obeys the manager's events while it does.
 * Setup has to come before Play, which subscribes to those events and starts the clip; a missing
 * clip, a natural end and a stop all finish by handing the object to the manager's ReleaseSound.
 * ReleaseObject undoes what Play set up, so nothing of the old sound reaches the next one. The
 * volume heard is the item's own volume times a changing factor, which Update moves during a fade.
 */
#include "core/sound/SoundItemPoolObject.h"

#include "core/sound/SoundItem.h"
#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <algorithm>
#include <utility>

namespace core {

// Keeps only a pointer to the manager, which therefore has to live as long as this object is in
// use.
void SoundItemPoolObject::Setup(SoundManager& manager, engine::AudioPlayer source) {
    _soundManager = &manager;
    _audioSource = std::move(source);
}

bool SoundItemPoolObject::Play(const SoundItem& item, core::SoundGroup group, std::string tag, bool isLoop,
                               bool dontDestroyOnLoad, std::function<void()> callback) {
    _inUse = true;
    _stopping = false;
    _tween = {};
    // The handlers below capture this object; they are held in _subscriptions so that
    // ReleaseObject can drop them all together.
    _subscriptions.push_back(_soundManager->OnStopAllSounds.Subscribe([this] { Stop(0); }));
    _subscriptions.push_back(_soundManager->OnStopSoundGroup.Subscribe([this](core::SoundGroup g) {
        if (g == _group) Stop(0);
    }));
    _subscriptions.push_back(_soundManager->OnStopSound.Subscribe(
        [this](SoundKeyType keyType, const std::string& key, float time) {
            if (Matches(keyType, key)) Stop(time);
        }));
    _subscriptions.push_back(
        _soundManager->OnChangeSoundGroupState.Subscribe([this](core::SoundGroup g, bool on) {
            // A sound that is fading out is left alone, so switching its group back on cannot
            // revive it.
            if (g != _group || _stopping) return;
            // A tween still running would overwrite the new volume on the next Update.
            _tween = {};
            SetVolume(on ? 1.0f : 0.0f);
        }));
    _subscriptions.push_back(_soundManager->OnChangeSoundVolume.Subscribe(
        [this](SoundKeyType keyType, const std::string& key, float volume, float time) {
            if (Matches(keyType, key) && !_stopping) TweenVolume(volume, time);
        }));

    _group = group;
    _soundKey = item.SoundId;
    _soundTag = std::move(tag);
    _volume = item.Volume;
    _callback = std::move(callback);

    engine::AudioClip clip = _soundManager->GetClip(_soundKey);
    if (!clip) {
        engine::LogInfo("Sound", "Start sound with null clip: " + _soundKey);
        _soundManager->ReleaseSound(*this);
        // The false result tells the caller that nothing plays; the callback is not run here.
        return false;
    }
    _audioSource.SetGroup(std::string(SoundGroupName(group)));
    _dontDestroyOnLoad = dontDestroyOnLoad;
    _volumeValue = 1.0f;
    _audioSource.Play(clip, _volume * _volumeValue, isLoop);
    // Only EndRoutine runs the callback, so a looping sound, which has no natural end, never
    // reaches it.
    if (!isLoop) StartTask(EndRoutine());
    return true;
}

engine::Task SoundItemPoolObject::EndRoutine() {
    // The clip's length first, so a clip is never reported ended early in game time; then the mixer's word,
    // since the device plays in real time.
    co_await engine::WaitForSecondsRealtime(_audioSource.ClipLength());
    co_await engine::WaitWhile([this] { return _audioSource.IsPlaying(); });
    // Taken out before the release, because ReleaseObject empties _callback, and run after it, so
    // the callback must not count on this object still holding the sound.
    auto callback = std::exchange(_callback, nullptr);
    _soundManager->ReleaseSound(*this);
    if (callback) callback();
}

void SoundItemPoolObject::ReleaseObject() {
    _subscriptions.clear();
    _callback = nullptr;
    _audioSource.Stop();
    // Ends an EndRoutine that is still waiting; left alone, it could release this object in the
    // middle of its next sound.
    StopAllTasks();
    _tween = {};
    _inUse = false;
    _stopping = false;
    _soundKey.clear();
    _soundTag.clear();
    _dontDestroyOnLoad = false;
    Owner().SetActive(false);
}

float SoundItemPoolObject::ClipLength() const {
    return static_cast<float>(_audioSource.ClipLength());
}

// The factor is stored apart from the item's volume, so a later tween can start from it: volume
// 0.5 with factor 0.4 plays at 0.2.
void SoundItemPoolObject::SetVolume(float value) {
    _volumeValue = value;
    _audioSource.SetVolume(_volume * value);
}

bool SoundItemPoolObject::Matches(SoundKeyType keyType, const std::string& key) const {
    return (keyType == SoundKeyType::tag && key == _soundTag) ||
           (keyType == SoundKeyType::key && key == _soundKey);
}

void SoundItemPoolObject::Stop(float time) {
    // An immediate stop also cuts short a fade that is already under way.
    if (time <= 0) {
        FinishStop();
        return;
    }
    if (_stopping) return; // the fade already under way ends it
    // Makes Update finish the stop when the fade is over, and keeps volume and group changes from
    // interrupting it.
    _stopping = true;
    TweenVolume(0.0f, time);
}

void SoundItemPoolObject::TweenVolume(float to, float time) {
    if (time <= 0) {
        _tween = {};
        SetVolume(to);
        if (_stopping) FinishStop();
        return;
    }
    // Starts from the present factor, so replacing a tween halfway causes no jump in volume.
    _tween = VolumeTween{true, _volumeValue, to, time, 0};
}

void SoundItemPoolObject::FinishStop() {
    _audioSource.Stop();
    _soundManager->ReleaseSound(*this);
}

void SoundItemPoolObject::Update() {
    if (!_tween.active) return;
    // Unscaled time lets a fade finish even while the game's time is slowed or halted.
    _tween.elapsed += GetTime().unscaledDeltaTime;
    // The duration is above zero, since TweenVolume handles the rest at once. The cap stops a long
    // frame from overshooting: fading 1 to 0 over 2 s gives t = 0.25 and factor 0.75 after 0.5 s.
    const double t = std::min(1.0, _tween.elapsed / _tween.duration);
    SetVolume(_tween.from + static_cast<float>(t) * (_tween.to - _tween.from));
    if (t < 1.0) return;
    _tween.active = false;
    if (_stopping) FinishStop();
}

// Objects made from this template have no manager or audio source yet; Setup must supply both
// before the first Play.
void RegisterSoundItemPoolObjectTemplate(engine::World& world) {
    world.RegisterTemplate(
        std::string(SoundItemPoolObjectTemplatePath),
        [](engine::World& w, engine::Transform* parent, engine::Container&) -> engine::GameObject& {
            engine::GameObject& object = w.CreateObject("SoundItemPoolObject", parent);
            object.AddComponent<SoundItemPoolObject>();
            return object;
        });
}

} // namespace core

/*
 * Plays one phrase at a time and decides by priority whether a new request starts, waits, is
 * refused or takes over. Requests wait only while a phrase is current, and the next one starts
 * when that phrase ends or is stopped alone. Each start and each end raises _generation, so a late
 * report about an earlier phrase is recognised and ignored. Methods that end phrases gather the
 * callbacks, bring the state up to date and run them last, so a callback may call back into this
 * class.
 */
#include "core/sound/VoiceManager.h"

#include "core/scenes/LevelChanger.h"
#include "core/sound/SoundKeyType.h"
#include "core/sound/SoundManager.h"

#include <utility>

namespace core {

VoiceManager::VoiceManager(LevelChanger& levelChanger, SoundManager& soundManager, SoundSettings settings)
    : _levelChanger(levelChanger), _soundManager(soundManager), _settings(settings) {}

VoiceManager::~VoiceManager() = default;

void VoiceManager::Initialize() {
    // Bound after the sound service, so its own scene-load handler (which silences the old scene) runs first.
    _startLoad = _levelChanger.OnStartLoad.Subscribe([this](LevelId) { StopCurrentVoice(); });
}

void VoiceManager::Dispose() {
    _startLoad.Reset();
}

// For example, while a phrase of priority 2 plays, a request of 1 is refused and its callback runs
// at once, another key of 2 waits or follows InterruptType, and a request of 3 takes over and
// empties the queue.
void VoiceManager::PlayVoice(const std::string& key, const std::string& tag, std::function<void()> callback,
                             int priority) {
    if (key.empty()) return;
    Voice voice{key, tag, std::move(callback), priority};
    if (!_currentVoice) {
        Play(std::move(voice));
        return;
    }
    const int current = _currentVoice->Priority;
    if (priority == current) {
        // A repeat of the playing phrase is ignored whatever the settings, and its callback does
        // not run.
        if (key == _currentVoice->Key) return;
        if (_settings.VoiceQueueEnabled) {
            _voicesQueue.push_back(std::move(voice));
            return;
        }
        if (_settings.InterruptType == VoiceInterruptType::ContinuePrevious) {
            // Dropped like a refused phrase: a caller waiting for its end is not left waiting.
            if (voice.Callback) voice.Callback();
            return;
        }
    } else if (priority < current) {
        if (voice.Callback) voice.Callback();
        return;
    }
    // Higher (or an interrupting equal one): the current phrase's callback, then the waiting ones in order.
    Callbacks done;
    // The new phrase is current before any callback runs, so a callback that asks for another
    // phrase is weighed against the new one.
    TakeDownCurrent(done);
    std::deque<Voice> waiting;
    waiting.swap(_voicesQueue);
    for (Voice& v : waiting)
        if (v.Callback) done.push_back(std::move(v.Callback));
    Play(std::move(voice));
    Run(done);
}

void VoiceManager::PlayPopupVoice(const std::string& key, const std::string& tag, std::function<void()> callback) {
    PlayVoice(key, tag, std::move(callback), PopupPriority);
}

void VoiceManager::PlayTutorialVoice(const std::string& key, const std::string& tag,
                                     std::function<void()> callback) {
    PlayVoice(key, tag, std::move(callback), TutorialPriority);
}

void VoiceManager::PlayRightWrongVoice(const std::string& key, const std::string& tag,
                                       std::function<void()> callback) {
    PlayVoice(key, tag, std::move(callback), RightWrongPriority);
}

void VoiceManager::StopCurrentVoice() {
    if (!_currentVoice) return;
    Callbacks done;
    TakeDownCurrent(done);
    StartNextQueued();
    Run(done);
}

// Here the waiting phrases' callbacks run before the current one's, the reverse of a takeover in
// PlayVoice. With no current phrase nothing happens.
void VoiceManager::StopCurrentVoiceAndQueue(bool withCallbacks) {
    if (!_currentVoice) return;
    Callbacks done;
    std::deque<Voice> waiting;
    waiting.swap(_voicesQueue);
    if (withCallbacks)
        for (Voice& v : waiting)
            if (v.Callback) done.push_back(std::move(v.Callback));
    TakeDownCurrent(done);
    Run(done);
}

// The playing phrase goes on. The queue is emptied before the callbacks run, so phrases they add
// are kept.
void VoiceManager::ClearQueue(bool withCallbacks) {
    std::deque<Voice> waiting;
    waiting.swap(_voicesQueue);
    if (!withCallbacks) return;
    Callbacks done;
    for (Voice& v : waiting)
        if (v.Callback) done.push_back(std::move(v.Callback));
    Run(done);
}

// Catches phrases whose sound was stopped or released elsewhere, for instance by StopAll, since
// such sounds do not report their end. Without this the phrase would stay current and block the
// queue.
void VoiceManager::Tick() {
    if (_currentVoice && !_starting && !_soundManager.IsPlayed(_currentVoice->Key)) Finish();
}

// The phrase's own callback stays in _currentVoice; the sound service gets only a small one
// carrying the generation. The Ref lets that one do nothing if this object is gone by then.
void VoiceManager::Play(Voice voice) {
    const std::string key = voice.Key, tag = voice.Tag;
    _currentVoice = std::move(voice);
    const std::uint64_t generation = ++_generation;
    engine::Ref<VoiceManager> self(this);
    // Keeps Tick from taking the phrase for finished while its start is still under way.
    _starting = true;
    // A clip that does not start is reported by the sound service on the next frame, never inside this
    // call: a callback that asks for the same missing phrase again cannot recurse.
    _soundManager.PlayVoice(key, tag, [self, generation] {
        if (VoiceManager* manager = self.Get()) manager->OnClipEnd(generation);
    });
    _starting = false;
}

// Needs a current phrase. It is cleared and the generation raised before the sound stops, so
// nothing triggered by the stop can finish it a second time.
void VoiceManager::TakeDownCurrent(Callbacks& done) {
    Voice voice = std::move(*_currentVoice);
    _currentVoice.reset();
    ++_generation;
    _soundManager.StopSound(SoundKeyType::key, voice.Key, 0);
    if (voice.Callback) done.push_back(std::move(voice.Callback));
}

// Needs a current phrase. The next queued phrase starts before the callback runs, so an
// equal-priority request from the callback cannot jump the queue.
void VoiceManager::Finish() {
    Callbacks done;
    Voice voice = std::move(*_currentVoice);
    _currentVoice.reset();
    ++_generation;
    if (voice.Callback) done.push_back(std::move(voice.Callback));
    StartNextQueued();
    Run(done);
}

void VoiceManager::StartNextQueued() {
    if (_currentVoice || _voicesQueue.empty()) return;
    Voice next = std::move(_voicesQueue.front());
    _voicesQueue.pop_front();
    Play(std::move(next));
}

// If a phrase started as generation 7 is taken down (8) and another starts (9), a late report for
// 7 matches nothing and is dropped.
void VoiceManager::OnClipEnd(std::uint64_t generation) {
    if (_currentVoice && generation == _generation) Finish();
}

// Call this last: a callback may start or stop phrases. The list belongs to the calling method, so
// nested calls do not disturb it.
void VoiceManager::Run(Callbacks& done) {
    for (auto& callback : done)
        callback();
}

} // namespace core

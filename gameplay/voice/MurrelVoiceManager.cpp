/*
 * Plays voice phrases one at a time through the sound service and queues, refuses or interrupts by
 * priority. PlayVoice hands a phrase to Start; its end arrives through OnClipEnd or is noticed by
 * Tick, and both lead to Finish, which starts the next waiting phrase. Methods that change the
 * playing phrase first collect the callbacks they owe in a local list and run them once the state
 * is settled, because a callback may call back into this class. A generation number ties a
 * reported end to the phrase it belongs to.
 */
#include "gameplay/voice/MurrelVoiceManager.h"

#include "core/scenes/LevelChanger.h"
#include "core/sound/SoundKeyType.h"
#include "core/sound/SoundManager.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace gameplay {

MurrelVoiceManager::MurrelVoiceManager(core::LevelChanger& levelChanger, core::SoundManager& soundManager)
    : _levelChanger(levelChanger), _soundManager(soundManager) {}

MurrelVoiceManager::~MurrelVoiceManager() = default;

void MurrelVoiceManager::Initialize() {
    _startLoad = _levelChanger.OnStartLoad.Subscribe([this](core::LevelId) { OnStartLoad(); });
    _endLoad = _levelChanger.OnEndLoad.Subscribe([this](core::LevelId) { _silenced = false; });
}

// Both handlers capture this, so the subscriptions must not outlive the manager.
void MurrelVoiceManager::Dispose() {
    _startLoad.Reset();
    _endLoad.Reset();
}

void MurrelVoiceManager::PlayVoice(const std::string& key, const std::string& tag,
                                   std::function<void()> callback, int priority) {
    // The callback still runs, so a caller waiting for the phrase to end is not left hanging
    // during a load.
    if (_silenced) {
        if (callback) callback();
        return;
    }
    Callbacks done;
    if (_isVoicePlaying) {
        if (priority == _currentPriority) {
            // Compared with the playing key alone: while A plays, B can be queued twice, but a
            // second A is dropped unless it is repeatable.
            if (key == _currentKey && !IsRepeatable(key)) return;
            _nextPhrases.push_back({key, tag, priority, std::move(callback)});
            return;
        }
        // With a tutorial phrase (3) playing, a gameplay phrase (2) ends here and a popup phrase
        // (4) goes on to interrupt.
        if (priority < _currentPriority) {
            if (callback) callback();
            return;
        }
        std::deque<MurrelVoice> waiting;
        waiting.swap(_nextPhrases);
        for (MurrelVoice& phrase : waiting) {
            _soundManager.StopSound(core::SoundKeyType::key, phrase.Key, 0);
            if (phrase.Callback) done.push_back(std::move(phrase.Callback));
        }
        // Marked idle under a new generation before the stop, so an end reported by StopSound
        // itself is ignored in OnClipEnd.
        _isVoicePlaying = false;
        ++_generation;
        _soundManager.StopSound(core::SoundKeyType::key, _currentKey, 0);
        if (_currentCallback) done.push_back(std::exchange(_currentCallback, nullptr));
    }
    if (!Start({key, tag, priority, std::move(callback)}, done)) StartNextWaiting(done);
    Run(done);
}

void MurrelVoiceManager::PlayRightWrongVoice(const std::string& key, const std::string& tag,
                                             std::function<void()> callback) {
    PlayVoice(key, tag, std::move(callback), RightWrongPriority);
}

void MurrelVoiceManager::PlayTutorialVoice(const std::string& key, const std::string& tag,
                                           std::function<void()> callback) {
    PlayVoice(key, tag, std::move(callback), TutorialPriority);
}

void MurrelVoiceManager::PlayPopupVoice(const std::string& key, const std::string& tag,
                                        std::function<void()> callback) {
    PlayVoice(key, tag, std::move(callback), PopupPriority);
}

bool MurrelVoiceManager::PlaySfx(const std::string& key, const std::string& tag,
                                 std::function<void()> callback, bool isLoop, bool dontDestroyOnLoad) {
    return _soundManager.PlaySfx(key, tag, std::move(callback), isLoop, dontDestroyOnLoad);
}

bool MurrelVoiceManager::IsClipExists(const std::string& key) {
    return _soundManager.IsClipExists(key);
}

void MurrelVoiceManager::ResetQueue() {
    // Swapped into a local first, so phrases the callbacks queue land in the emptied member and
    // are not swept up in this pass.
    std::deque<MurrelVoice> waiting;
    waiting.swap(_nextPhrases);
    Callbacks done;
    for (MurrelVoice& phrase : waiting)
        if (phrase.Callback) done.push_back(std::move(phrase.Callback));
    Run(done);
}

void MurrelVoiceManager::ForceStopVoice() {
    if (!_isVoicePlaying) return;
    _isVoicePlaying = false;
    ++_generation;
    _nextPhrases.clear();
    _soundManager.StopSound(core::SoundKeyType::key, _currentKey, 0);
    // The member is emptied before the call, so a callback that starts a new phrase can store its
    // own callback there.
    if (auto callback = std::exchange(_currentCallback, nullptr)) callback();
}

void MurrelVoiceManager::Tick() {
    if (_isVoicePlaying && !_soundManager.IsPlayed(_currentKey)) Finish();
}

// Overwrites the current callback, so the caller must already have taken out the previous
// phrase's.
bool MurrelVoiceManager::Start(MurrelVoice phrase, Callbacks& done) {
    _currentKey = phrase.Key;
    _currentPriority = phrase.Priority;
    _currentCallback = std::move(phrase.Callback);
    _isVoicePlaying = true;
    // If A starts as 1, an interruption makes it 2 and B starts as 3; a late end of A carries 1
    // and no longer matches.
    const std::uint64_t generation = ++_generation;
    _startingGeneration = generation;
    _endedWhileStarting = false;
    // The sound service may hold the lambda longer than this object lives, so it goes through a
    // reference it can test instead of a bare this.
    engine::Ref<MurrelVoiceManager> self(this);
    // A phrase that cannot start hands its callback to the sound service's own one, which comes on the next
    // frame: a caller that asks again from its callback then cannot recurse.
    auto notStarted = std::make_shared<std::function<void()>>();
    const bool started = _soundManager.PlayVoice(phrase.Key, phrase.Tag, [self, generation, notStarted] {
        MurrelVoiceManager* manager = self.Get();
        if (!manager) return;
        if (*notStarted)
            std::exchange(*notStarted, nullptr)();
        else
            manager->OnClipEnd(generation);
    });
    // Generations count up from 1, so 0 means that no start is in progress.
    _startingGeneration = 0;
    if (started && !_endedWhileStarting) return true;
    _isVoicePlaying = false;
    if (!started)
        *notStarted = std::exchange(_currentCallback, nullptr);
    else if (_currentCallback)
        done.push_back(std::exchange(_currentCallback, nullptr));
    return false;
}

void MurrelVoiceManager::Finish() {
    Callbacks done;
    _isVoicePlaying = false;
    if (_currentCallback) done.push_back(std::exchange(_currentCallback, nullptr));
    StartNextWaiting(done);
    Run(done);
}

void MurrelVoiceManager::StartNextWaiting(Callbacks& done) {
    // A phrase that fails to start leaves the manager idle and the loop tries the next: with A
    // failing and B starting, C stays queued.
    while (!_isVoicePlaying && !_nextPhrases.empty()) {
        MurrelVoice next = std::move(_nextPhrases.front());
        _nextPhrases.pop_front();
        Start(std::move(next), done);
    }
}

void MurrelVoiceManager::OnClipEnd(std::uint64_t generation) {
    // An end reported from inside the PlayVoice call is just noted; Start reads the flag when the
    // call returns, so Finish does not run in the middle of a start.
    if (generation == _startingGeneration) {
        _endedWhileStarting = true;
        return;
    }
    if (_isVoicePlaying && generation == _generation) Finish();
}

void MurrelVoiceManager::OnStartLoad() {
    // Silenced first, so what the callbacks below ask for is refused rather than started in a scene
    // that is going away.
    _silenced = true;
    // The queue goes first: ForceStopVoice clears waiting phrases without running their callbacks,
    // so the other order would lose them.
    ResetQueue();
    ForceStopVoice();
}

// The list must be the caller's local, since a callback may re-enter PlayVoice, which fills a list
// of its own.
void MurrelVoiceManager::Run(Callbacks& done) {
    for (auto& callback : done)
        callback();
}

bool MurrelVoiceManager::IsRepeatable(const std::string& key) {
    return std::find(RepeatableKeys.begin(), RepeatableKeys.end(), key) != RepeatableKeys.end();
}

} // namespace gameplay

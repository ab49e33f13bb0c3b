#pragma once
#include "core/sound/SoundSettings.h"
#include "core/sound/Voice.h"
#include "engine/Container.h"
#include "engine/Event.h"
#include "engine/Trackable.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace core {

class LevelChanger;
class SoundManager;

// One voice phrase at a time for the whole run, over the sound service: a phrase of the playing one's
// priority waits in a first-in first-out queue (a repeat of the playing key is dropped, without its
// callback), a lower one is refused with its callback run at once, a higher one stops the playing phrase
// and empties the queue (their callbacks run) and plays.
//
// A phrase whose clip cannot start, or that goes silent without its end being reported (a stop from
// elsewhere), ends like one that finished: its callback runs and the queue goes on. Callbacks run once the
// state has settled, so a callback may ask for another phrase and sees the one that now plays.
class VoiceManager : public engine::Trackable,
                     public engine::IInitializable,
                     public engine::ITickable,
                     public engine::IDisposable {
public:
    static constexpr int PopupPriority = 20;
    static constexpr int TutorialPriority = 10;
    static constexpr int RightWrongPriority = -10;

    VoiceManager(LevelChanger& levelChanger, SoundManager& soundManager, SoundSettings settings = {});
    ~VoiceManager() override;

    // An empty key does nothing, not even the callback.
    void PlayVoice(const std::string& key, const std::string& tag, std::function<void()> callback, int priority);
    void PlayPopupVoice(const std::string& key, const std::string& tag, std::function<void()> callback);
    void PlayTutorialVoice(const std::string& key, const std::string& tag, std::function<void()> callback);
    void PlayRightWrongVoice(const std::string& key, const std::string& tag, std::function<void()> callback);

    // Stops the playing phrase (its callback runs); the first waiting one plays. Nothing when idle.
    void StopCurrentVoice();
    // Stops the playing phrase and empties the queue; the waiting callbacks run (in order) only with
    // `withCallbacks`, then the playing one's. Nothing when idle.
    void StopCurrentVoiceAndQueue(bool withCallbacks);
    // Empties the queue, running the waiting callbacks in order with `withCallbacks`.
    void ClearQueue(bool withCallbacks);

    bool IsSpeaking() const { return _currentVoice.has_value(); }
    const Voice* CurrentVoice() const { return _currentVoice ? &*_currentVoice : nullptr; }
    std::size_t QueuedCount() const { return _voicesQueue.size(); }
    SoundSettings& Settings() { return _settings; }

    // Subscribes to the scene switcher: a scene load stops the playing phrase and the next one speaks on.
    void Initialize() override;
    // Notices a phrase that went silent without its end being reported.
    void Tick() override;
    void Dispose() override;

private:
    using Callbacks = std::vector<std::function<void()>>;

    // Makes the phrase the current one and asks for its clip; one that does not start stays current until
    // the sound service's late report (or the next tick) ends it.
    void Play(Voice voice);
    // Stops the current phrase's sound and takes it out; its callback goes to `done`.
    void TakeDownCurrent(Callbacks& done);
    // The current phrase is over: the next waiting one plays, then the callbacks run.
    void Finish();
    void StartNextQueued();
    void OnClipEnd(std::uint64_t generation);
    static void Run(Callbacks& done);

    LevelChanger& _levelChanger;
    SoundManager& _soundManager;
    SoundSettings _settings;
    std::optional<Voice> _currentVoice;
    std::deque<Voice> _voicesQueue;
    // Tells the clip end of the current phrase from those of phrases taken down before.
    std::uint64_t _generation = 0;
    // Set while the clip is asked for: until then the player is not in use, so the tick must not end it.
    bool _starting = false;
    engine::Subscription _startLoad;
};

} // namespace core

#pragma once
#include "engine/Container.h"
#include "engine/Event.h"
#include "engine/Trackable.h"
#include "gameplay/voice/MurrelVoice.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class LevelChanger;
class SoundManager;
} // namespace core

namespace gameplay {

// The voice-phrase queue of a scene: one phrase at a time, and a new one waits, interrupts or is refused by
// its priority (higher wins).
//
// Every phrase's callback runs exactly once: when its clip ends, when it is interrupted or refused, when the
// queue is reset, or when the phrase goes silent without its end being reported (a clip that does not load,
// a stop from elsewhere), which the per-frame tick notices and treats as its end. Two exceptions: a repeat
// of the playing key at the same priority is dropped without its callback, and ForceStopVoice drops the
// waiting phrases without theirs.
//
// Callbacks always run after the queue has settled, so a callback may call PlayVoice, ResetQueue or
// ForceStopVoice: it sees the phrase that now plays, never one half taken down.
class MurrelVoiceManager : public engine::Trackable,
                           public engine::IInitializable,
                           public engine::ITickable,
                           public engine::IDisposable {
public:
    static constexpr int RightWrongPriority = 1;
    static constexpr int GameplayPriority = 2;
    static constexpr int TutorialPriority = 3;
    static constexpr int PopupPriority = 4;
    // Phrases that queue behind themselves: the two answers of the edible step are said once per item.
    static constexpr std::array<std::string_view, 2> RepeatableKeys{"v_edibleStep2ItInedible",
                                                                    "v_edibleStep2ItEdible"};

    MurrelVoiceManager(core::LevelChanger& levelChanger, core::SoundManager& soundManager);
    ~MurrelVoiceManager() override;

    // With a phrase playing: equal priority waits in first-in first-out order (a repeat of the playing key
    // is dropped), lower is refused with its callback run at once, higher stops the playing and every
    // waiting phrase (their callbacks run, in queue order, then the playing one's) and plays.
    void PlayVoice(const std::string& key, const std::string& tag, std::function<void()> callback,
                   int priority = GameplayPriority);
    void PlayRightWrongVoice(const std::string& key, const std::string& tag, std::function<void()> callback);
    void PlayTutorialVoice(const std::string& key, const std::string& tag, std::function<void()> callback);
    void PlayPopupVoice(const std::string& key, const std::string& tag, std::function<void()> callback);
    // The sound service's effects, unchanged.
    bool PlaySfx(const std::string& key, const std::string& tag, std::function<void()> callback, bool isLoop,
                 bool dontDestroyOnLoad);

    // Whether the key has a clip that loads now; ask before a phrase whose callback moves the game on.
    bool IsClipExists(const std::string& key);

    bool IsVoicePlaying() const { return _isVoicePlaying; }
    // The priority of the playing phrase, or of the last one once idle.
    int CurrentVoicePriority() const { return _currentPriority; }
    const std::string& CurrentVoiceKey() const { return _currentKey; }
    std::size_t QueuedCount() const { return _nextPhrases.size(); }
    // True from the start of a scene load until it has loaded: phrases are refused then.
    bool IsSilenced() const { return _silenced; }

    // Takes the phrases waiting now out of the queue and runs their callbacks in order; the playing phrase
    // goes on. Phrases queued by those callbacks stay queued.
    void ResetQueue();
    // Stops the playing phrase and empties the queue; only the playing phrase's callback runs. Nothing when
    // idle.
    void ForceStopVoice();

    // Subscribes to the scene switcher.
    void Initialize() override;
    // Notices a phrase that went silent without its end being reported.
    void Tick() override;
    void Dispose() override;

private:
    using Callbacks = std::vector<std::function<void()>>;

    // Makes the phrase the playing one and starts its clip. False, with the phrase idle again and its
    // callback moved to `done`, when the clip did not start.
    bool Start(MurrelVoice phrase, Callbacks& done);
    // The playing phrase is over: the next waiting phrase that starts plays, then the callbacks run.
    void Finish();
    void StartNextWaiting(Callbacks& done);
    void OnClipEnd(std::uint64_t generation);
    void OnStartLoad();
    static void Run(Callbacks& done);
    static bool IsRepeatable(const std::string& key);

    core::LevelChanger& _levelChanger;
    core::SoundManager& _soundManager;
    std::deque<MurrelVoice> _nextPhrases;
    std::string _currentKey;
    int _currentPriority = 0;
    std::function<void()> _currentCallback;
    bool _isVoicePlaying = false;
    bool _silenced = false;
    // Tells the clip end of the playing phrase from those of phrases stopped before.
    std::uint64_t _generation = 0;
    // Set while the sound service is asked to start a clip: a play that fails reports its end at once.
    std::uint64_t _startingGeneration = 0;
    bool _endedWhileStarting = false;
    engine::Subscription _startLoad;
    engine::Subscription _endLoad;
};

} // namespace gameplay

#pragma once
#include "engine/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/EaseCurve.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

enum class LoopType {
    Restart, // each loop starts over from the start value
    Yoyo,    // every other loop plays backwards
};

class SequenceCore;

// The timeline shared by every tween and sequence: delay, loops, ease, callbacks and the position they
// read. What is animated lives in the subclasses. Handles and the engine drive it; a tween inside a
// sequence is driven by the sequence's time only, and its own controls are ignored.
//
// Position is time since the tween was first played, delay included. Every step goes to a position: the
// value there is applied, and callbacks run in the order start, step complete (each loop left), update,
// complete, kill. A callback may kill or restart the tween: the step stops there.
class TweenCore {
public:
    using Callback = std::function<void()>;

    TweenCore(std::weak_ptr<void> life, const void* key, double duration);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings
    void SetEase(Ease ease);
    void SetEase(EaseCurve curve);
    // count < 0: endless; 0 reads as 1.
    void SetLoops(int count, LoopType type);
    void SetDelay(double seconds) { _delay = seconds > 0 ? seconds : 0; }
    void SetSpeedBased(bool on) { _speedBased = on; }
    void SetTimeKind(TimeKind kind) { _kind = kind; }
    void SetRelative(bool on) { _relative = on; }
    void SetAutoKill(bool on) { _autoKill = on; }
    void SetOnStart(Callback cb) { _onStart = Wrap(std::move(cb)); }
    void SetOnUpdate(Callback cb) { _onUpdate = Wrap(std::move(cb)); }
    void SetOnStepComplete(Callback cb) { _onStepComplete = Wrap(std::move(cb)); }
    void SetOnComplete(Callback cb) { _onComplete = Wrap(std::move(cb)); }
    void SetOnKill(Callback cb) { _onKill = Wrap(std::move(cb)); }
    Callback OnCompleteCallback() const { return _onComplete ? *_onComplete : Callback{}; }

    // Control
    void Pause();
    void Play();
    void Restart();
    void Kill(bool complete);
    void Complete();

    // State
    bool IsActive() const { return !_killed && TargetAlive(); }
    bool IsPlaying() const { return IsActive() && !_paused && !_complete; }
    bool IsPaused() const { return _paused; }
    bool IsComplete() const { return _complete; }
    bool IsKilled() const { return _killed; }
    bool InSequence() const { return _parent != nullptr; }
    bool TargetAlive() const { return !_life.expired(); }
    const void* Key() const { return _key; }
    TimeKind Kind() const { return _kind; }
    bool SpeedBased() const { return _speedBased; }
    // A speed-based tween knows its duration only once it has started; before that this is its speed.
    double Duration(bool includeLoops) const;
    double Elapsed(bool includeLoops) const;
    double Delay() const { return _delay; }
    int Loops() const { return _loops; }
    long long CompletedLoops() const { return _complete ? _loop + 1 : _loop; }
    // The delay and every loop: the time a sequence gives it.
    double FullLength() const;

    // Driving
    void Advance(double delta) { Goto(_position + (delta > 0 ? delta : 0), true); }
    void Goto(double position, bool callbacks);
    // Back to the start value without callbacks (a restart, or a sequence moving back over it).
    void Rewind();
    // The target died: no callback runs, nothing is touched again.
    void KillSilently();
    long long CreatedFrame() const { return _createdFrame; }
    void SetCreatedFrame(long long frame) { _createdFrame = frame; }

protected:
    enum class Landing { Between, Start, End };

    // Reads the start values; runs once, when the delay is over.
    virtual void Startup() {}
    // How far a speed-based tween travels, known after Startup.
    virtual double Distance() const { return 0; }
    // Shows the eased progress; at a landing the exact start or end value instead.
    virtual void Apply(double eased, Landing landing, bool callbacks) = 0;
    // A sequence's nested tweens go back to their start for the next loop.
    virtual void RewindTimeline() {}
    virtual void OnKilled() {}

    bool Relative() const { return _relative; }
    std::uint64_t Generation() const { return _generation; }

private:
    friend class SequenceCore;
    using CallbackPtr = std::shared_ptr<const Callback>;

    static CallbackPtr Wrap(Callback cb) {
        return cb ? std::make_shared<const Callback>(std::move(cb)) : nullptr;
    }
    // Runs a callback held by value, so it may replace itself; false when it killed or restarted the tween.
    bool Call(const CallbackPtr& cb, std::uint64_t generation);
    bool Backward(long long loop) const { return _loopType == LoopType::Yoyo && loop % 2 == 1; }
    void Locate(double local, long long& loop, double& fraction, bool& finished) const;
    void ApplyProgress(double progress, Landing hint, bool callbacks);
    void ApplyLoopEnd(long long loop, bool callbacks);
    void FinishNow();
    void MarkKilled();
    bool RefuseInSequence(const char* what) const;

    std::weak_ptr<void> _life;
    const void* _key;
    SequenceCore* _parent = nullptr;

    double _duration;
    double _delay = 0;
    int _loops = 1;
    int _loopsSet = 1; // what SetLoops asked, as finishing an endless tween counts its loops
    LoopType _loopType = LoopType::Restart;
    Ease _ease = DefaultEase;
    std::optional<EaseCurve> _curve;
    TimeKind _kind = TimeKind::Scaled;
    bool _speedBased = false;
    bool _relative = false;
    bool _autoKill = true;

    CallbackPtr _onStart, _onUpdate, _onStepComplete, _onComplete, _onKill;

    double _position = 0;
    long long _loop = 0;
    long long _createdFrame = -1;
    std::uint64_t _generation = 0;
    bool _startedUp = false;
    bool _startFired = false;
    bool _applied = false; // shows something other than what it found, so a rewind has work to do
    bool _complete = false;
    bool _paused = false;
    bool _killed = false;
};

} // namespace engine

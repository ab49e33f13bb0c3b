/*
 * Turns a position in seconds into loops, eased progress and callbacks. Goto does the central
 * work: it waits out the delay, starts up once, lands each loop it passes, applies the value and
 * reports completion. Restart goes through Rewind, while Complete and a completing Kill jump to
 * the end through Goto. Kills and restarts raise `_generation`, so a Goto that is interrupted by
 * its own callback can tell and stop.
 */
#include "engine/tween/TweenCore.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {
// Positions are compared with a little slack, so 30 frames of exactly 1/60 s reach 0.5 s despite rounding.
constexpr double TimeSlack = 1e-9;
// An ease this close to 0 or 1 at a bound lands on the exact start or end value.
constexpr double LandingSlack = 1e-6;
constexpr double Endless = std::numeric_limits<double>::infinity();
} // namespace

TweenCore::TweenCore(std::weak_ptr<void> life, const void* key, double duration)
    : _life(std::move(life)), _key(key), _duration(duration > 0 ? duration : 0) {}

void TweenCore::SetEase(Ease ease) {
    _ease = ease;
    // ApplyProgress prefers a curve when there is one, so it must go for the named ease to count.
    _curve.reset();
}

void TweenCore::SetEase(EaseCurve curve) {
    _curve = std::move(curve);
}

void TweenCore::SetLoops(int count, LoopType type) {
    // A count of 0 becomes 1, and each negative count becomes -1.
    _loops = count < 0 ? -1 : std::max(1, count);
    // FinishNow may cut `_loops` for an endless tween; Rewind restores it from this copy.
    _loopsSet = _loops;
    _loopType = type;
}

double TweenCore::Duration(bool includeLoops) const {
    if (!includeLoops) return _duration;
    return _loops < 0 ? Endless : _duration * _loops;
}

double TweenCore::Elapsed(bool includeLoops) const {
    const double local = std::max(0.0, _position - _delay);
    const double played = _loops < 0 ? local : std::min(local, _duration * _loops);
    if (includeLoops) return played;
    if (_complete) return _duration;
    // With a duration of 2, 5 seconds played and `_loop` at 2, this gives 1 second into the loop.
    return std::max(0.0, played - static_cast<double>(_loop) * _duration);
}

double TweenCore::FullLength() const {
    return _delay + Duration(true);
}

bool TweenCore::RefuseInSequence(const char* what) const {
    if (!_parent) return false;
    LogWarning("Tween", std::string(what) + " ignored: a tween inside a sequence follows the sequence");
    return true;
}

void TweenCore::Pause() {
    if (!RefuseInSequence("Pause")) _paused = true;
}

void TweenCore::Play() {
    if (!RefuseInSequence("Play")) _paused = false;
}

void TweenCore::Restart() {
    if (_killed || RefuseInSequence("Restart")) return;
    // Raised before rewinding, so a Goto whose callback called Restart returns without touching
    // the fresh state.
    ++_generation;
    _paused = false;
    Rewind();
}

void TweenCore::Rewind() {
    // Only a tween that has written a value puts its start back. `_applied` is cleared afterwards
    // because ApplyProgress sets it. The start-up flags stay, so the start values are not read
    // again and the start callback does not repeat.
    if (_applied && TargetAlive()) ApplyProgress(0, Landing::Start, false);
    RewindTimeline();
    _applied = false;
    _position = 0;
    _loop = 0;
    _loops = _loopsSet;
    _complete = false;
}

void TweenCore::Kill(bool complete) {
    if (_killed || RefuseInSequence("Kill")) return;
    if (!TargetAlive()) {
        KillSilently();
        return;
    }
    if (complete && !_complete) FinishNow();
    // Finishing may already have killed the tween, by auto-kill or from a callback; the check
    // keeps the kill callback from running twice.
    if (!_killed) MarkKilled();
}

void TweenCore::Complete() {
    if (_killed || RefuseInSequence("Complete")) return;
    if (!TargetAlive()) {
        KillSilently();
        return;
    }
    if (!_complete) FinishNow();
}

void TweenCore::FinishNow() {
    // An endless tween finishes the loop it is in.
    if (_loops < 0)
        _loops = static_cast<int>(std::min<long long>(_loop + 1, std::numeric_limits<int>::max()));
    // A position beyond the delay and all loops, which Locate brings back to the end of the last
    // loop.
    Goto(std::numeric_limits<double>::max(), true);
}

void TweenCore::MarkKilled() {
    // Set before the callback, so a Kill from inside it returns at once.
    _killed = true;
    ++_generation;
    OnKilled();
    if (_onKill) {
        CallbackPtr keep = _onKill;
        (*keep)();
    }
}

void TweenCore::KillSilently() {
    if (_killed) return;
    _killed = true;
    ++_generation;
    OnKilled();
}

// False means that the callback killed or restarted the tween, and the caller must stop there.
bool TweenCore::Call(const CallbackPtr& cb, std::uint64_t generation) {
    if (cb) {
        CallbackPtr keep = cb;
        (*keep)();
    }
    return _generation == generation;
}

void TweenCore::Locate(double local, long long& loop, double& fraction, bool& finished) const {
    finished = false;
    fraction = 1;
    // Without a length there is nothing to divide by: the tween is finished at once, in its last
    // loop or, if endless, in its current one.
    if (_duration <= 0) {
        finished = true;
        loop = _loops < 0 ? _loop : _loops - 1;
        return;
    }
    // Tested before the division, so 6 seconds into 3 loops of 2 is the end of loop 2, not the
    // start of a loop 3.
    if (_loops >= 0 && local + TimeSlack >= _duration * _loops) {
        finished = true;
        loop = _loops - 1;
        return;
    }
    // With a duration of 2, a local time of 5 gives loop 2 and fraction 0.5.
    loop = static_cast<long long>(std::floor(local / _duration));
    if (_loops >= 0) loop = std::min<long long>(loop, _loops - 1);
    fraction = std::clamp((local - static_cast<double>(loop) * _duration) / _duration, 0.0, 1.0);
}

void TweenCore::ApplyProgress(double progress, Landing hint, bool callbacks) {
    if (!TargetAlive()) return;
    const double eased = _curve ? _curve->EvaluateProgress(progress) : EvaluateEase(_ease, progress);
    Landing landing = Landing::Between;
    // The hint counts only if the ease really arrives. A curve ending at 0.5 stays Between and is
    // applied as 0.5.
    if (hint == Landing::End && std::fabs(eased - 1) < LandingSlack) landing = Landing::End;
    if (hint == Landing::Start && std::fabs(eased) < LandingSlack) landing = Landing::Start;
    _applied = true;
    Apply(eased, landing, callbacks);
}

void TweenCore::ApplyLoopEnd(long long loop, bool callbacks) {
    // A backward loop ends on the start value.
    if (Backward(loop))
        ApplyProgress(0, Landing::Start, callbacks);
    else
        ApplyProgress(1, Landing::End, callbacks);
}

void TweenCore::Goto(double position, bool callbacks) {
    if (_killed) return;
    position = std::max(0.0, position);
    _position = position;
    if (!TargetAlive()) return;
    const std::uint64_t generation = _generation;

    if (position + TimeSlack < _delay) {
        // Moved back into the delay (a sequence playing backwards): the start shows again.
        if (_applied) Rewind();
        // Rewind has set the position to 0, so it is stored again.
        _position = position;
        return;
    }
    // Happens once, when the delay is first passed, so the start values are those of that moment.
    if (!_startedUp) {
        _startedUp = true;
        Startup();
        if (_speedBased) {
            // Until now `_duration` held the speed, and Distance is asked only after Startup. A
            // distance of 10 at speed 4 gives 2.5 seconds.
            const double speed = _duration;
            _duration = speed > 0 ? Distance() / speed : 0;
        }
    }
    // Kept apart from start-up, so a tween first moved without callbacks still reports its start
    // later.
    if (callbacks && !_startFired) {
        _startFired = true;
        if (!Call(_onStart, generation)) return;
    }

    long long loop = 0;
    double fraction = 0;
    bool finished = false;
    Locate(position - _delay, loop, fraction, finished);
    // A long step passes through every loop between: from loop 0 to loop 2, loops 0 and 1 both
    // land and report. Moving back skips this.
    while (_loop < loop) {
        // The loop being left ends on its exact end, so a sequence's nested tweens all land and call back.
        ApplyLoopEnd(_loop, callbacks);
        if (_generation != generation) return;
        ++_loop;
        if (callbacks && !Call(_onStepComplete, generation)) return;
        // A restart loop sends nested tweens back to their start; other loop types go on from
        // where they are.
        if (_loopType == LoopType::Restart) RewindTimeline();
    }
    _loop = loop;

    // Keeps a finished tween that is moved past its end again from reporting completion twice.
    const bool wasComplete = _complete;
    _complete = finished;
    if (finished)
        ApplyLoopEnd(loop, callbacks);
    else
        ApplyProgress(Backward(loop) ? 1 - fraction : fraction, Landing::Between, callbacks);
    if (_generation != generation) return;
    if (callbacks && !Call(_onUpdate, generation)) return;
    if (!finished || wasComplete) return;
    if (callbacks && !Call(_onStepComplete, generation)) return;
    if (callbacks && !Call(_onComplete, generation)) return;
    // A nested tween stays alive, since its sequence may loop or play backward over it.
    if (_autoKill && !_parent) MarkKilled();
}

} // namespace engine

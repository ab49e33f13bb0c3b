/*
 * Builds a timeline of tweens and callbacks and plays it by moving one time cursor. Additions are
 * checked first and then go through Place, which keeps the items sorted and grows the duration. In
 * play, Apply turns eased progress into a time, and MoveTo gives each tween it reaches that time
 * counted from the tween's own start. Rewinding and killing are passed on to the nested tweens.
 */
#include "engine/tween/SequenceCore.h"

#include "engine/Log.h"

#include <algorithm>
#include <string>

namespace engine {

SequenceCore::SequenceCore(std::weak_ptr<void> life, const void* key) : TweenCore(std::move(life), key, 0) {
    SetEase(Ease::Linear);
}

bool SequenceCore::Locked(const char* what) const {
    if (_killed) return true;
    // The position check also locks a sequence still waiting in its delay, which has not started
    // up yet.
    if (!_startedUp && !_parent && _position <= 0) return false;
    LogWarning("Tween", std::string(what) + " ignored: a sequence is composed before it plays or is nested");
    return true;
}

bool SequenceCore::Accepts(TweenCore& tween) const {
    const char* why = nullptr;
    if (tween.IsKilled())
        why = "it was killed";
    else if (tween.InSequence())
        why = "it is already in a sequence";
    else if (tween._startedUp || tween._position > 0)
        why = "it has already played";
    // A sequence holding itself would own itself and pass Goto round without end.
    for (const TweenCore* up = this; up && !why; up = up->_parent)
        if (up == &tween) why = "a sequence cannot hold itself";
    if (why) {
        LogWarning("Tween", std::string("A tween was not added to the sequence: ") + why);
        return false;
    }
    // An endless length would make the sequence's duration infinite, leaving no finite place for a
    // later Append.
    if (tween._loops < 0) {
        LogWarning("Tween", "An endless tween in a sequence plays one loop");
        tween.SetLoops(1, tween._loopType);
    }
    // Place needs the length now, but a speed becomes a duration only at Startup. A speed of 5
    // therefore plays as 5 seconds.
    if (tween._speedBased) {
        LogWarning("Tween", "A speed-based tween in a sequence takes its speed as its duration");
        tween._speedBased = false;
    }
    return true;
}

void SequenceCore::Place(double at, std::shared_ptr<TweenCore> tween, CallbackPtr callback) {
    at = std::max(0.0, at);
    const double length = tween ? tween->FullLength() : 0.0;
    if (tween) tween->_parent = this;
    // Searching for the first later item puts this one after those with the same start, which
    // keeps the order of adding.
    auto pos =
        std::upper_bound(_items.begin(), _items.end(), at, [](double t, const Item& i) { return t < i.at; });
    _items.insert(pos, Item{at, length, std::move(tween), std::move(callback)});
    _lastStart = at;
    // With a duration of 2, a tween of length 1 placed at 0.5 changes nothing; placed at 1.5 it
    // grows the duration to 2.5.
    _duration = std::max(_duration, at + length);
}

void SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
    if (!tween || Locked("Append") || !Accepts(*tween)) return;
    Place(_duration, tween, nullptr);
}

void SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
    if (!tween || Locked("Join") || !Accepts(*tween)) return;
    Place(_lastStart, tween, nullptr);
}

void SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!tween || Locked("Insert") || !Accepts(*tween)) return;
    Place(at, tween, nullptr);
}

void SequenceCore::AppendInterval(double seconds) {
    if (Locked("AppendInterval")) return;
    // A Join after an interval starts together with the interval, not after it.
    _lastStart = _duration;
    _duration += std::max(0.0, seconds);
}

void SequenceCore::PrependInterval(double seconds) {
    if (Locked("PrependInterval")) return;
    seconds = std::max(0.0, seconds);
    for (auto& item : _items)
        item.at += seconds;
    _duration += seconds;
    _lastStart = 0;
}

void SequenceCore::AppendCallback(Callback callback) {
    if (Locked("AppendCallback")) return;
    Place(_duration, nullptr, Wrap(std::move(callback)));
}

void SequenceCore::InsertCallback(double at, Callback callback) {
    if (Locked("InsertCallback")) return;
    Place(at, nullptr, Wrap(std::move(callback)));
}

void SequenceCore::Apply(double eased, Landing landing, bool callbacks) {
    double time = eased * _duration;
    // The exact bounds replace a product that may be slightly off, so items at the very end are
    // reached. The clamp below holds back eases that overshoot.
    if (landing == Landing::End) time = _duration;
    if (landing == Landing::Start) time = 0;
    MoveTo(std::clamp(time, 0.0, _duration), callbacks);
}

void SequenceCore::MoveTo(double time, bool callbacks) {
    const double from = _time;
    if (time == from) return;
    // A callback or setter may kill or restart this sequence. The changed generation then stops
    // the loop before it overwrites `_time`.
    const std::uint64_t generation = _generation;
    if (time > from) {
        // Forward in time order, so a tween that starts where another ends reads the value it left.
        for (const Item& item : _items) {
            if (item.at > time) break;
            if (item.callback) {
                // Runs when from < at <= time: a move from 1 to 2 runs a callback at 2 but not one
                // at 1.
                if (from < item.at && callbacks && !Call(item.callback, generation)) return;
                continue;
            }
            // Tweens already passed are skipped. One that ends before `time` gets a position past
            // its length, which makes it finish.
            if (from < item.at + item.length) item.tween->Goto(time - item.at, callbacks);
            if (_generation != generation) return;
        }
    } else {
        // Backward in reverse order, so when tweens share a value the earliest one writes last.
        // Tweens not yet reached, or still finished at `time`, are left alone.
        for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
            if (!it->tween || from <= it->at || time >= it->at + it->length) continue;
            if (time <= it->at)
                it->tween->Rewind();
            else
                it->tween->Goto(time - it->at, callbacks);
            if (_generation != generation) return;
        }
    }
    _time = time;
}

void SequenceCore::RewindTimeline() {
    // Undoes the nested tweens without callbacks. The cursor then goes below 0, as a callback at 0
    // needs from < 0 to run.
    if (_time != BeforeStart) MoveTo(0, false);
    // Callbacks at time 0 run again on the next pass.
    _time = BeforeStart;
}

void SequenceCore::OnKilled() {
    // Nested tweens die without running their own kill callbacks.
    for (auto& item : _items)
        if (item.tween) item.tween->KillSilently();
}

} // namespace engine

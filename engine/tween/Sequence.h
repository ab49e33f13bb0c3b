#pragma once
#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>

namespace engine {

// A handle to a sequence: tweens and callbacks placed on one timeline, played, looped and killed as one.
// Tweens added become the sequence's; their own controls no longer apply. Compose it before it plays.
class Sequence : public BasicTween<Sequence> {
public:
    Sequence() = default;

    // At the current end.
    Sequence& Append(const Tween& tween) {
        return With(tween, [](SequenceCore& s, auto t) { s.Append(t); });
    }
    // At the start of what was placed last.
    Sequence& Join(const Tween& tween) {
        return With(tween, [](SequenceCore& s, auto t) { s.Join(t); });
    }
    // At a set time from the sequence's start; the sequence grows to hold it.
    Sequence& Insert(double at, const Tween& tween) {
        return With(tween, [at](SequenceCore& s, auto t) { s.Insert(at, t); });
    }
    Sequence& AppendInterval(double seconds) {
        if (auto s = Lock()) s->AppendInterval(seconds);
        return *this;
    }
    // Everything placed so far moves later by `seconds`.
    Sequence& PrependInterval(double seconds) {
        if (auto s = Lock()) s->PrependInterval(seconds);
        return *this;
    }
    Sequence& AppendCallback(std::function<void()> callback) {
        if (auto s = Lock()) s->AppendCallback(std::move(callback));
        return *this;
    }
    Sequence& InsertCallback(double at, std::function<void()> callback) {
        if (auto s = Lock()) s->InsertCallback(at, std::move(callback));
        return *this;
    }

    // A sequence is a tween too: it can be nested, held or returned as one.
    operator Tween() const { return Tween(_core); }

private:
    friend class TweenEngine;
    explicit Sequence(std::weak_ptr<TweenCore> core) : BasicTween<Sequence>(std::move(core)) {}
    std::shared_ptr<SequenceCore> Lock() const {
        auto core = _core.lock();
        return core && !core->IsKilled() ? std::static_pointer_cast<SequenceCore>(core) : nullptr;
    }
    template <class F> Sequence& With(const Tween& tween, F&& f) {
        auto s = Lock();
        auto t = tween.Lock();
        if (s && t) f(*s, t);
        return *this;
    }
};

} // namespace engine

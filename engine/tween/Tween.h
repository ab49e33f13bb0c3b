#pragma once
#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>

namespace engine {

class Sequence;
class TweenEngine;

// The controls every tween handle has, returning the handle itself so calls chain. A handle is weak: once
// its tween is killed, completed and gone, or its target died, every call does nothing and reads as idle.
template <class Self> class BasicTween {
public:
    Self& SetEase(Ease ease) {
        return Do([&](TweenCore& c) { c.SetEase(ease); });
    }
    Self& SetEase(EaseCurve curve) {
        return Do([&](TweenCore& c) { c.SetEase(std::move(curve)); });
    }
    // count < 0 loops without end; a yoyo counts each way as one loop.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        return Do([&](TweenCore& c) { c.SetLoops(count, type); });
    }
    Self& SetDelay(double seconds) {
        return Do([&](TweenCore& c) { c.SetDelay(seconds); });
    }
    // The duration given becomes a speed in units a second; the duration is fixed when the tween starts.
    Self& SetSpeedBased(bool on = true) {
        return Do([&](TweenCore& c) { c.SetSpeedBased(on); });
    }
    // Unscaled time ignores the time scale (popups, load screens); the default is scaled.
    Self& SetUpdate(bool unscaled) {
        return Do([&](TweenCore& c) { c.SetTimeKind(unscaled ? TimeKind::Unscaled : TimeKind::Scaled); });
    }
    Self& SetUpdate(TimeKind kind) {
        return Do([&](TweenCore& c) { c.SetTimeKind(kind); });
    }
    // The end given is an offset from the value the tween starts from.
    Self& SetRelative(bool on = true) {
        return Do([&](TweenCore& c) { c.SetRelative(on); });
    }
    // Off: a completed tween stays, so it can be restarted; it still dies with its target or a Kill.
    Self& SetAutoKill(bool on) {
        return Do([&](TweenCore& c) { c.SetAutoKill(on); });
    }
    Self& OnStart(std::function<void()> cb) {
        return Do([&](TweenCore& c) { c.SetOnStart(std::move(cb)); });
    }
    Self& OnUpdate(std::function<void()> cb) {
        return Do([&](TweenCore& c) { c.SetOnUpdate(std::move(cb)); });
    }
    Self& OnStepComplete(std::function<void()> cb) {
        return Do([&](TweenCore& c) { c.SetOnStepComplete(std::move(cb)); });
    }
    // Runs only when the tween completes: never for a kill without completion, nor when its target died.
    Self& OnComplete(std::function<void()> cb) {
        return Do([&](TweenCore& c) { c.SetOnComplete(std::move(cb)); });
    }
    // Runs when the tween is killed or removed after completing, not when its target died.
    Self& OnKill(std::function<void()> cb) {
        return Do([&](TweenCore& c) { c.SetOnKill(std::move(cb)); });
    }

    Self& Pause() {
        return Do([](TweenCore& c) { c.Pause(); });
    }
    Self& Play() {
        return Do([](TweenCore& c) { c.Play(); });
    }
    // From the start values again, delay included.
    Self& Restart() {
        return Do([](TweenCore& c) { c.Restart(); });
    }
    // With complete: lands on the end value and runs the completion callback once, then dies.
    void Kill(bool complete = false) {
        Do([&](TweenCore& c) { c.Kill(complete); });
    }
    // Lands on the end value and runs the completion callback once (an endless tween ends its current loop).
    void Complete() {
        Do([](TweenCore& c) { c.Complete(); });
    }

    bool IsActive() const {
        return Read(false, [](const TweenCore& c) { return c.IsActive(); });
    }
    bool IsPlaying() const {
        return Read(false, [](const TweenCore& c) { return c.IsPlaying(); });
    }
    bool IsComplete() const {
        return Read(false, [](const TweenCore& c) { return c.IsComplete(); });
    }
    double Duration(bool includeLoops = false) const {
        return Read(0.0, [&](const TweenCore& c) { return c.Duration(includeLoops); });
    }
    // Time played after the delay.
    double Elapsed(bool includeLoops = true) const {
        return Read(0.0, [&](const TweenCore& c) { return c.Elapsed(includeLoops); });
    }
    double Delay() const {
        return Read(0.0, [](const TweenCore& c) { return c.Delay(); });
    }
    long long CompletedLoops() const {
        return Read(0LL, [](const TweenCore& c) { return c.CompletedLoops(); });
    }
    std::function<void()> OnCompleteCallback() const {
        return Read(std::function<void()>{}, [](const TweenCore& c) { return c.OnCompleteCallback(); });
    }

    explicit operator bool() const { return IsActive(); }
    void Reset() { _core.reset(); }
    friend bool operator==(const BasicTween& a, const BasicTween& b) {
        return !a._core.owner_before(b._core) && !b._core.owner_before(a._core);
    }

protected:
    BasicTween() = default;
    explicit BasicTween(std::weak_ptr<TweenCore> core) : _core(std::move(core)) {}

    // The core is held for the length of the call, so a callback that kills the tween cannot free it.
    template <class F> Self& Do(F&& f) {
        if (auto core = _core.lock(); core && !core->IsKilled()) f(*core);
        return static_cast<Self&>(*this);
    }
    template <class R, class F> R Read(R fallback, F&& f) const {
        if (auto core = _core.lock(); core && core->IsActive()) return f(*core);
        return fallback;
    }

    std::weak_ptr<TweenCore> _core;
};

// A tween made by the TweenEngine; empty when default-made.
class Tween : public BasicTween<Tween> {
public:
    Tween() = default;

private:
    friend class Sequence;
    friend class TweenEngine;
    explicit Tween(std::weak_ptr<TweenCore> core) : BasicTween<Tween>(std::move(core)) {}
    std::shared_ptr<TweenCore> Lock() const { return _core.lock(); }
};

} // namespace engine

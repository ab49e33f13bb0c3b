#pragma once
#include "engine/Trackable.h"

#include <functional>
#include <memory>
#include <utility>

namespace engine {

// A life its owner can end, and start afresh: work bound to an earlier life is dropped. For owners whose
// pending work goes stale before they die (a dispose, a popup stack dropping its steps).
class LifeScope {
public:
    std::weak_ptr<void> Token() const { return _life; }
    void Renew() { _life = std::make_shared<char>(0); }
    void End() { _life.reset(); }

private:
    std::shared_ptr<void> _life = std::make_shared<char>(0);
};

// A call bound to a life (a Trackable's, a LifeScope's, or a shared object's weak pointer): it runs only
// while that life lasts and is dropped silently afterwards. The one guard for work handed on to later.
template <class Signature> class Guarded;

template <class... Args> class Guarded<void(Args...)> {
public:
    Guarded() = default;
    Guarded(std::weak_ptr<void> life, std::function<void(Args...)> call)
        : _life(std::move(life)), _call(std::move(call)) {}
    Guarded(const Trackable& owner, std::function<void(Args...)> call)
        : Guarded(owner.LifeToken(), std::move(call)) {}

    // The life is held for the length of the call, so an owner shared across threads cannot go mid-call.
    void operator()(Args... args) const {
        if (!_call) return;
        if (auto hold = _life.lock()) _call(std::forward<Args>(args)...);
    }
    bool Alive() const { return _call && !_life.expired(); }

private:
    std::weak_ptr<void> _life;
    std::function<void(Args...)> _call;
};

} // namespace engine

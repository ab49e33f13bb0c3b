#pragma once
#include "engine/tween/Tween.h"

#include <memory>

namespace core::tweens {

// Keeps at most one tween running: starting a new one kills the one held (without completing it, so its
// completion action never runs). The hold is cleared when the held tween completes. The holder may die
// before its tween: the tween's completion only reaches it while it lives.
class SingleTween {
public:
    SingleTween() : _held(std::make_shared<engine::Tween>()) {}
    SingleTween(const SingleTween&) = delete;
    SingleTween& operator=(const SingleTween&) = delete;

    void Start(engine::Tween tween) {
        _held->Kill(false);
        *_held = tween;
        std::weak_ptr<engine::Tween> held = _held;
        auto previous = tween.OnCompleteCallback();
        tween.OnComplete([held, tween, previous]() mutable {
            if (previous) previous();
            // The completion may have started a successor; that one stays held.
            if (auto h = held.lock(); h && *h == tween) h->Reset();
        });
    }

    // The tween held; empty when none runs.
    const engine::Tween& Held() const { return *_held; }
    bool IsRunning() const { return _held->IsActive(); }
    // Kills the held tween without completing it.
    void Kill() {
        _held->Kill(false);
        _held->Reset();
    }

private:
    std::shared_ptr<engine::Tween> _held;
};

} // namespace core::tweens

/*
 * Plays a hop as two animations side by side: the body changes its height while the whole object
 * flies along a curve. SetParts must come first, since the body and the bubble are reached only
 * through the references it stores. Without a tween engine each move goes straight to its end
 * state, and JumpTo still runs its callback, so a caller waiting for the landing goes on.
 */
#include "gameplay/rinkle/RinkleGorvel.h"

#include "engine/GameObject.h"
#include "engine/tween/TweenEngine.h"

namespace gameplay {

void RinkleGorvel::SetParts(engine::Transform* body, engine::GameObject* bubble,
                            engine::GameObject* bubbleWP) {
    _body = body ? &body->Owner() : nullptr;
    _nextHexagonBubble = bubble;
    _nextHexagonBubbleWP = bubbleWP;
}

void RinkleGorvel::Start() {
    if (auto* bubble = _nextHexagonBubble.Get()) bubble->GetTransform().SetLocalScale({0, 0, 1});
}

void RinkleGorvel::JumpTo(engine::Vec3 position, std::function<void()> callback) {
    engine::Transform& self = GetTransform();
    if (!_tweens) {
        self.SetPosition(position);
        if (callback) callback();
        return;
    }
    if (auto* body = _body.Get()) {
        engine::Transform& t = body->GetTransform();
        // Stops a squash left from an earlier hop, which would otherwise write the same scale as
        // the new sequence.
        _tweens->KillAll(t);
        _tweens->CreateSequence(t)
            .Append(_tweens->ScaleY(t, SquashScale, SquashTime))
            .Append(_tweens->ScaleY(t, StretchScale, StretchTime))
            .Append(_tweens->ScaleY(t, 1, SettleTime).SetEase(engine::Ease::OutBack));
    }
    const engine::Vec3 from = self.Position();
    // From (0, 0) to (4, 2) the midpoint is (2, 1), and the curve passes through (2, 3).
    engine::Vec3 top = (from + position) * 0.5f;
    top.y += FlightHeight;
    // The 0.2 s delay equals the squash time, so the flight begins as the body starts to stretch.
    // Landing comes at 0.7 s, and the body settles until 0.75 s.
    _tweens->Path(self, {top, position}, FlightTime)
        .SetDelay(FlightDelay)
        .SetEase(engine::Ease::Linear) // even along the arc, as a thrown body flies
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}

void RinkleGorvel::ShowBubble() {
    auto* bubble = _nextHexagonBubble.Get();
    auto* holder = _nextHexagonBubbleWP.Get();
    // An empty holder keeps the bubble closed, so its contents must be in place before this call.
    if (!bubble || !holder || holder->GetTransform().ChildCount() == 0) return;
    if (!_tweens) {
        bubble->GetTransform().SetLocalScale({1, 1, 1});
        return;
    }
    _tweens->KillAll(bubble->GetTransform());
    _tweens->Scale(bubble->GetTransform(), engine::Vec3{1, 1, 1}, BubbleTime).SetEase(engine::Ease::OutBack);
}

void RinkleGorvel::HideBubble() {
    auto* bubble = _nextHexagonBubble.Get();
    if (!bubble) return;
    if (!_tweens) {
        bubble->GetTransform().SetLocalScale({0, 0, 1});
        return;
    }
    _tweens->KillAll(bubble->GetTransform());
    _tweens->Scale(bubble->GetTransform(), engine::Vec3{0, 0, 1}, BubbleTime).SetEase(engine::Ease::InBack);
}

} // namespace gameplay

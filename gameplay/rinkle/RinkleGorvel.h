#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Trackable.h"

#include <functional>

namespace engine {
class GameObject;
class Transform;
class TweenEngine;
} // namespace engine

namespace gameplay {

// The title character of the hopping level: it squashes, flies on a curve to a point and lands, and holds
// a speech bubble that can show the item to look for.
class RinkleGorvel : public engine::Component {
public:
    static constexpr float SquashScale = 0.9f, StretchScale = 1.2f;
    static constexpr double SquashTime = 0.2, StretchTime = 0.25, SettleTime = 0.3;
    static constexpr double FlightDelay = 0.2, FlightTime = 0.5;
    static constexpr float FlightHeight = 2;
    static constexpr double BubbleTime = 0.25;

    void SetTweens(engine::TweenEngine* tweens) { _tweens = tweens; }
    // `body` squashes and stretches; the bubble holds its contents under `bubbleWP`.
    void SetParts(engine::Transform* body, engine::GameObject* bubble, engine::GameObject* bubbleWP);
    engine::GameObject* NextHexagonBubbleWp() const { return _nextHexagonBubbleWP.Get(); }
    engine::GameObject* Bubble() const { return _nextHexagonBubble.Get(); }

    // Squash, then a flight through the midpoint raised by FlightHeight to `position`; `callback` on landing.
    void JumpTo(engine::Vec3 position, std::function<void()> callback);
    void ShowBubble();
    void HideBubble();

protected:
    void Start() override;

private:
    engine::TweenEngine* _tweens = nullptr;
    engine::Ref<engine::GameObject> _body;
    engine::Ref<engine::GameObject> _nextHexagonBubble;
    engine::Ref<engine::GameObject> _nextHexagonBubbleWP;
};

} // namespace gameplay

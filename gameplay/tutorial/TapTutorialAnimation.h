#pragma once
#include "engine/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Renderer;
class Transform;
class TweenEngine;
} // namespace engine

namespace gameplay {

// The tap hand's own animation, on the hand template: each time the hand is switched on it fades in, taps
// four times (scale 1 to 0.8 and back), fades out and rests, over and over (2.8 s a loop).
class TapTutorialAnimation : public engine::Component {
public:
    static constexpr double LoopTime = 2.8;

    void SetHand(engine::Transform* hand, engine::Renderer* sprite);
    void SetTweens(engine::TweenEngine* tweens) { _tweens = tweens; }
    bool Running() const { return _tutorialTween.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::GameObject> _tutorialHand;
    engine::Ref<engine::Renderer> _spriteRenderer;
    engine::Sequence _tutorialTween;
    engine::TweenEngine* _tweens = nullptr;
};

} // namespace gameplay

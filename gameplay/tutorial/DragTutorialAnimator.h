#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Renderer;
class Transform;
class TweenEngine;
} // namespace engine

namespace gameplay {

// The drag hand, on the drag-hand template: a hand under an offset child that presses at the start, drags
// to the end, lets go and fades, over and over (4.4 s a loop).
class DragTutorialAnimator : public engine::Component {
public:
    static constexpr double LoopTime = 4.4;

    void SetParts(engine::Transform* offsetParent, engine::Renderer* sprite);
    void SetTweens(engine::TweenEngine* tweens) { _tweens = tweens; }
    void StartAnimation(engine::Vec3 startPos, engine::Vec3 endPos, float handRotation);
    void EndAnimation();
    bool Running() const { return _helpSequence.IsActive(); }
    engine::Transform* OffsetParent() const;

private:
    engine::Ref<engine::GameObject> _offsetParent;
    engine::Ref<engine::Renderer> _sprite;
    engine::Sequence _helpSequence;
    engine::TweenEngine* _tweens = nullptr;
};

} // namespace gameplay

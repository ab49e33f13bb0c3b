#pragma once
#include "core/sprites/UniversalSprite.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Trackable.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "gameplay/mechanics/PointsConnectionSegmentState.h"

namespace engine {
class GameObject;
class Transform;
class TweenEngine;
} // namespace engine

namespace gameplay {

class PointsConnectionSet;

// One point of a connect-the-dots figure with the line that starts at it. Its look follows its state; the
// point that waits to be connected pulses. Once connected its line stays fixed where it was connected.
class AbstractPointsConnectionSegment : public engine::Component {
public:
    // The delay before the pulse starts and the time the scale takes back to the look when it stops.
    static constexpr double PulseStartDelay = 0.3;
    static constexpr double PulseStopTime = 0.1;

    void SetTweens(engine::TweenEngine* tweens) { _tweens = tweens; }
    // Each may be none: the point then scales its own transform, or shows no colour.
    void SetVisuals(engine::GameObject* parentSprite, core::UniversalSprite* inner,
                    core::UniversalSprite* outline);

    void Init(PointsConnectionSet& set);
    void RefreshState(PointsConnectionSegmentState state, double time);
    virtual void SetState(PointsConnectionSegmentState state, double time);
    void StartPulse();
    void StopPulse();
    // The line goes to `end`'s position.
    void Connect(const AbstractPointsConnectionSegment& end);
    void SetConnected();
    void SetWaitingConnect();
    void DisableLine() { SetLineLength(0); }
    // The inner and outline colours of a state's look at once, the state itself unchanged.
    void ShowLook(PointsConnectionSegmentState state);

    engine::Transform& ParentSprite() const;
    PointsConnectionSegmentState GetState() const { return _currentState; }
    bool IsConnected() const { return _connected; }
    bool IsPulsing() const { return _pulseTween.IsActive(); }

    virtual void SetLineLength(float length) = 0;
    // The line runs from the point to `target`, a world position.
    virtual void SetTarget(engine::Vec3 target) = 0;

protected:
    engine::TweenEngine* _tweens = nullptr;
    // The set may go first: its points then keep the look they have.
    engine::Ref<PointsConnectionSet> _pointsConnectionSet;

private:
    float LookScale() const;
    PointsConnectionSet* Set() const;

    engine::Ref<engine::GameObject> _parentSprite;
    engine::Ref<core::UniversalSprite> _inner;
    engine::Ref<core::UniversalSprite> _outline;
    engine::Tween _animation;
    engine::Sequence _pulseTween;
    PointsConnectionSegmentState _currentState = PointsConnectionSegmentState::None;
    bool _connected = false;
};

} // namespace gameplay

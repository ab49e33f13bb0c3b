/*
 * Keeps a point's colours, scale and pulse in step with its state, using the looks its set holds
 * for each state. Init binds the point to the set, RefreshState lets only real changes through,
 * and SetState applies them. _animation and _pulseTween both write the scale of ParentSprite, so
 * the order in which they are killed and started matters. Drawing the line itself is left to
 * subclasses.
 */
#include "gameplay/mechanics/AbstractPointsConnectionSegment.h"

#include "core/sprites/UniversalSprite.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/mechanics/PointsConnectionSet.h"

#include <cmath>
#include <string>

namespace gameplay {

void AbstractPointsConnectionSegment::SetVisuals(engine::GameObject* parentSprite,
                                                 core::UniversalSprite* inner,
                                                 core::UniversalSprite* outline) {
    _parentSprite = parentSprite;
    _inner = inner;
    _outline = outline;
}

PointsConnectionSet* AbstractPointsConnectionSegment::Set() const {
    return _pointsConnectionSet.Get();
}

engine::Transform& AbstractPointsConnectionSegment::ParentSprite() const {
    if (auto* o = _parentSprite.Get()) return o->GetTransform();
    return GetTransform();
}

// Tweens given earlier through SetTweens win over the set's. The flag is cleared before the
// refresh, so a line left from an earlier connection is pulled back to its point.
void AbstractPointsConnectionSegment::Init(PointsConnectionSet& set) {
    _pointsConnectionSet = &set;
    if (!_tweens) _tweens = set.Tweens();
    _connected = false;
    RefreshState(PointsConnectionSegmentState::Inactive, 0);
}

void AbstractPointsConnectionSegment::RefreshState(PointsConnectionSegmentState state, double time) {
    // An unconnected line ends at its own point and so has no length. This happens even when the
    // state stays the same.
    if (!_connected) SetTarget(GetTransform().Position());
    if (state != _currentState) SetState(state, time);
}

void AbstractPointsConnectionSegment::SetConnected() {
    // Set before the refresh, which would otherwise pull the line back to the point.
    _connected = true;
    RefreshState(PointsConnectionSegmentState::Connected, PointsConnectionSet::SegmentsScalingTime);
}

void AbstractPointsConnectionSegment::SetWaitingConnect() {
    RefreshState(PointsConnectionSegmentState::WaitingForConnect, PointsConnectionSet::SegmentsScalingTime);
}

void AbstractPointsConnectionSegment::SetState(PointsConnectionSegmentState state, double time) {
    // Stored before the look is fetched: StartPulse and StopPulse read the scale through
    // _currentState, and the state is recorded even without a set.
    _currentState = state;
    PointsConnectionSet* set = Set();
    const auto* look = set ? set->GetSegmentStateData(state) : nullptr;
    if (!look) return;
    if (set->IsPulse) {
        if (state == PointsConnectionSegmentState::WaitingForConnect)
            StartPulse();
        else
            StopPulse();
    }
    ShowLook(state);
    // StopPulse may just have started its own 0.1 s scaling; it is replaced by one that lasts
    // `time`.
    _animation.Kill();
    if (time <= 0 || !_tweens) {
        ParentSprite().SetLocalScale({look->Scale(), look->Scale(), look->Scale()});
        return;
    }
    _animation = _tweens->Scale(ParentSprite(), look->Scale(), time);
}

void AbstractPointsConnectionSegment::ShowLook(PointsConnectionSegmentState state) {
    PointsConnectionSet* set = Set();
    const auto* look = set ? set->GetSegmentStateData(state) : nullptr;
    if (!look) return;
    if (auto* inner = _inner.Get()) inner->SetColor(look->InnerColor());
    if (auto* outline = _outline.Get()) outline->SetColor(look->OutlineColor());
}

// Falls back to 1 when the set is gone or has no look for the state.
float AbstractPointsConnectionSegment::LookScale() const {
    PointsConnectionSet* set = Set();
    const auto* look = set ? set->GetSegmentStateData(_currentState) : nullptr;
    return look ? look->Scale() : 1.0f;
}

void AbstractPointsConnectionSegment::StartPulse() {
    PointsConnectionSet* set = Set();
    if (!_tweens || !set) return;
    if (!std::isfinite(set->PulseDelay) || set->PulseDelay <= 0 || !std::isfinite(set->PulseSize)) {
        // An endless loop of zero or undefined length would never let the frame go on.
        engine::LogWarning("PointsConnectionSegment", "'" + Owner().Name() +
                                                          "' has no pulse: its figure's pulse delay " +
                                                          std::to_string(set->PulseDelay) + " or size " +
                                                          std::to_string(set->PulseSize) + " is unusable");
        return;
    }
    _pulseTween.Kill();
    const float scale = LookScale();
    // With a look scale of 1, PulseSize 1.2 and PulseDelay 1, one pass grows to 1.2 in 0.5 s,
    // shrinks to 1 in 0.5 s and rests for 1 s.
    const double half = set->PulseDelay / 2;
    engine::Transform& sprite = ParentSprite();
    _pulseTween = _tweens->CreateSequence(*this);
    _pulseTween.Append(_tweens->Scale(sprite, scale * set->PulseSize, half).SetEase(engine::Ease::Linear))
        .Append(_tweens->Scale(sprite, scale, half).SetEase(engine::Ease::Linear))
        .AppendInterval(set->PulseDelay)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetDelay(PulseStartDelay);
}

// The pulse may be cut at any size, so the scale is led back to the look. Without tweens no pulse
// could have started.
void AbstractPointsConnectionSegment::StopPulse() {
    _pulseTween.Kill();
    if (!_tweens) return;
    _animation.Kill();
    _animation = _tweens->Scale(ParentSprite(), LookScale(), PulseStopTime);
}

// Moves only the line's end. Until SetConnected is called, the next RefreshState takes the line
// back to the point.
void AbstractPointsConnectionSegment::Connect(const AbstractPointsConnectionSegment& end) {
    SetTarget(end.GetTransform().Position());
}

} // namespace gameplay

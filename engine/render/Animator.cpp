/*
 * Runs a state machine around _current: Enter and Leave are the only methods that change it, and
 * AddState, OnEnable, Play and Update all go through Enter. Enter leaves the old state first, so
 * its stop callback runs before the new start callback, and StateChanged is raised last. Update
 * advances time and shows the clip frame before it tests transitions, so exit times see the new
 * time.
 */
#include "engine/render/Animator.h"

#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"

#include <limits>

namespace engine {

void Animator::SetTarget(SpriteRenderer* target) { _target = target; }

AnimatorState& Animator::AddState(AnimatorState state) {
    // States are held by pointer, so _current and the returned reference stay valid when the
    // vector grows.
    _states.push_back(std::make_unique<AnimatorState>(std::move(state)));
    AnimatorState& added = *_states.back();
    if (!_current && _states.size() == 1 && IsActiveAndEnabled()) Enter(added);
    return added;
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto it = _triggers.find(name); it != _triggers.end()) _triggers.erase(it);
}

bool Animator::GetBool(std::string_view name) const {
    auto it = _bools.find(name);
    return it != _bools.end() && it->second;
}

AnimatorState* Animator::Find(std::string_view name) {
    for (auto& s : _states)
        if (s->name == name) return s.get();
    return nullptr;
}

const std::string& Animator::CurrentState() const {
    static const std::string None;
    return _current ? _current->name : None;
}

double Animator::NormalizedTime() const {
    if (!_current) return 0;
    if (_current->clip) return _playback.NormalizedTime();
    if (_current->length > 0) return _stateTime / _current->length;
    // With neither clip nor length the state counts as finished, so an exit time is met at once.
    return std::numeric_limits<double>::infinity();
}

bool Animator::Play(std::string_view state) {
    AnimatorState* s = Find(state);
    if (!s) return false;
    Enter(*s);
    return true;
}

void Animator::Leave() {
    AnimatorState* left = _current;
    // Cleared before stop runs, so a callback that asks for the current state gets an empty name.
    _current = nullptr;
    _playback.Reset();
    if (left && left->stop) left->stop();
}

void Animator::Enter(AnimatorState& state) {
    Leave();
    _current = &state;
    _stateTime = 0;
    if (state.clip) {
        _playback.Start(state.clip);
        ShowClipFrame(_playback, _target.Get(), *this);
    }
    if (state.start) state.start();
    StateChanged.Raise(state.name);
}

void Animator::OnEnable() {
    if (!_current && !_states.empty()) Enter(*_states.front());
}

void Animator::OnDisable() { Leave(); }

bool Animator::Holds(const AnimatorTransition& t) const {
    // Barring the target itself keeps a lasting boolean condition from re-entering the state on
    // every update.
    if (t.from.empty() ? t.to == _current->name : t.from != _current->name) return false;
    for (const AnimatorCondition& c : t.conditions) {
        switch (c.kind) {
        case AnimatorConditionKind::Trigger:
            if (!IsTriggerSet(c.parameter)) return false;
            break;
        case AnimatorConditionKind::IsTrue:
            if (!GetBool(c.parameter)) return false;
            break;
        case AnimatorConditionKind::IsFalse:
            if (GetBool(c.parameter)) return false;
            break;
        }
    }
    return !t.hasExitTime || NormalizedTime() >= t.exitTime;
}

void Animator::Update() {
    if (!_current) return;
    const double dt = GetTime().Delta(_timeKind) * _speed;
    _stateTime += dt;
    if (_current->clip) {
        _playback.Advance(dt);
        ShowClipFrame(_playback, _target.Get(), *this);
    }
    for (const AnimatorTransition& t : _transitions) {
        if (!Holds(t)) continue;
        // Triggers are cleared before Enter, so one set again by a start callback or a
        // StateChanged listener survives for the next update.
        for (const AnimatorCondition& c : t.conditions)
            if (c.kind == AnimatorConditionKind::Trigger) ResetTrigger(c.parameter);
        if (AnimatorState* next = Find(t.to)) Enter(*next);
        break;
    }
}

} // namespace engine

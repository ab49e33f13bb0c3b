#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/render/SpriteAnimationClip.h"
#include "engine/render/SpriteRenderer.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A state plays a frame clip on the object's sprite renderer, or runs a tween through a start and stop
// pair (start makes and starts it; stop kills it when the state is left), or both.
struct AnimatorState {
    std::string name;
    SpriteAnimationClipPtr clip;
    std::function<void()> start;
    std::function<void()> stop;
    float length = 0; // seconds, for exit times of states without a clip
};

enum class AnimatorConditionKind { Trigger, IsTrue, IsFalse };

struct AnimatorCondition {
    AnimatorConditionKind kind = AnimatorConditionKind::Trigger;
    std::string parameter;
};

// From a state (empty: any state but the target) to another when every condition holds and, with an exit
// time, once the state's normalised time has reached it. Triggers a transition uses are consumed.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
};

// A small animation state machine with trigger and boolean parameters and a playback speed. The first
// state added is the default; it is entered when the animator is enabled. At most one transition is taken
// per update, the first that holds in the order they were added.
class Animator : public Component {
public:
    AnimatorState& AddState(AnimatorState state);
    AnimatorState& AddState(std::string name) { return AddState(AnimatorState{std::move(name), nullptr, {}, {}, 0}); }
    void AddTransition(AnimatorTransition transition) { _transitions.push_back(std::move(transition)); }

    void SetTrigger(std::string_view name) { _triggers.emplace(name); }
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const { return _triggers.contains(name); }
    void SetBool(std::string_view name, bool value) { _bools[std::string(name)] = value; }
    bool GetBool(std::string_view name) const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    // Scaled by default; unscaled keeps it playing while game time is stopped (popups).
    TimeKind UpdateTime() const { return _timeKind; }
    void SetUpdateTime(TimeKind kind) { _timeKind = kind; }

    // Jumps to a state at once; false when there is none of that name.
    bool Play(std::string_view state);
    const std::string& CurrentState() const;
    double NormalizedTime() const;
    void SetTarget(SpriteRenderer* target);

    // The state just entered.
    Event<const std::string&> StateChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    AnimatorState* Find(std::string_view name);
    bool Holds(const AnimatorTransition& t) const;
    void Enter(AnimatorState& state);
    void Leave();

    std::vector<std::unique_ptr<AnimatorState>> _states;
    std::vector<AnimatorTransition> _transitions;
    std::set<std::string, std::less<>> _triggers;
    std::map<std::string, bool, std::less<>> _bools;
    AnimatorState* _current = nullptr;
    ClipPlayback _playback;
    double _stateTime = 0;
    float _speed = 1;
    TimeKind _timeKind = TimeKind::Scaled;
    Ref<SpriteRenderer> _target;
};

} // namespace engine

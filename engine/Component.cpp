/*
 * Moves a component through its lifecycle and passes its tasks and delayed calls to the world's
 * scheduler. The Run methods call the hooks, and the flags turn them into no-ops when their turn
 * has not come or has passed. _enableCalled records that OnEnable was called without a matching
 * OnDisable; new tasks and calls are accepted only while it is set and no destroy is pending.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

// _owner is null until the component is attached, so these cannot be used in a constructor.
Transform& Component::GetTransform() const { return _owner->GetTransform(); }
World& Component::GetWorld() const { return _owner->GetWorld(); }
const Time& Component::GetTime() const { return _owner->GetWorld().GetTime(); }

bool Component::IsActiveAndEnabled() const { return _enableCalled && !_destroyPending; }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (enabled) {
        if (_owner->ActiveInHierarchy()) RunEnable();
    } else {
        RunDisable();
    }
}

void Component::Destroy() {
    if (_destroyPending) return;
    _destroyPending = true;
    GetWorld().QueueDestroy(*this);
}

void Component::RunAwake() {
    if (_awoken || _destroyed) return;
    // While the world is building, Awake is put off; _awoken stays false, so RunEnable does
    // nothing either.
    if (GetWorld()._building) {
        GetWorld()._dormant.push_back(Ref<Component>(this));
        return;
    }
    _awoken = true;
    Awake();
}

void Component::RunEnable() {
    if (!_awoken || _enableCalled || !_enabled || _destroyed) return;
    // Set before the hook, so OnEnable can already start tasks and calls.
    _enableCalled = true;
    OnEnable();
}

void Component::RunDisable() {
    if (!_enableCalled) return;
    _enableCalled = false;
    OnDisable();
    // After OnDisable, so work it starts there cannot outlive the disable either.
    GetWorld().GetScheduler().StopAll(*this);
}

// Disabling comes first, while _destroyed is still false, so OnDisable precedes OnDestroy; a
// component that never awoke gets neither.
void Component::RunDestroy() {
    if (_destroyed) return;
    RunDisable();
    _destroyed = true;
    if (_awoken) OnDestroy();
    GetWorld().GetScheduler().StopAll(*this);
    GetWorld().Unregister(*this);
    EndLife();
}

TaskHandle Component::StartTask(Task task) {
    if (!IsActiveAndEnabled()) {
        LogWarning("Tasks", "a task was started on an inactive or disabled component of '" + _owner->Name() +
                                "'; it does not run");
        return {};
    }
    return GetWorld().GetScheduler().Start(*this, std::move(task));
}

void Component::StopTask(TaskHandle handle) { GetWorld().GetScheduler().Stop(handle); }
void Component::StopAllTasks() { GetWorld().GetScheduler().StopAll(*this); }

CallHandle Component::Invoke(double delaySeconds, std::function<void()> call, TimeKind kind) {
    // Refused without a log line, unlike StartTask; the caller gets an empty handle.
    if (!IsActiveAndEnabled()) return {};
    return GetWorld().GetScheduler().Invoke(*this, delaySeconds, std::move(call), kind);
}

CallHandle Component::InvokeRepeating(double delaySeconds, double intervalSeconds, std::function<void()> call,
                                      TimeKind kind) {
    if (!IsActiveAndEnabled()) return {};
    return GetWorld().GetScheduler().InvokeRepeating(*this, delaySeconds, intervalSeconds, std::move(call), kind);
}

void Component::CancelInvoke(CallHandle handle) { GetWorld().GetScheduler().Cancel(handle); }

} // namespace engine

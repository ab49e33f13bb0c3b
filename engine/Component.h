#pragma once
#include "engine/Scheduler.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "engine/Trackable.h"

#include <functional>
#include <memory>

namespace engine {

class GameObject;
class Transform;
class World;

// Behaviour attached to a game object. The engine calls the lifecycle hooks in this order: Awake (when the
// object is first active), OnEnable, Start (before its first Update), Update and LateUpdate each frame while
// active and enabled, OnDisable, OnDestroy. Tasks and calls made here stop when it is disabled or destroyed.
class Component : public Trackable {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& Owner() const { return *_owner; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    const Time& GetTime() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // Destroy was called: the component still lives until the end of the frame.
    bool IsDestroyPending() const { return _destroyPending; }
    // Removed at the end of the frame.
    void Destroy();

    // How a copy of its object copies this component (World::Instantiate of an object): a new, unattached
    // component of the same type with this one's settings (the enabled flag is the world's to copy), or null
    // for a type that cannot be copied, which stops the copy. A type that derives from a copyable one and
    // does not override this cannot be copied either: the copy would be of its base.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    TaskHandle StartTask(Task task);
    void StopTask(TaskHandle handle);
    void StopAllTasks();
    CallHandle Invoke(double delaySeconds, std::function<void()> call, TimeKind kind = TimeKind::Scaled);
    CallHandle InvokeRepeating(double delaySeconds, double intervalSeconds, std::function<void()> call,
                               TimeKind kind = TimeKind::Scaled);
    void CancelInvoke(CallHandle handle);

private:
    friend class GameObject;
    friend class World;

    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunDestroy();

    GameObject* _owner = nullptr;
    std::size_t _registryIndex = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;
    bool _started = false;
    bool _destroyPending = false;
    bool _destroyed = false;
};

} // namespace engine

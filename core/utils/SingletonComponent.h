#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Trackable.h"
#include "engine/World.h"
#include "engine/di/TypeName.h"

namespace core::utils {

// A component that makes itself on first use and keeps one instance for the run:
//   class Jukebox : public SingletonComponent<Jukebox> { ... };   Jukebox::Instance(world)
// The instance's object survives scene loads. A second T that wakes destroys its own object. Once the
// instance is destroyed, Instance() gives nullptr for the rest of the run instead of making another, so
// nothing resurrects it during shutdown. Process-wide state: tests call ResetSingleton() between runs.
template <class T> class SingletonComponent : public engine::Component {
public:
    // Makes "~" + T's type name with a T on it when there is no instance and none was destroyed.
    static T* Instance(engine::World& world) {
        if (!_instance && !_isDestroyed) {
            auto& object = world.CreateObject("~" + engine::ShortTypeName<T>());
            T& made = object.template AddComponent<T>();
            // Awake stores it; while a scene is being built waking waits, and it is stored here instead.
            if (!_instance && !_isDestroyed) _instance = engine::Ref<T>(&made);
        }
        return _instance.Get();
    }
    template <class A> static A* GetInstanceAs(engine::World& world) {
        return dynamic_cast<A*>(Instance(world));
    }

    // The instance without making one.
    static T* Current() { return _instance.Get(); }
    static bool IsDestroyPending() { return _isDestroyed; }
    static void ResetSingleton() {
        _instance.Reset();
        _isDestroyed = false;
    }

protected:
    // Overrides must call these.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (_instance && _instance.Get() != self) {
            Owner().Destroy();
            return;
        }
        _instance = engine::Ref<T>(self);
        Owner().MarkPersistent();
        OnAwake();
    }
    void OnDestroy() override {
        // A rival destroying itself must not end the real instance.
        if (_instance.Get() != static_cast<T*>(this)) return;
        _isDestroyed = true;
        _instance.Reset();
        OnReleaseResource();
    }

    virtual void OnAwake() {}
    virtual void OnReleaseResource() {}

private:
    static inline engine::Ref<T> _instance;
    static inline bool _isDestroyed = false;
};

} // namespace core::utils

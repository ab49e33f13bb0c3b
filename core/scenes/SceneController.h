#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Trackable.h"

namespace core::scenes {

// One T per scene, reachable as Instance while it lives: a second T that wakes destroys its own object.
// Unlike core::utils::SingletonComponent it is never made on demand and goes with its scene.
//   class Board : public SceneController<Board> { ... };   Board::Instance()
// Process-wide state: tests call ResetInstance() between runs.
template <class T> class SceneController : public engine::Component {
public:
    static T* Instance() { return _instance.Get(); }
    static void ResetInstance() { _instance.Reset(); }

protected:
    // Overrides must call these.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (_instance && _instance.Get() != self) {
            Owner().Destroy();
            return;
        }
        _instance = engine::Ref<T>(self);
        OnAwake();
    }
    void OnDestroy() override {
        // A rival destroying itself must not end the one in place.
        if (_instance.Get() != static_cast<T*>(this)) return;
        _instance.Reset();
        OnReleaseResource();
    }

    virtual void OnAwake() {}
    virtual void OnReleaseResource() {}

private:
    static inline engine::Ref<T> _instance;
};

} // namespace core::scenes

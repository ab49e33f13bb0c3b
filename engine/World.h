#pragma once
#include "engine/Dispatcher.h"
#include "engine/Event.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"
#include "engine/Trackable.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class Container;
class GameObject;
class Scene;
class Transform;
class World;

// Builds a scene: makes its objects and runs its installers on the scene container, in the order it needs
// (installers may bind the scene's own objects). Objects made while it runs stay dormant: they wake (Awake,
// OnEnable) only after the scene container has started, so scene services are initialized before them.
using SceneBuilder = std::function<void(Scene&, Container&)>;
// Makes the objects of a template under `parent` (nullptr: a root of the active scene) and returns the top one.
using TemplateBuilder = std::function<GameObject&(World&, Transform* parent, Container&)>;

// The objects, scenes, templates, time and scheduled work of one run; no SDL here, so logic runs without a
// window. A frame runs through engine::RunFrame (engine/Frame.h), which holds the frame order.
class World : public Trackable {
public:
    World();
    ~World() override;

    // Objects
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    GameObject& CreatePersistentObject(std::string name);
    const std::vector<std::unique_ptr<GameObject>>& PersistentRoots() const { return _persistentRoots; }

    // Scenes
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // Single mode: at the end of this frame every object that is not persistent is destroyed, the scene
    // container disposed, and the new scene built; SceneLoaded is raised at the start of the next frame.
    bool LoadScene(std::string_view name);
    bool IsSceneLoadPending() const { return _pendingScene.has_value(); }
    Scene& ActiveScene() const { return *_activeScene; }
    Event<const Scene&> SceneLoaded;
    Event<const Scene&> SceneUnloading;

    // Templates
    void RegisterTemplate(std::string resourcePath, TemplateBuilder builder);
    bool HasTemplate(std::string_view resourcePath) const;
    // An unknown path logs a line and gives an empty Ref. The template's objects wake as a scene's do: once
    // the builder has returned, in the order their components were added.
    Ref<GameObject> Instantiate(std::string_view resourcePath, Transform* parent, Container& container);
    // A copy of `original` with its children, inactive ones included, under `parent` (nullptr: a root of the
    // active scene); it wakes as a template does. Each component copies itself (Component::Clone); when one
    // cannot, nothing is made and a line names it.
    Ref<GameObject> Instantiate(const GameObject& original, Transform* parent = nullptr);
    // A copy of how `original` looks: as above, but a component that cannot copy itself (game behaviour)
    // is left out instead of stopping the copy.
    Ref<GameObject> InstantiateLook(const GameObject& original, Transform* parent = nullptr);

    // Containers: the application container ticks before the scene container each frame.
    void SetApplicationContainer(Container* container) { _appContainer = container; }
    Container* ApplicationContainer() const { return _appContainer; }

    // Data resources (JSON) for the container's data-asset bindings; set by the engine.
    using JsonLoader = std::function<std::optional<nlohmann::json>(std::string_view path)>;
    void SetJsonLoader(JsonLoader loader) { _jsonLoader = std::move(loader); }
    std::optional<nlohmann::json> LoadJsonResource(std::string_view path) const;

    // Time and work
    const Time& GetTime() const { return _time; }
    void SetTimeScale(double scale);
    Scheduler& GetScheduler() { return _scheduler; }
    MainThreadDispatcher& Dispatcher() { return _dispatcher; }

    // The steps of a frame, for engine::RunFrame. rawDelta is clamped, so the jump after a long load or a
    // stall is at most MaxDelta.
    static constexpr double MaxDelta = 0.25;
    void BeginFrame(double rawDelta);
    void Update();
    void LateUpdate();
    // Destroys what was queued; destroy callbacks may queue more, which goes too.
    void FlushDestroyQueue();
    void EndFrame();
    // One whole frame of the world alone (engine::RunFrame without input, tweens, audio or drawing).
    void Step(double rawDelta);

    // Raised once a scene has unloaded, for each of its objects, transforms and components (by address):
    // whoever holds work for owners ends what it still holds for this one and adds how much that was.
    // Anything ended here was a fault; debug builds report it as a contract breach naming the object.
    Event<const void*, int&> SweepLeftovers;

    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    Event<bool> ApplicationPause;

    // Destroys every object, scene and persistent, at once (end of run).
    void Shutdown();

    std::size_t LiveComponentCount() const;
    // Every active and enabled component of type T, in creation order. The components of each type asked
    // for are listed once, when first asked for, and kept up to date as components come and go, so a
    // query walks only its own type (drawing, casts and hover ask every frame).
    template <class T> std::vector<T*> FindComponents() const {
        std::vector<T*> out;
        const TypedList& list = ListOf(typeid(T), [](Component* c) -> void* { return dynamic_cast<T*>(c); });
        out.reserve(list.entries.size());
        for (const TypedEntry& e : list.entries)
            if (Component* c = _components[e.index]; c && ComponentIsLive(*c)) out.push_back(static_cast<T*>(e.typed));
        return out;
    }

    // The size of what is drawn into, in pixels (the window's drawable size, or the headless target's).
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    struct TypedEntry {
        std::size_t index; // into _components, which is null once the component is gone
        void* typed;       // the component as the list's type
    };
    struct TypedList {
        std::type_index type;
        void* (*match)(Component*);
        std::vector<TypedEntry> entries;
    };
    const TypedList& ListOf(std::type_index type, void* (*match)(Component*)) const;
    void CompactComponents();

    static bool ComponentIsLive(const Component& c);
    void Register(Component& component);
    void Unregister(Component& component);
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    void ProcessSceneLoad();
    void EndLeftovers(const std::vector<std::pair<const void*, std::string>>& owners);
    template <class Build> GameObject& BuildDormant(Build&& build);
    struct CopyPlan;
    static bool PlanCopy(const GameObject& original, CopyPlan& plan, bool skipUncopyable = false);
    GameObject& MakeCopy(CopyPlan& plan, Transform* parent);
    void UnloadActiveScene();
    void TickContainers();
    void WakeDormant();

    Time _time;
    Scheduler _scheduler{_time};
    MainThreadDispatcher _dispatcher;
    std::vector<Component*> _components;
    mutable std::vector<std::unique_ptr<TypedList>> _typedLists;
    std::vector<Ref<GameObject>> _destroyObjects;
    std::vector<Ref<Component>> _destroyComponents;
    std::vector<std::unique_ptr<GameObject>> _persistentRoots;
    std::unique_ptr<Scene> _activeScene;
    std::map<std::string, SceneBuilder, std::less<>> _scenes;
    std::vector<Ref<Component>> _dormant;
    bool _building = false;
    std::map<std::string, TemplateBuilder, std::less<>> _templates;
    std::optional<std::string> _pendingScene;
    bool _sceneLoadedPending = false;
    Container* _appContainer = nullptr;
    JsonLoader _jsonLoader;
    bool _paused = false;
    int _screenWidth = 1280;
    int _screenHeight = 720;
    bool _shutDown = false;
};

} // namespace engine

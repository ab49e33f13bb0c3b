/*
 * Owns the game objects, scenes and frame state, and carries out the phases of a frame. BeginFrame
 * advances time, Update and LateUpdate walk one flat component list, and EndFrame does the
 * destruction and scene change queued meanwhile. Components that go leave nulls in that list, and
 * EndFrame closes the gaps last. Scene builds, templates and copies work alike: components gather
 * as dormant during the build and are woken after the outermost one. Unloading and shutdown free
 * things in a fixed order, so destroy callbacks still find what they use.
 */
#include "engine/World.h"

#include "engine/Container.h"
#include "engine/Contract.h"
#include "engine/Frame.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/di/TypeName.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

World::World() : _activeScene(std::make_unique<Scene>("")) {}

World::~World() { Shutdown(); }

GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *owned;
    if (parent) {
        object._transform._parent = parent;
        parent->Owner()._children.push_back(std::move(owned));
        object._activeInHierarchy = parent->Owner().ActiveInHierarchy();
    } else {
        object._scene = _activeScene.get();
        _activeScene->_roots.push_back(std::move(owned));
    }
    return object;
}

GameObject& World::CreatePersistentObject(std::string name) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *owned;
    // No scene is set, and that is how the destroy and sibling code know to look in this list.
    _persistentRoots.push_back(std::move(owned));
    return object;
}

void World::RegisterScene(std::string name, SceneBuilder builder) { _scenes[std::move(name)] = std::move(builder); }

bool World::HasScene(std::string_view name) const { return _scenes.find(name) != _scenes.end(); }

bool World::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        LogWarning("Scenes", "there is no scene named '" + std::string(name) + "'; the current scene stays");
        return false;
    }
    if (_pendingScene)
        LogWarning("Scenes", "scene '" + *_pendingScene + "' was replaced by '" + std::string(name) +
                                 "' before it loaded");
    // Just noted here; EndFrame does the switch, so the caller's objects survive this call. The
    // last request before that wins.
    _pendingScene = std::string(name);
    return true;
}

void World::RegisterTemplate(std::string resourcePath, TemplateBuilder builder) {
    _templates[std::move(resourcePath)] = std::move(builder);
}

bool World::HasTemplate(std::string_view resourcePath) const { return _templates.find(resourcePath) != _templates.end(); }

template <class Build> GameObject& World::BuildDormant(Build&& build) {
    // Inside a scene build (or another template), the outer build wakes everything once it is done.
    if (_building) return build();
    _building = true;
    GameObject* made = nullptr;
    try {
        made = &build();
    } catch (...) {
        // Left set, later builds would pass for nested ones and would not wake their components.
        _building = false;
        throw;
    }
    _building = false;
    // The flag is already off here, so an Awake that instantiates something runs a full build of
    // its own and wakes it.
    WakeDormant();
    return *made;
}

Ref<GameObject> World::Instantiate(std::string_view resourcePath, Transform* parent, Container& container) {
    auto it = _templates.find(resourcePath);
    if (it == _templates.end()) {
        LogWarning("Templates", "there is no template at '" + std::string(resourcePath) + "'");
        return {};
    }
    const TemplateBuilder& builder = it->second;
    return Ref<GameObject>(&BuildDormant([&]() -> GameObject& { return builder(*this, parent, container); }));
}

// An object's copied components and children, made before any object is, so a failure leaves nothing.
struct World::CopyPlan {
    const GameObject* original = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<CopyPlan> children;
};

bool World::PlanCopy(const GameObject& original, CopyPlan& plan, bool skipUncopyable) {
    plan.original = &original;
    for (auto& c : original.Components()) {
        if (c->IsDestroyPending()) continue;
        const Component& from = *c;
        std::unique_ptr<Component> copy = from.Clone();
        const Component* made = copy.get();
        // A class that inherits Clone from its base returns a base object; comparing the dynamic
        // types catches that as well as a null.
        if (!made || typeid(*made) != typeid(from)) {
            if (skipUncopyable) continue;
            LogWarning("Objects", "'" + original.Name() + "' cannot be copied: its component " +
                                      ShortTypeName(typeid(from)) + " does not copy");
            return false;
        }
        copy->_enabled = from._enabled;
        plan.components.push_back(std::move(copy));
    }
    const Transform& t = original.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        const GameObject& child = t.GetChild(i).Owner();
        if (child.IsDestroyPending()) continue;
        // The new plan's reference stays good during the recursion, which grows that plan's own
        // child list and not this one.
        if (!PlanCopy(child, plan.children.emplace_back(), skipUncopyable)) return false;
    }
    return true;
}

GameObject& World::MakeCopy(CopyPlan& plan, Transform* parent) {
    const GameObject& from = *plan.original;
    GameObject& object = CreateObject(from.Name(), parent);
    object.SetTag(from.Tag());
    object.SetLayer(from.Layer());
    Transform& t = object.GetTransform();
    t.SetLocalPosition(from.GetTransform().LocalPosition());
    t.SetLocalRotation(from.GetTransform().LocalRotation());
    t.SetLocalScale(from.GetTransform().LocalScale());
    // Inactive before anything is attached, so an inactive original's copy never wakes.
    object.SetActive(from.ActiveSelf());
    for (auto& c : plan.components)
        object.Attach(std::move(c));
    for (auto& child : plan.children)
        MakeCopy(child, &t);
    return object;
}

Ref<GameObject> World::Instantiate(const GameObject& original, Transform* parent) {
    // The whole tree is planned before an object is made, so copying an object under itself ends:
    // the new copy is not in the plan.
    CopyPlan plan;
    if (!PlanCopy(original, plan)) return {};
    return Ref<GameObject>(&BuildDormant([&]() -> GameObject& { return MakeCopy(plan, parent); }));
}

Ref<GameObject> World::InstantiateLook(const GameObject& original, Transform* parent) {
    CopyPlan plan;
    // With skipUncopyable set the plan cannot fail; components that do not copy are left out.
    PlanCopy(original, plan, true);
    return Ref<GameObject>(&BuildDormant([&]() -> GameObject& { return MakeCopy(plan, parent); }));
}

std::optional<nlohmann::json> World::LoadJsonResource(std::string_view path) const {
    if (!_jsonLoader) {
        LogWarning("Resources", "no resource loader is set; '" + std::string(path) + "' is missing");
        return std::nullopt;
    }
    return _jsonLoader(path);
}

bool World::ComponentIsLive(const Component& c) { return c.IsActiveAndEnabled(); }

void World::SetScreenSize(int width, int height) {
    // A minimised or zero-sized window must not turn camera maths into divisions by zero.
    _screenWidth = std::max(1, width);
    _screenHeight = std::max(1, height);
}

void World::SetTimeScale(double scale) { _time.timeScale = std::max(0.0, scale); }

void World::Register(Component& component) {
    component._registryIndex = _components.size();
    _components.push_back(&component);
    for (auto& list : _typedLists)
        if (void* typed = list->match(&component)) list->entries.push_back({component._registryIndex, typed});
}

// Builds the list by one scan on the first request for a type; from then on Register keeps it up
// to date. Unregister leaves the entries alone, so until the next compaction a reader has to check
// the component slot at an entry's index before using its pointer. The lists sit behind
// unique_ptr, so the returned reference survives the adding of further lists.
const World::TypedList& World::ListOf(std::type_index type, void* (*match)(Component*)) const {
    for (const auto& list : _typedLists)
        if (list->type == type) return *list;
    auto list = std::make_unique<TypedList>(TypedList{type, match, {}});
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (Component* c = _components[i])
            if (void* typed = match(c)) list->entries.push_back({i, typed});
    _typedLists.push_back(std::move(list));
    return *_typedLists.back();
}

void World::CompactComponents() {
    // Gone components leave nulls; closing the gaps moves every index, in the typed lists too.
    constexpr std::size_t Gone = static_cast<std::size_t>(-1);
    // Maps old slot to new: [A, null, B] gives 0, Gone, 1, so an entry at 2 moves to 1.
    std::vector<std::size_t> moved(_components.size(), Gone);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i];
        if (!c) continue;
        moved[i] = kept;
        c->_registryIndex = kept;
        _components[kept++] = c;
    }
    _components.resize(kept);
    for (auto& list : _typedLists) {
        std::erase_if(list->entries, [&](const TypedEntry& e) { return moved[e.index] == Gone; });
        for (TypedEntry& e : list->entries) e.index = moved[e.index];
    }
}

void World::Unregister(Component& component) {
    const std::size_t i = component._registryIndex;
    // Nulled rather than erased, so that loops running over the list keep their indices. The
    // pointer check keeps a component without a slot of its own from clearing another's.
    if (i < _components.size() && _components[i] == &component) _components[i] = nullptr;
}

std::size_t World::LiveComponentCount() const {
    return static_cast<std::size_t>(std::count_if(_components.begin(), _components.end(), [](auto* c) { return c; }));
}

// Held as Refs, so an object queued twice or freed with its parent reads as empty when its turn
// comes.
void World::QueueDestroy(GameObject& object) { _destroyObjects.emplace_back(&object); }
void World::QueueDestroy(Component& component) { _destroyComponents.emplace_back(&component); }

void World::BeginFrame(double rawDelta) {
    // A long stall counts as MaxDelta and a negative delta as 0. At time scale 0.5, a 0.02 s frame
    // adds 0.02 to unscaled time and 0.01 to scaled.
    const double dt = std::clamp(rawDelta, 0.0, MaxDelta);
    _time.unscaledDeltaTime = dt;
    _time.deltaTime = dt * _time.timeScale;
    _time.unscaledTime += dt;
    _time.time += _time.deltaTime;
    ++_time.frameCount;
    _dispatcher.Drain();
    // Raised by the first BeginFrame after the load, once the new scene is built and awake.
    if (_sceneLoadedPending) {
        _sceneLoadedPending = false;
        SceneLoaded.Raise(*_activeScene);
    }
}

void World::TickContainers() {
    if (_appContainer) _appContainer->Tick();
    // A scene whose container is the app container must not tick it twice.
    if (auto* c = _activeScene->GetContainer(); c && c != _appContainer) c->Tick();
}

void World::Step(double rawDelta) {
    RunFrame(*this, rawDelta);
}

void World::Update() {
    TickContainers();
    // Taken once: components added by a Start or Update land past count and wait for the next
    // frame.
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c && !c->_started && c->IsActiveAndEnabled()) {
            c->_started = true;
            c->Start();
        }
    }
    // A second pass, so the Starts of this frame all come before its first Update.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c && c->_started && c->IsActiveAndEnabled()) c->Update();
    }
    _scheduler.Update();
}

void World::LateUpdate() {
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c && c->_started && c->IsActiveAndEnabled()) c->LateUpdate();
    }
}

void World::EndFrame() {
    // End-of-frame tasks run first so that what they destroy goes in this same frame, queued
    // objects go before a scene is unloaded, and compaction comes last because both steps leave
    // nulls.
    _scheduler.EndOfFrame();
    FlushDestroyQueue();
    ProcessSceneLoad();
    CompactComponents();
}

namespace {
// Takes `object` out of the list that owns it and returns ownership.
std::unique_ptr<GameObject> Detach(std::vector<std::unique_ptr<GameObject>>& list, GameObject& object) {
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &object; });
    if (it == list.end()) return nullptr;
    auto owned = std::move(*it);
    list.erase(it);
    return owned;
}
} // namespace

void World::FlushDestroyQueue() {
    // Destroy callbacks may queue more destruction: go on until the queues are empty.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        // Moved out because callbacks may add to the member while this loop runs; the additions
        // are taken on the next round.
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            c->RunDestroy();
            auto& list = c->_owner->_components;
            std::erase_if(list, [&](auto& p) { return p.get() == c; });
        }
        auto objects = std::move(_destroyObjects);
        _destroyObjects.clear();
        for (auto& ref : objects) {
            GameObject* o = ref.Get();
            if (!o) continue;
            o->DestroyNow();
            std::unique_ptr<GameObject> owned;
            // The cases follow where ownership is kept: a parent's children, a scene's roots, or
            // the persistent roots.
            if (Transform* parent = o->_transform._parent) owned = Detach(parent->Owner()._children, *o);
            else if (o->_scene) owned = Detach(o->_scene->_roots, *o);
            else owned = Detach(_persistentRoots, *o);
            owned.reset(); // the object is freed here, its children and components with it
        }
    }
}

namespace {
void CollectOwners(const GameObject& o, std::vector<std::pair<const void*, std::string>>& out) {
    out.emplace_back(&o, o.Name());
    out.emplace_back(&o.GetTransform(), o.Name()); // tweens are found by transform
    for (auto& c : o.Components())
        out.emplace_back(c.get(), o.Name());
    const Transform& t = o.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
        CollectOwners(t.GetChild(i).Owner(), out);
}
} // namespace

void World::UnloadActiveScene() {
    Scene& old = *_activeScene;
    SceneUnloading.Raise(old);
    // By index: destroy callbacks may make objects, which join this scene and go with it.
    for (std::size_t i = 0; i < old._roots.size(); ++i)
        old._roots[i]->DestroyNow();
    // Scene services outlive the objects' destroy callbacks, which may still unsubscribe from them.
    if (old._container) old._container->Dispose();
    // Gathered after the callbacks, so objects they made are included, and before the reset, since
    // the names are gone afterwards. From then on the addresses serve as keys and are not
    // followed.
    std::vector<std::pair<const void*, std::string>> owners;
    for (auto& root : old._roots)
        CollectOwners(*root, owners);
    // From here until the caller sets another scene there is no active one, so what runs in
    // between must not create a root object.
    _activeScene.reset();
    EndLeftovers(owners);
    // Comes after the count, which needs these entries, and before the next scene's objects, which
    // may be given the freed addresses.
    _scheduler.DropDeadOwners();
}

void World::EndLeftovers(const std::vector<std::pair<const void*, std::string>>& owners) {
    std::map<std::string, int> left; // by name: one line per object, however many parts it has
    for (const auto& [key, name] : owners) {
        // Two calls owned by an object and one by its component add up to 3 under one name.
        int ended = static_cast<int>(_scheduler.CountOwnedBy(key));
        SweepLeftovers.Raise(key, ended);
        if (ended > 0) left[name] += ended;
    }
#ifndef NDEBUG
    for (const auto& [name, count] : left)
        ReportContractBreach("'" + name + "' still had " + std::to_string(count) +
                             " task(s), timed call(s) or tween(s) after its scene unloaded");
#endif
}

void World::WakeDormant() {
    auto dormant = std::move(_dormant);
    _dormant.clear();
    for (auto& ref : dormant) {
        Component* c = ref.Get();
        // An earlier Awake may have destroyed a later component or switched its object off, so
        // this is checked just before waking.
        if (!c || c->_destroyPending || !c->_owner->ActiveInHierarchy()) continue;
        c->RunAwake();
        c->RunEnable();
    }
}

void World::ProcessSceneLoad() {
    if (!_pendingScene) return;
    const std::string name = std::move(*_pendingScene);
    // Cleared before the unload, so a LoadScene call from a destroy callback or the builder stays
    // for the next EndFrame.
    _pendingScene.reset();
    UnloadActiveScene();
    _activeScene = std::make_unique<Scene>(name);
    Scene& scene = *_activeScene;
    scene._container = _appContainer ? _appContainer->CreateChild() : std::make_unique<Container>(this, nullptr);
    _building = true;
    _scenes[name](scene, *scene._container);
    // The container starts before the components wake, so an Awake finds it already started.
    scene._container->Start();
    _building = false;
    WakeDormant();
    _sceneLoadedPending = true;
}

void World::SetPaused(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = _components[i]; c && c->IsActiveAndEnabled()) c->OnApplicationPause(paused);
    ApplicationPause.Raise(paused);
}

void World::Shutdown() {
    if (_shutDown) return;
    // Set at once, so a second call, such as the destructor's after an explicit shutdown, does
    // nothing.
    _shutDown = true;
    _pendingScene.reset();
    if (_activeScene) UnloadActiveScene();
    // Destroy callbacks of persistent objects may still make objects: roots land in this empty scene, and
    // both kinds go too (by index, as the lists may grow).
    _activeScene = std::make_unique<Scene>("");
    for (std::size_t i = 0; i < _persistentRoots.size(); ++i)
        _persistentRoots[i]->DestroyNow();
    for (std::size_t i = 0; i < _activeScene->_roots.size(); ++i)
        _activeScene->_roots[i]->DestroyNow();
    _persistentRoots.clear();
    _activeScene.reset();
    // Comes after the objects are freed, as their destroy callbacks may still use the scheduler.
    _scheduler.Clear();
    // Leaves an empty scene, as methods such as CreateObject use _activeScene without a null
    // check.
    _activeScene = std::make_unique<Scene>("");
}

} // namespace engine

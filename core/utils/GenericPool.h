#pragma once
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace core::utils {

// A pool of components made from one object template. Free instances are inactive and parked under a
// holder object named after the template plus "Pool"; handed-out ones are listed oldest first. The pool
// never limits its size. T must sit on the template's top object.
//
// Instances destroyed by someone else (their scene unloaded, an explicit Destroy) simply drop out of both
// lists; a holder destroyed that way is made again when it is next needed.
template <class T> class GenericPool {
    static_assert(std::is_base_of_v<engine::Component, T>, "a pool holds components");

public:
    // The template registered under `templatePath`; its name is the path's last segment
    // ("Sounds/SoundItemPoolObject" -> "SoundItemPoolObject"). With a container, instances are made through
    // it (their dependencies injected); without one they are plain copies whose builder may not resolve
    // anything. `parent` (nullptr: a root of the active scene) receives the holder.
    GenericPool(engine::Container* container, engine::World& world, std::string templatePath,
                int initCapacity, engine::Transform* parent = nullptr)
        : GenericPool(container, world, LastSegment(templatePath), nullptr, initCapacity, parent,
                      templatePath) {}
    // A template given by its builder and name.
    GenericPool(engine::Container* container, engine::World& world, std::string templateName,
                engine::TemplateBuilder builder, int initCapacity, engine::Transform* parent = nullptr)
        : GenericPool(container, world, std::move(templateName), std::move(builder), initCapacity, parent,
                      "") {}

    GenericPool(const GenericPool&) = delete;
    GenericPool& operator=(const GenericPool&) = delete;

    T* GetObjectFromPool() { return GetObjectFromPool(true); }
    // The last released instance first; a new one when none is free. nullptr only when the template cannot
    // be made (logged).
    T* GetObjectFromPool(bool active) {
        T* item = nullptr;
        while (!_freePool.empty() && !item) {
            item = Live(_freePool.back());
            _freePool.pop_back();
        }
        if (item)
            item->Owner().SetActive(active);
        else
            item = Make(active);
        if (item) _inUsePool.emplace_back(item);
        return item;
    }

    // An instance this pool did not hand out, or one already released, is ignored with a log line: parking
    // it twice would hand the same object to two users later.
    void ReleaseObject(T* item) {
        const auto at = std::find_if(_inUsePool.begin(), _inUsePool.end(),
                                     [&](const engine::Ref<T>& r) { return item && Live(r) == item; });
        if (at == _inUsePool.end()) {
            engine::LogWarning("Pool", "release of an object that is not in use ignored (" + GetInfo() + ")");
            return;
        }
        _inUsePool.erase(at);
        Park(*item);
    }

    // In the order they were handed out, so the newest of them is reused first.
    void ReleaseAllObjects() {
        auto inUse = std::move(_inUsePool);
        _inUsePool.clear();
        for (auto& ref : inUse)
            if (T* item = Live(ref)) Park(*item);
    }

    bool IsObjectExistInPool(const T* item) const {
        if (!item) return false;
        return std::any_of(_inUsePool.begin(), _inUsePool.end(),
                           [&](const engine::Ref<T>& r) { return Live(r) == item; });
    }
    T* GetFirstActiveObject() const {
        for (const auto& ref : _inUsePool)
            if (T* item = Live(ref)) return item;
        return nullptr;
    }
    std::vector<T*> GetRangeActiveObjects(std::size_t count) const {
        auto all = GetAllActiveObjects();
        if (all.size() > count) all.resize(count);
        return all;
    }
    std::vector<T*> GetAllActiveObjects() const { return LiveItems(_inUsePool); }
    std::size_t ActiveObjectsCount() const { return GetAllActiveObjects().size(); }
    std::size_t FreeToUseObjectsCount() const { return LiveItems(_freePool).size(); }

    const std::string& TemplateName() const { return _templateName; }
    // Empty for a pool made from a builder.
    const std::string& TemplatePath() const { return _templatePath; }
    engine::GameObject* Holder() const { return _poolParent.Get(); }

    std::string GetInfo() const {
        return "GenericPool: " + _templateName + ";" + " inUsePool: " + std::to_string(ActiveObjectsCount()) +
               ";" + " freePool: " + std::to_string(FreeToUseObjectsCount()) + ";";
    }

private:
    GenericPool(engine::Container* container, engine::World& world, std::string templateName,
                engine::TemplateBuilder builder, int initCapacity, engine::Transform* parent,
                std::string templatePath)
        : _diContainer(container), _world(world), _templateName(std::move(templateName)),
          _templatePath(std::move(templatePath)), _builder(std::move(builder)), _holderParent(parent) {
        if (parent) _holderParentRef = engine::Ref<engine::GameObject>(&parent->Owner());
        MakeHolder();
        for (int i = 0; i < initCapacity; ++i)
            if (T* item = Make(false)) _freePool.emplace_back(item);
    }

    static std::string LastSegment(const std::string& path) {
        const auto slash = path.find_last_of('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }

    // Destruction is deferred to the end of the frame; an object waiting for it (or under one that is)
    // counts as gone already, so it is never handed out.
    static bool Doomed(const engine::GameObject& object) {
        for (const engine::GameObject* o = &object; o; o = o->ParentObject())
            if (o->IsDestroyPending()) return true;
        return false;
    }
    static T* Live(const engine::Ref<T>& ref) {
        T* item = ref.Get();
        return item && !item->IsDestroyPending() && !Doomed(item->Owner()) ? item : nullptr;
    }
    static std::vector<T*> LiveItems(const std::vector<engine::Ref<T>>& refs) {
        std::vector<T*> out;
        for (const auto& ref : refs)
            if (T* item = Live(ref)) out.push_back(item);
        return out;
    }

    void MakeHolder() {
        engine::Transform* parent = nullptr;
        if (_holderParent) {
            engine::GameObject* owner = _holderParentRef.Get();
            if (owner && !Doomed(*owner)) parent = _holderParent;
        }
        _poolParent = engine::Ref<engine::GameObject>(&_world.CreateObject(_templateName + "Pool", parent));
    }
    engine::Transform& HolderTransform() {
        if (!_poolParent || Doomed(*_poolParent)) MakeHolder();
        return _poolParent->GetTransform();
    }

    engine::Container& MakingContainer() {
        if (_diContainer) return *_diContainer;
        if (!_plainContainer) _plainContainer = std::make_unique<engine::Container>(&_world);
        return *_plainContainer;
    }

    T* Make(bool active) {
        engine::Transform& holder = HolderTransform();
        engine::GameObject* object = nullptr;
        if (_builder)
            object = &_builder(_world, &holder, MakingContainer());
        else
            object = _world.Instantiate(_templatePath, &holder, MakingContainer()).Get();
        if (!object) {
            engine::LogError("Pool", "the template '" + _templateName + "' could not be made");
            return nullptr;
        }
        T* item = object->template GetComponent<T>();
        if (!item) {
            engine::LogError("Pool", "the template '" + _templateName + "' has no " +
                                         engine::ShortTypeName<T>() + " on its top object");
            object->Destroy();
            return nullptr;
        }
        // Builders make names of their own; every instance is named after its template, and kept under the
        // holder even if its builder put it elsewhere.
        object->SetName(_templateName);
        if (object->GetTransform().Parent() != &holder) object->GetTransform().SetParent(&holder);
        object->SetActive(active);
        return item;
    }

    void Park(T& item) {
        _freePool.emplace_back(&item);
        item.Owner().SetActive(false);
        engine::Transform& holder = HolderTransform();
        if (item.GetTransform().Parent() != &holder) item.GetTransform().SetParent(&holder);
    }

    engine::Container* _diContainer;
    engine::World& _world;
    std::string _templateName;
    std::string _templatePath;
    engine::TemplateBuilder _builder;
    engine::Transform* _holderParent;
    engine::Ref<engine::GameObject> _holderParentRef;
    std::unique_ptr<engine::Container> _plainContainer;
    std::vector<engine::Ref<T>> _freePool; // a stack: the back is taken first
    std::vector<engine::Ref<T>> _inUsePool;
    engine::Ref<engine::GameObject> _poolParent;
};

} // namespace core::utils

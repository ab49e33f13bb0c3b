/*
 * Carries out activation, component attachment and destruction for an object and passes them
 * through its hierarchy. Destroy only marks and queues the object with the world; DestroyNow does
 * the teardown, children before components. The effective active state is cached and recomputed
 * from the parent's, so a change walks down until it meets an object whose result stays the same.
 */
#include "engine/GameObject.h"

#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : _world(world), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() {
    // Children and components go first, while this object is still whole for them.
    _children.clear();
    for (auto& c : _components) c->RunDestroy();
    _components.clear();
}

Scene* GameObject::GetScene() const {
    // The scene is read from the topmost ancestor, so a child's own _scene is not consulted here.
    // Everything under a persistent root gets nullptr.
    const GameObject* root = this;
    while (root->_transform._parent) root = &root->_transform._parent->Owner();
    return root->_scene;
}

bool GameObject::IsPersistent() const { return GetScene() == nullptr; }

GameObject* GameObject::ParentObject() const {
    return _transform._parent ? &_transform._parent->Owner() : nullptr;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // A root counts as having an active parent. Under an inactive parent, SetActive(true) changes
    // just _activeSelf, and the callbacks wait until the parent becomes active.
    UpdateActiveInHierarchy(_transform._parent ? _transform._parent->Owner().ActiveInHierarchy() : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && _activeSelf;
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    // Components added by these callbacks wake through Attach; visit only those present now.
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        // This refers to the component itself, not to its slot, so it stays valid if a callback
        // adds components and the vector reallocates.
        Component& c = *_components[i];
        if (c._destroyPending) continue;
        if (now) {
            c.RunAwake();
            c.RunEnable();
        } else {
            c.RunDisable();
        }
    }
    const std::size_t childCount = _children.size();
    for (std::size_t i = 0; i < childCount && i < _children.size(); ++i) _children[i]->UpdateActiveInHierarchy(now);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c._owner = this;
    _components.push_back(std::move(component));
    // Owner, list and registration are settled before RunAwake, so the callback can already reach
    // its object and find itself there.
    _world.Register(c);
    if (_activeInHierarchy) {
        c.RunAwake();
        c.RunEnable();
    }
}

void GameObject::Destroy() {
    if (_destroyPending) return;
    _destroyPending = true;
    _world.QueueDestroy(*this);
}

void GameObject::DestroyNow() {
    // By index: destroy callbacks may add children or components, which go with this object.
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->DestroyNow();
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->RunDestroy();
    // Comes after the destroy callbacks, so tasks and calls they started for this object are
    // stopped as well.
    _world.GetScheduler().StopAll(*this);
    EndLife();
}

void GameObject::MarkPersistent() {
    if (IsPersistent() && !_transform._parent) return;
    if (_transform._parent) _transform.SetParent(nullptr, true);
    auto& roots = _scene->_roots;
    for (auto it = roots.begin(); it != roots.end(); ++it) {
        if (it->get() != this) continue;
        // Ownership is taken out first, so the erase drops an empty pointer and not this object.
        auto owned = std::move(*it);
        roots.erase(it);
        _scene = nullptr;
        _world._persistentRoots.push_back(std::move(owned));
        return;
    }
}

} // namespace engine

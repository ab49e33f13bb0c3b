/*
 * Holds a scene's root objects and finds objects by name, trying the roots before any of their
 * descendants.
 */
#include "engine/Scene.h"

#include "engine/Container.h"
#include "engine/GameObject.h"

namespace engine {

namespace {
GameObject* FindIn(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name) {
    for (auto& o : list)
        if (o->Name() == name) return o.get();
    return nullptr;
}
// Tests each child before going below it, but not o itself; FindObject has already compared the
// roots by then.
GameObject* FindDeep(GameObject& o, std::string_view name) {
    for (int i = 0; i < o.GetTransform().ChildCount(); ++i) {
        GameObject& child = o.GetTransform().GetChild(i).Owner();
        if (child.Name() == name) return &child;
        if (auto* found = FindDeep(child, name)) return found;
    }
    return nullptr;
}
} // namespace

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() {
    // Objects go first, so the container still exists while they are torn down.
    _roots.clear();
    _container.reset();
}

GameObject* Scene::FindObject(std::string_view name) const {
    if (auto* o = FindIn(_roots, name)) return o;
    for (auto& o : _roots)
        if (auto* found = FindDeep(*o, name)) return found;
    return nullptr;
}

} // namespace engine

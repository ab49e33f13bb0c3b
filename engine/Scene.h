#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Container;
class GameObject;

// One loaded scene: its root objects and its own container (a child of the application container).
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return _roots; }
    // The first object of this name, searching roots and then their children depth first.
    GameObject* FindObject(std::string_view name) const;
    Container* GetContainer() const { return _container.get(); }

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
    std::unique_ptr<Container> _container;
};

} // namespace engine

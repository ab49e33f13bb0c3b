#pragma once
// Placeholder until the dependency-injection container lands: the world only needs these four calls.
#include <memory>

namespace engine {

class World;

class Container {
public:
    explicit Container(World* world = nullptr, Container* parent = nullptr) : _world(world), _parent(parent) {}
    virtual ~Container() = default;
    std::unique_ptr<Container> CreateChild() { return std::make_unique<Container>(_world, this); }
    void Start() {}
    void Tick() {}
    void Dispose() {}
    World* GetWorld() const { return _world; }

private:
    World* _world;
    Container* _parent;
};

} // namespace engine

#pragma once
#include "engine/Trackable.h"
#include "engine/di/BindingId.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

class Container;
struct IInitializable;
struct ITickable;
struct IDisposable;

namespace di {

// What a binding produced: a pointer to its concrete type, and the life of the object behind it when that
// object is Trackable (a component), so a destroyed one is never called again.
struct Instance {
    void* object = nullptr;
    std::weak_ptr<void> life;
    bool tracked = false;
    std::uint64_t created = 0; // creation order within the container that made it

    bool Alive() const { return object && (!tracked || !life.expired()); }
};

template <class T> Instance MakeInstance(T* object) {
    Instance made;
    made.object = static_cast<void*>(object);
    if constexpr (std::is_polymorphic_v<T>) {
        if (auto* trackable = dynamic_cast<Trackable*>(object)) {
            made.life = trackable->LifeToken();
            made.tracked = true;
        }
    }
    return made;
}

// Pointer adjustments from the concrete type, chosen at compile time where the types are known.
template <class To, class T> void* ContractCast(void* concrete) {
    return static_cast<To*>(static_cast<T*>(concrete));
}
template <class Role, class T> Role* RoleCast(void* concrete) {
    return static_cast<T*>(concrete);
}
template <class T> void DeleteAs(void* object) {
    delete static_cast<T*>(object);
}

// One type a binding answers for.
struct Contract {
    std::type_index type;
    void* (*cast)(void* concrete);
};

// Makes an instance: dependencies come from `owner` (the container holding the binding); an instance the
// container owns goes to `target` (the owner for a single, the asking container otherwise).
using Provider = std::function<Instance(Container& owner, Container& target)>;

struct Binding {
    Container* owner = nullptr;
    std::size_t registration = 0;
    std::string concreteName;
    std::vector<Contract> contracts;
    std::optional<BindingId> id;
    bool single = false;
    bool eager = false;
    int initializeOrder = 0;

    // Participation, and how to reach each role from the concrete type (null when it does not derive from
    // it).
    bool initializes = false;
    bool ticks = false;
    bool disposes = false;
    IInitializable* (*asInitializable)(void*) = nullptr;
    ITickable* (*asTickable)(void*) = nullptr;
    IDisposable* (*asDisposable)(void*) = nullptr;

    Provider provide;
    std::optional<Instance> instance; // a single, once made
    bool creating = false;

    bool Participates() const { return initializes || ticks || disposes; }
};

} // namespace di
} // namespace engine

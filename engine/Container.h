#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/di/Binding.h"
#include "engine/di/BindingId.h"
#include "engine/di/JsonData.h"
#include "engine/di/TypeName.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {

// Lifecycle roles of a service. A binding takes part in a role when its concrete type derives from the role
// and either it was made with BindInterfacesTo / BindInterfacesAndSelfTo (the roles come with the interfaces,
// listed or not), or the builder asked for it with AsInitializable / AsTickable / AsDisposable.
// Bind<T>() and Bind<I>().To<T>() alone never take part: a service bound under one interface only is
// created when asked for, but never initialized, ticked or disposed.
struct IInitializable {
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};
struct ITickable {
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};
struct IDisposable {
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

template <class T> class BindingBuilder;
template <class I> class ContractBindingBuilder;

// The dependency-injection container: explicit bindings filled by installers, resolved on demand.
// A child sees every binding of its parent; its own bindings shadow the parent's; a binding always makes its
// instance, and resolves that instance's dependencies, in the container that holds it, so a parent's single
// stays the parent's. A child must be destroyed before its parent. Main thread only.
// Mistakes in the bindings (missing, ambiguous, cyclic, no way to make an instance) are programming errors
// and throw std::logic_error with a message naming the types.
class Container {
public:
    explicit Container(World* world = nullptr, Container* parent = nullptr);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    // Disposes first when Dispose was not called.
    virtual ~Container();

    // Under T only; `.To<Impl>()` right after binds under the interface T to the implementation Impl.
    template <class T> ContractBindingBuilder<T> Bind();
    // Under T and each listed interface; its initialize, tick and dispose roles come with them.
    template <class T, class... Interfaces> BindingBuilder<T> BindInterfacesAndSelfTo();
    // Under each listed interface but not T; the roles as above.
    template <class T, class... Interfaces> BindingBuilder<T> BindInterfacesTo();

    // A binding without identifier, or one with exactly this identifier.
    template <class T> T& Resolve() { return *static_cast<T*>(ResolveRaw(typeid(T), nullptr, true)); }
    template <class T> T& Resolve(const BindingId& id) {
        return *static_cast<T*>(ResolveRaw(typeid(T), &id, true));
    }
    // nullptr when there is no such binding; the other mistakes still throw.
    template <class T> T* TryResolve() { return static_cast<T*>(ResolveRaw(typeid(T), nullptr, false)); }
    template <class T> T* TryResolve(const BindingId& id) {
        return static_cast<T*>(ResolveRaw(typeid(T), &id, false));
    }
    template <class T> bool HasBinding() const { return FindEntry(Key{typeid(T), std::nullopt}) != nullptr; }
    template <class T> bool HasBinding(const BindingId& id) const {
        return FindEntry(Key{typeid(T), id}) != nullptr;
    }

    std::unique_ptr<Container> CreateChild();
    // Creates the eager services in registration order, then every initialize, tick and dispose participant
    // not made yet (registration order), then initializes: ascending initialize order, registration order
    // within one value, each instance exactly once. Bindings added later take no part.
    void Start();
    // Tickables in registration order.
    void Tick();
    // Disposables in reverse order of creation, then the owned instances are destroyed in reverse order of
    // creation. Resolving afterwards is an error.
    void Dispose();

    // What a composition did, by concrete type name ("core::DebugService"), for tests of it: the eager
    // bindings in registration order, and from Start on the initialize calls and the tickables in the order
    // they run.
    std::vector<std::string> EagerServices() const;
    const std::vector<std::string>& InitializeOrder() const { return _initializeOrder; }
    const std::vector<std::string>& TickOrder() const { return _tickOrder; }

    World* GetWorld() const { return _world; }
    Container* Parent() const { return _parent; }
    bool IsStarted() const { return _started; }
    bool IsDisposed() const { return _disposed; }

private:
    template <class T> friend class BindingBuilder;
    template <class I> friend class ContractBindingBuilder;

    struct Key {
        std::type_index type;
        std::optional<BindingId> id;
        friend bool operator==(const Key&, const Key&) = default;
        friend std::strong_ordering operator<=>(const Key&, const Key&) = default;
    };
    struct Entry {
        di::Binding* binding = nullptr;
        std::size_t contract = 0;
        bool ambiguous = false;
    };
    template <class Role> struct Participant {
        Role* target = nullptr;
        di::Instance source;
    };

    di::Binding& AddBinding();
    const Entry* FindOwn(const Key& key) const;
    const Entry* FindEntry(const Key& key) const;
    void* ResolveRaw(const std::type_info& type, const BindingId* id, bool required);
    di::Instance Obtain(di::Binding& binding, Container& requester);
    Container& Root();
    std::string Chain() const;

    template <class T, class U> di::Instance Adopt(std::unique_ptr<U> owned) {
        static_assert(std::is_convertible_v<U*, T*>,
                      "the factory must make the bound type or one derived from it");
        U* raw = owned.get();
        _owned.reserve(_owned.size() + 1);
        _owned.emplace_back(owned.release(), &di::DeleteAs<U>);
        return di::MakeInstance<T>(static_cast<T*>(raw));
    }

    // Objects for component-backed services: kept across scene loads for the application container (no
    // parent), part of the active scene otherwise, so a scene's services go with its scene.
    World& RequireWorld(const std::string& forType, std::string_view source) const;
    GameObject& NewServiceObject(std::string name, const std::string& forType);
    GameObject& InstantiateService(const TemplateBuilder& builder, const std::string& forType);
    GameObject& InstantiateService(std::string_view resourcePath, const std::string& forType);
    template <class T> static di::Instance ComponentIn(GameObject& root, std::string_view source) {
        T* found = root.GetComponentInChildren<T>(true);
        if (!found)
            throw std::logic_error("Container: the template " + std::string(source) + " has no component '" +
                                   TypeName<T>() + "'");
        return di::MakeInstance<T>(found);
    }
    std::optional<nlohmann::json> LoadData(const std::string& path, const std::string& forType) const;
    template <class T> std::unique_ptr<T> LoadDataResource(const std::string& path) const;

    // Records the concrete type: its name, its role casts and the default source.
    template <class T> static void SetConcrete(di::Binding& binding) {
        binding.concreteName = TypeName<T>();
        binding.asInitializable = nullptr;
        binding.asTickable = nullptr;
        binding.asDisposable = nullptr;
        if constexpr (std::is_base_of_v<IInitializable, T>)
            binding.asInitializable = &di::RoleCast<IInitializable, T>;
        if constexpr (std::is_base_of_v<ITickable, T>) binding.asTickable = &di::RoleCast<ITickable, T>;
        if constexpr (std::is_base_of_v<IDisposable, T>) binding.asDisposable = &di::RoleCast<IDisposable, T>;
        binding.provide = nullptr;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T> &&
                      !std::is_base_of_v<Component, T>)
            binding.provide = [](Container&, Container& target) {
                return target.Adopt<T>(std::make_unique<T>());
            };
    }

    World* _world;
    Container* _parent;
    std::vector<std::unique_ptr<di::Binding>> _bindings;
    mutable std::map<Key, Entry> _index;
    mutable bool _indexDirty = false;
    std::vector<std::unique_ptr<void, void (*)(void*)>> _owned;
    std::vector<const di::Binding*> _resolving; // kept by the root: the bindings being made, outermost first
    std::vector<Participant<ITickable>> _tickables;
    std::vector<std::string> _initializeOrder;
    std::vector<std::string> _tickOrder;
    std::vector<Participant<IDisposable>> _disposables;
    std::uint64_t _creations = 0;
    int _liveChildren = 0;
    bool _started = false;
    bool _disposing = false;
    bool _disposed = false;
};

// Fills one binding. Every call returns the builder, so a binding reads as one chain:
//   c.Bind<IContentService>().To<ContentService>().FromFactory(...).AsSingle().NonLazy();
template <class T> class BindingBuilder {
public:
    BindingBuilder(Container& container, di::Binding& binding) : _container(&container), _binding(&binding) {}

    // Lifetime: one instance per container, every consumer the same; or (the default) a new one per request.
    BindingBuilder& AsSingle() { return Set(_binding->single, true); }
    BindingBuilder& AsTransient() { return Set(_binding->single, false); }
    // Created during Start, before any Initialize.
    BindingBuilder& NonLazy() { return Set(_binding->eager, true); }
    BindingBuilder& WithId(BindingId id) {
        _binding->id = std::move(id);
        _container->_indexDirty = true;
        return *this;
    }
    // Lower runs earlier; 0 by default.
    BindingBuilder& WithInitializeOrder(int order) { return Set(_binding->initializeOrder, order); }
    BindingBuilder& AsInitializable() {
        static_assert(std::is_base_of_v<IInitializable, T>,
                      "AsInitializable needs a type derived from IInitializable");
        return Set(_binding->initializes, true);
    }
    BindingBuilder& AsTickable() {
        static_assert(std::is_base_of_v<ITickable, T>, "AsTickable needs a type derived from ITickable");
        return Set(_binding->ticks, true);
    }
    BindingBuilder& AsDisposable() {
        static_assert(std::is_base_of_v<IDisposable, T>,
                      "AsDisposable needs a type derived from IDisposable");
        return Set(_binding->disposes, true);
    }

    // Sources. Without one, a default-constructible type that is not a component is made with `new T()`.
    // factory: (Container&) -> std::unique_ptr<T or derived>; the container owns what it returns.
    template <class F>
    requires std::is_invocable_v<F&, Container&> BindingBuilder& FromFactory(F factory) {
        _binding->provide = [factory = std::move(factory)](Container& owner, Container& target) mutable {
            auto made = factory(owner);
            if (!made)
                throw std::logic_error("Container: the factory of '" + TypeName<T>() + "' returned nothing");
            return target.template Adopt<T>(std::move(made));
        };
        return *this;
    }
    // Not owned: the caller keeps it alive at least as long as the container.
    BindingBuilder& FromInstance(T& instance) {
        _binding->provide = [object = &instance](Container&, Container&) {
            return di::MakeInstance<T>(object);
        };
        return *this;
    }
    // Whatever the binding of Other (without identifier, or with `id`) gives.
    template <class Other> BindingBuilder& FromResolve() { return FromResolveImpl<Other>(std::nullopt); }
    template <class Other> BindingBuilder& FromResolve(BindingId id) {
        return FromResolveImpl<Other>(std::move(id));
    }
    // A new object named after the type without namespaces (or `objectName`) with a new T on it; the object
    // owns the component, the container only points at it. Bound in the application container (no parent)
    // the object is persistent and survives scene loads; bound in a scene container it belongs to the scene.
    BindingBuilder& FromNewComponentOnNewGameObject(std::string objectName = {}) {
        static_assert(std::is_base_of_v<Component, T>,
                      "FromNewComponentOnNewGameObject needs a component type");
        static_assert(
            std::is_default_constructible_v<T>,
            "a component with constructor arguments needs a factory: (Container&, GameObject&) -> T&");
        return FromNewComponentOnNewGameObject(
            [](Container&, GameObject& object) -> T& { return object.AddComponent<T>(); },
            std::move(objectName));
    }
    // factory: (Container&, GameObject& newObject) -> T&, typically newObject.AddComponent<Impl>(args...).
    template <class F>
    requires std::is_invocable_v<F&, Container&, GameObject&> BindingBuilder&
    FromNewComponentOnNewGameObject(F factory, std::string objectName = {}) {
        std::string name = objectName.empty() ? ShortTypeName<T>() : std::move(objectName);
        _binding->provide = [factory = std::move(factory), name](Container& owner, Container&) mutable {
            GameObject& object = owner.NewServiceObject(name, TypeName<T>());
            T& component = factory(owner, object);
            return di::MakeInstance<T>(&component);
        };
        return *this;
    }
    // A new instance of the template, built with this binding's container; T is looked up in it, inactive
    // objects included. Persistent for the application container, part of the scene otherwise, as above.
    BindingBuilder& FromTemplate(TemplateBuilder builder) {
        _binding->provide = [builder = std::move(builder)](Container& owner, Container&) {
            return Container::ComponentIn<T>(owner.InstantiateService(builder, TypeName<T>()),
                                             "given in the installer");
        };
        return *this;
    }
    BindingBuilder& FromTemplate(std::string resourcePath) {
        return FromTemplateResource(std::move(resourcePath));
    }
    BindingBuilder& FromTemplateResource(std::string resourcePath) {
        _binding->provide = [path = std::move(resourcePath)](Container& owner, Container&) {
            return Container::ComponentIn<T>(owner.InstantiateService(path, TypeName<T>()),
                                             "at '" + path + "'");
        };
        return *this;
    }
    // The JSON resource at the path, parsed as engine/di/JsonData.h describes. A missing or malformed
    // resource gives a default-constructed T and a log line.
    BindingBuilder& FromDataResource(std::string resourcePath) {
        static_assert(std::is_default_constructible_v<T>,
                      "a data resource type must be default constructible");
        _binding->provide = [path = std::move(resourcePath)](Container& owner, Container& target) {
            return target.template Adopt<T>(owner.template LoadDataResource<T>(path));
        };
        return *this;
    }

protected:
    template <class V, class W> BindingBuilder& Set(V& field, W value) {
        field = value;
        return *this;
    }
    template <class Other> BindingBuilder& FromResolveImpl(std::optional<BindingId> id) {
        static_assert(std::is_convertible_v<Other*, T*>,
                      "FromResolve<Other> needs Other to be, or derive from, T");
        _binding->provide = [id = std::move(id)](Container& owner, Container&) {
            Other& other = id ? owner.Resolve<Other>(*id) : owner.Resolve<Other>();
            return di::MakeInstance<T>(static_cast<T*>(&other));
        };
        return *this;
    }

    Container* _container;
    di::Binding* _binding;
};

// What Bind<I>() gives: a builder for I itself, or `.To<Impl>()` to bind under I only.
template <class I> class ContractBindingBuilder : public BindingBuilder<I> {
public:
    using BindingBuilder<I>::BindingBuilder;

    template <class Impl> BindingBuilder<Impl> To();
};

namespace di {

template <class I>
inline constexpr bool IsRole =
    std::is_same_v<I, IInitializable> || std::is_same_v<I, ITickable> || std::is_same_v<I, IDisposable>;

} // namespace di

template <class I> template <class Impl> BindingBuilder<Impl> ContractBindingBuilder<I>::To() {
    static_assert(std::is_base_of_v<I, Impl>, "To<Impl> needs Impl to derive from the bound interface");
    this->_binding->contracts.front().cast = &di::ContractCast<I, Impl>;
    Container::SetConcrete<Impl>(*this->_binding);
    return BindingBuilder<Impl>(*this->_container, *this->_binding);
}

template <class T> ContractBindingBuilder<T> Container::Bind() {
    di::Binding& binding = AddBinding();
    binding.contracts.push_back({typeid(T), &di::ContractCast<T, T>});
    SetConcrete<T>(binding);
    return ContractBindingBuilder<T>(*this, binding);
}

template <class T, class... Interfaces> BindingBuilder<T> Container::BindInterfacesTo() {
    static_assert((std::is_base_of_v<Interfaces, T> && ...),
                  "every listed interface must be a base of the type");
    di::Binding& binding = AddBinding();
    // The roles are not looked up by type: several services share each of them.
    (
        [&] {
            if constexpr (!di::IsRole<Interfaces>)
                binding.contracts.push_back({typeid(Interfaces), &di::ContractCast<Interfaces, T>});
        }(),
        ...);
    SetConcrete<T>(binding);
    binding.initializes = binding.asInitializable != nullptr;
    binding.ticks = binding.asTickable != nullptr;
    binding.disposes = binding.asDisposable != nullptr;
    return BindingBuilder<T>(*this, binding);
}

template <class T, class... Interfaces> BindingBuilder<T> Container::BindInterfacesAndSelfTo() {
    BindingBuilder<T> builder = BindInterfacesTo<T, Interfaces...>();
    _bindings.back()->contracts.insert(_bindings.back()->contracts.begin(),
                                       di::Contract{typeid(T), &di::ContractCast<T, T>});
    return builder;
}

template <class T> std::unique_ptr<T> Container::LoadDataResource(const std::string& path) const {
    if (auto json = LoadData(path, TypeName<T>())) {
        try {
            return di::ParseJsonData<T>(*json);
        } catch (const nlohmann::json::exception& e) {
            LogWarning("Container", "the data resource '" + path + "' does not fit '" + TypeName<T>() +
                                        "' (" + e.what() + "); a default one is used");
        }
    }
    return std::make_unique<T>();
}

} // namespace engine

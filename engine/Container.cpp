/*
 * Makes and hands out service objects from registered bindings and runs their initialize, tick and
 * dispose roles. A request goes from ResolveRaw through FindEntry, which searches this container
 * and then its parents, to Obtain, which returns the stored single or runs the binding's provide.
 * Start makes the eager and participating services, fills the tick and dispose lists and then
 * initializes; Tick and Dispose work from those lists. Containers of one tree share the root's
 * _resolving stack, which serves the cycle check and the error messages.
 */
#include "engine/Container.h"

#include "engine/Log.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

namespace engine {

namespace {

constexpr std::string_view Tag = "Container";

// Gives the identifier part of the binding calls suggested in an error message, or nothing for a
// request without one.
std::string WithIdText(const BindingId* id) {
    return id ? ".WithId(" + id->Describe() + ")" : std::string();
}

} // namespace

// A container given no world takes its parent's. The parent counts its live children so that its
// destructor can check that none is left.
Container::Container(World* world, Container* parent)
    : _world(world ? world : (parent ? parent->_world : nullptr)), _parent(parent) {
    if (_parent) ++_parent->_liveChildren;
}

Container::~Container() {
    Dispose();
    assert(_liveChildren == 0 && "a child container outlived its parent");
    if (_parent) --_parent->_liveChildren;
}

std::unique_ptr<Container> Container::CreateChild() {
    return std::make_unique<Container>(_world, this);
}

di::Binding& Container::AddBinding() {
    if (_started)
        LogWarning(Tag,
                   "a binding was added after Start: it is made only when asked for, and takes no part in "
                   "initialize, tick or dispose");
    // Bindings are held by pointer, so the references kept by builders and by the index stay valid
    // while the vector grows.
    auto& binding = *_bindings.emplace_back(std::make_unique<di::Binding>());
    binding.owner = this;
    binding.registration = _bindings.size() - 1;
    // The contracts and the identifier are filled in by the caller after this returns, so the
    // index is only marked stale here and rebuilt at the next lookup.
    _indexDirty = true;
    return binding;
}

const Container::Entry* Container::FindOwn(const Key& key) const {
    if (_indexDirty) {
        _index.clear();
        for (auto& binding : _bindings)
            for (std::size_t i = 0; i < binding->contracts.size(); ++i) {
                // The first binding under a key keeps the entry, and a different one only marks it
                // ambiguous; the same type listed twice in one binding is no conflict. The mistake
                // is reported when the key is resolved, so an ambiguous key nobody asks for does
                // no harm.
                auto [it, added] = _index.try_emplace(Key{binding->contracts[i].type, binding->id},
                                                      Entry{binding.get(), i, false});
                if (!added && it->second.binding != binding.get()) it->second.ambiguous = true;
            }
        _indexDirty = false;
    }
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : &it->second;
}

// The nearest container with the key wins, even if its entry is ambiguous. The identifier is part
// of the key, so a binding that has one is not found by a request without it.
const Container::Entry* Container::FindEntry(const Key& key) const {
    for (const Container* c = this; c; c = c->_parent)
        if (const Entry* entry = c->FindOwn(key)) return entry;
    return nullptr;
}

// The stack of bindings being made lives in the root because one chain can cross containers: a
// child's service may need one that its parent makes.
Container& Container::Root() {
    Container* root = this;
    while (root->_parent)
        root = root->_parent;
    return *root;
}

std::string Container::Chain() const {
    const Container* root = this;
    while (root->_parent)
        root = root->_parent;
    std::string chain;
    for (const di::Binding* b : root->_resolving)
        chain += (chain.empty() ? "" : " -> ") + b->concreteName;
    return chain;
}

void* Container::ResolveRaw(const std::type_info& type, const BindingId* id, bool required) {
    if (_disposed)
        throw std::logic_error("Container: '" + TypeName(type) +
                               "' was asked of a container already disposed");
    const Entry* entry = FindEntry(Key{type, id ? std::optional<BindingId>(*id) : std::nullopt});
    if (!entry) {
        if (!required) return nullptr;
        const std::string name = TypeName(type);
        std::string message = "Container: no binding for '" + name + "'";
        if (id) message += " with id " + id->Describe();
        message += "; bind it in an installer, e.g. container.Bind<" + name + ">()" + WithIdText(id) +
                   ".AsSingle(), container.Bind<" + name + ">()" + WithIdText(id) +
                   ".To<Implementation>().AsSingle() or container.BindInterfacesAndSelfTo<Implementation, " +
                   name + ">()" + WithIdText(id) + ".AsSingle()";
        // The chain is empty for a request made from outside; otherwise it names the services
        // being made, outermost first, which shows who needed the missing type.
        if (const std::string chain = Chain(); !chain.empty())
            message += " (needed while making " + chain + ")";
        throw std::logic_error(message);
    }
    if (entry->ambiguous)
        throw std::logic_error("Container: '" + TypeName(type) + "'" +
                               (id ? " with id " + id->Describe() : "") +
                               " is bound more than once in one container; keep one binding");
    const di::Instance made = Obtain(*entry->binding, *this);
    // Resolve casts the returned void* straight to the asked type, so the contract's cast must
    // first turn the object's address into that of the interface, which can differ when a class
    // has several bases.
    return entry->binding->contracts[entry->contract].cast(made.object);
}

di::Instance Container::Obtain(di::Binding& binding, Container& requester) {
    Container& owner = *binding.owner;
    if (owner._disposed)
        throw std::logic_error("Container: '" + binding.concreteName +
                               "' belongs to a container already disposed");
    // A finished single is returned before the cycle check. One whose object has died is an error
    // and is not made anew, since earlier consumers were given the old one.
    if (binding.single && binding.instance) {
        if (!binding.instance->Alive())
            throw std::logic_error("Container: the single '" + binding.concreteName +
                                   "' was destroyed with its object but is still asked for");
        return *binding.instance;
    }
    auto& resolving = Root()._resolving;
    // The flag is set only while provide runs, so finding it here means the binding needs itself.
    // If C needs A, A needs B and B needs A, the stack is C, A, B; the search starts at A and the
    // message reads "A -> B -> A".
    if (binding.creating) {
        std::string chain;
        auto first = std::find(resolving.begin(), resolving.end(), &binding);
        for (auto it = first; it != resolving.end(); ++it)
            chain += (*it)->concreteName + " -> ";
        throw std::logic_error("Container: dependency cycle: " + chain + binding.concreteName);
    }
    if (!binding.provide)
        throw std::logic_error(
            "Container: '" + binding.concreteName +
            "' has nothing to be made from: only a default-constructible type that is not a "
            "component is made without a source; give its binding To<Implementation>(), "
            "FromFactory, FromInstance, FromResolve, FromNewComponentOnNewGameObject, "
            "FromTemplate or FromDataResource");

    // Unwinds the chain when a factory throws, so the container stays usable after a reported mistake.
    struct Making {
        di::Binding& binding;
        std::vector<const di::Binding*>& chain;
        ~Making() {
            binding.creating = false;
            chain.pop_back();
        }
    };
    binding.creating = true;
    resolving.push_back(&binding);
    Making making{binding, resolving};

    // A single is kept and numbered by the container that holds its binding, a transient by the
    // one that asked. So a child that asks for a parent's transient adopts it and destroys it with
    // its own instances, while provide still gets the owner to resolve dependencies from.
    Container& target = binding.single ? owner : requester;
    di::Instance made = binding.provide(owner, target);
    // Numbered once made, so whatever it needed while being made counts as created before it.
    made.created = ++target._creations;
    // Stored only after provide has returned, so a failed attempt leaves no instance and the next
    // request tries again.
    if (binding.single) binding.instance = made;
    return made;
}

void Container::Start() {
    if (_started) {
        LogWarning(Tag, "Start was called again; ignored");
        return;
    }
    if (_disposing) throw std::logic_error("Container: Start was called on a disposed container");
    _started = true;

    // Fixed before anything is made, because a factory may add bindings; those lie beyond count
    // and take no part.
    const std::size_t count = _bindings.size();
    std::vector<std::optional<di::Instance>> made(count);
    for (std::size_t i = 0; i < count; ++i)
        if (_bindings[i]->eager) made[i] = Obtain(*_bindings[i], *this);
    // The check of made[i] matters for an eager transient: asking again would give its roles a
    // second instance.
    for (std::size_t i = 0; i < count; ++i)
        if (!made[i] && _bindings[i]->Participates()) made[i] = Obtain(*_bindings[i], *this);

    // name points into the binding, which stays in place even if an Initialize adds more bindings.
    struct Step {
        Participant<IInitializable> participant;
        int order;
        const std::string* name;
    };
    std::vector<Step> initializers;
    // One object may stand behind several bindings (FromResolve): it takes each role once.
    std::unordered_map<const void*, std::size_t> disposeAt;
    // This pass only collects the roles; no Initialize runs before every participant has been
    // made.
    for (std::size_t i = 0; i < count; ++i) {
        if (!made[i]) continue;
        const di::Binding& b = *_bindings[i];
        const di::Instance& instance = *made[i];
        if (b.initializes)
            initializers.push_back(
                {{b.asInitializable(instance.object), instance}, b.initializeOrder, &b.concreteName});
        if (b.ticks) {
            ITickable* target = b.asTickable(instance.object);
            // Compared by address, so an object reached through two bindings ticks once, at the
            // place of the first.
            if (std::none_of(_tickables.begin(), _tickables.end(),
                             [&](auto& t) { return t.target == target; })) {
                _tickables.push_back({target, instance});
                _tickOrder.push_back(b.concreteName);
            }
        }
        if (b.disposes) {
            IDisposable* target = b.asDisposable(instance.object);
            auto [it, added] = disposeAt.try_emplace(target, _disposables.size());
            if (added) _disposables.push_back({target, instance});
            // The object was created when its first binding made it.
            auto& kept = _disposables[it->second].source;
            // An alias gets its number after the object it resolves to: a service made as 1 and
            // given again through FromResolve as 2 keeps 1, whichever binding was registered
            // first.
            kept.created = std::min(kept.created, instance.created);
        }
    }

    // Stability keeps registration order among equal values: A, B and C with orders 0, -1 and 0
    // run as B, A, C.
    std::stable_sort(initializers.begin(), initializers.end(),
                     [](const Step& a, const Step& b) { return a.order < b.order; });
    std::vector<IInitializable*> done;
    for (auto& step : initializers) {
        IInitializable* target = step.participant.target;
        // The list is already sorted, so an object bound with orders 5 and -1 is initialized once,
        // at -1.
        if (std::find(done.begin(), done.end(), target) != done.end()) continue;
        done.push_back(target);
        // An earlier Initialize may have destroyed the object this one belongs to.
        if (!step.participant.source.Alive()) continue;
        _initializeOrder.push_back(*step.name);
        target->Initialize();
    }
}

std::vector<std::string> Container::EagerServices() const {
    std::vector<std::string> names;
    for (const auto& binding : _bindings)
        if (binding->eager) names.push_back(binding->concreteName);
    return names;
}

void Container::Tick() {
    if (!_started || _disposing) return;
    // Entries of destroyed components stay in the list and are passed over on every tick.
    for (auto& tickable : _tickables)
        if (tickable.source.Alive()) tickable.target->Tick();
}

void Container::Dispose() {
    if (_disposing) return;
    // Stops ticks and a nested Dispose at once. _disposed follows only after the disposables have
    // run, so they can still resolve services from here.
    _disposing = true;
    _tickables.clear();
    auto disposables = std::move(_disposables);
    _disposables.clear();
    // Newest first: a dependency numbered 1 is still undisposed when its consumer, numbered 2, is
    // disposed.
    std::stable_sort(disposables.begin(), disposables.end(),
                     [](const auto& a, const auto& b) { return a.source.created > b.source.created; });
    // Components already destroyed with their objects (scene unload, world shutdown) are not called.
    for (auto& disposable : disposables)
        if (disposable.source.Alive()) disposable.target->Dispose();

    _disposed = true;
    for (auto& binding : _bindings)
        binding->instance.reset();
    // One at a time from the back, so each destructor still finds the instances created before it whole.
    while (!_owned.empty()) {
        // Moved out first, so the object is destroyed at the end of the loop body, when the list
        // no longer holds it.
        auto last = std::move(_owned.back());
        _owned.pop_back();
    }
}

World& Container::RequireWorld(const std::string& forType, std::string_view source) const {
    if (!_world)
        throw std::logic_error("Container: '" + forType + "' is made " + std::string(source) +
                               ", which needs a container with a world");
    return *_world;
}

GameObject& Container::NewServiceObject(std::string name, const std::string& forType) {
    World& world = RequireWorld(forType, "FromNewComponentOnNewGameObject");
    return _parent ? world.CreateObject(std::move(name)) : world.CreatePersistentObject(std::move(name));
}

GameObject& Container::InstantiateService(const TemplateBuilder& builder, const std::string& forType) {
    World& world = RequireWorld(forType, "FromTemplate");
    if (!builder) throw std::logic_error("Container: '" + forType + "' is made from an empty template");
    GameObject& root = builder(world, nullptr, *this);
    if (!_parent) root.MarkPersistent();
    return root;
}

GameObject& Container::InstantiateService(std::string_view resourcePath, const std::string& forType) {
    World& world = RequireWorld(forType, "FromTemplateResource");
    // An empty reference is an error here, whereas missing data in LoadData only gives a warning,
    // because there is no default object to fall back on.
    Ref<GameObject> root = world.Instantiate(resourcePath, nullptr, *this);
    if (!root)
        throw std::logic_error("Container: '" + forType + "' is made from the template at '" +
                               std::string(resourcePath) + "', which is not registered");
    if (!_parent) root->MarkPersistent();
    return *root;
}

// An empty result makes LoadDataResource build a default T, as it also does when the JSON is found
// but does not fit the type.
std::optional<nlohmann::json> Container::LoadData(const std::string& path, const std::string& forType) const {
    auto json = RequireWorld(forType, "FromDataResource").LoadJsonResource(path);
    if (!json)
        LogWarning(Tag, "the data resource '" + path + "' for '" + forType +
                            "' is missing; a default one is used");
    return json;
}

} // namespace engine

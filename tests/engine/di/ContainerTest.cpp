/*
 * Exercises the dependency container from declaring bindings to destroying what it made. Binding
 * rules and error messages are tables of lambdas, where one lambda installs bindings in a fresh
 * container and another resolves from it. The lifecycle cases hand a shared journal to their
 * services and then compare its lines, so the order of creation, initialization, ticking, disposal
 * and deletion is checked as plain text. Services write to the journal even from their
 * destructors, so it has to be declared before the container that owns them.
 */
#include "engine/Container.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace ditest {

// Services whose identity the vocabulary cases compare.
struct Probe {
    // The label "default" shows that the container built the object without a factory, since the
    // factories here pass a text of their own.
    explicit Probe(std::string label = "default") : label(std::move(label)) {}
    virtual ~Probe() = default;
    std::string label;
};
struct IFirst {
    // The virtual destructor makes the type polymorphic, which dynamic_cast in AsProbe needs to
    // cross from IFirst to the Probe base of the same Service.
    virtual ~IFirst() = default;
};
struct ISecond {
    virtual ~ISecond() = default;
};
// The bases lie at different places in the object, so pointers to one Service through IFirst and
// ISecond can't be compared directly. They are first converted to Probe.
struct Service : Probe, IFirst, ISecond {
    Service() : Probe("service") {}
};
enum class Side { Left, Right };
// Zero has the same underlying value as Side::Left, so a lookup that compared numbers without the
// enumeration type would wrongly match it.
enum class Other { Zero };

// Has static storage, so a container bound to it may hand it out but must not delete it.
Probe external{"external"};

// Records what the lifecycle does, in order; shared by every service of one test.
using Journal = std::vector<std::string>;

// Takes all three lifecycle roles and writes one line for each event. It keeps a reference to the
// journal, not a copy.
struct Recorded : IInitializable, ITickable, IDisposable {
    Recorded(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {
        // The parameter hides the member and has already been moved from, so the member has to be
        // named through this.
        journal.push_back("new " + this->name);
    }
    // Runs when the owning container lets go of the object, which may be as late as the
    // container's own destructor.
    ~Recorded() override { journal.push_back("delete " + name); }
    void Initialize() override { journal.push_back("init " + name); }
    void Tick() override { journal.push_back("tick " + name); }
    void Dispose() override { journal.push_back("dispose " + name); }
    Journal& journal;
    std::string name;
};
// Distinct types, so each may be bound once in a container.
template <int N> struct R : Recorded { using Recorded::Recorded; };
struct IController {
    virtual ~IController() = default;
};
// IController says nothing about roles; they come in through Recorded. A binding under IController
// alone therefore hides from the container that the object could be initialized or ticked.
struct Controller : IController, Recorded {
    using Recorded::Recorded;
};

// Has no default constructor, so its bindings supply a factory, and that factory has to resolve a
// Probe first.
struct Needy {
    explicit Needy(Probe&) {}
};
// Declared ahead because the two constructors refer to each other's type.
struct CycleB;
struct CycleA {
    explicit CycleA(CycleB&) {}
};
struct CycleB {
    explicit CycleB(CycleA&) {}
};
struct IMissing {
    virtual ~IMissing() = default;
};
// The pure virtual Run means that no object of this type can be made, unlike IMissing, which could
// be constructed but is left unbound.
struct IAbstract {
    virtual ~IAbstract() = default;
    virtual void Run() = 0;
};

} // namespace ditest

using namespace ditest;

namespace {

// Returns a factory that holds its own copy of the label, since the container may call it long
// after this function has returned.
template <class T> auto Make(std::string label) {
    return [label](Container&) { return std::make_unique<T>(label); };
}
// The name is copied into the factory but the journal is captured by reference, so that every
// service writes to the same list.
template <class T> auto MakeRecorded(Journal& journal, std::string name) {
    return [&journal, name](Container&) { return std::make_unique<T>(journal, name); };
}
// Brings pointers of different static types to one comparable type. Null passes through, so an
// unanswered TryResolve stays visible as a missing entry.
template <class T> const Probe* AsProbe(T* p) {
    return p ? dynamic_cast<const Probe*>(p) : nullptr;
}

struct VocabularyCase {
    const char* name;
    std::function<void(Container&)> install;
    std::function<std::vector<const Probe*>(Container&)> resolve; // nullptr where nothing answers
    // Expected label for each resolved pointer in order, with "none" standing for null.
    std::vector<std::string> labels;
    // Compares the non-null results only, so a case that yields a single object is true by
    // definition.
    bool sameInstance;
};

} // namespace

// Installs and resolves each case in its own container, then compares the labels and whether the
// pointers are one object.
TEST(ContainerVocabulary, EachBindingAnswersAsDeclared) {
    const std::vector<VocabularyCase> cases = {
        {"single: every consumer gets the same instance",
         [](Container& c) { c.Bind<Probe>().AsSingle(); },
         [](Container& c) {
             return std::vector<const Probe*>{&c.Resolve<Probe>(), &c.Resolve<Probe>()};
         },
         {"default", "default"},
         true},
        {"per consumer: a new instance each time",
         [](Container& c) { c.Bind<Probe>(); },
         [](Container& c) {
             // Without AsSingle each request builds another Probe. Both must still be alive when
             // their addresses are compared, or the second could reuse the memory of the first.
             return std::vector<const Probe*>{&c.Resolve<Probe>(), &c.Resolve<Probe>()};
         },
         {"default", "default"},
         false},
        {"interfaces and self: one instance under each",
         [](Container& c) { c.BindInterfacesAndSelfTo<Service, IFirst, ISecond>().AsSingle(); },
         [](Container& c) {
             return std::vector<const Probe*>{AsProbe(&c.Resolve<Service>()), AsProbe(&c.Resolve<IFirst>()),
                                              AsProbe(&c.Resolve<ISecond>())};
         },
         {"service", "service", "service"},
         true},
        {"interfaces only: not under the type itself",
         [](Container& c) { c.BindInterfacesTo<Service, IFirst, ISecond>().AsSingle(); },
         [](Container& c) {
             // TryResolve is used for Service because a null is expected there, where Resolve
             // would throw.
             return std::vector<const Probe*>{AsProbe(&c.Resolve<IFirst>()), AsProbe(&c.Resolve<ISecond>()),
                                              AsProbe(c.TryResolve<Service>())};
         },
         {"service", "service", "none"},
         true},
        {"under an interface: answers for the interface only",
         [](Container& c) { c.Bind<IFirst>().To<Service>().AsSingle(); },
         [](Container& c) {
             return std::vector<const Probe*>{AsProbe(&c.Resolve<IFirst>()),
                                              AsProbe(c.TryResolve<Service>())};
         },
         {"service", "none"},
         true},
        {"text identifier: only requests naming it",
         [](Container& c) {
             // Two bindings of Probe can live in one container because one has an identifier and
             // the other has none.
             c.Bind<Probe>().WithId("left").FromFactory(Make<Probe>("left")).AsSingle();
             c.Bind<Probe>().FromFactory(Make<Probe>("plain")).AsSingle();
         },
         [](Container& c) {
             // The request for "right" must not fall back to the binding without an identifier.
             return std::vector<const Probe*>{&c.Resolve<Probe>("left"), &c.Resolve<Probe>(),
                                              c.TryResolve<Probe>("right")};
         },
         {"left", "plain", "none"},
         false},
        {"enumeration identifier: the value and its type",
         [](Container& c) {
             c.Bind<Probe>().WithId(Side::Left).FromFactory(Make<Probe>("enum left")).AsSingle();
             c.Bind<Probe>().WithId(Side::Right).FromFactory(Make<Probe>("enum right")).AsSingle();
         },
         [](Container& c) {
             // Side::Left, Other::Zero and the text "0" all look like zero, yet only the first may
             // match. A request without an identifier finds nothing either, as both bindings are
             // named.
             return std::vector<const Probe*>{&c.Resolve<Probe>(Side::Left), &c.Resolve<Probe>(Side::Right),
                                              c.TryResolve<Probe>(Other::Zero), c.TryResolve<Probe>("0"),
                                              c.TryResolve<Probe>()};
         },
         {"enum left", "enum right", "none", "none", "none"},
         false},
        {"factory: made with what the container holds",
         [](Container& c) {
             c.Bind<Service>().AsSingle();
             // The factory gets the container and resolves the Service from it, so the label
             // becomes "from " plus "service".
             c.Bind<Probe>().FromFactory(
                 [](Container& c) { return std::make_unique<Probe>("from " + c.Resolve<Service>().label); });
         },
         [](Container& c) { return std::vector<const Probe*>{&c.Resolve<Probe>()}; },
         {"from service"},
         true},
        {"instance: given back as it is",
         [](Container& c) { c.Bind<Probe>().FromInstance(external); },
         [](Container& c) {
             return std::vector<const Probe*>{&c.Resolve<Probe>(), &external};
         },
         {"external", "external"},
         true},
        {"from resolve: the other binding's instance",
         [](Container& c) {
             c.Bind<Service>().AsSingle();
             // Neither forwarding binding says AsSingle, yet both give the one Service, because
             // the lifetime is that of the binding they forward to.
             c.Bind<Probe>().FromResolve<Service>();
             c.Bind<IFirst>().FromResolve<Service>();
         },
         [](Container& c) {
             return std::vector<const Probe*>{&c.Resolve<Probe>(), AsProbe(&c.Resolve<IFirst>()),
                                              &c.Resolve<Service>()};
         },
         {"service", "service", "service"},
         true},
        {"from resolve with identifier",
         [](Container& c) {
             c.Bind<Probe>().WithId(Side::Right).FromFactory(Make<Probe>("right")).AsSingle();
             // Forwards to another binding of the same type; the identifier is what keeps it from
             // referring to itself.
             c.Bind<Probe>().FromResolve<Probe>(Side::Right);
         },
         [](Container& c) {
             return std::vector<const Probe*>{&c.Resolve<Probe>(), &c.Resolve<Probe>(Side::Right)};
         },
         {"right", "right"},
         true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Container c;
        test.install(c);
        // The pointers belong to the container, so the labels have to be read while it is still in
        // scope.
        const auto got = test.resolve(c);
        std::vector<std::string> labels;
        std::vector<const Probe*> present;
        for (const Probe* p : got) {
            labels.push_back(p ? p->label : "none");
            if (p) present.push_back(p);
        }
        EXPECT_EQ(labels, test.labels);
        // On an empty list all_of is true without calling front. For "left", "plain" and null two
        // different pointers remain, which gives false.
        const bool same =
            std::all_of(present.begin(), present.end(), [&](auto* p) { return p == present.front(); });
        EXPECT_EQ(same, test.sameInstance);
    }
}

// Lookup goes from child to parent but not back, and the identifier has to match at both levels.
TEST(ContainerVocabulary, HasBindingLooksAtIdentifierAndParents) {
    Container parent;
    parent.Bind<Probe>().WithId("left");
    auto child = parent.CreateChild();
    child->Bind<IFirst>().To<Service>();
    EXPECT_TRUE(child->HasBinding<Probe>("left"));
    // The parent does bind Probe, but under "left", which doesn't answer a request without an
    // identifier.
    EXPECT_FALSE(child->HasBinding<Probe>());
    EXPECT_TRUE(child->HasBinding<IFirst>());
    EXPECT_FALSE(parent.HasBinding<IFirst>());
}

TEST(ContainerLifecycle, InitializeByOrderThenRegistration) {
    Journal journal;
    Container c;
    // No order is given here, which counts as 0, so this one ties with d0 below and wins by being
    // registered earlier.
    c.BindInterfacesTo<R<1>>().FromFactory(MakeRecorded<R<1>>(journal, "a0")).AsSingle();
    c.BindInterfacesTo<R<2>>()
        .FromFactory(MakeRecorded<R<2>>(journal, "b10"))
        .AsSingle()
        .WithInitializeOrder(10);
    c.BindInterfacesTo<R<3>>()
        .FromFactory(MakeRecorded<R<3>>(journal, "c-20"))
        .AsSingle()
        .WithInitializeOrder(-20);
    c.BindInterfacesTo<R<4>>()
        .FromFactory(MakeRecorded<R<4>>(journal, "d0"))
        .AsSingle()
        .WithInitializeOrder(0);
    c.BindInterfacesTo<R<5>>()
        .FromFactory(MakeRecorded<R<5>>(journal, "e10"))
        .AsSingle()
        .WithInitializeOrder(10);
    c.Start();
    // rfind with position 0 can match only at the start of the line, so "new a0" yields npos and
    // is removed while "init a0" stays.
    std::erase_if(journal, [](const std::string& line) { return line.rfind("init ", 0) != 0; });
    // Sorted by order the values are -20, 0, 0, 10, 10, and within a tie registration decides: a0
    // before d0, b10 before e10.
    EXPECT_EQ(journal, (Journal{"init c-20", "init a0", "init d0", "init b10", "init e10"}));
}

TEST(ContainerLifecycle, EagerServicesBeforeParticipantsBeforeInitialize) {
    Journal journal;
    Container c;
    // Nothing asks for this one and it has no role through its binding, so Start must leave it
    // unmade and "new lazy" must not appear.
    c.Bind<R<1>>().FromFactory(MakeRecorded<R<1>>(journal, "lazy")).AsSingle();
    c.BindInterfacesAndSelfTo<R<2>>().FromFactory(MakeRecorded<R<2>>(journal, "participant")).AsSingle();
    // The first eager service needs the second, which is then made on the spot, and only once.
    c.Bind<R<3>>()
        .FromFactory([&](Container& c) {
            // Runs before eager1 is constructed, so "new eager2" comes first. When Start reaches
            // the binding of eager2 itself, the instance already exists.
            c.Resolve<R<4>>();
            return std::make_unique<R<3>>(journal, "eager1");
        })
        .AsSingle()
        .NonLazy();
    c.Bind<R<4>>().FromFactory(MakeRecorded<R<4>>(journal, "eager2")).AsSingle().NonLazy();
    c.Start();
    // The eager services are bound only under their own types, so they are created but not
    // initialized.
    EXPECT_EQ(journal, (Journal{"new eager2", "new eager1", "new participant", "init participant"}));
}

// The binding decides whether an object takes part in the lifecycle, not the interfaces that its
// class happens to implement.
TEST(ContainerLifecycle, ParticipationFollowsHowItIsBound) {
    struct Case {
        const char* name;
        std::function<void(Container&, Journal&)> install;
        bool initialized;
    };
    const std::vector<Case> cases = {
        {"under an interface only",
         [](Container& c, Journal& j) {
             // NonLazy makes Start create the object, so the case can tell "created but not
             // initialized" from "not created at all".
             c.Bind<IController>()
                 .To<Controller>()
                 .FromFactory(MakeRecorded<Controller>(j, "x"))
                 .AsSingle()
                 .NonLazy();
         },
         false},
        {"under itself only",
         [](Container& c, Journal& j) {
             c.Bind<Controller>().FromFactory(MakeRecorded<Controller>(j, "x")).NonLazy();
         },
         false},
        {"under its interfaces",
         [](Container& c, Journal& j) {
             c.BindInterfacesTo<Controller, IController>()
                 .FromFactory(MakeRecorded<Controller>(j, "x"))
                 .AsSingle();
         },
         true},
        {"under an interface, asked to initialize",
         [](Container& c, Journal& j) {
             // AsInitializable asks for the role explicitly. It also gets the object made at
             // Start, with no NonLazy here.
             c.Bind<IController>()
                 .To<Controller>()
                 .FromFactory(MakeRecorded<Controller>(j, "x"))
                 .AsSingle()
                 .AsInitializable();
         },
         true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Declared outside the inner block because the container's destructor still writes dispose
        // and delete lines.
        Journal journal;
        {
            Container c;
            test.install(c, journal);
            c.Start();
            // Stops the test here when nothing was made, since calling front on an empty vector is
            // undefined.
            ASSERT_FALSE(journal.empty());
            EXPECT_EQ(journal.front(), "new x");
            EXPECT_EQ(std::count(journal.begin(), journal.end(), "init x"), test.initialized ? 1 : 0);
        }
    }
}

TEST(ContainerLifecycle, OneObjectBehindSeveralBindingsTakesEachRoleOnce) {
    Journal journal;
    Container c;
    c.BindInterfacesAndSelfTo<R<1>>().FromFactory(MakeRecorded<R<1>>(journal, "shared")).AsSingle();
    // A second registration that leads to the same object. Roles have to be collected per object,
    // or "init shared" and "tick shared" would be written twice.
    c.BindInterfacesTo<R<1>>().FromResolve<R<1>>();
    c.Start();
    c.Tick();
    c.Dispose();
    EXPECT_EQ(journal,
              (Journal{"new shared", "init shared", "tick shared", "dispose shared", "delete shared"}));
}

TEST(ContainerLifecycle, TickInRegistrationOrderWhileStarted) {
    Journal journal;
    Container c;
    // The initialize orders 5 and -5 are the reverse of the registration order, so a Tick that
    // followed them would give c before a.
    c.BindInterfacesTo<R<1>>()
        .FromFactory(MakeRecorded<R<1>>(journal, "a"))
        .AsSingle()
        .WithInitializeOrder(5);
    // Created at Start but bound just under its own type, so it gets no tick.
    c.Bind<R<2>>().FromFactory(MakeRecorded<R<2>>(journal, "not ticked")).AsSingle().NonLazy();
    // Also bound just under its own type, but AsTickable gives it the role, in its place between a
    // and c.
    c.Bind<R<3>>().FromFactory(MakeRecorded<R<3>>(journal, "b")).AsSingle().AsTickable();
    c.BindInterfacesTo<R<4>>()
        .FromFactory(MakeRecorded<R<4>>(journal, "c"))
        .AsSingle()
        .WithInitializeOrder(-5);
    c.Tick(); // not started: nothing
    c.Start();
    // Drops the creation and initialization lines so that the comparison below sees ticks alone.
    journal.clear();
    c.Tick();
    c.Tick();
    EXPECT_EQ(journal, (Journal{"tick a", "tick b", "tick c", "tick a", "tick b", "tick c"}));
    c.Dispose();
    journal.clear();
    // After Dispose the services are gone, so a tick must neither reach them nor write anything.
    c.Tick();
    EXPECT_TRUE(journal.empty());
}

TEST(ContainerLifecycle, ACompositionCanBeReadBackByTypeName) {
    Journal journal;
    Container c;
    c.BindInterfacesTo<R<1>>()
        .FromFactory(MakeRecorded<R<1>>(journal, "late"))
        .AsSingle()
        .WithInitializeOrder(5);
    c.Bind<R<2>>().FromFactory(MakeRecorded<R<2>>(journal, "eager")).AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<R<3>>().FromFactory(MakeRecorded<R<3>>(journal, "early")).AsSingle().NonLazy();
    c.BindInterfacesTo<R<3>>().FromResolve<R<3>>(); // the same object: its roles once
    using Names = std::vector<std::string>;
    // The eager list can be read before Start and follows registration. R<1> is missing because it
    // isn't marked NonLazy.
    EXPECT_EQ(c.EagerServices(), (Names{"ditest::R<2>", "ditest::R<3>"}));
    EXPECT_TRUE(c.InitializeOrder().empty()) << "nothing before Start";
    c.Start();
    // R<3> has the default order 0 and comes before R<1> with 5. R<2> has no role, so it is in
    // neither this list nor the next.
    EXPECT_EQ(c.InitializeOrder(), (Names{"ditest::R<3>", "ditest::R<1>"}));
    // Ticking ignores the initialize order, so R<1> leads here.
    EXPECT_EQ(c.TickOrder(), (Names{"ditest::R<1>", "ditest::R<3>"}));
}

TEST(ContainerLifecycle, DisposeInReverseCreationThenDestroyOwned) {
    Journal journal;
    {
        Container c;
        // Registered first, created second: it needs the next one.
        c.BindInterfacesTo<R<1>>()
            .FromFactory([&](Container& c) {
                // Forces "second" to be finished before "first", which makes the creation order
                // second, first, third.
                c.Resolve<R<2>>();
                return std::make_unique<R<1>>(journal, "first");
            })
            .AsSingle();
        c.BindInterfacesAndSelfTo<R<2>>().FromFactory(MakeRecorded<R<2>>(journal, "second")).AsSingle();
        c.BindInterfacesTo<R<3>>().FromFactory(MakeRecorded<R<3>>(journal, "third")).AsSingle();
        c.Start();
        journal.clear();
        c.Dispose();
        // Both passes run backwards through the creation order. Every service is disposed before
        // any is deleted, so a Dispose can still use the services it depends on.
        EXPECT_EQ(journal, (Journal{"dispose third", "dispose first", "dispose second", "delete third",
                                    "delete first", "delete second"}));
        journal.clear();
        // A repeated Dispose must do nothing; the empty journal after the block confirms it.
        c.Dispose();
        // A disposed container refuses requests instead of making the service anew.
        EXPECT_THROW(c.Resolve<R<2>>(), std::logic_error);
    }
    EXPECT_TRUE(journal.empty()); // the destructor does not do it twice
}

TEST(ContainerLifecycle, DestructorDisposesWhenNobodyDid) {
    Journal journal;
    {
        Container c;
        c.BindInterfacesTo<R<1>>().FromFactory(MakeRecorded<R<1>>(journal, "a")).AsSingle();
        c.Start();
    }
    // Leaving the block without calling Dispose gives the same sequence as an explicit call, with
    // dispose before delete.
    EXPECT_EQ(journal, (Journal{"new a", "init a", "dispose a", "delete a"}));
}

TEST(ContainerLifecycle, InstanceIsNeverDeleted) {
    Journal journal;
    // Declared before the container, so it is still alive when the container's destructor disposes
    // it.
    R<1> kept(journal, "kept");
    {
        Container c;
        c.BindInterfacesTo<R<1>>().FromInstance(kept);
        c.Start();
    }
    // The container gives the instance its roles but doesn't own it, so no "delete kept" may have
    // been written at this point.
    EXPECT_EQ(journal, (Journal{"new kept", "init kept", "dispose kept"}));
}

// A child uses the parent's services, may bind the same type for itself, and on its end takes down
// just what it made.
TEST(ContainerChildren, SeeShadowAndLeaveTheParentIntact) {
    Journal journal;
    Container parent;
    parent.BindInterfacesAndSelfTo<R<1>>().FromFactory(MakeRecorded<R<1>>(journal, "shared")).AsSingle();
    parent.Bind<Probe>().FromFactory(Make<Probe>("parent")).AsSingle();
    // Not made by parent.Start, which leaves its creation to the request through the child below.
    parent.Bind<R<2>>().FromFactory(MakeRecorded<R<2>>(journal, "parent lazy")).AsSingle();
    parent.Start();
    R<1>& shared = parent.Resolve<R<1>>();
    R<2>* parentLazy = nullptr;
    journal.clear();
    {
        auto child = parent.CreateChild();
        child->Bind<Probe>().FromFactory(Make<Probe>("child")).AsSingle();
        child->BindInterfacesTo<R<3>>()
            .FromFactory([&](Container& c) {
                // The request is made from a child's factory and still has to reach the instance
                // that the parent already holds.
                EXPECT_EQ(&c.Resolve<R<1>>(), &shared);
                return std::make_unique<R<3>>(journal, "child own");
            })
            .AsSingle();
        child->Start();
        EXPECT_EQ(&child->Resolve<R<1>>(), &shared);
        EXPECT_EQ(child->Resolve<Probe>().label, "child");
        EXPECT_EQ(parent.Resolve<Probe>().label, "parent");
        // First asked for through the child, still the parent's.
        parentLazy = &child->Resolve<R<2>>();
        child->Tick();
        child->Dispose();
    }
    // There is no "tick shared", since ticking the child doesn't tick the parent, and no "delete
    // parent lazy", since the parent owns that object even though the child asked first.
    EXPECT_EQ(journal, (Journal{"new child own", "init child own", "new parent lazy", "tick child own",
                                "dispose child own", "delete child own"}));
    // The pointer taken through the child still names the parent's instance after the child is
    // destroyed.
    EXPECT_EQ(&parent.Resolve<R<2>>(), parentLazy);
    EXPECT_EQ(&parent.Resolve<R<1>>(), &shared);
    journal.clear();
    parent.Tick();
    EXPECT_EQ(journal, (Journal{"tick shared"}));
}

TEST(ContainerChildren, PerConsumerInstancesBelongToTheAskingContainer) {
    Journal journal;
    Container parent;
    // Without AsSingle there is no shared instance for the parent to keep, so ownership goes to
    // the container that was asked.
    parent.Bind<R<1>>().FromFactory(MakeRecorded<R<1>>(journal, "per consumer"));
    {
        auto child = parent.CreateChild();
        child->Resolve<R<1>>();
    }
    // The delete line has to be there while the parent is still alive, which shows that the
    // child's end released the object.
    EXPECT_EQ(journal, (Journal{"new per consumer", "delete per consumer"}));
}

// Checks pieces of the messages rather than the full text, so wording around them may change while
// type names, identifiers and hints must stay.
TEST(ContainerErrors, MistakesAreReportedWithTheTypes) {
    struct Case {
        const char* name;
        std::function<void(Container&)> install;
        std::function<void(Container&)> resolve;
        std::vector<std::string> fragments;
    };
    const std::vector<Case> cases = {
        {"missing binding names the type and how to bind it",
         [](Container&) {},
         [](Container& c) { c.Resolve<IMissing>(); },
         {"no binding for 'ditest::IMissing'", "Bind<ditest::IMissing>()", "BindInterfacesAndSelfTo<"}},
        {"missing identifier names it",
         [](Container& c) { c.Bind<Probe>(); },
         [](Container& c) { c.Resolve<Probe>("left"); },
         {"'ditest::Probe' with id \"left\"", ".WithId(\"left\")"}},
        {"missing enumeration identifier names its type",
         [](Container& c) { c.Bind<Probe>().WithId(Side::Left); },
         [](Container& c) { c.Resolve<Probe>(Side::Right); },
         {"with id ditest::Side(1)"}},
        {"missing dependency names what needed it",
         [](Container& c) {
             // Needy itself is bound; the failure happens one level down, and the message has to
             // name both the missing Probe and the service being made.
             c.Bind<Needy>().FromFactory(
                 [](Container& c) { return std::make_unique<Needy>(c.Resolve<Probe>()); });
         },
         [](Container& c) { c.Resolve<Needy>(); },
         {"no binding for 'ditest::Probe'", "needed while making ditest::Needy"}},
        {"cycle gives the chain",
         [](Container& c) {
             c.Bind<CycleA>().FromFactory(
                 [](Container& c) { return std::make_unique<CycleA>(c.Resolve<CycleB>()); });
             // One of the two is single and the other is not, and the cycle has to be noticed all
             // the same.
             c.Bind<CycleB>()
                 .FromFactory([](Container& c) { return std::make_unique<CycleB>(c.Resolve<CycleA>()); })
                 .AsSingle();
         },
         [](Container& c) { c.Resolve<CycleA>(); },
         {"dependency cycle: ditest::CycleA -> ditest::CycleB -> ditest::CycleA"}},
        {"nothing to make an interface from",
         [](Container& c) { c.Bind<IAbstract>().AsSingle(); },
         [](Container& c) { c.Resolve<IAbstract>(); },
         {"'ditest::IAbstract' has nothing to be made from", "To<Implementation>()"}},
        {"bound twice in one container",
         [](Container& c) {
             // Both statements bind IFirst without an identifier. The conflict is reported when
             // IFirst is requested, not when it is bound.
             c.Bind<IFirst>().To<Service>();
             c.BindInterfacesTo<Service, IFirst>();
         },
         [](Container& c) { c.Resolve<IFirst>(); },
         {"'ditest::IFirst' is bound more than once"}},
        {"component without a source",
         [](Container& c) { c.Bind<Component>(); },
         [](Container& c) { c.Resolve<Component>(); },
         {"'engine::Component' has nothing to be made from"}},
        {"component without a world",
         [](Container& c) { c.Bind<Component>().FromNewComponentOnNewGameObject(); },
         [](Container& c) { c.Resolve<Component>(); },
         {"FromNewComponentOnNewGameObject, which needs a container with a world"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Built without a world, which the last case relies on.
        Container c;
        // Stands outside the try block, so a mistake reported already while binding would fail the
        // test.
        test.install(c);
        // Stays empty if nothing is thrown, and then the search for each fragment fails.
        std::string message;
        try {
            test.resolve(c);
        } catch (const std::logic_error& e) {
            message = e.what();
        }
        for (const auto& fragment : test.fragments)
            EXPECT_NE(message.find(fragment), std::string::npos) << message;
    }
}

// A failed Resolve has to unwind the container's record of what is being made, or the next request
// would look like part of the old chain.
TEST(ContainerErrors, UsableAfterAReportedMistake) {
    Container c;
    c.Bind<CycleA>().FromFactory([](Container& c) { return std::make_unique<CycleA>(c.Resolve<CycleB>()); });
    c.Bind<CycleB>().FromFactory([](Container& c) { return std::make_unique<CycleB>(c.Resolve<CycleA>()); });
    c.Bind<Needy>().FromFactory([](Container& c) { return std::make_unique<Needy>(c.Resolve<Probe>()); });
    c.Bind<Probe>().AsSingle();
    EXPECT_THROW(c.Resolve<CycleB>(), std::logic_error);
    // The chain of the failed attempt is gone: a later failure reports only its own.
    EXPECT_NO_THROW(c.Resolve<Needy>());
    try {
        // IMissing is asked for directly, so its message must not say that another service needed
        // it.
        c.Resolve<IMissing>();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()).find("needed while"), std::string::npos) << e.what();
    }
}

TEST(ContainerErrors, SecondStartAndLateBindingsAreLogged) {
    testsupport::LogCapture log;
    Journal journal;
    Container c;
    c.BindInterfacesTo<R<1>>().FromFactory(MakeRecorded<R<1>>(journal, "a")).AsSingle();
    c.Start();
    // Must be logged and otherwise ignored: the journal below holds a single "init a".
    c.Start();
    // The participants were made by Start, so this one is reported in the log and not created, and
    // "new late" must be absent.
    c.BindInterfacesTo<R<2>>().FromFactory(MakeRecorded<R<2>>(journal, "late")).AsSingle();
    EXPECT_EQ(journal, (Journal{"new a", "init a"}));
    EXPECT_TRUE(log.Contains("Start was called again"));
    EXPECT_TRUE(log.Contains("a binding was added after Start"));
}

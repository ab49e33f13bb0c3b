/*
 * Drives a World by hand and checks the order in which components hear of their own lives, and
 * what remains when objects, copies and scenes come and go. Many cases attach a small component
 * that writes its hooks to a shared log and then compare the whole log, so an extra call fails
 * just as a missing one does. Destroy and LoadScene are requests that take effect at the end of a
 * frame, so a test has to run that far before it looks at the result. Builds without NDEBUG also
 * report work that outlives the objects of an unloaded scene.
 */
#include "engine/Container.h"
#include "engine/Contract.h"
#include "engine/Frame.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SlicedSpriteRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr double Frame = 1.0 / 60.0;

// Writes "name.hook" to a log owned by the test. The log is held by reference and must outlive the
// component, because OnDisable and OnDestroy write to it too. The type offers no copy, which the
// copying tests below depend on.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { _log.push_back(_name + "." + hook); }
    std::vector<std::string>& _log;
    std::string _name;
};

struct ObjectFixture : ::testing::Test {
    std::vector<std::string> log; // outlives the world, whose teardown still records
    World world;
};

} // namespace

TEST_F(ObjectFixture, LifecycleHooksRunInOrder) {
    GameObject& o = world.CreateObject("o");
    o.AddComponent<Recorder>(log, "r");
    // No step has run yet: on an active object Awake and OnEnable run inside AddComponent, while
    // Start waits for the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    log.clear();
    world.Step(Frame);
    EXPECT_EQ(log, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
    log.clear();
    // This only marks the object. It still gets Update and LateUpdate in the next step, and is
    // disabled and destroyed after them.
    o.Destroy();
    world.Step(Frame);
    EXPECT_EQ(log, (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(ObjectFixture, InactiveObjectWakesOnlyWhenActivated) {
    GameObject& parent = world.CreateObject("parent");
    // Switched off before the child exists, so the child's component is added to an object that is
    // inactive from the start and may not wake.
    parent.SetActive(false);
    GameObject& child = world.CreateObject("child", &parent.GetTransform());
    child.AddComponent<Recorder>(log, "c");
    world.Step(Frame);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    world.Step(Frame);
    // The frame spent inactive leaves nothing to catch up on: there is one Update here, not two.
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
    log.clear();
    parent.SetActive(false);
    // Checked without another step, so OnDisable has to run inside SetActive.
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(ObjectFixture, DestructionIsDeferredToTheEndOfTheFrameAndRefsThenReadEmpty) {
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent.GetTransform());
    Recorder& r = child.AddComponent<Recorder>(log, "c");
    Ref<GameObject> parentRef(parent);
    Ref<Recorder> recorderRef(r);
    parent.Destroy();
    // A Ref goes on reading full while the destruction is pending and turns empty once EndFrame
    // has carried it out. Code that must not touch a doomed object has to ask IsDestroyPending.
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(parent.IsDestroyPending());
    world.EndFrame();
    EXPECT_FALSE(parentRef);
    // The recorder sits on the child, so this shows that destroying the parent took the whole
    // branch with it.
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(world.ActiveScene().Roots().size(), 0u);
}

TEST_F(ObjectFixture, TransformComposesParentRotationScaleAndKeepsWorldPoseOnReparent) {
    GameObject& parent = world.CreateObject("parent");
    parent.GetTransform().SetLocalPosition({10, 0, 5});
    parent.GetTransform().SetLocalRotation(90);
    parent.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& child = world.CreateObject("child", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({1, 0, 1});
    // The child's local (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved
    // by (10, 0), which gives (10, 2). The z scale is 1, so z is 5 + 1 = 6.
    const Vec3 p = child.GetTransform().Position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 6, 1e-4);
    EXPECT_FLOAT_EQ(child.GetTransform().Rotation(), 90);

    GameObject& other = world.CreateObject("other");
    other.GetTransform().SetLocalPosition({-3, 4, 0});
    // The world pose is kept, so the local one has to change: under a parent at (-3, 4) without
    // rotation or scale, a world position of (10, 2) means a local one of (13, -2).
    child.GetTransform().SetParent(&other.GetTransform());
    const Vec3 q = child.GetTransform().Position();
    EXPECT_NEAR(q.x, 10, 1e-4);
    EXPECT_NEAR(q.y, 2, 1e-4);
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0);
    EXPECT_EQ(&other.GetTransform().GetChild(0), &child.GetTransform());
    EXPECT_EQ(other.FindChild("child"), &child.GetTransform());
}

TEST_F(ObjectFixture, SceneLoadReplacesSceneObjectsKeepsPersistentOnesAndNotifiesNextFrame) {
    std::vector<std::string> loaded;
    // The Subscription has to be kept in a variable, since it unsubscribes when it dies.
    auto sub = world.SceneLoaded.Subscribe([&](const Scene& s) { loaded.push_back(s.Name()); });
    world.RegisterScene("A", [&](Scene&, Container&) {
        world.CreateObject("a-object").AddComponent<Recorder>(log, "a");
    });
    world.RegisterScene("B", [&](Scene&, Container&) { world.CreateObject("b-object"); });
    GameObject& keeper = world.CreatePersistentObject("keeper");
    Ref<GameObject> keeperRef(keeper);

    ASSERT_TRUE(world.LoadScene("A"));
    world.Step(Frame); // the load happens at the end of this frame
    // The scene is built at the end of this frame but announced in the next one, so its objects
    // are already awake when listeners hear of it.
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    world.Step(Frame);
    EXPECT_EQ(loaded, (std::vector<std::string>{"A"}));
    Ref<GameObject> aRef(world.ActiveScene().FindObject("a-object"));
    ASSERT_TRUE(aRef);

    log.clear();
    world.LoadScene("B");
    world.Step(Frame);
    EXPECT_FALSE(aRef);
    EXPECT_TRUE(keeperRef);
    // The load waits for the frame's end, so the old scene's object still gets a full frame of
    // updates before it is disabled and destroyed. Start is absent because it ran in the frame
    // before.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(world.ActiveScene().Name(), "B");
}

TEST_F(ObjectFixture, UnknownSceneAndTemplateLogAndChangeNothing) {
    testsupport::LogCapture capture;
    Container container(&world);
    EXPECT_FALSE(world.LoadScene("Nowhere"));
    EXPECT_FALSE(world.Instantiate("Popups/Nothing", nullptr, container));
    EXPECT_TRUE(capture.Contains("Nowhere"));
    EXPECT_TRUE(capture.Contains("Popups/Nothing"));
    // A refused load must not leave a request behind for the end of the next frame to act on.
    EXPECT_FALSE(world.IsSceneLoadPending());
}

TEST_F(ObjectFixture, TemplatesBuildUnderTheGivenParent) {
    Container container(&world);
    world.RegisterTemplate("Popups/Win", [](World& w, Transform* parent, Container&) -> GameObject& {
        GameObject& root = w.CreateObject("Win", parent);
        w.CreateObject("Panel", &root.GetTransform());
        return root;
    });
    GameObject& holder = world.CreateObject("holder");
    Ref<GameObject> made = world.Instantiate("Popups/Win", &holder.GetTransform(), container);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->ParentObject(), &holder);
    // The path is read downwards from holder, so one lookup proves both that Win hangs under
    // holder and that Panel hangs under Win.
    EXPECT_NE(holder.FindChild("Win/Panel"), nullptr);
}

TEST_F(ObjectFixture, SceneObjectsWakeOnlyAfterTheWholeSceneIsBuilt) {
    world.RegisterScene("A", [&](Scene&, Container&) {
        world.CreateObject("first").AddComponent<Recorder>(log, "first");
        // This marker tells the two orders apart. If AddComponent woke the component during a
        // build, as it does outside one, "first.Awake" would stand before it in the log.
        log.push_back("built-first");
        world.CreateObject("second").AddComponent<Recorder>(log, "second");
    });
    world.LoadScene("A");
    world.Step(Frame);
    // Waking goes component by component in the order of creation: Awake and OnEnable of the
    // first, then both of the second, and not all the Awakes ahead of the OnEnables.
    EXPECT_EQ(log, (std::vector<std::string>{"built-first", "first.Awake", "first.OnEnable", "second.Awake",
                                             "second.OnEnable"}));
}

namespace {

// Makes an object from its OnDestroy: a root of the active scene, or a child of `parent`.
class MakesOnDestroy : public Component {
public:
    MakesOnDestroy(std::vector<Ref<GameObject>>& made, Transform* parent, int count)
        : _made(made), _parent(parent), _count(count) {}

protected:
    void OnDestroy() override {
        for (int i = 0; i < _count; ++i)
            _made.emplace_back(GetWorld().CreateObject("late", _parent));
    }

private:
    // Held by reference, so the list has to outlive the component's OnDestroy. It stores Refs
    // rather than pointers so that a test can ask afterwards whether each late object is gone.
    std::vector<Ref<GameObject>>& _made;
    // Used while the parent may itself be in the middle of its destruction, so its transform must
    // still be usable at that point.
    Transform* _parent;
    int _count;
};

// Notes, when it wakes, which components its object carries.
class SeesSiblings : public Component {
public:
    explicit SeesSiblings(std::vector<std::string>& log) : _log(log) {}

protected:
    // The count includes this component itself but not the transform, so with one Recorder beside
    // it the result is 2.
    void Awake() override { _log.push_back("awake sees " + std::to_string(Owner().Components().size())); }
    void OnEnable() override {
        _log.push_back("enable sees recorder: " +
                       std::string(Owner().GetComponent<Recorder>() ? "yes" : "no"));
    }

private:
    std::vector<std::string>& _log;
};

} // namespace

TEST_F(ObjectFixture, ObjectsMadeInDestroyCallbacksDuringAnUnloadGoWithTheScene) {
    std::vector<Ref<GameObject>> made;
    world.RegisterScene("A", [&](Scene&, Container&) {
        // Enough roots that a new one reallocates the list being walked.
        for (int i = 0; i < 8; ++i)
            world.CreateObject("root").AddComponent<MakesOnDestroy>(made, nullptr, 3);
        GameObject& parent = world.CreateObject("parent");
        for (int i = 0; i < 4; ++i)
            world.CreateObject("child", &parent.GetTransform())
                .AddComponent<MakesOnDestroy>(made, &parent.GetTransform(), 2);
    });
    world.RegisterScene("B", [](Scene&, Container&) {});
    world.LoadScene("A");
    world.Step(Frame);
    // Loading B is what unloads A; the destroy callbacks run at the end of the step that follows.
    world.LoadScene("B");
    world.Step(Frame);
    // Eight roots make 3 objects each and four children make 2 each: 24 + 8 = 32. A lower number
    // would mean that some destroy callbacks did not run.
    EXPECT_EQ(made.size(), 8u * 3 + 4u * 2);
    for (auto& ref : made)
        EXPECT_FALSE(ref);
    // B builds nothing, so a root found here would be a late object that had slipped from the old
    // scene into the new one.
    EXPECT_TRUE(world.ActiveScene().Roots().empty());
}

TEST_F(ObjectFixture, ChildrenMadeInDestroyCallbacksWhileAnObjectIsDestroyedGoWithIt) {
    std::vector<Ref<GameObject>> made;
    GameObject& parent = world.CreateObject("parent");
    for (int i = 0; i < 4; ++i)
        world.CreateObject("child", &parent.GetTransform())
            .AddComponent<MakesOnDestroy>(made, &parent.GetTransform(), 3);
    // Components added by a destroy callback go too.
    parent.AddComponent<MakesOnDestroy>(made, &parent.GetTransform(), 1);
    Ref<GameObject> parentRef(parent);
    parent.Destroy();
    world.Step(Frame);
    EXPECT_FALSE(parentRef);
    // Four children make 3 objects each and the parent's own component makes one more: 12 + 1 =
    // 13. The parent's child list therefore grows while it is being torn down.
    EXPECT_EQ(made.size(), 13u);
    for (auto& ref : made)
        EXPECT_FALSE(ref);
    EXPECT_TRUE(world.ActiveScene().Roots().empty());
}

TEST_F(ObjectFixture, ObjectsMadeInDestroyCallbacksAtShutdownGoToo) {
    struct MakesBoth : Component {
        std::vector<Ref<GameObject>>* made = nullptr;
        void OnDestroy() override {
            for (int i = 0; i < 4; ++i) {
                made->emplace_back(GetWorld().CreatePersistentObject("late persistent"));
                made->emplace_back(GetWorld().CreateObject("late root"));
            }
        }
    };
    std::vector<Ref<GameObject>> made;
    for (int i = 0; i < 3; ++i)
        world.CreatePersistentObject("keeper").AddComponent<MakesBoth>().made = &made;
    // Called by hand instead of leaving it to the fixture, because the callbacks write to the
    // local list, which is gone by the time the fixture destroys the world.
    world.Shutdown();
    // Three keepers run four rounds of two objects each: 3 * 8 = 24. Half of them are persistent
    // and half belong to the active scene, so both lists of roots grow during the shutdown.
    EXPECT_EQ(made.size(), 3u * 8);
    for (auto& ref : made)
        EXPECT_FALSE(ref);
    EXPECT_TRUE(world.PersistentRoots().empty());
}

TEST_F(ObjectFixture, TemplatesInstantiatedAtRunTimeWakeOnlyOnceWholeAndInTheOrderOfABuild) {
    Container container(&world);
    world.RegisterTemplate("Items/Crate", [&](World& w, Transform* parent, Container&) -> GameObject& {
        GameObject& root = w.CreateObject("Crate", parent);
        root.AddComponent<SeesSiblings>(log);
        root.AddComponent<Recorder>(log, "root");
        log.push_back("built-root");
        w.CreateObject("Lid", &root.GetTransform()).AddComponent<Recorder>(log, "lid");
        return root;
    });
    // A frame has already run, so the template below is built at run time and not as part of a
    // scene load.
    world.Step(Frame);
    ASSERT_TRUE(world.Instantiate("Items/Crate", nullptr, container));
    // If components woke as they were added, the first would count 1 and find no Recorder. They
    // wake after the template has returned, in the order they were added, with the root's
    // components ahead of the child's.
    EXPECT_EQ(log, (std::vector<std::string>{"built-root", "awake sees 2", "enable sees recorder: yes",
                                             "root.Awake", "root.OnEnable", "lid.Awake", "lid.OnEnable"}));
}

TEST_F(ObjectFixture, CopiesTakeChildrenInactiveOnesIncludedAndWakeLikeATemplate) {
    GameObject& original = world.CreateObject("Sample");
    original.SetTag("Item");
    original.SetLayer(5);
    original.GetTransform().SetLocalPosition({1, 2, 3});
    original.GetTransform().SetLocalScale({2, 2, 1});
    auto& box = original.AddComponent<BoxCollider>(Vec3{3, 4, 0}, Vec3{0.5f, 0, 0});
    // Switched off so that the copy is seen to take the flag over, instead of starting enabled as
    // the sprite does.
    box.SetEnabled(false);
    auto& sprite = original.AddComponent<SpriteRenderer>();
    sprite.SetColor({1, 0.5f, 0.25f, 0.5f});
    sprite.SetSortingOrder(7);
    sprite.SetFlipX(true);
    GameObject& shadow = world.CreateObject("Shadow", &original.GetTransform());
    shadow.SetActive(false);
    shadow.GetTransform().SetLocalPosition({0, -1, 0});
    shadow.AddComponent<CircleCollider>(0.75f);
    // Active itself but under an inactive parent, so finding it in the copy shows that copying
    // goes on below objects that are switched off.
    world.CreateObject("Grandchild", &shadow.GetTransform());
    GameObject& holder = world.CreateObject("holder");

    Ref<GameObject> copy = world.Instantiate(original, &holder.GetTransform());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.Get(), &original);
    EXPECT_EQ(copy->ParentObject(), &holder);
    EXPECT_EQ(copy->Name(), "Sample");
    EXPECT_EQ(copy->Tag(), "Item");
    EXPECT_EQ(copy->Layer(), 5);
    // The local pose is carried over as it stands, whatever parent the copy is given.
    EXPECT_EQ(copy->GetTransform().LocalPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(copy->GetTransform().LocalScale(), (Vec3{2, 2, 1}));
    auto* copiedBox = copy->GetComponent<BoxCollider>();
    ASSERT_NE(copiedBox, nullptr);
    // The copy needs a collider of its own; sharing the original's would let a change to one
    // object show in the other.
    EXPECT_NE(copiedBox, &box);
    EXPECT_EQ(copiedBox->Size(), (Vec3{3, 4, 0}));
    EXPECT_EQ(copiedBox->Center(), (Vec3{0.5f, 0, 0}));
    EXPECT_FALSE(copiedBox->Enabled());
    EXPECT_FALSE(copiedBox->IsActiveAndEnabled());
    auto* copiedSprite = copy->GetComponent<SpriteRenderer>();
    ASSERT_NE(copiedSprite, nullptr);
    EXPECT_TRUE(copiedSprite->IsActiveAndEnabled());
    EXPECT_EQ(copiedSprite->GetColor(), (Color{1, 0.5f, 0.25f, 0.5f}));
    EXPECT_EQ(copiedSprite->SortingOrder(), 7);
    EXPECT_TRUE(copiedSprite->FlipX());

    Transform* copiedShadow = copy->FindChild("Shadow");
    ASSERT_NE(copiedShadow, nullptr);
    EXPECT_FALSE(copiedShadow->Owner().ActiveSelf());
    EXPECT_EQ(copiedShadow->LocalPosition(), (Vec3{0, -1, 0}));
    ASSERT_NE(copiedShadow->Owner().GetComponent<CircleCollider>(), nullptr);
    // An inactive object is copied inactive, so its components must stay asleep until the object
    // is switched on.
    EXPECT_FALSE(copiedShadow->Owner().GetComponent<CircleCollider>()->IsActiveAndEnabled());
    EXPECT_NE(copy->FindChild("Shadow/Grandchild"), nullptr);
    // The original is untouched.
    EXPECT_EQ(original.GetTransform().ChildCount(), 1);
    // The box and the sprite are both still here, so nothing was moved over to the copy.
    EXPECT_EQ(box.Owner().Components().size(), 2u);

    // The copied shadow wakes when it is switched on, as the original would.
    copiedShadow->Owner().SetActive(true);
    EXPECT_TRUE(copiedShadow->Owner().GetComponent<CircleCollider>()->IsActiveAndEnabled());
}

TEST_F(ObjectFixture, CopyOfAnObjectWithAComponentThatCannotCopyMakesNothingAndSaysWhich) {
    // One way to make an object that cannot be copied: add attaches the offending component, and
    // line is the log text that must name both the object and the component type.
    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
        const char* line;
    };
    const Case cases[] = {
        {"a type without a copy", [&](GameObject& o) { o.AddComponent<Recorder>(log, "r"); },
         "'Deep' cannot be copied: its component Recorder does not copy"},
        // Its base copies, but a copy of the base would be the wrong thing.
        {"a type that derives from one that copies",
         [](GameObject& o) { o.AddComponent<SlicedSpriteRenderer>(); },
         "'Deep' cannot be copied: its component SlicedSpriteRenderer does not copy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture capture;
        GameObject& original = world.CreateObject("Sample");
        original.AddComponent<BoxCollider>();
        // The offending component sits on a child, below a root that could be copied. A copy that
        // checked as it went would already have made a root and a collider when it got here.
        c.add(world.CreateObject("Deep", &original.GetTransform()));
        // The objects of the first case stay in the world for the second, so the totals are
        // compared with those taken just before the call and not with fixed numbers.
        const std::size_t roots = world.ActiveScene().Roots().size();
        const std::size_t components = world.LiveComponentCount();
        // Drops what the original's own Recorder noted when it woke, so that anything logged from
        // here on comes from the attempt to copy.
        log.clear();
        EXPECT_FALSE(world.Instantiate(original));
        EXPECT_TRUE(capture.Contains(c.line));
        EXPECT_EQ(world.ActiveScene().Roots().size(), roots);
        EXPECT_EQ(world.LiveComponentCount(), components);
        EXPECT_TRUE(log.empty());
    }
}

TEST_F(ObjectFixture, ALookCopyLeavesOutWhatCannotCopyAndKeepsTheRest) {
    testsupport::LogCapture capture;
    GameObject& original = world.CreateObject("Sample");
    original.AddComponent<Recorder>(log, "r");
    original.AddComponent<SpriteRenderer>().SetAlpha(0.5f);
    GameObject& deep = world.CreateObject("Deep", &original.GetTransform());
    deep.AddComponent<SlicedSpriteRenderer>();
    deep.AddComponent<SpriteRenderer>();
    log.clear();
    // Unlike Instantiate, this leaves out a component that cannot be copied and still makes the
    // object and its children. That suits a copy that is only to be seen, and it logs no
    // complaint.
    Ref<GameObject> copy = world.InstantiateLook(original);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetComponent<Recorder>(), nullptr);
    ASSERT_NE(copy->GetComponent<SpriteRenderer>(), nullptr);
    EXPECT_FLOAT_EQ(copy->GetComponent<SpriteRenderer>()->Alpha(), 0.5f);
    Transform* copiedDeep = copy->FindChild("Deep");
    ASSERT_NE(copiedDeep, nullptr);
    EXPECT_EQ(copiedDeep->Owner().Components().size(), 1u); // the plain sprite only
    EXPECT_FALSE(capture.Contains("cannot be copied"));
    EXPECT_TRUE(log.empty()); // nothing of the left-out behaviour ran
}

namespace {

// Collects contract breaches instead of failing the test, for as long as it lives.
class BreachCapture {
public:
    BreachCapture() {
        // The handler holds a pointer to this object, which is why copying is deleted below. The
        // message arrives as a view that owns no text, so it is stored as a string.
        _previous = SetContractBreachHandler([this](std::string_view m) { lines.emplace_back(m); });
    }
    ~BreachCapture() { SetContractBreachHandler(std::move(_previous)); }
    BreachCapture(const BreachCapture&) = delete;
    BreachCapture& operator=(const BreachCapture&) = delete;
    std::vector<std::string> lines;

private:
    // The handler that was in place before, put back by the destructor. Captures that overlap must
    // therefore end in the reverse order of their creation.
    ContractBreachHandler _previous;
};

// Does not end by itself, so once it is no longer running something must have stopped it.
Task Forever() {
    while (true)
        co_await NextFrame();
}

} // namespace

TEST_F(ObjectFixture, NothingOwnedByAnUnloadedScenesObjectsOutlivesIt) {
    TweenEngine tweens(world);
    Trackable service; // outlives the scenes, as an application service does
    int tweenSteps = 0;
    TaskHandle objectTask;
    world.RegisterScene("A", [&](Scene&, Container&) {
        GameObject& crate = world.CreateObject("Crate");
        // Work owned by the object itself, not by one of its components.
        objectTask = world.GetScheduler().Start(crate, Forever());
        world.GetScheduler().InvokeRepeating(crate, 0, 0, [] {});
        // A tween on the crate's transform that lives as long as the service: it would write to freed memory.
        Transform* t = &crate.GetTransform();
        // The service decides how long the tween lives, while the transform names what it works
        // on. The transform is what lets the unload connect the tween with the crate.
        tweens.To(
            TweenTarget(service, t), [t] { return t->LocalPosition().x; },
            [t, &tweenSteps](float x) {
                ++tweenSteps;
                t->SetLocalPosition({x, 0, 0});
            },
            10.0f, 5.0);
    });
    world.RegisterScene("B", [](Scene&, Container&) {});
    FrameParts parts;
    parts.tweens = &tweens;
    world.LoadScene("A");
    RunFrame(world, Frame, parts);
    // The first frame loads the scene at its end, so this second one is the first in which the
    // scene's task, call and tween can advance.
    RunFrame(world, Frame, parts);
    ASSERT_TRUE(world.GetScheduler().IsRunning(objectTask));

    BreachCapture breaches;
    world.LoadScene("B");
    RunFrame(world, Frame, parts);
    // Read after the frame that unloads the scene, because the tween may still step earlier in
    // that same frame. Only steps made after this point would touch the freed transform.
    const int stepsAtUnload = tweenSteps;
    RunFrame(world, Frame, parts);
    EXPECT_FALSE(world.GetScheduler().IsRunning(objectTask));
    EXPECT_EQ(tweenSteps, stepsAtUnload);
    EXPECT_EQ(tweens.TotalPlaying(), 0);
#ifndef NDEBUG
    // The object's own tasks and calls are stopped with it; the service's tween is the fault.
    ASSERT_EQ(breaches.lines.size(), 1u);
    // The count is 1 although three pieces of work were set up on the crate: the task and the
    // repeating call have ended with their owner before the check is made.
    EXPECT_EQ(breaches.lines[0],
              "'Crate' still had 1 task(s), timed call(s) or tween(s) after its scene unloaded");
#endif
}

TEST_F(ObjectFixture, WorkHandedToAnObjectAlreadyDestroyedInTheUnloadIsEndedAndReportedByName) {
    BreachCapture breaches;
    GameObject* first = nullptr;
    int calls = 0;
    struct LateCaller : Component {
        GameObject* target = nullptr;
        int* calls = nullptr;
        // The first root is already destroyed (its memory not yet freed) when this one's callback runs.
        void OnDestroy() override {
            // The call copies the pointer to the counter and does not capture this, because the
            // component is destroyed in the same unload and could not be used by a later call.
            GetWorld().GetScheduler().InvokeRepeating(*target, 0, 0, [c = calls] { ++*c; });
        }
    };
    world.RegisterScene("A", [&](Scene&, Container&) {
        // Created before the caller, and so destroyed before it. The other way round the target
        // would still be alive when the call is handed to it.
        first = &world.CreateObject("First");
        auto& caller = world.CreateObject("Second").AddComponent<LateCaller>();
        caller.target = first;
        caller.calls = &calls;
    });
    world.RegisterScene("B", [](Scene&, Container&) {});
    world.LoadScene("A");
    world.Step(Frame);
    world.LoadScene("B");
    world.Step(Frame);
    // The object has been freed by now. Its address serves only as a key to look up work by owner
    // and is not followed.
    const void* firstKey = first;
    EXPECT_EQ(world.GetScheduler().CountOwnedBy(firstKey), 0u);
    world.Step(Frame);
    // With no delay and no interval the call would have been due in this step, so a count of 0
    // proves that it was ended and not merely late.
    EXPECT_EQ(calls, 0);
#ifndef NDEBUG
    EXPECT_EQ(breaches.lines,
              (std::vector<std::string>{
                  "'First' still had 1 task(s), timed call(s) or tween(s) after its scene unloaded"}));
#endif
}

TEST_F(ObjectFixture, AFrameRunsItsStepsInTheDocumentedOrder) {
    struct Steps : Component {
        std::vector<std::string>* log = nullptr;
        void Start() override {
            // The log is passed as a parameter and not captured. A coroutine keeps its parameters
            // in its own frame, while captures stay in the lambda object, which here is a
            // temporary that dies long before the task does.
            StartTask([](std::vector<std::string>& log) -> Task {
                while (true) {
                    co_await NextFrame();
                    log.push_back("task");
                    co_await EndOfFrame();
                    log.push_back("end-of-frame task");
                }
            }(*log));
        }
        void Update() override { log->push_back("update"); }
        void LateUpdate() override { log->push_back("late update"); }
    };
    struct Doomed : Component {
        std::vector<std::string>* log = nullptr;
        void OnDestroy() override { log->push_back("destroy"); }
    };
    TweenEngine tweens(world);
    GameObject& o = world.CreateObject("o");
    // Set after AddComponent has returned, which is early enough: Start is the first hook here
    // that reads the pointer, and it waits for the next frame.
    o.AddComponent<Steps>().log = &log;
    GameObject& doomed = world.CreateObject("doomed");
    doomed.AddComponent<Doomed>().log = &log;
    // Ten seconds is far longer than the two frames run here, so the tween is still playing in the
    // frame that is checked.
    tweens.To(
        o, [] { return 0.0f; }, [this](float) { log.push_back("tween"); }, 1.0f, 10.0);
    FrameParts parts;
    parts.input = [&] { log.push_back("input"); };
    parts.tweens = &tweens;
    parts.afterAudio = [&] { log.push_back("services"); };
    parts.draw = [&] { log.push_back("draw"); };
    RunFrame(world, Frame, parts); // Start, and the task's first wait
    log.clear();
    doomed.Destroy();
    RunFrame(world, Frame, parts);
    // Pins the whole order of a frame. Tasks waiting for the next frame resume between Update and
    // LateUpdate, pending destruction comes after the services but before drawing, and EndOfFrame
    // waits resume once drawing is done.
    EXPECT_EQ(log, (std::vector<std::string>{"input", "update", "task", "tween", "late update", "services",
                                             "destroy", "draw", "end-of-frame task"}));
}

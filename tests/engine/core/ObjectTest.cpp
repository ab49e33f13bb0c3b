#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr double Frame = 1.0 / 60.0;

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
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    log.clear();
    world.Step(Frame);
    EXPECT_EQ(log, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
    log.clear();
    o.Destroy();
    world.Step(Frame);
    EXPECT_EQ(log, (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(ObjectFixture, InactiveObjectWakesOnlyWhenActivated) {
    GameObject& parent = world.CreateObject("parent");
    parent.SetActive(false);
    GameObject& child = world.CreateObject("child", &parent.GetTransform());
    child.AddComponent<Recorder>(log, "c");
    world.Step(Frame);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    world.Step(Frame);
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
    log.clear();
    parent.SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(ObjectFixture, DestructionIsDeferredToTheEndOfTheFrameAndRefsThenReadEmpty) {
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent.GetTransform());
    Recorder& r = child.AddComponent<Recorder>(log, "c");
    Ref<GameObject> parentRef(parent);
    Ref<Recorder> recorderRef(r);
    parent.Destroy();
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(parent.IsDestroyPending());
    world.EndFrame();
    EXPECT_FALSE(parentRef);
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
    const Vec3 p = child.GetTransform().Position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 6, 1e-4);
    EXPECT_FLOAT_EQ(child.GetTransform().Rotation(), 90);

    GameObject& other = world.CreateObject("other");
    other.GetTransform().SetLocalPosition({-3, 4, 0});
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
    auto sub = world.SceneLoaded.Subscribe([&](const Scene& s) { loaded.push_back(s.Name()); });
    world.RegisterScene("A", [&](Scene&, Container&) {
        world.CreateObject("a-object").AddComponent<Recorder>(log, "a");
    });
    world.RegisterScene("B", [&](Scene&, Container&) { world.CreateObject("b-object"); });
    GameObject& keeper = world.CreatePersistentObject("keeper");
    Ref<GameObject> keeperRef(keeper);

    ASSERT_TRUE(world.LoadScene("A"));
    world.Step(Frame); // the load happens at the end of this frame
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
    EXPECT_NE(holder.FindChild("Win/Panel"), nullptr);
}

TEST_F(ObjectFixture, SceneObjectsWakeOnlyAfterTheWholeSceneIsBuilt) {
    world.RegisterScene("A", [&](Scene&, Container&) {
        world.CreateObject("first").AddComponent<Recorder>(log, "first");
        log.push_back("built-first");
        world.CreateObject("second").AddComponent<Recorder>(log, "second");
    });
    world.LoadScene("A");
    world.Step(Frame);
    EXPECT_EQ(log, (std::vector<std::string>{"built-first", "first.Awake", "first.OnEnable", "second.Awake",
                                             "second.OnEnable"}));
}

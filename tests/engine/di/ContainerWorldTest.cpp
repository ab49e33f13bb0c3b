/*
 * Checks the container together with a world: component services placed on new objects or built
 * from templates, data services read from JSON, and what becomes of them when scenes change. The
 * fixture connects an application container to the world, and scenes registered by the tests get a
 * container of their own that can see the application's bindings. A scene change is requested
 * first and carried out during the next step, which the Load helper runs. Refs held by the tests
 * show whether a component outlived the change.
 */
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace worldtest {

// Counts its Awake calls, so a test can tell that the component was woken exactly once.
class Counter : public Component {
public:
    int awoken = 0;

protected:
    void Awake() override { ++awoken; }
};

// Has no default constructor, so a binding needs a factory or a template that passes the text.
class Greeter : public Component {
public:
    explicit Greeter(std::string text) : text(std::move(text)) {}
    std::string text;
};

struct Greeting {
    std::string text = "hello";
};

// A scene service with every role, and what happened to it.
struct SceneService : IInitializable, ITickable, IDisposable {
    // Takes the greeting by reference, so the container that provides it has to outlive this
    // service.
    SceneService(std::vector<std::string>& journal, std::string name, Greeting& greeting)
        : journal(journal), name(std::move(name)), greeting(greeting) {}
    void Initialize() override { journal.push_back(name + " init with " + greeting.text); }
    void Tick() override { journal.push_back(name + " tick"); }
    void Dispose() override { journal.push_back(name + " dispose"); }
    std::vector<std::string>& journal;
    std::string name;
    Greeting& greeting;
};

struct AppTicker : ITickable {
    explicit AppTicker(std::vector<std::string>& journal) : journal(journal) {}
    void Tick() override { journal.push_back("app tick"); }
    std::vector<std::string>& journal;
};

// Parsed through its own static function.
struct Speeds {
    float walk = 1.0f;
    int steps = 3;
    static Speeds FromJson(const nlohmann::json& json) {
        // A missing "walk" throws through at, while a missing "steps" quietly becomes 3.
        return {json.at("walk").get<float>(), json.value("steps", 3)};
    }
};
// Parsed through nlohmann's from_json convention.
struct Items {
    std::vector<std::string> names{"default"};
};
// Has to stay in the namespace of Items, where nlohmann finds it by argument-dependent lookup. For
// a number under "names" get_to throws, which is how a file that doesn't fit is noticed.
void from_json(const nlohmann::json& json, Items& items) {
    json.at("names").get_to(items.names);
}

} // namespace worldtest

using namespace worldtest;

namespace {

constexpr double Frame = 1.0 / 60.0;

struct ContainerWorld : ::testing::Test {
    // Declared before the container that receives its address, so it is also destroyed after it.
    World world;
    Container app{&world};
    std::vector<std::string> journal;

    ContainerWorld() {
        // Makes the application's bindings visible to scene containers, which lets a scene service
        // resolve a Greeting bound only in app.
        world.SetApplicationContainer(&app);
        world.RegisterScene("Empty", [](Scene&, Container&) {});
    }
    // Runs before the fixture's members are destroyed, so the world shuts down while the
    // application container still exists.
    void TearDown() override { world.Shutdown(); }

    void Load(std::string_view scene) {
        // A failed ASSERT returns from this helper alone; the calling test goes on.
        ASSERT_TRUE(world.LoadScene(scene));
        world.Step(Frame);
    }
};

// Builds a root with the Greeter on a child, so the binding has to search below the returned
// object. The text comes from whichever container is passed in.
GameObject& MakeGreeterTemplate(World& w, Transform* parent, Container& c) {
    GameObject& root = w.CreateObject("Popups", parent);
    GameObject& inner = w.CreateObject("Inner", &root.GetTransform());
    inner.SetActive(false); // looked up inactive objects included
    inner.AddComponent<Greeter>(c.Resolve<Greeting>().text);
    return root;
}

} // namespace

TEST_F(ContainerWorld, NewComponentOnNewPersistentObjectSurvivesSceneLoads) {
    app.Bind<Greeting>().AsSingle();
    // Left lazy, so that its object appears at the first Resolve and not at Start.
    app.Bind<Counter>().AsSingle().FromNewComponentOnNewGameObject();
    app.Bind<Greeter>().AsSingle().NonLazy().FromNewComponentOnNewGameObject(
        [](Container& c, GameObject& object) -> Greeter& {
            return object.AddComponent<Greeter>(c.Resolve<Greeting>().text + " from factory");
        },
        "Greetings");
    app.Start();
    ASSERT_EQ(world.PersistentRoots().size(), 1u); // the lazy one is not made yet
    Counter& counter = app.Resolve<Counter>();
    Greeter& greeter = app.Resolve<Greeter>();
    // Without a given name the object is called after the type, with the namespace left out.
    EXPECT_EQ(counter.Owner().Name(), "Counter");
    EXPECT_EQ(greeter.Owner().Name(), "Greetings");
    EXPECT_EQ(greeter.text, "hello from factory");
    EXPECT_EQ(counter.awoken, 1);
    EXPECT_EQ(&counter.Owner().GetWorld(), &world);

    // A Ref turns false once its component is destroyed, so survival can be checked without
    // touching a dangling reference.
    Ref<Counter> counterRef(counter);
    Ref<Greeter> greeterRef(greeter);
    Load("Empty");
    Load("Empty");
    ASSERT_TRUE(counterRef);
    ASSERT_TRUE(greeterRef);
    EXPECT_TRUE(counter.Owner().IsPersistent());
    EXPECT_EQ(&app.Resolve<Counter>(), &counter);
    // One root for each of the two services: the scene loads and the repeated Resolve have added
    // none.
    EXPECT_EQ(world.PersistentRoots().size(), 2u);
}

TEST_F(ContainerWorld, SceneContainersFollowTheirScene) {
    app.Bind<Greeting>().AsSingle();
    // Bound under its interfaces, so it is ticked even without AsSingle.
    app.BindInterfacesTo<AppTicker>().FromFactory(
        [&](Container&) { return std::make_unique<AppTicker>(journal); });
    app.Start();
    Ref<Counter> sceneCounter;
    for (const char* name : {"A", "B"})
        world.RegisterScene(name, [&, name](Scene&, Container& c) {
            c.BindInterfacesTo<SceneService>()
                .FromFactory([&, name](Container& c) {
                    // Greeting isn't bound in the scene, so the request goes up to the application
                    // container.
                    return std::make_unique<SceneService>(journal, name, c.Resolve<Greeting>());
                })
                .AsSingle();
            // A scene's component services belong to the scene.
            c.Bind<Counter>().AsSingle().NonLazy().FromNewComponentOnNewGameObject();
        });
    Load("A");
    // Keeps a Ref to the component of scene A, to be examined after that scene has been replaced.
    sceneCounter = world.ActiveScene().GetContainer()->Resolve<Counter>();
    ASSERT_TRUE(sceneCounter);
    EXPECT_FALSE(sceneCounter->Owner().IsPersistent());
    EXPECT_EQ(world.ActiveScene().FindObject("Counter"), &sceneCounter->Owner());
    world.Step(Frame);
    Load("B");
    // The component lived on an object of scene A and went away with it, unlike those of the
    // application container.
    EXPECT_FALSE(sceneCounter);
    // The application ticks before the scene. In the step that loads a scene the old one still
    // ticks, then is disposed, and the new one is initialized without a tick: "A tick", "A
    // dispose", "B init with hello".
    EXPECT_EQ(journal, (std::vector<std::string>{"app tick", "A init with hello", "app tick", "A tick",
                                                 "app tick", "A tick", "A dispose", "B init with hello"}));
}

TEST_F(ContainerWorld, FromTemplateInstantiatesWithTheBindingsContainer) {
    world.RegisterTemplate("Popups/Camera", &MakeGreeterTemplate);
    app.Bind<Greeting>().FromFactory([](Container&) { return std::make_unique<Greeting>(Greeting{"app"}); });
    app.Bind<Greeter>().AsSingle().FromTemplateResource("Popups/Camera");
    // Takes the building function directly instead of a registered path. The Counter is again on a
    // child of the returned root.
    app.Bind<Counter>().AsSingle().FromTemplate([](World& w, Transform* parent, Container&) -> GameObject& {
        GameObject& root = w.CreateObject("CounterTemplate", parent);
        w.CreateObject("Child", &root.GetTransform()).AddComponent<Counter>();
        return root;
    });
    app.Start();
    Greeter& greeter = app.Resolve<Greeter>();
    Counter& counter = app.Resolve<Counter>();
    EXPECT_EQ(greeter.text, "app");
    EXPECT_EQ(greeter.Owner().Name(), "Inner");
    Ref<Greeter> greeterRef(greeter);
    Ref<Counter> counterRef(counter);
    Load("Empty");
    ASSERT_TRUE(greeterRef);
    ASSERT_TRUE(counterRef);
    EXPECT_TRUE(greeter.Owner().IsPersistent());
    EXPECT_TRUE(counter.Owner().IsPersistent());

    // In a scene container the template's objects stay in the scene, and the scene's bindings are used.
    Ref<Greeter> sceneGreeter;
    world.RegisterScene("WithPopups", [&](Scene&, Container& c) {
        // Shadows the application's Greeting, so the same template yields "scene" here and "app"
        // there.
        c.Bind<Greeting>().FromFactory(
            [](Container&) { return std::make_unique<Greeting>(Greeting{"scene"}); });
        c.Bind<Greeter>().AsSingle().FromTemplate("Popups/Camera");
    });
    Load("WithPopups");
    sceneGreeter = world.ActiveScene().GetContainer()->Resolve<Greeter>();
    EXPECT_EQ(sceneGreeter->text, "scene");
    EXPECT_FALSE(sceneGreeter->Owner().IsPersistent());
    Load("Empty");
    EXPECT_FALSE(sceneGreeter);
    // Unloading the scene removes its own Greeter while the one made by the application container
    // stays.
    EXPECT_TRUE(greeterRef);
}

TEST_F(ContainerWorld, FromTemplateReportsAnUnknownPathOrAMissingComponent) {
    testsupport::LogCapture log;
    // Registered properly but builds an object without components, so the second failure is the
    // missing component and not the path.
    world.RegisterTemplate("Empty/Thing", [](World& w, Transform* parent, Container&) -> GameObject& {
        return w.CreateObject("Thing", parent);
    });
    // Binding an unknown path isn't an error yet; it is reported when the service is requested.
    app.Bind<Greeter>().AsSingle().FromTemplateResource("Popups/Nowhere");
    app.Bind<Counter>().AsSingle().FromTemplateResource("Empty/Thing");
    try {
        app.Resolve<Greeter>();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("'Popups/Nowhere', which is not registered"), std::string::npos);
    }
    try {
        app.Resolve<Counter>();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("at 'Empty/Thing' has no component 'worldtest::Counter'"),
                  std::string::npos);
    }
}

TEST_F(ContainerWorld, FromDataResourceParsesOrFallsBackToDefault) {
    // The transparent comparator std::less<> lets find take a string_view without building a
    // string.
    const std::map<std::string, std::string, std::less<>> files = {
        {"Gameplay/Speeds", R"({"walk": 2.5, "steps": 7})"},
        {"Gameplay/Items", R"({"names": ["apple", "pear"]})"},
        {"Gameplay/BadItems", R"({"names": 12})"},
    };
    // An empty optional means that the file is missing, which is logged differently from a file
    // whose contents don't fit.
    world.SetJsonLoader([&](std::string_view path) -> std::optional<nlohmann::json> {
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return nlohmann::json::parse(it->second);
    });
    testsupport::LogCapture log;
    app.Bind<Speeds>().AsSingle().FromDataResource("Gameplay/Speeds");
    app.Bind<Items>().AsSingle().FromDataResource("Gameplay/Items");
    // The identifiers let three bindings of Items, with three different files, share one
    // container.
    app.Bind<Items>().WithId("bad").AsSingle().FromDataResource("Gameplay/BadItems");
    app.Bind<Items>().WithId("missing").AsSingle().FromDataResource("Gameplay/Missing");
    app.Start();

    EXPECT_FLOAT_EQ(app.Resolve<Speeds>().walk, 2.5f);
    EXPECT_EQ(app.Resolve<Speeds>().steps, 7);
    EXPECT_EQ(app.Resolve<Items>().names, (std::vector<std::string>{"apple", "pear"}));
    // Start hasn't read the two faulty files, since their services are lazy. The log stays empty
    // until they are resolved below.
    EXPECT_TRUE(log.Lines().empty());

    // A file that doesn't fit costs a log line, not an exception, and the service keeps its
    // default contents.
    EXPECT_EQ(app.Resolve<Items>("bad").names, (std::vector<std::string>{"default"}));
    EXPECT_TRUE(log.Contains("'Gameplay/BadItems' does not fit 'worldtest::Items'"));
    EXPECT_EQ(app.Resolve<Items>("missing").names, (std::vector<std::string>{"default"}));
    EXPECT_TRUE(log.Contains("'Gameplay/Missing' for 'worldtest::Items' is missing"));
}

TEST_F(ContainerWorld, DisposeSkipsServicesWhoseObjectsAreGone) {
    // A component that is also disposable, so the world can destroy the object while the container
    // still lists it for disposal.
    struct Leaving : Component, IDisposable {
        explicit Leaving(std::vector<std::string>& journal) : journal(journal) {}
        void Dispose() override { journal.push_back("dispose"); }
        std::vector<std::string>& journal;
    };
    app.BindInterfacesAndSelfTo<Leaving>().AsSingle().FromNewComponentOnNewGameObject(
        [&](Container&, GameObject& o) -> Leaving& { return o.AddComponent<Leaving>(journal); });
    app.Start();
    app.Resolve<Leaving>().Owner().Destroy();
    // Destroy is followed by a step so that the object is gone before the container is asked
    // again.
    world.Step(Frame);
    // The single instance can't be given back any more, so the request throws instead of returning
    // a dangling reference or making another.
    EXPECT_THROW(app.Resolve<Leaving>(), std::logic_error);
    app.Dispose();
    // Calling Dispose on the destroyed component would have written a line, or worse, used freed
    // memory.
    EXPECT_TRUE(journal.empty());
}

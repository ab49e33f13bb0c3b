/*
 * Exercises the scene framework on small worlds stepped by hand: the gameplay state machine and
 * its debug win button, camera lookup and tweens, the one-per-scene controller, the icon check of
 * the scene UI, and the installer's bindings. Recording doubles stand in for the debug panel and
 * the icon button, and test subclasses log which hooks ran. The usual order is to create the
 * component, inject the container, step the world so that the component starts, then compare the
 * records. Worlds are shut down while the objects their components refer to still exist.
 */
#include "core/debug/IDebugGameActions.h"
#include "core/debug/RuntimeEnvironment.h"
#include "core/scenes/AbstractGameplaySceneController.h"
#include "core/scenes/AdditionalCamera.h"
#include "core/scenes/SceneCameras.h"
#include "core/scenes/SceneController.h"
#include "core/scenes/TemplateSceneInstaller.h"
#include "core/ui/ICrosspromoIconButton.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/input/InputFixture.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenEngine.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using core::scenes::GameState;
// One step at sixty frames a second, so 30 steps make half a second. In EndKeyTest, Frame() is the
// fixture's method, which hides this constant.
constexpr double Frame = 1.0 / 60.0;

// The debug panel's action strip as the panel would keep it: buttons by owner and name.
struct RecordingActions : core::IDebugGameActions {
    struct Button {
        // Kept only as an address to compare, never read through.
        const void* owner;
        std::string name;
        std::function<void()> action;
    };
    std::vector<Button> buttons;
    void Register(const engine::Trackable& owner, std::string name, std::function<void()> action) override {
        buttons.push_back({&owner, std::move(name), std::move(action)});
    }
    // Removes the first button that matches both owner and name, and returns at once because the
    // erase invalidates the iterator. A pair that was never registered changes nothing.
    void Unregister(const engine::Trackable& owner, std::string_view name) override {
        for (auto it = buttons.begin(); it != buttons.end(); ++it)
            if (it->owner == &owner && it->name == name) {
                buttons.erase(it);
                return;
            }
    }
};

// Logs each state handler under the state's own name, so the log can be compared directly with
// Name().
class Controller : public core::scenes::AbstractGameplaySceneController {
public:
    std::vector<std::string> calls;

protected:
    void Init() override { calls.push_back("Init"); }
    void Gameplay() override { calls.push_back("Gameplay"); }
    void Loose() override { calls.push_back("Loose"); }
    void Win() override { calls.push_back("Win"); }
};

// A controller in its own world, with its state events recorded. The world is not stepped here, so
// a test can drive the states itself before the controller starts.
struct Rig {
    engine::World world;
    engine::Container container;
    RecordingActions actions;
    Controller* controller = nullptr;
    std::vector<GameState> raised;
    engine::Subscription listening;

    explicit Rig(bool withActions = true) {
        // Without this binding the container has no debug actions at all, which is the case of a
        // build without the panel.
        if (withActions) container.Bind<core::IDebugGameActions>().FromInstance(actions);
        controller = &world.CreateObject("Controller").AddComponent<Controller>();
        controller->Inject(container);
        // Subscribed before any step, so the Init raised at the start is recorded too.
        listening = controller->OnGameStateChange.Subscribe([this](GameState s) { raised.push_back(s); });
    }
    // Runs before any member is destroyed, so the container, the actions and the subscription
    // still exist while the world shuts down.
    ~Rig() { world.Shutdown(); }
};

const char* Name(std::optional<GameState> s) {
    if (!s) return "none";
    switch (*s) {
    case GameState::Init: return "Init";
    case GameState::Gameplay: return "Gameplay";
    case GameState::Loose: return "Loose";
    case GameState::Win: return "Win";
    }
    return "?";
}

// The path from no state to each state.
std::vector<GameState> PathTo(std::optional<GameState> s) {
    // Each path uses only moves that the table below accepts. Win is reached from Gameplay and not
    // through Loose, because Loose to Win is refused.
    if (!s) return {};
    switch (*s) {
    case GameState::Init: return {GameState::Init};
    case GameState::Gameplay: return {GameState::Init, GameState::Gameplay};
    case GameState::Loose: return {GameState::Init, GameState::Gameplay, GameState::Loose};
    case GameState::Win: return {GameState::Init, GameState::Gameplay, GameState::Win};
    }
    return {};
}

TEST(GameplaySceneControllerTest, StatesMoveForwardOnlyWithOneRestartFromLosing) {
    using G = GameState;
    const std::optional<G> none;
    // Five starting points by four targets make twenty cases. States may be skipped going forward,
    // as in none to Win; the one accepted step back is Loose to Gameplay, and repeating a state is
    // refused.
    const struct {
        std::optional<G> from;
        G to;
        bool accepted;
    } cases[] = {
        {none, G::Init, true},         {none, G::Gameplay, true},      {none, G::Loose, true},
        {none, G::Win, true},          {G::Init, G::Init, false},      {G::Init, G::Gameplay, true},
        {G::Init, G::Loose, true},     {G::Init, G::Win, true},        {G::Gameplay, G::Init, false},
        {G::Gameplay, G::Gameplay, false}, {G::Gameplay, G::Loose, true}, {G::Gameplay, G::Win, true},
        {G::Loose, G::Init, false},    {G::Loose, G::Gameplay, true},  {G::Loose, G::Loose, false},
        {G::Loose, G::Win, false},     {G::Win, G::Init, false},       {G::Win, G::Gameplay, false},
        {G::Win, G::Loose, false},     {G::Win, G::Win, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Name(c.from)) + " -> " + Name(c.to));
        Rig rig;
        for (G step : PathTo(c.from))
            rig.controller->ChangeGameState(step);
        // Drops what the path itself recorded, so only the change under test is compared.
        rig.raised.clear();
        rig.controller->calls.clear();
        rig.controller->ChangeGameState(c.to);
        if (c.accepted) {
            EXPECT_EQ(rig.controller->CurrentGameState(), c.to);
            EXPECT_EQ(rig.raised, std::vector<G>{c.to});
            EXPECT_EQ(rig.controller->calls, std::vector<std::string>{Name(c.to)}) << "its handler ran";
        } else {
            // A refused change must leave the state as it was, raise no event and run no handler.
            EXPECT_EQ(static_cast<int>(rig.controller->CurrentGameState()), c.from ? static_cast<int>(*c.from) : 0);
            EXPECT_TRUE(rig.raised.empty());
            EXPECT_TRUE(rig.controller->calls.empty());
        }
    }
}

TEST(GameplaySceneControllerTest, AValueThatIsNoStateIsRefusedWithALogLine) {
    Rig rig;
    // Created after the rig, so lines logged while building it are not counted; each of the four
    // bad values must then add exactly one.
    testsupport::LogCapture logs;
    // Zero is also what CurrentGameState() reports before any state is entered, and asking for it
    // must still be refused.
    for (int bad : {0, 5, -1, INT_MAX})
        rig.controller->ChangeGameState(static_cast<GameState>(bad));
    EXPECT_EQ(static_cast<int>(rig.controller->CurrentGameState()), 0);
    EXPECT_TRUE(rig.raised.empty());
    EXPECT_EQ(logs.Lines().size(), 4u);
}

TEST(GameplaySceneControllerTest, StartingGoesThroughInitIntoGameplayAndOffersTheWinButton) {
    Rig rig;
    // A single step starts the controller and takes it through both states.
    rig.world.Step(Frame);
    EXPECT_EQ(rig.raised, (std::vector<GameState>{GameState::Init, GameState::Gameplay}));
    ASSERT_EQ(rig.actions.buttons.size(), 1u);
    EXPECT_EQ(rig.actions.buttons[0].name, "Win");
    // Compared as plain addresses, so the Trackable passed to Register must begin at the same
    // address as the controller.
    EXPECT_EQ(rig.actions.buttons[0].owner, rig.controller);

    // Copied, not referenced: winning unregisters the button, which destroys the stored function
    // while it is being called.
    const auto win = rig.actions.buttons[0].action;
    win();
    EXPECT_EQ(rig.controller->CurrentGameState(), GameState::Win);
    EXPECT_TRUE(rig.actions.buttons.empty()) << "winning removes the button";
    rig.raised.clear();
    win(); // a button left over does nothing once won
    EXPECT_TRUE(rig.raised.empty());
}

TEST(GameplaySceneControllerTest, TheWinButtonIsRefusedAfterLosingAndDiesWithItsController) {
    Rig rig;
    rig.world.Step(Frame);
    rig.controller->ChangeGameState(GameState::Loose);
    const auto win = rig.actions.buttons.at(0).action;
    rig.raised.clear();
    win();
    EXPECT_EQ(rig.controller->CurrentGameState(), GameState::Loose) << "losing then winning is refused";
    EXPECT_TRUE(rig.raised.empty());
    // The refused win never got as far as removing the button, so it is still registered.
    EXPECT_EQ(rig.actions.buttons.size(), 1u);

    // The action copied above outlives the controller, so it has to notice that its controller is
    // gone before touching it.
    rig.controller->Owner().Destroy();
    rig.world.Step(Frame);
    win(); // the controller is gone: nothing runs
    // Getting here without a crash is the whole check; there is no state left to compare.
    SUCCEED();
}

TEST(GameplaySceneControllerTest, WithoutTheDebugPanelThereIsNoWinButtonAndNothingBreaks) {
    Rig rig(false);
    rig.world.Step(Frame);
    EXPECT_EQ(rig.controller->CurrentGameState(), GameState::Gameplay);
    // Entering Win is where the button would be removed, so this must also work with no panel
    // bound.
    rig.controller->ChangeGameState(GameState::Win);
    EXPECT_EQ(rig.controller->CurrentGameState(), GameState::Win);
}

TEST(GameplaySceneControllerTest, PauseChangesAreRaisedEachTime) {
    Rig rig;
    std::vector<bool> pauses;
    auto s = rig.controller->OnPauseStateChange.Subscribe([&](bool p) { pauses.push_back(p); });
    rig.controller->ChangePauseState(true);
    // The repeated true is raised again: listeners get every call, not only the changes, and must
    // cope with duplicates.
    rig.controller->ChangePauseState(true);
    rig.controller->ChangePauseState(false);
    EXPECT_EQ(pauses, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(rig.controller->PauseState());
}

struct EndKeyTest : InputFixture {};

TEST_F(EndKeyTest, TheEndKeyWinsOnlyInTheDevelopmentEditor) {
    for (auto platform : {engine::RuntimePlatform::Editor, engine::RuntimePlatform::Android}) {
        SCOPED_TRACE(platform == engine::RuntimePlatform::Editor ? "editor" : "android");
        engine::Container container;
        container.Bind<engine::InputSystem>().FromInstance(input);
        // The second field is the same in both rounds, so the platform alone decides the outcome.
        core::RuntimeEnvironment environment{platform, true};
        container.Bind<core::RuntimeEnvironment>().FromInstance(environment);
        auto& controller = world.CreateObject("Controller").AddComponent<Controller>();
        controller.Inject(container);
        // Lets the controller start and reach Gameplay before the key goes down.
        Frame();
        ASSERT_EQ(controller.CurrentGameState(), GameState::Gameplay);
        Key(SDL_KEYDOWN, SDLK_END);
        Frame();
        // Releases the key so that the next round does not begin with it held.
        Key(SDL_KEYUP, SDLK_END);
        Frame();
        EXPECT_EQ(controller.CurrentGameState(),
                  platform == engine::RuntimePlatform::Editor ? GameState::Win : GameState::Gameplay);
        // Destroyed, and flushed by one more frame, before this round's container and environment
        // go out of scope; it also keeps the old controller from seeing the next round's key.
        controller.Owner().Destroy();
        Frame();
    }
}

// The world is declared before the tween engine, which is built from it. The destructor shuts the
// world down while the tween engine and the container still exist.
struct CamerasRig : ::testing::Test {
    engine::World world;
    engine::TweenEngine tweens{world};
    engine::Container container;
    CamerasRig() { container.Bind<engine::TweenEngine>().FromInstance(tweens); }
    ~CamerasRig() override { world.Shutdown(); }
    // Puts an engine camera and a T on one new object, passing the camera as T's last constructor
    // argument. Camera<AdditionalCamera>("map", "Map") thus builds AdditionalCamera("Map",
    // &camera), where "map" names the object and "Map" is the id.
    template <class T, class... A> T& Camera(const char* name, A&&... args) {
        engine::GameObject& o = world.CreateObject(name);
        auto& camera = o.AddComponent<engine::Camera>();
        return o.AddComponent<T>(std::forward<A>(args)..., &camera);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(Frame);
            tweens.Update();
        }
    }
};

TEST_F(CamerasRig, CamerasAreFoundByRoleFirstThenByTheirIds) {
    auto& main = Camera<core::scenes::BaseSceneCamera>("main");
    auto& ui = Camera<core::scenes::BaseSceneCamera>("ui");
    // Its id is deliberately the name of a role, to show which of the two wins.
    auto& impostor = Camera<core::scenes::AdditionalCamera>("impostor", "UiCamera");
    auto& map = Camera<core::scenes::AdditionalCamera>("map", "Map");
    auto& secondMap = Camera<core::scenes::AdditionalCamera>("map2", "Map");
    auto& cameras = world.CreateObject("cameras").AddComponent<core::scenes::SceneCameras>(
        &main, &ui, std::vector<core::scenes::AdditionalCamera*>{&impostor, &map, &secondMap});
    EXPECT_EQ(cameras.GetCamera("UiCamera"), &ui) << "the role wins over an additional camera's id";
    EXPECT_EQ(cameras.GetCamera("MainCamera"), &main);
    EXPECT_EQ(cameras.GetCamera("Map"), &map) << "the first with the id";
    // Ids are case-sensitive: "map" is only the object's name here, and the id is "Map".
    EXPECT_EQ(cameras.GetCamera("map"), nullptr);
    EXPECT_EQ(cameras.GetCamera(""), nullptr);
    // Three additional cameras make 0 to 2 the valid indices; -1 and 3 lie just outside, and the
    // extremes would expose an overflow in the range check.
    for (int index : {-1, 3, INT_MAX, INT_MIN})
        EXPECT_EQ(cameras.GetAdditionalCamera(index), nullptr) << index;
    EXPECT_EQ(cameras.GetAdditionalCamera(0), &impostor);
    EXPECT_EQ(cameras.GetAdditionalCamera(2), &secondMap);

    auto& empty = world.CreateObject("none").AddComponent<core::scenes::SceneCameras>(&main, &ui);
    EXPECT_EQ(empty.GetAdditionalCamera(0), nullptr);
}

TEST_F(CamerasRig, ZoomAndMoveTweenTheCamera) {
    auto& main = Camera<core::scenes::BaseSceneCamera>("main");
    main.Transform().SetLocalPosition({0, 0, -10});
    auto& cameras = world.CreateObject("cameras").AddComponent<core::scenes::SceneCameras>(&main, nullptr);
    cameras.Inject(container);
    cameras.ZoomCamera(main, 2, 1);
    cameras.MoveCamera(main, {3, 4}, 1);
    // Half of the one-second tween: x goes from 0 to 3 and should be near 1.5, y from 0 to 4 and
    // near 2. The tolerances allow about one frame of drift, since a frame moves x by 0.05 and y
    // by 0.067.
    Frames(30);
    const engine::Vec3 half = main.Transform().LocalPosition();
    EXPECT_NEAR(half.x, 1.5f, 0.06f) << "linear";
    EXPECT_NEAR(half.y, 2.0f, 0.08f);
    // Makes 61 frames in all, one more than the second needs, so rounding cannot leave the tween
    // short of its end.
    Frames(31);
    EXPECT_NEAR(main.Camera()->ResolutionOverride()->zoom, 2, 1e-4);
    const engine::Vec3 end = main.Transform().LocalPosition();
    EXPECT_NEAR(end.x, 3, 1e-4);
    EXPECT_NEAR(end.y, 4, 1e-4);
    // The move covers z as well, from -10 to 0, although the target names only x and y.
    EXPECT_NEAR(end.z, 0, 1e-4);

    // Without a tween engine nothing moves and nothing breaks.
    auto& bare = world.CreateObject("bare").AddComponent<core::scenes::SceneCameras>(&main, nullptr);
    // This one was never injected, so the zoom returns a handle that is not active.
    EXPECT_FALSE(bare.ZoomCamera(main, 3, 1).IsActive());
}

// Counts through pointers into the test, so the numbers can still be read after the board is
// destroyed.
struct Board : core::scenes::SceneController<Board> {
    int* awakes;
    int* releases;
    Board(int& a, int& r) : awakes(&a), releases(&r) {}
    void OnAwake() override { ++*awakes; }
    void OnReleaseResource() override { ++*releases; }
};

TEST(SceneControllerTest, OnePerSceneASecondDestroysItsOwnObjectAndASceneChangeEmptiesIt) {
    // The instance is shared by the whole process, so it is cleared here and again at the end to
    // keep tests independent of each other.
    Board::ResetInstance();
    engine::World world;
    int awakes = 0, releases = 0;
    world.RegisterScene("First", [&](engine::Scene&, engine::Container&) {
        world.CreateObject("board").AddComponent<Board>(awakes, releases);
        world.CreateObject("rival").AddComponent<Board>(awakes, releases);
    });
    world.RegisterScene("Second", [](engine::Scene&, engine::Container&) {});
    world.LoadScene("First");
    world.Step(Frame);
    world.Step(Frame);
    ASSERT_NE(Board::Instance(), nullptr);
    EXPECT_EQ(Board::Instance()->Owner().Name(), "board");
    EXPECT_EQ(world.ActiveScene().FindObject("rival"), nullptr) << "the second destroyed its own object";
    // The rival went without its OnAwake being run, and its destruction must not release the
    // board's resources.
    EXPECT_EQ(awakes, 1);
    EXPECT_EQ(releases, 0) << "the rival's going leaves the one in place";

    world.LoadScene("Second");
    world.Step(Frame);
    world.Step(Frame);
    EXPECT_EQ(Board::Instance(), nullptr) << "never made on demand, gone with its scene";
    EXPECT_EQ(releases, 1);
    // The counters are declared after the world and so die before it; shutting down here lets no
    // board write to them too late.
    world.Shutdown();
    Board::ResetInstance();
}

struct CountingIcon : core::ICrosspromoIconButton {
    int checks = 0;
    void CheckForShow() override { ++checks; }
};

// Answers the two questions the base class asks before checking the icon; a null icon stands for a
// scene without one.
class IconUi : public core::scenes::AbstractSceneUiController {
public:
    IconUi(CountingIcon* icon, bool needToShow, bool autoShow)
        : AbstractSceneUiController(nullptr, {}, autoShow), _icon(icon), _needToShow(needToShow) {}

protected:
    core::ICrosspromoIconButton* CrosspromoIconButton() const override { return _icon; }
    bool CrosspromoIconNeedToShow() const override { return _needToShow; }

private:
    CountingIcon* _icon;
    bool _needToShow;
};

TEST(SceneUiControllerTest, TheIconButtonIsAskedAtStartOnlyWhenAllowed) {
    // The first row meets all three conditions and expects exactly one check, even over two steps.
    // Each other row switches off a single condition, which must be enough to prevent it.
    const struct {
        bool hasIcon, needToShow, autoShow;
        int checks;
    } cases[] = {
        {true, true, true, 1},
        {true, false, true, 0},
        {true, true, false, 0},
        {false, true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hasIcon << c.needToShow << c.autoShow);
        engine::World world;
        CountingIcon icon;
        world.CreateObject("ui").AddComponent<IconUi>(c.hasIcon ? &icon : nullptr, c.needToShow, c.autoShow);
        world.Step(Frame);
        world.Step(Frame);
        EXPECT_EQ(icon.checks, c.checks);
        world.Shutdown();
    }
}

TEST(SceneInstallerTest, TheControllersAreBoundUnderTheirBasesAndTheirOwnTypes) {
    engine::World world;
    engine::Container container;
    auto& cameras = world.CreateObject("cameras").AddComponent<core::scenes::SceneCameras>(nullptr, nullptr);
    auto& controller = world.CreateObject("controller").AddComponent<core::scenes::TemplateSceneController>();
    auto& ui = world.CreateObject("ui").AddComponent<core::scenes::TemplateSceneUiController>();
    // The installer is a temporary that is gone after this statement, so the bindings must not
    // depend on it.
    core::scenes::TemplateSceneInstaller(cameras, controller, ui).InstallBindings(container);
    EXPECT_EQ(&container.Resolve<core::scenes::SceneCameras>(), &cameras);
    // Addresses are compared to prove that the base type and the concrete type lead to the same
    // object, not to two separate ones.
    EXPECT_EQ(&container.Resolve<core::scenes::AbstractSceneController>(), &controller);
    EXPECT_EQ(&container.Resolve<core::scenes::TemplateSceneController>(), &controller);
    EXPECT_EQ(&container.Resolve<core::scenes::AbstractSceneUiController>(), &ui);
    EXPECT_EQ(&container.Resolve<core::scenes::TemplateSceneUiController>(), &ui);
    world.Shutdown();
}

} // namespace

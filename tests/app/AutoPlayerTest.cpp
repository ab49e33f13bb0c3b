/*
 * Boots a headless engine with a small scene of tutorial hints and checks which touches the
 * automatic player makes on its own. Boot builds the engine, registers the scene with each test's
 * content and then creates the player; Frames drives everything one frame at a time. Items made
 * through Item report their presses and releases into the fixture's fields, which the tests
 * compare with the positions they placed. The player, the subscriptions and the engine must be
 * torn down in that order, both at the end and between two boots in one test.
 */
#include "app/AutoPlayer.h"

#include "engine/Container.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/device/DeviceServices.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "gameplay/tutorial/BaseTutorialController.h"
#include "gameplay/tutorial/DragFingerTutorialItem.h"
#include "gameplay/tutorial/DragPathTutorialItem.h"
#include "gameplay/tutorial/ITutorialItem.h"
#include "gameplay/tutorial/InformTutorialItem.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Gives a hint the answers it asks of a game item: whether it can be used now, and where the drag
// should lead. Item sets pointed to the place's transform; it is null until then.
class Target : public engine::Component, public gameplay::ITutorialItem {
public:
    engine::Transform* pointed = nullptr;
    bool available = true;
    bool IsAvailable() const override { return available; }
    engine::Transform* DragTutorialTarget() const override { return pointed; }
};

// A bare engine with one scene: a camera, the hint scheduler, and what each test puts in; the touches of the
// automatic player are recorded where they land, in world units.
struct AutoPlayerFixture : ::testing::Test {
    // The process id keeps test processes running at the same time apart; tests within one process
    // share the path, so Boot empties it first.
    fs::path data = fs::temp_directory_path() / ("murrel-autoplayer-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<app::AutoPlayer> player;
    std::vector<engine::Vec3> moves;
    engine::Vec3 pressedAt, releasedAt;
    // Counts presses on everything made by Item. Boot does not set it back to zero, so a test that
    // boots more than once has to count through the new player's Gestures instead.
    int presses = 0;
    std::vector<engine::Subscription> subs;

    void Boot(std::function<void(engine::World&, engine::Container&, AutoPlayerFixture&)> content) {
        fs::remove_all(data);
        engine::EngineOptions o;
        o.headless = true;
        o.drawOnlyScreenshots = true;
        o.dataDir = data;
        engine = std::make_unique<engine::Engine>(o);
        ASSERT_TRUE(engine->Start());
        engine::World& world = engine->GetWorld();
        // content is captured by copy because the registered scene function outlives this call,
        // while Boot's parameter does not.
        world.RegisterScene("Play", [this, &world, content](engine::Scene&, engine::Container& c) {
            engine::GameObject& camera = world.CreateObject("Main Camera");
            camera.SetTag("MainCamera");
            camera.GetTransform().SetLocalPosition({0, 0, -10});
            camera.AddComponent<engine::Camera>().SetOrthographicSize(5);
            auto& controller =
                world.CreateObject("TutorialController").AddComponent<gameplay::BaseTutorialController>();
            controller.SetInput(&engine->Input());
            // Bound before content runs, so the controller can already be resolved when Item
            // passes this container to a hint's Inject.
            c.Bind<gameplay::BaseTutorialController>().FromInstance(controller).AsSingle();
            content(world, c, *this);
        });
        world.LoadScene("Play");
        app::AutoPlayer::Options options;
        options.thinkSeconds = 0.2;
        player = std::make_unique<app::AutoPlayer>(*engine, options, [](const std::string&) {});
    }
    ~AutoPlayerFixture() override {
        // The player was built over *engine, and the handlers hold references to scene components,
        // so both go before the engine. The directory is removed last, once the engine using it is
        // gone.
        player.reset();
        subs.clear();
        engine.reset();
        fs::remove_all(data);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->RunFrame();
    }

    // A draggable-looking item: a box the finger presses, with the hint on it.
    template <class Hint>
    Hint& Item(engine::World& w, engine::Container& c, engine::Vec3 at, engine::Vec3 place) {
        engine::GameObject& o = w.CreateObject("Item");
        o.GetTransform().SetPosition(at);
        o.AddComponent<engine::BoxCollider>(engine::Vec3{1, 1, 0});
        auto& ui = o.AddComponent<engine::UIItem>();
        engine::GameObject& p = w.CreateObject("Place");
        p.GetTransform().SetPosition(place);
        // Target and UIItem are put on the object before the hint, so both are there when Inject
        // runs.
        o.AddComponent<Target>().pointed = &p.GetTransform();
        // The position is read inside the handler, so pressedAt keeps the point of the latest
        // press rather than wherever the pointer moves afterwards.
        subs.push_back(ui.OnDown.Subscribe([this, &ui] {
            ++presses;
            pressedAt = ui.PointerWorldPosition();
        }));
        subs.push_back(ui.OnRelease.Subscribe([this, &ui] { releasedAt = ui.PointerWorldPosition(); }));
        auto& hint = o.AddComponent<Hint>();
        hint.Inject(c);
        return hint;
    }
};

TEST_F(AutoPlayerFixture, DragsAShownDragHintFromTheItemToItsPlace) {
    Boot([](engine::World& w, engine::Container& c, AutoPlayerFixture& f) {
        f.Item<gameplay::DragFingerTutorialItem>(w, c, {-3, 0, 0}, {3, 1, 0});
    });
    // Frame counts here take 60 frames as a second: after 240 nothing may be pressed yet, and the
    // next 120 leave two seconds for the 0.2 s of thinking and the drag itself.
    Frames(60 * 4); // the hint shows after 4 s
    EXPECT_EQ(presses, 0);
    Frames(60 * 2);
    ASSERT_EQ(presses, 1);
    EXPECT_NEAR(pressedAt.x, -3, 0.05);
    EXPECT_NEAR(pressedAt.y, 0, 0.05);
    EXPECT_NEAR(releasedAt.x, 3, 0.05);
    EXPECT_NEAR(releasedAt.y, 1, 0.05);
    EXPECT_EQ(player->Gestures(), 1);
}

TEST_F(AutoPlayerFixture, FollowsAPathHintThroughEveryPoint) {
    Boot([](engine::World& w, engine::Container& c, AutoPlayerFixture& f) {
        // The straight way from the item to its place stays at y = -2, so only a finger that
        // follows the path comes near the point at (0, 3). The path ends where the place is, hence
        // the same release point as a direct drag.
        auto& hint = f.Item<gameplay::DragPathTutorialItem>(w, c, {-3, -2, 0}, {3, -2, 0});
        std::vector<engine::Transform*> path;
        for (engine::Vec3 p : {engine::Vec3{0, 3, 0}, engine::Vec3{3, -2, 0}}) {
            engine::GameObject& point = w.CreateObject("Point");
            point.GetTransform().SetPosition(p);
            path.push_back(&point.GetTransform());
        }
        hint.SetPath(path);
        // Item returns only the hint, so the pressed component is fetched back through its owner.
        auto& ui = *hint.Owner().GetComponent<engine::UIItem>();
        // Where the finger was, frame by frame, while it pressed.
        f.subs.push_back(f.engine->AfterUpdate.Subscribe([&f, &ui] {
            if (ui.IsPressed()) f.moves.push_back(ui.PointerWorldPosition());
        }));
    });
    Frames(60 * 7);
    ASSERT_EQ(presses, 1);
    ASSERT_FALSE(moves.empty());
    bool passedTop = false;
    // Positions are sampled once a frame, so the corner itself may fall between two samples; 0.3
    // units allows for that and is still far from the direct line, five units below.
    for (const auto& m : moves)
        if (std::abs(m.x) < 0.3f && std::abs(m.y - 3) < 0.3f) passedTop = true;
    EXPECT_TRUE(passedTop);
    EXPECT_NEAR(releasedAt.x, 3, 0.05);
    EXPECT_NEAR(releasedAt.y, -2, 0.05);
}

TEST_F(AutoPlayerFixture, LeavesAloneWhatIsCoveredOrOnlyInforms) {
    Boot([](engine::World& w, engine::Container& c, AutoPlayerFixture& f) {
        f.Item<gameplay::DragFingerTutorialItem>(w, c, {-3, 0, 0}, {3, 1, 0});
        // A panel nearer the camera over the item, as a popup's backdrop would be.
        engine::GameObject& cover = w.CreateObject("Cover");
        // The camera is at z = -10, which puts the cover 5 units away and the item 10. The 4 by 4
        // box spans x from -5 to -1 and y from -2 to 2, hiding the whole item.
        cover.GetTransform().SetPosition({-3, 0, -5});
        cover.AddComponent<engine::BoxCollider>(engine::Vec3{4, 4, 0});
        cover.AddComponent<engine::UIItem>();
        engine::GameObject& board = w.CreateObject("Board");
        board.AddComponent<gameplay::InformTutorialItem>().Inject(c);
    });
    // Twenty seconds is far past the time at which an uncovered hint gets its drag in the first
    // test. presses sees only the item, so the check on Gestures is what rules out a touch on the
    // cover or the board.
    Frames(60 * 20);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(player->Gestures(), 0);
}

} // namespace

// Every point of a gesture must be one a finger can make: a drop beyond the screen's edge, or on the screen
// but outside its safe area, is named; one inside both is not.
TEST_F(AutoPlayerFixture, NamesAGestureThatLeavesTheScreenOrTheSafeArea) {
    struct Case {
        const char* name;
        engine::Vec3 place;
        bool leftHalfSafe;
        const char* expected; // empty: nothing named
    };
    // The view is centred on x = 0, y = 0, so x = 40 and y = -9 fall outside it. With only the
    // left half safe, the press at x = -3 is allowed and the drop at x = 3 is on the screen but
    // not in the safe area.
    const Case cases[] = {
        {"inside", {3, 1, 0}, false, ""},
        {"beyond the right edge", {40, 1, 0}, false, "off the screen"},
        {"beyond the bottom edge", {3, -9, 0}, false, "off the screen"},
        {"under a notch", {3, 1, 0}, true, "outside the safe area"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Boot replaces the engine, so what refers to the old one is dropped first. In the first
        // round all of these are empty and the calls do nothing.
        player.reset();
        subs.clear();
        engine.reset();
        Boot([&k](engine::World& w, engine::Container& c, AutoPlayerFixture& f) {
            f.Item<gameplay::DragFingerTutorialItem>(w, c, {-3, 0, 0}, k.place);
        });
        if (k.leftHalfSafe)
            engine->Device().SetSafeAreaOverride(
                SDL_Rect{0, 0, engine->GetWorld().ScreenWidth() / 2, engine->GetWorld().ScreenHeight()});
        Frames(60 * 6);
        // The gesture is counted in every case, including those whose drop is out of reach: such a
        // drop is reported in OutOfReach, not skipped.
        ASSERT_EQ(player->Gestures(), 1);
        if (*k.expected == '\0') {
            EXPECT_TRUE(player->OutOfReach().empty()) << player->OutOfReach().front();
        } else {
            ASSERT_EQ(player->OutOfReach().size(), 1u);
            EXPECT_NE(player->OutOfReach().front().find(k.expected), std::string::npos)
                << player->OutOfReach().front();
        }
    }
}

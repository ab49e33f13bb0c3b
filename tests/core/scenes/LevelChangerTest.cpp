/*
 * Checks the order and timing of a level load as LevelChanger reports it through its four events.
 * Harness builds a world with empty level scenes, and Make adds the changer, optionally with a
 * load screen, and records each event with the frame and levels seen at that moment. A test calls
 * Make first, requests a load, steps frames, then compares the record or the active scene with
 * what it expects. Time moves only through World::Step, so frame numbers are exact.
 */
#include "core/scenes/LevelChanger.h"
#include "core/scenes/LevelChangerButton.h"
#include "core/scenes/LoadscreenManager.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace core;
using engine::World;

namespace {

// At this step 0.1 s is 6 frames, which is where the frame offsets expected below come from.
constexpr double Frame = 1.0 / 60.0;

struct Seen {
    std::string event;
    long long frame;
    LevelId current;
    LevelId previous;
    bool operator==(const Seen&) const = default;
};

// GoogleTest prints Seen values through this operator when a comparison fails, so a mismatch names
// events and levels rather than raw bytes.
std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << s.event << "@" << s.frame << " current=" << LevelName(s.current)
              << " previous=" << LevelName(s.previous);
}

// A world with every level scene registered and a changer whose events are recorded.
struct Harness {
    // Members are destroyed in reverse order: the subscriptions go first, then the changer, then
    // the world it was built with, and the record they write to goes last.
    std::vector<Seen> seen;
    World world;
    LoadscreenManager* loadscreen = nullptr;
    std::unique_ptr<LevelChanger> changer;
    std::vector<engine::Subscription> subs;

    // `without`: a level left without a scene, as a broken build would have it.
    explicit Harness(std::optional<LevelId> without = std::nullopt) {
        // An empty optional compares unequal to every id, so by default no level is left out.
        for (LevelId id : AllLevelIds)
            if (id != without)
                world.RegisterScene(std::string(LevelName(id)), [](engine::Scene&, engine::Container&) {});
    }

    // Without a load screen the changer receives a null pointer. Call this once per harness,
    // before anything that uses `changer`.
    void Make(bool withLoadscreen) {
        if (withLoadscreen) {
            auto& root = world.CreatePersistentObject("Loadscreen");
            auto& screen = world.CreateObject("Screen", &root.GetTransform());
            screen.SetActive(false);
            loadscreen = &root.AddComponent<LoadscreenManager>();
            loadscreen->SetScreen(&screen);
        }
        changer = std::make_unique<LevelChanger>(world, loadscreen);
        // Levels are read from the changer inside the callback, so the record shows what a
        // subscriber would see during the event. The lambda holds `this`, so the harness must not
        // be moved or copied once Make has run.
        auto note = [this](std::string what) {
            seen.push_back({std::move(what), world.GetTime().frameCount, changer->CurrentLevel(),
                            changer->PreviousScene()});
        };
        subs.push_back(changer->OnLoadScreenShow.Subscribe([=] { note("Show"); }));
        subs.push_back(changer->OnStartLoad.Subscribe(
            [=](LevelId l) { note("Start(" + std::string(LevelName(l)) + ")"); }));
        subs.push_back(
            changer->OnEndLoad.Subscribe([=](LevelId l) { note("End(" + std::string(LevelName(l)) + ")"); }));
        subs.push_back(changer->OnLoadScreenHide.Subscribe([=] { note("Hide"); }));
        // The run starts in Logo, loaded by the engine, not by the changer.
        world.LoadScene("Logo");
        world.Step(Frame);
        world.Step(Frame);
        // Drops whatever was recorded while Logo came up, so a test's record starts with its own
        // request.
        seen.clear();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(Frame);
    }
    bool Saw(const std::string& event) const {
        return std::any_of(seen.begin(), seen.end(), [&](const Seen& s) { return s.event == event; });
    }
    // Gives up after 60 frames, one second of game time, so a missing event fails the test instead
    // of hanging it.
    bool FramesUntilSeen(const std::string& event) {
        for (int i = 0; i < 60 && !Saw(event); ++i)
            Frames(1);
        return Saw(event);
    }
};

// GoogleTest makes a new fixture for each test, so each one gets its own world with all levels
// registered.
struct LevelChangerFixture : ::testing::Test, Harness {};

} // namespace

TEST_F(LevelChangerFixture, LoadBehindTheLoadScreenRaisesItsEventsInOrderWithTheirLevels) {
    Make(true);
    const long long f0 = world.GetTime().frameCount; // requests below happen between frames f0 and f0 + 1
    changer->StartLoadLevel(LevelId::MainMenu, true);
    EXPECT_TRUE(loadscreen->IsLoadScreenShowed());
    Frames(20);
    // The frames add up as follows: 6 frames of waiting put the start at f0 + 6, the scene is
    // ready one frame later at f0 + 7, and another 6 frames bring the hide to f0 + 13.
    // CurrentLevel changes only with the end event, while PreviousScene stays Logo throughout.
    const std::vector<Seen> expected{
        {"Show", f0, LevelId::Logo, LevelId::Logo},
        {"Start(MainMenu)", f0 + 6, LevelId::Logo, LevelId::Logo},   // 0.1 s of scaled time later
        {"End(MainMenu)", f0 + 7, LevelId::MainMenu, LevelId::Logo}, // the scene built at the end of f0 + 6
        {"Hide", f0 + 13, LevelId::MainMenu, LevelId::Logo},         // 0.1 s after the end
    };
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(loadscreen->IsLoadScreenShowed());
    EXPECT_FALSE(changer->IsLoadingStarted());
}

// Hide is expected only when a load screen is bound and also asked for, and each row lacks one of
// the two. Asking without a bound screen still raises Show, but there is no wait before the start.
TEST_F(LevelChangerFixture, WithoutTheLoadScreenTheLoadStartsAtOnceAndNeverHides) {
    struct Case {
        bool bound;
        bool withLoadScreen;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases{
        {true, false, {"Start(Practice)", "End(Practice)"}},
        {false, true, {"Show", "Start(Practice)", "End(Practice)"}},
        {false, false, {"Start(Practice)", "End(Practice)"}},
    };
    // Each case in its own world keeps the frames comparable.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "bound=" << c.bound << " withLoadScreen=" << c.withLoadScreen);
        Harness f;
        f.Make(c.bound);
        const long long f0 = f.world.GetTime().frameCount;
        f.changer->StartLoadLevel(LevelId::Practice, c.withLoadScreen);
        f.Frames(20);
        std::vector<std::string> names;
        for (auto& s : f.seen)
            names.push_back(s.event);
        EXPECT_EQ(names, c.events);
        ASSERT_GE(f.seen.size(), 2u);
        // The start is always second to last: index 0 when two events were seen, index 1 when Show
        // came first. The size check above keeps the subtraction from wrapping around.
        EXPECT_EQ(f.seen[f.seen.size() - 2].frame, f0); // OnStartLoad follows the request at once
    }
}

// One extra request comes in the same frame and one 3 frames later, still inside the 6-frame wait
// before the start. Neither may leave an event or be queued, so 20 more frames still end in
// MainMenu.
TEST_F(LevelChangerFixture, SecondRequestWhileLoadingIsDroppedEntirely) {
    Make(true);
    changer->StartLoadLevel(LevelId::MainMenu, true);
    changer->StartLoadLevel(LevelId::Practice, true);
    Frames(3);
    changer->StartLoadLevel(LevelId::Practice, false);
    Frames(20);
    std::vector<std::string> names;
    for (auto& s : seen)
        names.push_back(s.event);
    EXPECT_EQ(names, (std::vector<std::string>{"Show", "Start(MainMenu)", "End(MainMenu)", "Hide"}));
    EXPECT_EQ(world.ActiveScene().Name(), "MainMenu");
}

TEST_F(LevelChangerFixture, ReloadButtonReloadsTheActiveLevelAndPreviousSceneIsThatLevel) {
    Make(true);
    changer->StartLoadLevel(LevelId::Familiarization, false);
    // Without the load screen the start comes at once and the end a frame later, so 3 frames
    // finish this load before the record is cleared.
    Frames(3);
    seen.clear();
    auto& buttonObject = world.CreateObject("Reload");
    auto& reload = buttonObject.AddComponent<LevelChangerReloadSceneButton>(*changer, true);
    reload.SimulateClick();
    Frames(20);
    std::vector<std::string> names;
    for (auto& s : seen)
        names.push_back(s.event);
    EXPECT_EQ(names,
              (std::vector<std::string>{"Show", "Start(Familiarization)", "End(Familiarization)", "Hide"}));
    // Logo was active before Familiarization, so this would still say Logo if a reload didn't
    // count as a level change.
    EXPECT_EQ(changer->PreviousScene(), LevelId::Familiarization);
}

TEST_F(LevelChangerFixture, LevelButtonLoadsItsLevel) {
    Make(false);
    auto& b =
        world.CreateObject("Play").AddComponent<LevelChangerButton>(*changer, LevelId::SelectRight, false);
    EXPECT_EQ(b.GetLevelId(), LevelId::SelectRight);
    b.SimulateClick();
    Frames(2);
    EXPECT_EQ(changer->CurrentLevel(), LevelId::SelectRight);
}

TEST_F(LevelChangerFixture, ALoadAskedForWhileTheLastOneHidesItsScreenGetsItsOwnHide) {
    Make(true);
    changer->StartLoadLevel(LevelId::MainMenu, true);
    ASSERT_TRUE(FramesUntilSeen("End(MainMenu)"));
    // Within the 0.1 s hide of the first load, so the screen is still up when the second is asked for.
    Frames(2);
    ASSERT_TRUE(loadscreen->IsLoadScreenShowed());
    changer->StartLoadLevel(LevelId::Practice, true);
    std::vector<bool> shownUntilTheEnd;
    const auto shownWhileLoading = [&] {
        for (int i = 0; i < 30 && !Saw("End(Practice)"); ++i) {
            // Sampled before each step, so the first sample is taken right after the request and
            // the last just before the frame that brings the end event.
            shownUntilTheEnd.push_back(loadscreen->IsLoadScreenShowed());
            Frames(1);
        }
    };
    shownWhileLoading();
    EXPECT_EQ(std::count(shownUntilTheEnd.begin(), shownUntilTheEnd.end(), false), 0)
        << "the screen stays up for the whole second load";
    Frames(20);
    std::vector<std::string> names;
    for (auto& s : seen)
        names.push_back(s.event);
    // There is no Hide between the two loads: the pending one is replaced by the second load's
    // own, which comes after End(Practice).
    EXPECT_EQ(names, (std::vector<std::string>{"Show", "Start(MainMenu)", "End(MainMenu)", "Show",
                                               "Start(Practice)", "End(Practice)", "Hide"}));
    EXPECT_FALSE(loadscreen->IsLoadScreenShowed());
    EXPECT_EQ(world.ActiveScene().Name(), "Practice");
}

// Rinkle has no registered scene here, so the load starts but cannot end. Hide must still come
// without an End event, and the changer must be free again, or the MainMenu request that follows
// would be dropped as a second one.
TEST(LevelChangerFailure, ALoadThatFailsTakesItsLoadScreenDownAndTheNextLoadRuns) {
    Harness f(LevelId::Rinkle);
    f.Make(true);
    f.changer->StartLoadLevel(LevelId::Rinkle, true);
    f.Frames(20);
    std::vector<std::string> names;
    for (auto& s : f.seen)
        names.push_back(s.event);
    EXPECT_EQ(names, (std::vector<std::string>{"Show", "Start(Rinkle)", "Hide"}));
    EXPECT_FALSE(f.loadscreen->IsLoadScreenShowed());
    EXPECT_FALSE(f.changer->IsLoadingStarted());
    f.seen.clear();
    f.changer->StartLoadLevel(LevelId::MainMenu, true);
    f.Frames(20);
    EXPECT_EQ(f.world.ActiveScene().Name(), "MainMenu");
    EXPECT_FALSE(f.loadscreen->IsLoadScreenShowed());
}

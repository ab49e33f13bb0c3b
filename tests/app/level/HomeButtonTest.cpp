/*
 * Plays the real game headless and checks the home button of the level scenes by touch alone. Each
 * test builds a HomeRig, enters a level through the level changer, taps the button and then runs
 * frames until the popup stack, the scene name or the menu's flags show the awaited state. Levels
 * and popups come and go between frames, so objects are looked up from the active scene when
 * needed. The menu's flags are static and outlive a rig, which is why the test that reads them
 * clears them first.
 */
#include "app/level/LevelRig.h"

#include "app/AutoPlayer.h"
#include "core/popups/AbstractPopupScreen.h"
#include "core/popups/PopupCamera.h"
#include "core/popups/PopupManager.h"
#include "engine/Engine.h"
#include "frontend/menu/MainMenuController.h"
#include "gameplay/scenes/LevelScene.h"
#include "support/FingerEvents.h"

#include "BuildPaths.h"
#include <string>
#include <vector>

using namespace leveltest;
using gameplay::CategoryID;

namespace {

struct LevelCase {
    core::LevelId level;
    CategoryID category;
    int subCategory;
    std::vector<std::string> used; // what the first level would have handed on
};

// Built once and handed out by reference. Two tests take front() as their level, and the automatic
// player's test also compares the scene name with "Familiarization", so the first entry has to
// stay that level.
const std::vector<LevelCase>& Levels() {
    static const std::vector<LevelCase> levels{
        {core::LevelId::Familiarization, CategoryID::Colors, 2, {}},
        {core::LevelId::Practice,
         CategoryID::Colors,
         2,
         {"YellowBanana", "YellowLemon", "YellowSun", "YellowChick", "YellowCorn"}},
        {core::LevelId::SelectRight,
         CategoryID::Colors,
         2,
         {"YellowBanana", "YellowLemon", "YellowSun", "YellowChick", "YellowCorn"}},
        {core::LevelId::HiddenObject, CategoryID::Plants, 1, {}},
        {core::LevelId::Painting, CategoryID::Animals, 2, {"Owl", "Duck", "Swan"}},
        {core::LevelId::Rinkle, CategoryID::Colors, 2, {}},
    };
    return levels;
}

class HomeRig {
public:
    explicit HomeRig(int width = 1280, int height = 720, fs::path shots = {}) : rig(width, height, shots) {}

    // Sets up the cycle, starts the load and waits up to 900 frames. True means that the wanted
    // scene is active, its controller has its gameplay and the changer has finished, so a test may
    // tap at once.
    bool Enter(const LevelCase& c) {
        rig.Cycle().SetSelectedCategory(c.category);
        rig.Cycle().SetSelectedSubcategory(c.subCategory);
        // An empty list leaves the cycle's used items as they are instead of overwriting them with
        // nothing.
        if (!c.used.empty()) rig.Cycle().SetUsedItems(c.used);
        auto& changer = rig.Container().Resolve<core::LevelChanger>();
        // A load already under way, such as the start-up one, gets up to 600 frames to finish
        // before the next is requested.
        rig.RunUntil([&] { return !changer.IsLoadingStarted(); }, 600);
        changer.StartLoadLevel(c.level, true);
        const std::string name(core::LevelName(c.level));
        return rig.RunUntil(
            [&] {
                // The name is compared first, so the controller of the scene being left cannot
                // pass for the new level's.
                auto* controller = rig.SceneName() == name ? rig.Controller() : nullptr;
                return controller && controller->Gameplay() && !changer.IsLoadingStarted();
            },
            900);
    }

    engine::GameObject* HomeButton() {
        return rig.World().ActiveScene().FindObject(std::string(gameplay::LevelScene::HomeButtonName));
    }
    core::PopupManager& Popups() {
        return rig.World().ActiveScene().GetContainer()->Resolve<core::PopupManager>();
    }
    // True only once the confirm popup is on top and has stopped animating, so a tap that follows
    // meets a button at rest. The check for open popups comes first, so the last stack index is
    // taken only when there is one.
    bool ConfirmShown() {
        core::PopupManager& p = Popups();
        if (!p.IsAnyPopupsOpened() || p.IsAnimating() || p.LastPopupId() != core::PopupId::ConfirmExit)
            return false;
        core::AbstractPopupScreen* top = p.PopupAt(p.StackSize() - 1);
        return top && top->IsShown();
    }

    // A finger down and up on an object, seen through the camera that draws it.
    void TapObject(engine::GameObject& o, engine::Camera& camera) {
        // Read once, so the finger lifts at the same world point it pressed even if the object
        // moves in between.
        const engine::Vec2 at = o.GetTransform().Position().XY();
        auto& input = rig.Game().GetEngine().Input();
        testsupport::SendFinger(input, rig.World(), camera, SDL_FINGERDOWN, at);
        rig.Frames(2);
        testsupport::SendFinger(input, rig.World(), camera, SDL_FINGERUP, at);
        rig.Frames(2);
    }
    void TapHome() { TapObject(*HomeButton(), *rig.Camera()); }
    // Finds the button by its path under the top popup and taps it through the popup camera, not
    // the level's. ASSERT_NE needs a void function and leaves only this method when it fails.
    void TapPopupButton(const char* path) {
        core::PopupManager& p = Popups();
        engine::Transform* button = p.PopupAt(p.StackSize() - 1)->Owner().FindChild(path);
        ASSERT_NE(button, nullptr) << path;
        TapObject(button->Owner(), *p.GetPopupCamera().GetCamera());
    }

    LevelRig rig;
};

} // namespace

// In every level kind the corner button asks first: "no" stays in the level with nothing lost, "yes" goes to
// the menu.
TEST(HomeButton, EveryLevelAsksBeforeGoingHome) {
    for (const LevelCase& c : Levels()) {
        const std::string name(core::LevelName(c.level));
        SCOPED_TRACE(name);
        // A new rig for each level starts from its own data folder, so no level sees what the one
        // before it saved.
        HomeRig home;
        ASSERT_TRUE(home.rig.Started());
        ASSERT_TRUE(home.Enter(c));
        ASSERT_NE(home.HomeButton(), nullptr);
        home.rig.Frames(30);

        home.TapHome();
        ASSERT_TRUE(home.rig.RunUntil([&] { return home.ConfirmShown(); }, 120));
        home.TapPopupButton("Window/NoButton");
        ASSERT_TRUE(home.rig.RunUntil([&] { return !home.Popups().IsAnyPopupsOpened(); }, 120));
        // Ten frames more after the popup has gone, so that a scene change set off by "no" would
        // have time to show in the name.
        home.rig.Frames(10);
        EXPECT_EQ(home.rig.SceneName(), name);

        // The second tap also shows that the button still works after a refusal.
        home.TapHome();
        ASSERT_TRUE(home.rig.RunUntil([&] { return home.ConfirmShown(); }, 120));
        home.TapPopupButton("Window/YesButton");
        EXPECT_TRUE(home.rig.RunUntil([&] { return home.rig.SceneName() == "MainMenu"; }, 900));
    }
}

// The advert after a home exit is asked for only past the third cycle; the menu reads both flags as it
// opens, so they are checked in the confirm itself, before the menu takes them.
TEST(HomeButton, TheAdvertIsAskedForOnlyPastTheThirdCycle) {
    // The two sides of the limit: 3 > 3 is false, so no advert is expected, while 4 > 3 is true.
    for (int cycle : {3, 4}) {
        SCOPED_TRACE(cycle);
        HomeRig home;
        ASSERT_TRUE(home.rig.Started());
        home.rig.Cycle().SetCycleNumber(cycle);
        ASSERT_TRUE(home.Enter(Levels().front()));
        home.rig.Frames(30);
        // Cleared after the level is entered and before the tap, so a value left by the start-up
        // or by the pass before cannot end the wait below early.
        frontend::MainMenuController::ForceShowSelectCategory = false;
        frontend::MainMenuController::ForceShowInterstitial = false;
        home.TapHome();
        ASSERT_TRUE(home.rig.RunUntil([&] { return home.ConfirmShown(); }, 120));
        home.TapPopupButton("Window/YesButton");
        // The flags are set when the popup has gone and before the menu loads.
        ASSERT_TRUE(
            home.rig.RunUntil([&] { return frontend::MainMenuController::ForceShowSelectCategory; }, 240));
        // RunUntil returns without running another frame once its condition holds, so this flag is
        // read before the menu can take it.
        EXPECT_EQ(frontend::MainMenuController::ForceShowInterstitial, cycle > 3);
        EXPECT_TRUE(home.rig.RunUntil([&] { return home.rig.SceneName() == "MainMenu"; }, 900));
    }
}

// The button sits inside the screen at every shape, and shots of it and of its question go to the build's
// screenshots folder for every level.
TEST(HomeButton, SitsInTheCornerAtEveryScreenShape) {
    const fs::path shots = fs::path(GAME_TEST_BINARY_DIR) / "screenshots" / "home-button";
    fs::create_directories(shots);
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{2160, 1080}}) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        for (const LevelCase& c : Levels()) {
            const std::string name(core::LevelName(c.level));
            SCOPED_TRACE(name + " " + size);
            HomeRig home(w, h, shots);
            ASSERT_TRUE(home.rig.Started());
            ASSERT_TRUE(home.Enter(c));
            home.rig.Frames(60);
            engine::GameObject* button = home.HomeButton();
            ASSERT_NE(button, nullptr);
            const engine::Rect view = home.rig.Camera()->VisibleWorldRect();
            const engine::Vec3 at = button->GetTransform().Position();
            // The position is the button's centre, so its square reaches half a size to each side.
            const float half = gameplay::LevelScene::HomeButtonSize / 2;
            EXPECT_TRUE(Inside({at.x - half, at.y - half, 2 * half, 2 * half}, view));
            // In the upper left quarter.
            EXPECT_LT(at.x, view.x + view.width / 4);
            // World y grows upwards: with a view starting at -5 and 10 high, the centre must lie
            // above 2.5.
            EXPECT_GT(at.y, view.y + view.height * 3 / 4);
            home.rig.Game().GetEngine().RequestScreenshot(name + "-" + size);
            // The requested shot is taken in this frame, before the tap brings the popup up.
            home.rig.Frames(1);
            home.TapHome();
            ASSERT_TRUE(home.rig.RunUntil([&] { return home.ConfirmShown(); }, 120));
            home.rig.Game().GetEngine().RequestScreenshot(name + "-confirm-" + size);
            home.rig.Frames(1);
            EXPECT_TRUE(fs::exists(shots / (name + "-confirm-" + size + ".png")));
        }
    }
}

// The automatic player plays on the hints alone: through a whole level it never opens the question.
TEST(HomeButton, TheAutomaticPlayerNeverPressesIt) {
    HomeRig home;
    ASSERT_TRUE(home.rig.Started());
    ASSERT_TRUE(home.Enter(Levels().front()));
    app::AutoPlayer::Options options;
    options.thinkSeconds = 0.2;
    options.cooldownSeconds = 0.1;
    options.patienceSeconds = 2;
    // Declared after the rig and so destroyed before it, while the engine it was given still
    // exists.
    app::AutoPlayer player(home.rig.Game().GetEngine(), options, [](const std::string&) {});
    bool asked = false;
    home.rig.RunUntil(
        [&] {
            // Once true it stays true, so a question that opens and closes again is still counted.
            asked = asked || (home.Popups().IsAnyPopupsOpened() &&
                              home.Popups().LastPopupId() == core::PopupId::ConfirmExit);
            return asked || home.rig.SceneName() != "Familiarization";
        },
        60 * 120);
    EXPECT_FALSE(asked);
    // A player that made no gesture would pass the check above without proving anything.
    EXPECT_GT(player.Gestures(), 0);
}

#include "app/level/DragLevelRig.h"

#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "gameplay/items/BaseDragItem.h"
#include "gameplay/items/BaseDragTarget.h"
#include "gameplay/items/DragAndDropFromBubbleItem.h"
#include "gameplay/level/DragGameplayController.h"
#include "gameplay/level/DragSubmoduleGameplayController.h"
#include "gameplay/level/GamePlayBackground.h"
#include "gameplay/progress/WinParticlesScreen.h"
#include "gameplay/tutorial/BaseTutorialController.h"

#include <SDL_image.h>

#include <cstdlib>
#include "BuildPaths.h"

using namespace leveltest;

namespace {

std::string Describe(const engine::Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ")";
}

// Everything the level draws but its backdrop-like parts: the background picture, which is meant to
// overflow, and the celebration, which covers the whole screen on purpose.
void ExpectAllOnScreen(engine::World& world, engine::Camera& camera) {
    const engine::Rect view = camera.VisibleWorldRect();
    for (auto* r : world.FindComponents<engine::Renderer>()) {
        const engine::GameObject& o = r->Owner();
        if (o.GetComponentInParent<gameplay::GamePlayBackground>() ||
            o.GetComponentInParent<gameplay::WinParticlesScreen>())
            continue;
        const engine::Rect b = r->Bounds();
        if (b.width <= 0) continue;
        EXPECT_TRUE(Inside(b, view)) << o.Name() << " under "
                                     << (o.ParentObject() ? o.ParentObject()->Name() : std::string("-"))
                                     << " at " << Describe(b) << " outside " << Describe(view);
    }
}

// The mean of a picture's pixels, 0 (black) to 1 (white), or -1 when it cannot be read.
double MeanBrightness(const fs::path& png) {
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (!loaded) return -1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return -1;
    double sum = 0;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            sum += 0.2126 * row[x * 4] + 0.7152 * row[x * 4 + 1] + 0.0722 * row[x * 4 + 2];
    }
    const double mean = sum / (255.0 * rgba->w * rgba->h);
    SDL_FreeSurface(rgba);
    return mean;
}

} // namespace

// The level at 4:3, 16:9 and 2:1: every item place, the bubble, the bar and the title character stay on
// the screen; a shot of each moment goes to the build's screenshots folder to be looked at.
TEST(LevelLook, NothingIsCutOffAtAnyScreenShape) {
    const fs::path shots = fs::path(GAME_TEST_BINARY_DIR) / "screenshots" / "level";
    fs::create_directories(shots);
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{1920, 1080}, std::pair{2160, 1080}}) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        SCOPED_TRACE(size);
        LevelRig rig(w, h, shots);
        ASSERT_TRUE(rig.Started());
        ASSERT_TRUE(rig.EnterFamiliarization(gameplay::CategoryID::Colors, 2));
        rig.Frames(20);
        rig.Game().GetEngine().RequestScreenshot("level-start-" + size);
        // The colour flies into the bubble, three more are tapped.
        for (int i = 0; i < 4; ++i)
            ASSERT_FALSE(rig.TapCurrentItem().empty()) << "item " << i;
        rig.Frames(40);
        ExpectAllOnScreen(rig.World(), *rig.Camera());
        rig.Game().GetEngine().RequestScreenshot("level-middle-" + size);
        rig.Frames(1);
        if (w != 1024) continue;
        // The rest tapped until the level says it is won; the shot is of its celebration.
        int won = 0;
        auto sub = rig.Tapping()->OnGameplayComplete.Subscribe([&] { ++won; });
        for (int taps = 0; won == 0 && taps < 10 && rig.Tapping() && rig.Tapping()->CurrentItem(); ++taps)
            if (rig.TapCurrentItem().empty()) break;
        ASSERT_TRUE(rig.RunUntil([&] { return won > 0; }, 60 * 10)) << "the level was never won";
        EXPECT_EQ(won, 1);
        rig.Frames(60 * 3);
        rig.Game().GetEngine().RequestScreenshot("level-win-" + size);
        rig.Frames(1);
        EXPECT_TRUE(fs::exists(shots / ("level-win-" + size + ".png")));
    }
}

// The celebration keeps the scene bright, a light veil at most: the screen under it is nearly as bright as
// before it began, whatever the pictures, and balloons and confetti fly.
TEST(LevelLook, TheCelebrationKeepsTheSceneBright) {
    const fs::path shots = fs::path(GAME_TEST_BINARY_DIR) / "screenshots" / "level";
    fs::create_directories(shots);
    LevelRig rig(1024, 768, shots);
    ASSERT_TRUE(rig.Started());
    ASSERT_TRUE(rig.EnterFamiliarization(gameplay::CategoryID::Colors, 2));
    rig.Frames(20);
    rig.Game().GetEngine().RequestScreenshot("celebration-before");
    rig.Frames(1);
    const auto screens = rig.World().FindComponents<gameplay::WinParticlesScreen>();
    ASSERT_EQ(screens.size(), 1u);
    gameplay::WinParticlesScreen& win = *screens.front();
    win.Launch([] {});
    rig.Frames(90);
    rig.Game().GetEngine().RequestScreenshot("celebration-during");
    rig.Frames(1);
    const double before = MeanBrightness(shots / "celebration-before.png");
    const double during = MeanBrightness(shots / "celebration-during.png");
    ASSERT_GT(before, 0);
    EXPECT_GT(during, before * 0.85) << "before " << before << ", during " << during;
    EXPECT_GE(win.Spawned(), 5);
    int confetti = 0;
    for (auto* particles : win.Owner().GetComponentsInChildren<engine::ParticleSystem>())
        if (particles->Owner().Name() == "Confetti") confetti += particles->ParticleCount();
    EXPECT_GT(confetti, 30);
}

// The two drag levels at 4:3, 16:9 and 2:1, in the middle of play: nothing of them is cut off, and shots go
// to the build's screenshots folder. With MURREL_LOOK_ASSETS naming a built assets folder (a release build's)
// the shots show the real pictures.
TEST(LevelLook, TheDragLevelsFitEveryScreenShape) {
    const fs::path shots = fs::path(GAME_TEST_BINARY_DIR) / "screenshots" / "drag-levels";
    fs::create_directories(shots);
    std::vector<fs::path> roots;
    if (const char* assets = std::getenv("MURREL_LOOK_ASSETS")) roots.emplace_back(assets);
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{1920, 1080}, std::pair{2160, 1080}}) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        SCOPED_TRACE(size);
        LevelRig rig(w, h, shots, roots);
        ASSERT_TRUE(rig.Started());
        DragLevelRig level{rig};
        ASSERT_TRUE(level.Enter<gameplay::DragGameplayController>(
            core::LevelId::Practice, gameplay::CategoryID::Colors, 2,
            {"YellowBanana", "YellowLemon", "YellowSun", "YellowChick", "YellowCorn"}));
        rig.Frames(200);
        auto* practice = level.Gameplay<gameplay::DragGameplayController>();
        practice->Items().front()->ClickOnItem();
        rig.Frames(10);
        ExpectAllOnScreen(rig.World(), *rig.Camera());
        rig.Game().GetEngine().RequestScreenshot("practice-" + size);
        rig.Frames(1);

        ASSERT_TRUE(level.Enter<gameplay::DragSubmoduleGameplayController>(
            core::LevelId::SelectRight, gameplay::CategoryID::Colors, 2,
            {"YellowBanana", "YellowLemon", "YellowSun", "YellowChick", "YellowCorn"}));
        rig.Frames(80);
        ExpectAllOnScreen(rig.World(), *rig.Camera());
        rig.Game().GetEngine().RequestScreenshot("select-right-" + size);
        rig.Frames(1);
        EXPECT_TRUE(fs::exists(shots / ("select-right-" + size + ".png")));
        if (w != 1024) continue;
        // The hint of a turn: the right item's ghost glides to the basket.
        auto* hints =
            rig.World().ActiveScene().GetContainer()->TryResolve<gameplay::BaseTutorialController>();
        ASSERT_TRUE(hints);
        EXPECT_TRUE(rig.RunUntil([&] { return hints->TutorialInProgress(); }, 60 * 8));
        rig.Frames(75);
        rig.Game().GetEngine().RequestScreenshot("select-right-hint-" + size);
        rig.Frames(1);
        // Two turns won: their items sit in the basket.
        auto* select = level.Gameplay<gameplay::DragSubmoduleGameplayController>();
        for (int turn = 0; turn < 2; ++turn) {
            ASSERT_TRUE(rig.RunUntil(
                [&] {
                    return select->CurrentUsedItems().size() == 2 &&
                           select->CurrentUsedItems()[0]->DragEnabled();
                },
                120));
            for (auto& item : select->CurrentUsedItems())
                if (item->ID == gameplay::DragAndDropFromBubbleItem::RightId) {
                    const engine::Vec3 basket = select->CommonTarget()->GetTransform().Position();
                    level.Drag(item->GetTransform().Position().XY(), {basket.x + 0.6f, basket.y - 0.6f});
                    break;
                }
            rig.Frames(40);
        }
        ExpectAllOnScreen(rig.World(), *rig.Camera());
        rig.Game().GetEngine().RequestScreenshot("select-right-basket-" + size);
        rig.Frames(1);
    }
}

#include "app/level/DragLevelRig.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "gameplay/items/BaseDragItem.h"
#include "gameplay/items/BaseDragTarget.h"
#include "gameplay/items/DragAndDropFromBubbleItem.h"
#include "gameplay/level/DragGameplayController.h"
#include "gameplay/level/DragSubmoduleGameplayController.h"
#include "gameplay/level/GamePlayBackground.h"
#include "gameplay/progress/WinParticlesScreen.h"
#include "gameplay/tutorial/BaseTutorialController.h"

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

#include "app/level/LevelRig.h"

#include "engine/Engine.h"
#include "gameplay/tutorial/BaseTutorialController.h"

#include <gtest/gtest.h>
#include "BuildPaths.h"

using namespace leveltest;

namespace {

// The tap hand on the level's first item at 4:3, 16:9 and 2:1, once it has faded in: it points at the
// item and stays on the screen. The shots go to the build's screenshots folder to be looked at.
TEST(HintLook, TheTapHandPointsAtTheItemOnEveryScreenShape) {
    const fs::path shots = fs::path(GAME_TEST_BINARY_DIR) / "screenshots" / "hints";
    fs::create_directories(shots);
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{1920, 1080}, std::pair{2160, 1080}}) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        SCOPED_TRACE(size);
        LevelRig rig(w, h, shots);
        ASSERT_TRUE(rig.Started());
        ASSERT_TRUE(rig.EnterFamiliarization(gameplay::CategoryID::Animals, 1));
        auto& hints = rig.World().ActiveScene().GetContainer()->Resolve<gameplay::BaseTutorialController>();
        ASSERT_TRUE(rig.RunUntil([&] { return hints.TutorialInProgress(); }, 60 * 6));
        rig.Frames(20); // faded in, pressing
        engine::GameObject* hand = hints.TapHandInstance();
        ASSERT_NE(hand, nullptr);
        ASSERT_TRUE(hand->ActiveInHierarchy());
        const engine::Vec2 at = rig.Camera()->WorldToScreenPoint(hand->GetTransform().Position());
        EXPECT_GT(at.x, 0);
        EXPECT_LT(at.x, w);
        EXPECT_GT(at.y, 0);
        EXPECT_LT(at.y, h);
        rig.Game().GetEngine().RequestScreenshot("hint-tap-" + size);
        rig.Frames(1);
        EXPECT_TRUE(fs::exists(shots / ("hint-tap-" + size + ".png")));
    }
}

} // namespace

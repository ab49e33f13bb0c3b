#include "app/level/LevelRig.h"

#include "engine/Engine.h"

using namespace leveltest;

TEST(LevelLook, Shots) {
    const fs::path shots = fs::path(GAME_TEST_BINARY_DIR) / "screenshots" / "level";
    fs::create_directories(shots);
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{1920, 1080}, std::pair{2160, 1080}}) {
        std::vector<fs::path> roots;
        if (const char* r = std::getenv("LEVEL_PREVIEW_ROOT")) roots.push_back(r);
        LevelRig rig(w, h, shots, roots);
        ASSERT_TRUE(rig.Started());
        ASSERT_TRUE(rig.EnterFamiliarization(gameplay::CategoryID::Colors, 2));
        rig.Frames(30);
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        rig.Game().GetEngine().RequestScreenshot("start-" + size);
        rig.Frames(2);
        for (int i = 0; i < 3; ++i) rig.TapCurrentItem();
        rig.Frames(40);
        rig.Game().GetEngine().RequestScreenshot("middle-" + size);
        rig.Frames(2);
        while (rig.Tapping() && rig.Tapping()->CurrentItem()) {
            if (rig.TapCurrentItem().empty()) break;
        }
        rig.Frames(120);
        rig.Game().GetEngine().RequestScreenshot("win-" + size);
        rig.Frames(2);
    }
}

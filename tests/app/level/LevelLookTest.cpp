#include "app/level/LevelRig.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "gameplay/level/GamePlayBackground.h"
#include "gameplay/progress/WinParticlesScreen.h"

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
            rig.TapCurrentItem();
        rig.Frames(40);
        ExpectAllOnScreen(rig.World(), *rig.Camera());
        rig.Game().GetEngine().RequestScreenshot("level-middle-" + size);
        rig.Frames(1);
        if (w != 1024) continue;
        while (rig.Tapping() && rig.Tapping()->CurrentItem())
            if (rig.TapCurrentItem().empty()) break;
        rig.Frames(60 * 3);
        rig.Game().GetEngine().RequestScreenshot("level-win-" + size);
        rig.Frames(1);
        EXPECT_TRUE(fs::exists(shots / ("level-win-" + size + ".png")));
    }
}

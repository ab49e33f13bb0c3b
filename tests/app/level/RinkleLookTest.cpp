#include "app/level/LevelRig.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "gameplay/level/GamePlayBackground.h"
#include "gameplay/progress/WinParticlesScreen.h"
#include "gameplay/rinkle/RinkleGameController.h"
#include "gameplay/rinkle/RinkleHexagon.h"

#include <cstdlib>
#include "BuildPaths.h"

using namespace leveltest;

namespace {

gameplay::RinkleGameController* Hopping(LevelRig& rig) {
    auto* controller = rig.Controller();
    return controller ? dynamic_cast<gameplay::RinkleGameController*>(controller->Gameplay()) : nullptr;
}

// The pictures of a full build, when MURREL_LOOK_ASSETS names its assets folder; placeholders otherwise.
std::vector<fs::path> LookRoots() {
    const char* assets = std::getenv("MURREL_LOOK_ASSETS");
    if (!assets || !*assets || !fs::is_directory(assets)) return {};
    return {fs::path(assets)};
}

} // namespace

// The whole board, the start, the finish, the character with its bubble and the icon row stay on the
// screen at 4:3, 16:9 and 2:1, also with every hexagon shown; shots go to the build's screenshots folder.
TEST(RinkleLook, TheBoardAndTheCharacterFitEveryScreenShape) {
    const fs::path shots = fs::path(GAME_TEST_BINARY_DIR) / "screenshots" / "rinkle";
    fs::create_directories(shots);
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{1920, 1080}, std::pair{2160, 1080}}) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        SCOPED_TRACE(size);
        LevelRig rig(w, h, shots, LookRoots());
        ASSERT_TRUE(rig.Started());
        rig.Cycle().SetSelectedCategory(gameplay::CategoryID::Colors);
        rig.Cycle().SetSelectedSubcategory(4);
        rig.Cycle().SetUsedItems(
            {"OrangeTangerine", "OrangeCarrot", "OrangePumpkin", "OrangeFox", "OrangeMango"});
        auto& changer = rig.Container().Resolve<core::LevelChanger>();
        rig.RunUntil([&] { return !changer.IsLoadingStarted(); }, 600);
        changer.StartLoadLevel(core::LevelId::Rinkle, true);
        ASSERT_TRUE(rig.RunUntil([&] { return rig.SceneName() == "Rinkle" && Hopping(rig); }, 600));
        gameplay::RinkleGameController& level = *Hopping(rig);
        rig.Frames(70); // the first place has grown, the bubble shows the colour, the backdrop is dim
        rig.Game().GetEngine().RequestScreenshot("rinkle-start-" + size);
        rig.Frames(1);
        // Two hops along the path.
        for (int hop = 0; hop < 2; ++hop) {
            gameplay::RinkleHexagon* next = nullptr;
            for (const auto& hexagon : level.UsedHexagons())
                if (hexagon->IsAvailable()) next = hexagon.Get();
            ASSERT_TRUE(next);
            rig.Tap(next->GetTransform().Position());
            if (hop == 1) {
                rig.Frames(25); // in the air
                rig.Game().GetEngine().RequestScreenshot("rinkle-hop-" + size);
            }
            rig.Frames(60);
        }
        rig.Game().GetEngine().RequestScreenshot("rinkle-middle-" + size);
        rig.Frames(1);
        // Every hexagon shown, to see the whole board on the screen.
        for (const auto& place : level.HexagonsWPs())
            place->GetTransform().SetLocalScale({1, 1, 1});
        rig.Frames(2);
        const engine::Rect view = rig.Camera()->VisibleWorldRect();
        for (auto* r : rig.World().FindComponents<engine::Renderer>()) {
            const engine::GameObject& o = r->Owner();
            if (!r->IsActiveAndEnabled() || o.GetComponentInParent<gameplay::GamePlayBackground>() ||
                o.GetComponentInParent<gameplay::WinParticlesScreen>() || o.Name() == "Solid")
                continue;
            const engine::Rect b = r->Bounds();
            if (b.width <= 0) continue;
            EXPECT_TRUE(Inside(b, view))
                << o.Name() << " under " << (o.ParentObject() ? o.ParentObject()->Name() : std::string("-"));
        }
        rig.Game().GetEngine().RequestScreenshot("rinkle-board-" + size);
        rig.Frames(1);
    }
}

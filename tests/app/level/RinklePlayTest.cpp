#include "app/AutoPlayer.h"
#include "app/level/LevelRig.h"

#include "core/popups/PopupManager.h"
#include "engine/Container.h"
#include "engine/ui/AlertDialog.h"
#include "gameplay/rinkle/RinkleGameController.h"
#include "gameplay/rinkle/RinkleHexagon.h"

using namespace leveltest;
using gameplay::CategoryID;

namespace {

gameplay::RinkleGameController* Hopping(LevelRig& rig) {
    auto* controller = rig.Controller();
    return controller ? dynamic_cast<gameplay::RinkleGameController*>(controller->Gameplay()) : nullptr;
}

bool EnterRinkle(LevelRig& rig, CategoryID category, int sub) {
    rig.Cycle().SetSelectedCategory(category);
    rig.Cycle().SetSelectedSubcategory(sub);
    rig.RunUntil([&] { return !rig.Container().Resolve<core::LevelChanger>().IsLoadingStarted(); }, 600);
    rig.Container().Resolve<core::LevelChanger>().StartLoadLevel(core::LevelId::Rinkle, true);
    return rig.RunUntil([&] { return rig.SceneName() == "Rinkle" && Hopping(rig); }, 600);
}

bool Shown(const gameplay::RinkleHexagon& hexagon) {
    const engine::Transform* place = hexagon.GetTransform().Parent();
    return place && place->LocalScale().x == 1.0f;
}

void Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

} // namespace

// Each category that ends its chain with the hopping level, played with a finger: a wrong hexagon first,
// then the path hexagon by hexagon as each comes into view, to the finish and the win popup.
class RinklePlay : public ::testing::TestWithParam<CategoryID> {};

TEST_P(RinklePlay, AFingerWalksThePathToTheFinishAndTheChainsWinPopup) {
    LevelRig rig(320, 240);
    ASSERT_TRUE(rig.Started());
    ASSERT_TRUE(EnterRinkle(rig, GetParam(), 3));
    gameplay::RinkleGameController& level = *Hopping(rig);
    int completed = 0;
    auto completion = level.OnGameplayComplete.Subscribe([&] { ++completed; });
    const auto& path = level.RightPathWaypoints();
    ASSERT_EQ(path.size(), 5u);

    bool triedWrong = false;
    for (std::size_t step = 0; step < path.size(); ++step) {
        SCOPED_TRACE(step);
        gameplay::RinkleHexagon* next = nullptr;
        ASSERT_TRUE(rig.RunUntil(
            [&] {
                next = nullptr;
                for (const auto& h : level.UsedHexagons())
                    if (h->IsAvailable()) next = h.Get();
                return next && Shown(*next) && !level.IsGorvelMoving();
            },
            240));
        if (!triedWrong && step > 0) {
            for (const auto& h : level.UsedHexagons())
                if (h.Get() != next && Shown(*h) && !triedWrong) {
                    const engine::GameObject* before = level.CurrentHexagon();
                    rig.Tap(h->GetTransform().Position());
                    EXPECT_EQ(level.CurrentHexagon(), before);
                    EXPECT_FALSE(level.IsGorvelMoving());
                    triedWrong = true;
                }
        }
        rig.Tap(next->GetTransform().Position());
        EXPECT_EQ(level.CurrentHexagon(), path[step].Get());
    }
    EXPECT_TRUE(triedWrong);
    ASSERT_TRUE(rig.RunUntil([&] { return completed == 1; }, 120));
    // The last level of the chain: 1.2 s, the 7 s celebration, then the win popup.
    auto& popups = rig.Container().Resolve<core::PopupManager>();
    EXPECT_TRUE(rig.RunUntil([&] { return popups.IsAnyPopupsOpened(); }, 60 * 12));
    EXPECT_EQ(popups.LastPopupId(), core::PopupId::Win);
}

INSTANTIATE_TEST_SUITE_P(Categories, RinklePlay,
                         ::testing::Values(CategoryID::Colors, CategoryID::Numbers, CategoryID::Shapes),
                         [](const auto& info) { return std::string(core::utils::EnumName(info.param)); });

TEST(BackKey, ALevelGoesBackToTheMenu) {
    LevelRig rig(320, 240);
    ASSERT_TRUE(rig.Started());
    ASSERT_TRUE(EnterRinkle(rig, CategoryID::Shapes, 1));
    rig.Frames(5);
    Key(SDLK_ESCAPE);
    EXPECT_TRUE(rig.RunUntil([&] { return rig.SceneName() == "MainMenu"; }, 300));
}

TEST(BackKey, TheStartAsksBeforeQuittingAndTheBackKeyAgainCancelsWhichQuits) {
    LevelRig rig(320, 240);
    ASSERT_TRUE(rig.Started());
    rig.Frames(3);
    ASSERT_EQ(rig.SceneName(), "Logo");
    engine::AlertDialog& dialog = rig.Game().GetEngine().Dialogs();
    Key(SDLK_ESCAPE);
    ASSERT_TRUE(rig.RunUntil([&] { return dialog.IsShowing(); }, 10));
    // The back key again: taken by the dialog as a cancel, which quits.
    Key(SDLK_ESCAPE);
    rig.Frames(2);
    EXPECT_FALSE(dialog.IsShowing());
    EXPECT_TRUE(rig.Game().GetEngine().QuitRequested());
}

TEST(BackKey, AYesAfterTheStartSceneHasGoneStillQuits) {
    LevelRig rig(320, 240);
    ASSERT_TRUE(rig.Started());
    rig.Frames(3);
    engine::AlertDialog& dialog = rig.Game().GetEngine().Dialogs();
    Key(SDLK_ESCAPE);
    ASSERT_TRUE(rig.RunUntil([&] { return dialog.IsShowing(); }, 10));
    // The start-up scene moves on to the menu under the dialog.
    ASSERT_TRUE(rig.RunUntil([&] { return rig.SceneName() == "MainMenu"; }, 60 * 20));
    EXPECT_FALSE(rig.Game().GetEngine().QuitRequested());
    dialog.PressForTest(0);
    EXPECT_TRUE(rig.Game().GetEngine().QuitRequested());
}

// The automatic player acts only on what the hints show: on each category's board it finds the path hexagon
// by hexagon and reaches the finish.
class RinkleAutoplay : public ::testing::TestWithParam<CategoryID> {};

TEST_P(RinkleAutoplay, TheHintsAloneLeadAlongThePath) {
    LevelRig rig(320, 240);
    ASSERT_TRUE(rig.Started());
    app::AutoPlayer::Options options;
    options.thinkSeconds = 0.1;
    options.patienceSeconds = 1.0;
    app::AutoPlayer player(rig.Game().GetEngine(), options);
    ASSERT_TRUE(EnterRinkle(rig, GetParam(), 2));
    gameplay::RinkleGameController& level = *Hopping(rig);
    int completed = 0;
    auto completion = level.OnGameplayComplete.Subscribe([&] { ++completed; });
    // Five hints, each after the 4 s of inactivity, and the hops between them.
    EXPECT_TRUE(rig.RunUntil([&] { return completed == 1; }, 60 * 40));
    EXPECT_EQ(level.CurrentHexagon(), level.RightPathWaypoints().back().Get());
    EXPECT_GE(player.Gestures(), 5);
}

INSTANTIATE_TEST_SUITE_P(Categories, RinkleAutoplay,
                         ::testing::Values(CategoryID::Colors, CategoryID::Numbers, CategoryID::Shapes),
                         [](const auto& info) { return std::string(core::utils::EnumName(info.param)); });

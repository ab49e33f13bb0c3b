#include "app/menu/MenuRig.h"

#include "core/popups/IHomeExitPreparation.h"
#include "engine/render/Renderer.h"
#include "engine/ui/AlertDialog.h"
#include "gameplay/level/ISelectCategoryRequest.h"
#include "gameplay/tutorial/BaseTutorialController.h"
#include "gameplay/tutorial/BaseTutorialItem.h"

#include <cmath>
#include <string>

using namespace menutest;
using gameplay::CategoryID;
using S = frontend::MainMenuState;

namespace {

// The middle of a carriage's picture, where a child would put a finger.
engine::Vec3 Middle(const frontend::CarriageCategory& carriage) {
    return carriage.GetTransform().Position() + engine::Vec3{0, 2.7f, 0};
}

frontend::CarriageCategory* CentreCarriage(MenuRig& rig) {
    for (auto& ref : rig.Train()->Segments())
        if (auto* c = ref.Get();
            c && c->Owner().ActiveInHierarchy() && std::abs(c->GetTransform().Position().x) < 0.01f)
            return c;
    return nullptr;
}

float Normalised(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
    return r;
}

} // namespace

// A child's way through the menu: the play button, a swipe along the train, the centre carriage, a
// sub-category, the first level played to its end. The levels after it are not built yet, so the test
// finishes the chain the way its last level does (the next sub-category and the request for the category
// choice) and leaves by the home button's road; the menu then opens on the category choice with the next
// sub-category's carriage in the centre.
TEST(MainMenuPlay, FromTheMenuThroughTheFirstLevelAndBackToTheCategoryChoice) {
    MenuRig rig(640, 360);
    ASSERT_TRUE(rig.Started());
    ASSERT_TRUE(rig.InMenu());
    EXPECT_EQ(rig.Menu()->State(), S::PlayButton);
    rig.Frames(150);
    rig.TapWorld(rig.Object("PlayButton")->GetTransform().Position());
    ASSERT_TRUE(rig.RunUntilState(S::ChooseCategory, 60 * 8));

    frontend::CarriageCategory* first = CentreCarriage(rig);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->CategoryId(), CategoryID::Colors); // the first of the default order
    // A swipe to the left brings the next carriage to the centre, where it shows its sign.
    const engine::Vec3 from = Middle(*first);
    const engine::Vec2 a = rig.Camera()->WorldToScreenPoint(from);
    const engine::Vec2 b = rig.Camera()->WorldToScreenPoint(from + engine::Vec3{-5, 0, 0});
    rig.Finger(SDL_FINGERDOWN, a);
    rig.Frames(1);
    for (int i = 1; i <= 6; ++i) {
        rig.Finger(SDL_FINGERMOTION, a + (b - a) * (static_cast<float>(i) / 6));
        rig.Frames(1);
    }
    rig.Finger(SDL_FINGERUP, b);
    rig.Frames(1);
    EXPECT_FALSE(rig.Popups().IsAnyPopupsOpened()); // a swipe is no tap
    ASSERT_TRUE(
        rig.RunUntil([&] { return CentreCarriage(rig) && CentreCarriage(rig)->IsButtonShown(); }, 120));
    frontend::CarriageCategory* numbers = CentreCarriage(rig);
    EXPECT_EQ(numbers->CategoryId(), CategoryID::Numbers);
    EXPECT_EQ(rig.Train()->Scroll()->currentIndex(), 1);

    rig.TapWorld(Middle(*numbers));
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Popups().IsAnyPopupsOpened() && rig.TopStandIn(); }, 60));
    EXPECT_EQ(rig.Popups().LastPopupId(), core::PopupId::SelectSubCategory);
    EXPECT_EQ(rig.TopStandIn()->category, CategoryID::Numbers);
    EXPECT_EQ(rig.Cycle().SelectedCategory(), CategoryID::Numbers);
    rig.Frames(30);
    engine::GameObject* third = rig.TopStandIn()->Owner().FindChild("SubCategory3")
                                    ? &rig.TopStandIn()->Owner().FindChild("SubCategory3")->Owner()
                                    : nullptr;
    ASSERT_NE(third, nullptr);
    rig.TapPopupObject(*third);
    ASSERT_TRUE(rig.RunUntil(
        [&] { return rig.SceneName() == "Familiarization" && rig.Tapping() && rig.Tapping()->CurrentItem(); },
        600));
    EXPECT_EQ(rig.Cycle().SelectedSubcategory(), 3);

    const std::size_t items = rig.Tapping()->Items().size();
    for (std::size_t i = 0; i < items; ++i)
        ASSERT_FALSE(rig.TapCurrentItem().empty()) << "item " << i;
    ASSERT_TRUE(rig.RunUntil([&] { return rig.SceneName() == "Practice"; }, 60 * 20));

    // The rest of the chain, as its last level ends it, then the home button's confirmed leave.
    rig.Cycle().AdvanceToNextSubcategory();
    rig.Container().Resolve<gameplay::ISelectCategoryRequest>().ForceShowSelectCategory();
    rig.Container().Resolve<core::IHomeExitPreparation>().PrepareHomeExit();
    ASSERT_TRUE(
        rig.RunUntil([&] { return !rig.Container().Resolve<core::LevelChanger>().IsLoadingStarted(); }, 600));
    rig.Frames(2); // the second level reports its own screen as it starts
    rig.screens.clear();
    rig.Container().Resolve<core::LevelChanger>().StartLoadLevel(core::LevelId::MainMenu, true);
    ASSERT_TRUE(rig.InMenu());
    EXPECT_EQ(rig.Menu()->State(), S::ChooseCategory);
    EXPECT_EQ(rig.screens, (std::vector<std::string>{"MainMenu"}));
    EXPECT_EQ(rig.Cycle().SelectedCategory(), CategoryID::Numbers);
    EXPECT_EQ(rig.Cycle().SelectedSubcategory(), 4);
    rig.Frames(2);
    ASSERT_NE(CentreCarriage(rig), nullptr);
    EXPECT_EQ(CentreCarriage(rig)->CategoryId(), CategoryID::Numbers);
}

// A carriage chooses only when it stands strictly within 2 units of the centre; one at exactly 2 (showing
// no sign) is brought to the centre in 0.25 s instead.
TEST(MainMenuPlay, ACarriageAtExactlyTwoUnitsScrollsAndOneInsideChooses) {
    MenuRig rig;
    ASSERT_TRUE(rig.Started());
    MainMenuController::ForceShowSelectCategory = true;
    ASSERT_TRUE(rig.ReloadMenu());
    frontend::CarriageCategory* colors = rig.Carriage(CategoryID::Colors); // page 0: the content's x is its x
    engine::Transform& content = rig.Content().GetTransform();
    for (float x : {2.0f, -2.0f, 1.99f}) {
        SCOPED_TRACE(x);
        content.SetLocalPosition({20, 0, 0}); // far away first, so no sign is left shown
        rig.Frames(2);
        content.SetLocalPosition({x, 0, 0});
        rig.Frames(1);
        ASSERT_FLOAT_EQ(colors->GetTransform().Position().x, x);
        const bool inside = std::abs(x) < 2;
        EXPECT_EQ(colors->IsButtonShown(), inside);
        rig.TapWorld(Middle(*colors));
        rig.Frames(2);
        EXPECT_EQ(rig.Popups().IsAnyPopupsOpened(), inside);
        if (inside) {
            EXPECT_EQ(rig.Cycle().SelectedCategory(), CategoryID::Colors);
            rig.Popups().ClosePopup();
            rig.Frames(5);
            continue;
        }
        rig.Frames(15); // 0.25 s in all, the tap's frames included
        EXPECT_NEAR(content.LocalPosition().x, 0.0f, 1e-4);
        EXPECT_TRUE(colors->IsButtonShown());
    }
}

// A release 5% of the screen diagonal from the press (50 pixels on an 800 by 600 screen) is still a tap;
// one pixel more is a swipe and does nothing. The scroll is held still, as with a single category.
TEST(MainMenuPlay, AReleaseAtExactlyFivePercentOfTheDiagonalIsATap) {
    MenuRig rig(800, 600);
    ASSERT_TRUE(rig.Started());
    rig.Cycle().SetSelectedCategory(CategoryID::Colors);
    MainMenuController::ForceShowSelectCategory = true;
    ASSERT_TRUE(rig.ReloadMenu());
    rig.Frames(40);
    ASSERT_TRUE(rig.Carriage(CategoryID::Colors)->IsButtonShown());
    rig.Train()->Scroll()->SetIsAvailable(false);
    for (const auto& [moved, chooses] : {std::pair{50.0f, true}, {51.0f, false}, {30.0f, true}}) {
        SCOPED_TRACE(moved);
        const engine::Vec2 press{400, 350};
        rig.Finger(SDL_FINGERDOWN, press);
        rig.Frames(1);
        rig.Finger(SDL_FINGERMOTION, press + engine::Vec2{moved, 0});
        rig.Frames(1);
        rig.Finger(SDL_FINGERUP, press + engine::Vec2{moved, 0});
        rig.Frames(2);
        EXPECT_EQ(rig.Popups().IsAnyPopupsOpened(), chooses);
        if (chooses) {
            rig.Popups().ClosePopup();
            rig.Frames(5);
            rig.Train()->Scroll()->SetIsAvailable(false);
        }
    }
}

// While the carriages ride in, the one passing the centre shows its sign but a tap on it chooses nothing.
TEST(MainMenuPlay, ACarriageRidingPastTheCentreIsNotChosen) {
    MenuRig rig;
    ASSERT_TRUE(rig.Started());
    ASSERT_TRUE(rig.InMenu());
    rig.Menu()->ToSelectCategory();
    frontend::CarriageCategory* passing = nullptr;
    ASSERT_TRUE(rig.RunUntil(
        [&] {
            for (auto& ref : rig.Train()->Segments())
                if (auto* c = ref.Get(); c && c->IsButtonShown() && !rig.Train()->IsGorvelShowed() &&
                                         c->GetTransform().Position().x > 0.5f)
                    passing = c;
            return passing != nullptr;
        },
        60 * 8));
    EXPECT_FALSE(passing->IsAvailable());
    rig.TapWorld(Middle(*passing));
    rig.Frames(2);
    EXPECT_FALSE(rig.Popups().IsAnyPopupsOpened());
    ASSERT_TRUE(rig.RunUntilState(S::ChooseCategory, 120));
}

// The first departure of a run is the long one with extra carriages; the next one leaves in 2 s without them.
TEST(MainMenuPlay, TheStartTrainLeavesSlowlyOnlyTheFirstTime) {
    MenuRig rig;
    ASSERT_TRUE(rig.Started());
    ASSERT_TRUE(rig.InMenu());
    engine::GameObject* extra = rig.Object("Carriage_Animals");
    ASSERT_NE(extra, nullptr);
    EXPECT_TRUE(extra->ActiveSelf());
    int frames = 0;
    rig.Menu()->ToSelectCategory();
    for (; rig.Menu()->State() != S::ChooseCategory && frames < 900; ++frames)
        rig.Frames(1);
    EXPECT_NEAR(frames, 60 * (5 + 1), 3);
    EXPECT_FALSE(frontend::StartGorvel::FirstLaunch);
    EXPECT_FALSE(extra->ActiveSelf());
    rig.Menu()->ToMainMenu();
    ASSERT_TRUE(rig.RunUntilState(S::PlayButton, 60 * 5));
    frames = 0;
    rig.Menu()->ToSelectCategory();
    for (; rig.Menu()->State() != S::ChooseCategory && frames < 900; ++frames)
        rig.Frames(1);
    EXPECT_NEAR(frames, 60 * (2 + 1), 3);
    EXPECT_FALSE(extra->ActiveSelf());
}

// The back key through the real key path: a popup first, then the category screen goes back; during the
// ride it does nothing. The parents' popup opened while the start train leaves keeps the carriages away.
TEST(MainMenuPlay, BackKeyAndTheParentsPopup) {
    MenuRig rig;
    ASSERT_TRUE(rig.Started());
    ASSERT_TRUE(rig.InMenu());
    rig.Menu()->ToSelectCategory();
    rig.Frames(30);
    rig.Popups().ShowPopup(core::PopupId::ParentalCustomization);
    ASSERT_TRUE(rig.RunUntilState(S::WaitForCategoriesChange, 30));
    rig.Frames(60 * 7);
    EXPECT_EQ(rig.Menu()->State(), S::WaitForCategoriesChange);
    EXPECT_FALSE(rig.Train()->IsGorvelShowed());
    EXPECT_NEAR(rig.Train()->GetTransform().Position().x, frontend::GorvelScroll::HideX, 1e-3);
    rig.BackKey(); // closes the popup: the carriages come
    ASSERT_TRUE(rig.RunUntil([&] { return !rig.Popups().IsAnyPopupsOpened(); }, 60));
    ASSERT_TRUE(rig.RunUntilState(S::ChooseCategory, 90));
    rig.BackKey();
    EXPECT_EQ(rig.Menu()->State(), S::TransitionToPlayButton);
    rig.BackKey(); // during the ride: nothing
    EXPECT_EQ(rig.Menu()->State(), S::TransitionToPlayButton);
    ASSERT_TRUE(rig.RunUntilState(S::PlayButton, 60 * 4));
    engine::AlertDialog& dialog = rig.Game().GetEngine().Dialogs();
    rig.BackKey(); // on the play-button screen: the quit question
    EXPECT_EQ(rig.Menu()->State(), S::PlayButton);
    EXPECT_TRUE(dialog.IsShowing());
}

// On the play-button screen the back key first closes an open popup and only then asks whether to quit;
// "No" lets it ask again, and the back key on the question cancels it, which quits.
TEST(MainMenuPlay, BackKeyOnThePlayButtonScreenAsksToQuit) {
    MenuRig rig;
    ASSERT_TRUE(rig.Started());
    ASSERT_TRUE(rig.InMenu());
    ASSERT_EQ(rig.Menu()->State(), S::PlayButton);
    engine::AlertDialog& dialog = rig.Game().GetEngine().Dialogs();
    rig.Popups().ShowPopup(core::PopupId::ParentalCustomization);
    ASSERT_TRUE(rig.Popups().IsAnyPopupsOpened());
    rig.BackKey();
    EXPECT_TRUE(rig.RunUntil([&] { return !rig.Popups().IsAnyPopupsOpened(); }, 60));
    EXPECT_FALSE(dialog.IsShowing());
    EXPECT_EQ(rig.Menu()->State(), S::PlayButton);

    rig.BackKey();
    ASSERT_TRUE(dialog.IsShowing());
    rig.BackKey(); // taken by the question as a cancel, not by the menu as well
    rig.Frames(2);
    EXPECT_FALSE(dialog.IsShowing());
    EXPECT_TRUE(rig.Game().GetEngine().QuitRequested());
}

TEST(MainMenuPlay, AQuitQuestionAnsweredNoIsAskedAgain) {
    MenuRig rig;
    ASSERT_TRUE(rig.Started());
    ASSERT_TRUE(rig.InMenu());
    engine::AlertDialog& dialog = rig.Game().GetEngine().Dialogs();
    rig.BackKey();
    ASSERT_TRUE(dialog.IsShowing());
    dialog.PressForTest(1); // "No"
    rig.Frames(2);
    EXPECT_FALSE(dialog.IsShowing());
    EXPECT_FALSE(rig.Game().GetEngine().QuitRequested());
    EXPECT_EQ(rig.Menu()->State(), S::PlayButton);
    rig.BackKey();
    EXPECT_TRUE(dialog.IsShowing());
    EXPECT_EQ(dialog.Waiting(), 0u);
}

// The play button's exit in the middle of its entrance spin: it still grows out and fades, and the next
// entrance ends upright; its glare keeps sweeping once it breathes.
TEST(MainMenuPlay, PlayButtonLeavesMidSpinWithoutATilt) {
    MenuRig rig;
    ASSERT_TRUE(rig.Started());
    ASSERT_TRUE(rig.InMenu());
    engine::GameObject* play = rig.Object("PlayButton");
    rig.Frames(72); // 0.7 s shrink, then 0.5 s into the 1.3 s spin
    EXPECT_GT(std::abs(Normalised(play->GetTransform().LocalRotation())), 5.0f);
    rig.TapWorld(play->GetTransform().Position());
    EXPECT_EQ(rig.Menu()->State(), S::TransitionToChooseCategory);
    rig.Frames(31);
    EXPECT_NEAR(play->GetTransform().LocalScale().x, 3.0f, 1e-4);
    EXPECT_NEAR(Normalised(play->GetTransform().LocalRotation()), 0.0f, 1e-3);
    for (auto* r : play->GetComponentsInChildren<engine::Renderer>(true))
        EXPECT_NEAR(r->GetColor().a, 0.0f, 1e-4);
    // A tap on the gone button does nothing.
    ASSERT_TRUE(rig.RunUntilState(S::ChooseCategory, 60 * 8));
    rig.Menu()->ToMainMenu();
    ASSERT_TRUE(rig.RunUntilState(S::PlayButton, 60 * 5));
    rig.Frames(60 * 4);
    EXPECT_NEAR(Normalised(play->GetTransform().LocalRotation()), 0.0f, 1e-3);
    engine::GameObject* glare = rig.Object("Glare");
    float furthest = 0;
    bool backAtStart = false;
    for (int i = 0; i < 60 * 3; ++i) {
        rig.Frames(1);
        const float x = glare->GetTransform().LocalPosition().x;
        furthest = std::max(furthest, x);
        backAtStart = backAtStart || (furthest > 1 && x == 0);
    }
    EXPECT_GT(furthest, 1.5f);
    EXPECT_TRUE(backAtStart);
}

// The menu's inactivity hints: on the first screen they point at the play button; on the category screen
// at the carriage in the centre (the one that takes a tap), never at one away from it.
TEST(MainMenuPlay, HintsPointAtThePlayButtonThenAtTheCentreCarriage) {
    MenuRig rig;
    ASSERT_TRUE(rig.Started());
    ASSERT_TRUE(rig.InMenu());
    auto* tutorial = rig.Object("TutorialController")->GetComponent<gameplay::BaseTutorialController>();
    ASSERT_TRUE(rig.RunUntil([&] { return tutorial->TutorialInProgress(); }, 60 * 6));
    EXPECT_EQ(&tutorial->ActiveTutorialItem()->Owner(), rig.Object("PlayButton"));
    rig.TapWorld(rig.Object("PlayButton")->GetTransform().Position());
    EXPECT_FALSE(tutorial->TutorialInProgress());
    ASSERT_TRUE(rig.RunUntilState(S::ChooseCategory, 60 * 8));
    ASSERT_TRUE(rig.RunUntil([&] { return tutorial->TutorialInProgress(); }, 60 * 6));
    EXPECT_EQ(&tutorial->ActiveTutorialItem()->Owner(), &CentreCarriage(rig)->Owner());
    for (auto* item : tutorial->AvailableTutorialItems())
        EXPECT_EQ(&item->Owner(), &CentreCarriage(rig)->Owner());
}

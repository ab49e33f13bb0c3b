#include "app/menu/MenuRig.h"

#include "core/popups/IHomeExitPreparation.h"
#include "engine/render/Renderer.h"
#include "engine/ui/AlertDialog.h"
#include "gameplay/level/ISelectCategoryRequest.h"

#include <functional>
#include <string>

using namespace menutest;
using S = frontend::MainMenuState;

namespace {

const char* Name(S s) {
    switch (s) {
    case S::PlayButton:
        return "PlayButton";
    case S::TransitionToChooseCategory:
        return "TransitionToChooseCategory";
    case S::ChooseCategory:
        return "ChooseCategory";
    case S::TransitionToPlayButton:
        return "TransitionToPlayButton";
    case S::WaitForCategoriesChange:
        return "WaitForCategoriesChange";
    }
    return "?";
}

enum class Event { ToSelectCategory, ToMainMenu, ParentalShown, ParentalClosed, OtherPopupShown, BackKey };

const char* Name(Event e) {
    switch (e) {
    case Event::ToSelectCategory:
        return "ToSelectCategory";
    case Event::ToMainMenu:
        return "ToMainMenu";
    case Event::ParentalShown:
        return "ParentalCustomization shown";
    case Event::ParentalClosed:
        return "ParentalCustomization closed";
    case Event::OtherPopupShown:
        return "Settings shown";
    case Event::BackKey:
        return "back key";
    }
    return "?";
}

// Brings a freshly loaded menu into the state.
bool Enter(MenuRig& rig, S state) {
    MainMenuController::ForceShowSelectCategory = state == S::ChooseCategory ||
                                                  state == S::TransitionToPlayButton ||
                                                  state == S::WaitForCategoriesChange;
    if (!rig.ReloadMenu()) return false;
    MainMenuController& menu = *rig.Menu();
    switch (state) {
    case S::PlayButton:
    case S::ChooseCategory:
        break;
    case S::TransitionToChooseCategory:
        menu.ToSelectCategory();
        break;
    case S::TransitionToPlayButton:
        menu.ToMainMenu();
        break;
    case S::WaitForCategoriesChange:
        rig.Popups().OnPopupShow.Raise(core::PopupId::ParentalCustomization);
        break;
    }
    return menu.State() == state;
}

void Raise(MenuRig& rig, Event e) {
    MainMenuController& menu = *rig.Menu();
    switch (e) {
    case Event::ToSelectCategory:
        menu.ToSelectCategory();
        break;
    case Event::ToMainMenu:
        menu.ToMainMenu();
        break;
    case Event::ParentalShown:
        rig.Popups().OnPopupShow.Raise(core::PopupId::ParentalCustomization);
        break;
    case Event::ParentalClosed:
        rig.Popups().OnPopupClose.Raise(core::PopupId::ParentalCustomization);
        break;
    case Event::OtherPopupShown:
        rig.Popups().OnPopupShow.Raise(core::PopupId::Settings);
        break;
    case Event::BackKey:
        rig.BackKey();
        break;
    }
}

struct Row {
    S from;
    Event event;
    S at;      // right after the event
    S settled; // once every ride it started has ended
};

} // namespace

// Every event of the menu in every state: what it changes at once, and where the rides it starts end. The
// parents' popup is told about through the popup stack's own events; the back key goes in as a key.
TEST(MainMenuState, EveryEventInEveryState) {
    MenuRig rig;
    ASSERT_TRUE(rig.Started());
    ASSERT_TRUE(rig.InMenu());
    const Row table[] = {
        {S::PlayButton, Event::ToSelectCategory, S::TransitionToChooseCategory, S::ChooseCategory},
        {S::PlayButton, Event::ToMainMenu, S::PlayButton, S::PlayButton},
        {S::PlayButton, Event::ParentalShown, S::PlayButton, S::PlayButton},
        {S::PlayButton, Event::ParentalClosed, S::PlayButton, S::PlayButton},
        {S::PlayButton, Event::OtherPopupShown, S::PlayButton, S::PlayButton},
        {S::PlayButton, Event::BackKey, S::PlayButton, S::PlayButton},

        {S::TransitionToChooseCategory, Event::ToSelectCategory, S::TransitionToChooseCategory,
         S::ChooseCategory},
        {S::TransitionToChooseCategory, Event::ToMainMenu, S::TransitionToChooseCategory, S::ChooseCategory},
        // The carriages stay away while the parents' popup is open, even once the start train has gone.
        {S::TransitionToChooseCategory, Event::ParentalShown, S::WaitForCategoriesChange,
         S::WaitForCategoriesChange},
        {S::TransitionToChooseCategory, Event::ParentalClosed, S::TransitionToChooseCategory,
         S::ChooseCategory},
        {S::TransitionToChooseCategory, Event::OtherPopupShown, S::TransitionToChooseCategory,
         S::ChooseCategory},
        {S::TransitionToChooseCategory, Event::BackKey, S::TransitionToChooseCategory, S::ChooseCategory},

        {S::ChooseCategory, Event::ToSelectCategory, S::ChooseCategory, S::ChooseCategory},
        {S::ChooseCategory, Event::ToMainMenu, S::TransitionToPlayButton, S::PlayButton},
        {S::ChooseCategory, Event::ParentalShown, S::WaitForCategoriesChange, S::WaitForCategoriesChange},
        {S::ChooseCategory, Event::ParentalClosed, S::WaitForCategoriesChange, S::ChooseCategory},
        {S::ChooseCategory, Event::OtherPopupShown, S::ChooseCategory, S::ChooseCategory},
        {S::ChooseCategory, Event::BackKey, S::TransitionToPlayButton, S::PlayButton},

        {S::TransitionToPlayButton, Event::ToSelectCategory, S::TransitionToPlayButton, S::PlayButton},
        {S::TransitionToPlayButton, Event::ToMainMenu, S::TransitionToPlayButton, S::PlayButton},
        {S::TransitionToPlayButton, Event::ParentalShown, S::TransitionToPlayButton, S::PlayButton},
        {S::TransitionToPlayButton, Event::ParentalClosed, S::TransitionToPlayButton, S::PlayButton},
        {S::TransitionToPlayButton, Event::OtherPopupShown, S::TransitionToPlayButton, S::PlayButton},
        {S::TransitionToPlayButton, Event::BackKey, S::TransitionToPlayButton, S::PlayButton},

        {S::WaitForCategoriesChange, Event::ToSelectCategory, S::WaitForCategoriesChange,
         S::WaitForCategoriesChange},
        {S::WaitForCategoriesChange, Event::ToMainMenu, S::WaitForCategoriesChange,
         S::WaitForCategoriesChange},
        {S::WaitForCategoriesChange, Event::ParentalShown, S::WaitForCategoriesChange,
         S::WaitForCategoriesChange},
        {S::WaitForCategoriesChange, Event::ParentalClosed, S::WaitForCategoriesChange, S::ChooseCategory},
        {S::WaitForCategoriesChange, Event::OtherPopupShown, S::WaitForCategoriesChange,
         S::WaitForCategoriesChange},
        {S::WaitForCategoriesChange, Event::BackKey, S::WaitForCategoriesChange, S::WaitForCategoriesChange},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(std::string(Name(row.from)) + " + " + Name(row.event));
        ASSERT_TRUE(Enter(rig, row.from));
        Raise(rig, row.event);
        EXPECT_STREQ(Name(rig.Menu()->State()), Name(row.at));
        // Only the back key on the play-button screen asks whether to quit; "No" and the menu goes on.
        engine::AlertDialog& dialog = rig.Game().GetEngine().Dialogs();
        EXPECT_EQ(dialog.IsShowing(), row.from == S::PlayButton && row.event == Event::BackKey);
        dialog.PressForTest(1);
        // The longest ride is the first departure of the start train (5 s) and the carriages' arrival (1 s).
        rig.Frames(60 * 7);
        EXPECT_STREQ(Name(rig.Menu()->State()), Name(row.settled));
        // Where it rests, the train is where the state says.
        const bool carriagesShown = row.settled == S::ChooseCategory;
        EXPECT_EQ(rig.Train()->IsGorvelShowed(), carriagesShown);
    }
}

// The screens the menu reports: one "MainMenu" per arrival, forced or not; "ChooseCategory" when the play
// button leads there; "MainMenu" again on the way back.
TEST(MainMenuState, ReportsEachScreenOncePerArrival) {
    MenuRig rig;
    ASSERT_TRUE(rig.Started());
    ASSERT_TRUE(rig.InMenu());
    EXPECT_EQ(rig.screens, (std::vector<std::string>{"MainMenu"}));
    rig.screens.clear();
    rig.Frames(150); // the entrance of the play button
    rig.TapWorld(rig.Object("PlayButton")->GetTransform().Position());
    ASSERT_TRUE(rig.RunUntilState(S::ChooseCategory, 60 * 8));
    rig.TapWorld(rig.Object("BackButton")->GetTransform().Position());
    ASSERT_TRUE(rig.RunUntilState(S::PlayButton, 60 * 6));
    EXPECT_EQ(rig.screens, (std::vector<std::string>{"ChooseCategory", "MainMenu"}));
    rig.screens.clear();
    MainMenuController::ForceShowSelectCategory = true;
    ASSERT_TRUE(rig.ReloadMenu());
    EXPECT_EQ(rig.screens, (std::vector<std::string>{"MainMenu"}));
}

// The levels' way into the category choice: the flag opens it at once, with no entrance of the play button,
// and is spent; the next arrival shows the play button again. The interstitial flag is spent either way
// (no interstitial is ever ready in this build).
TEST(MainMenuState, ForcedArrivalOpensTheCategoryChoiceOnce) {
    MenuRig rig;
    ASSERT_TRUE(rig.Started());
    ASSERT_TRUE(rig.InMenu());
    MainMenuController::ForceShowSelectCategory = true;
    MainMenuController::ForceShowInterstitial = true;
    rig.Cycle().SetSelectedCategory(gameplay::CategoryID::Plants);
    ASSERT_TRUE(rig.ReloadMenu());
    EXPECT_EQ(rig.Menu()->State(), S::ChooseCategory);
    EXPECT_FALSE(MainMenuController::ForceShowSelectCategory);
    EXPECT_FALSE(MainMenuController::ForceShowInterstitial);
    EXPECT_TRUE(rig.Menu()->StartCategoryVoicePlayed());
    rig.Frames(60 * 3);
    // The play button never came in: invisible and large.
    engine::GameObject* play = rig.Object("PlayButton");
    EXPECT_FLOAT_EQ(play->GetTransform().LocalScale().x, 3.0f);
    for (auto* r : play->GetComponentsInChildren<engine::Renderer>(true))
        EXPECT_FLOAT_EQ(r->GetColor().a, 0.0f) << r->Owner().Name();
    // The chosen category's carriage stands in the centre, its sign shown.
    frontend::CarriageCategory* plants = rig.Carriage(gameplay::CategoryID::Plants);
    EXPECT_NEAR(plants->GetTransform().Position().x, 0.0f, 1e-3);
    EXPECT_TRUE(plants->IsButtonShown());
    EXPECT_TRUE(plants->IsAvailable());

    ASSERT_TRUE(rig.ReloadMenu());
    EXPECT_EQ(rig.Menu()->State(), S::PlayButton);
}

// What a level's home button and the win popup leave for the menu.
TEST(MainMenuState, HomeExitAsksForTheInterstitialOnlyAfterThreeFinishedChains) {
    MenuRig rig;
    ASSERT_TRUE(rig.Started());
    auto& exit = rig.Container().Resolve<core::IHomeExitPreparation>();
    for (const auto& [cycles, interstitial] : {std::pair{0, false}, {3, false}, {4, true}}) {
        SCOPED_TRACE(cycles);
        MainMenuController::ResetStatics();
        rig.Cycle().SetCycleNumber(cycles);
        exit.PrepareHomeExit();
        EXPECT_TRUE(MainMenuController::ForceShowSelectCategory);
        EXPECT_EQ(MainMenuController::ForceShowInterstitial, interstitial);
    }
    MainMenuController::ResetStatics();
    rig.Container().Resolve<gameplay::ISelectCategoryRequest>().ForceShowSelectCategory();
    EXPECT_TRUE(MainMenuController::ForceShowSelectCategory);
    EXPECT_FALSE(MainMenuController::ForceShowInterstitial);
}

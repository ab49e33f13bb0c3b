/*
 * Drives the sub-category popup in a menu rig, from opening it for a category to the level load
 * that a tap on a card starts. The tests tap cards with a simulated finger and raise the advert
 * events by hand, then read what the level changer, the cycle, the adverts and the dialogs
 * recorded. All of that state hangs on the fixture's rig, so a test that needs other options has
 * to rebuild it before it opens the popup.
 */
#include "frontend/menu/SelectSubCategoryPopup.h"
#include "MenuRig.h"
#include "engine/text/Label.h"
#include "frontend/menu/SelectSubCategoryButton.h"
#include "gameplay/tutorial/TapTutorialItem.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using core::AdType;
using core::PopupId;
using frontend::SelectSubCategoryButton;
using frontend::SelectSubCategoryPopup;
using gameplay::CategoryID;

namespace {

class SelectSubCategoryPopupTest : public ::testing::Test {
protected:
    std::unique_ptr<menutest::MenuRig> rig;
    std::vector<std::string> loads; // levels the changer was asked for
    engine::Subscription loadSub;

    void SetUp() override { Make({}); }
    void TearDown() override {
        loadSub = {};
        rig.reset();
    }
    // Replaces the whole rig, so references taken from the old one are dead afterwards. The
    // subscription is dropped first because it belongs to the old changer, and the old rig is gone
    // before the new one is built. A level is recorded when its load starts, not when its scene is
    // in.
    void Make(menutest::MenuRig::Options options) {
        loadSub = {};
        rig.reset();
        rig = std::make_unique<menutest::MenuRig>(options);
        loadSub = rig->h().changer->OnStartLoad.Subscribe(
            [this](core::LevelId level) { loads.emplace_back(core::LevelName(level)); });
    }
    popuptest::PopupHarness& h() { return rig->h(); }

    SelectSubCategoryPopup& Open(CategoryID category) {
        h().manager->ShowPopup(PopupId::SelectSubCategory, {}, core::PopupArgs(category));
        h().Settle();
        auto* popup = dynamic_cast<SelectSubCategoryPopup*>(h().Top());
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    // Counts from 1 as the game does, while the list counts from 0: sub-category 4 is the card at
    // index 3. A number outside the list makes at() throw, since even 0 turns into a huge index
    // through the cast.
    SelectSubCategoryButton& Button(SelectSubCategoryPopup& popup, int subCategory) {
        auto buttons = popup.Content()->Buttons();
        return *buttons.at(static_cast<std::size_t>(subCategory - 1));
    }
    // A finger on the button's card through the popup camera.
    void Tap(SelectSubCategoryPopup& popup, int subCategory) {
        h().Tap(Button(popup, subCategory).Owner());
        h().Frames(1);
    }
    std::vector<std::string> Labels(engine::GameObject& card) {
        std::vector<std::string> texts;
        for (auto* label : card.GetComponentsInChildren<engine::Label>())
            texts.push_back(label->Text());
        return texts;
    }
};

} // namespace

TEST_F(SelectSubCategoryPopupTest, OpensWithTheFiveSubcategoriesOfTheCarriagesCategory) {
    // The advert event carries the name of the current screen, so the screen is started before the
    // popup opens; the event expected at the end names ChooseCategory because of it.
    rig->sender.FunnelsEventsGroup().StartScreen("ChooseCategory"); // as the menu does
    auto& popup = Open(CategoryID::Plants);
    ASSERT_NE(popup.Content(), nullptr);
    EXPECT_EQ(popup.Content()->CategoryId(), CategoryID::Plants);
    const auto buttons = popup.Content()->Buttons();
    ASSERT_EQ(buttons.size(), 5u);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        SelectSubCategoryButton& b = *buttons[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(b.SubCategory(), n);
        // Only sub-category 2 waits for an advert on Android with adverts on; the hints skip it.
        EXPECT_EQ(b.AdsIcon()->ActiveInHierarchy(), n == 2);
        EXPECT_EQ(b.IsAvailable(), n != 2);
        EXPECT_EQ(b.DragTutorialTarget(), nullptr);
        auto* hint = b.Owner().GetComponent<gameplay::TapTutorialItem>();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->TutorialItem(), static_cast<gameplay::ITutorialItem*>(&b));
        EXPECT_EQ(hint->IsAvailable(), n != 2);
    }
    // The name of each sub-category's lead item, in English here (with its number where no picture is built).
    EXPECT_THAT(Labels(buttons[0]->Owner()), testing::Contains("Carrot"));
    EXPECT_THAT(Labels(buttons[4]->Owner()), testing::Contains("Oak"));
    EXPECT_THAT(rig->analytics.events, testing::Contains("CR_ADS:ChooseCategory-rewarded-show"))
        << "the advert badge was reported as shown";
}

TEST_F(SelectSubCategoryPopupTest, AnOpenSubcategoryStartsTheChainAtItsFirstLevel) {
    rig->Cycle().SetSelectedCategory(CategoryID::Shapes);
    auto& popup = Open(CategoryID::Shapes);
    Tap(popup, 4);
    EXPECT_EQ(loads, std::vector<std::string>{"Familiarization"});
    EXPECT_EQ(rig->Cycle().SelectedSubcategory(), 4);
    EXPECT_EQ(rig->Cycle().SelectedCategory(), CategoryID::Shapes);
    EXPECT_TRUE(rig->adverts.shown.empty());
    rig->WaitForLoad();
    EXPECT_EQ(rig->SceneName(), "Familiarization");
    EXPECT_FALSE(h().manager->IsAnyPopupsOpened());
}

TEST_F(SelectSubCategoryPopupTest, AnAdvertSubcategoryLoadsOnlyAfterTheRewardAndTheClose) {
    rig->adverts.rewarded = true;
    rig->adverts.interstitial = true; // the rewarded one goes first
    auto& popup = Open(CategoryID::Animals);
    Tap(popup, 2);
    EXPECT_EQ(rig->adverts.shown, std::vector<std::string>{"Rewarded:Advertisment.WatchAdsForSubcategory.2"});
    EXPECT_TRUE(loads.empty());

    auto& a = rig->adverts;
    // Three events that must not load: a close with no reward yet, a reward for a placement that
    // merely ends like this one, and a close after that foreign reward. The placement therefore
    // has to match as a whole, not by its tail.
    a.OnClosed.Raise("AdMob<z>", AdType::Rewarded); // closed before the reward: nothing
    a.OnRewardRecieved.Raise("AdMob<z>",
                             "Advertisment.Gameplay.WatchAdsForSubcategory.2"); // not this popup's
    a.OnClosed.Raise("AdMob<z>", AdType::Rewarded);
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(h().manager->IsAnyPopupsOpened());

    a.OnRewardRecieved.Raise("AdMob<z>", "advertisment.watchadsforsubcategory.2"); // case does not matter
    // The reward is just remembered on the button at this point; the load waits for the close of
    // the advert.
    EXPECT_TRUE(Button(popup, 2).RewardRecieved());
    a.OnClosed.Raise("AdMob<z>", AdType::Banner); // a banner never loads
    EXPECT_TRUE(loads.empty());
    a.OnClosed.Raise("AdMob<z>", AdType::Rewarded);
    EXPECT_EQ(loads, std::vector<std::string>{"Familiarization"});
    EXPECT_EQ(rig->Cycle().SelectedSubcategory(), 2);
    // The load uses the reward up: the flag is down again, as before the advert.
    EXPECT_FALSE(Button(popup, 2).RewardRecieved());
}

TEST_F(SelectSubCategoryPopupTest, WithoutARewardedAdvertAnInterstitialCountsAsTheReward) {
    // Leaves `rewarded` at its default, so the popup falls back to the interstitial under the same
    // placement name.
    rig->adverts.interstitial = true;
    auto& popup = Open(CategoryID::Transport);
    Tap(popup, 2);
    EXPECT_EQ(rig->adverts.shown,
              std::vector<std::string>{"Interstitial:Advertisment.WatchAdsForSubcategory.2"});
    EXPECT_TRUE(loads.empty());
    // No reward event is raised: for this kind the close alone starts the load.
    rig->adverts.OnClosed.Raise("IronSource<i>", AdType::Interstitial);
    EXPECT_EQ(loads, std::vector<std::string>{"Familiarization"});
    EXPECT_EQ(rig->Cycle().SelectedSubcategory(), 2);
    // Only the button that asked reacts: the others' closes came and went.
    EXPECT_FALSE(Button(popup, 3).RewardRecieved());
}

TEST_F(SelectSubCategoryPopupTest, WithNoAdvertReadyTheLostInternetMessageShowsAndThePopupStays) {
    rig->reachability.SetOverride(false);
    auto& popup = Open(CategoryID::Colors);
    Tap(popup, 2);
    EXPECT_TRUE(rig->adverts.shown.empty());
    ASSERT_EQ(rig->dialogs.Shown().size(), 1u);
    EXPECT_EQ(rig->dialogs.Last().message,
              core::InternetConnection::EnglishText("InternetLost.Transition.WatchAds"));
    // Answers the message, then runs five frames so that a late load or close would show up in the
    // checks below.
    rig->dialogs.Press(0, 0);
    h().Frames(5);
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(h().manager->LastPopupId(), PopupId::SelectSubCategory);
    // An open one still goes.
    Tap(popup, 1);
    // Sub-category 1 carries no advert badge, so it loads although the network is still switched
    // off.
    EXPECT_EQ(loads, std::vector<std::string>{"Familiarization"});
}

TEST_F(SelectSubCategoryPopupTest, WithAdvertsSwitchedOffEverySubcategoryIsOpen) {
    // Swaps the rig built in SetUp for one with adverts off. This has to come before Open, whose
    // popup would go with the old rig.
    Make({.adsEnabled = false});
    auto& popup = Open(CategoryID::Numbers);
    for (auto* b : popup.Content()->Buttons()) {
        EXPECT_FALSE(b->AdsIcon()->ActiveInHierarchy());
        EXPECT_TRUE(b->IsAvailable());
    }
    Tap(popup, 2);
    EXPECT_EQ(loads, std::vector<std::string>{"Familiarization"});
    EXPECT_TRUE(rig->adverts.shown.empty());
}

TEST_F(SelectSubCategoryPopupTest, ASubcategoryBelowOneIsRefusedWithBadSubCategory) {
    testsupport::LogCapture log;
    // The buttons are built bare, outside a popup, since the window numbers its cards from 1 to 5
    // and gives none of these values. The number is set before Inject, a frame passes, and the
    // click is raised directly, without the finger and camera that Tap uses.
    for (int bad : {0, -3}) {
        engine::GameObject& o = h().world.CreateObject("BrokenButton");
        auto& button = o.AddComponent<SelectSubCategoryButton>();
        button.SetSubCategory(bad);
        button.Inject(rig->Scene());
        h().Frames(1);
        button.SimulateClick();
    }
    EXPECT_TRUE(log.Contains("Bad subCategory: 0"));
    EXPECT_TRUE(log.Contains("Bad subCategory: -3"));
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(rig->adverts.shown.empty());
    // The refusal leaves no trace in the cycle, which keeps its default sub-category.
    EXPECT_EQ(rig->Cycle().SelectedSubcategory(), gameplay::CurrentCycle::DefaultSubcategory);
}

TEST_F(SelectSubCategoryPopupTest, ACategoryWithoutContentLeavesTheWindowEmptyAndSaysSo) {
    // Capturing starts before Open, because the message is logged while the popup is being opened.
    testsupport::LogCapture log;
    auto& popup = Open(CategoryID::None);
    EXPECT_EQ(popup.Content(), nullptr);
    EXPECT_TRUE(log.Contains("no content template for the category None"));
    h().manager->ClosePopup();
    h().Settle();
    EXPECT_FALSE(h().manager->IsAnyPopupsOpened());
}

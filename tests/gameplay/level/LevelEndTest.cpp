#include "gameplay/level/LevelRig.h"

#include "support/LogCapture.h"

using namespace leveltest;
using core::AdType;

namespace {

// The tag expected on adverts that unlock sub-category 2, the one that follows the starting
// sub-category 1 in the table below.
const std::string Tag2 = "Advertisment.Gameplay.WatchAdsForSubcategory.2";

// What the advert network does with the show it was asked for.
enum class Network { Silent, CloseWithReward, CloseWithoutReward, FailShow };

// Plays the network's part for the advert last shown, and does nothing if none was. A reward is
// raised before the close, so the controller already knows about it when the advert goes away.
void React(ControllerRig& rig, Network network) {
    if (rig.ads.shown == AdType::Unknown || network == Network::Silent) return;
    // Copied before any event is raised, because a handler may show another advert and overwrite
    // the field.
    const AdType type = rig.ads.shown;
    if (network == Network::FailShow) {
        rig.ads.OnFailedShowed.Raise("Net<zone>", type);
        return;
    }
    if (network == Network::CloseWithReward) rig.ads.OnRewardRecieved.Raise("Net<zone>", rig.ads.shownTag);
    rig.ads.OnClosed.Raise("Net<zone>", type);
}

} // namespace

// After the last level of a chain: the big icon, the win popup and what follows it, for every road.
TEST(LevelEnd, EndOfChainRoads) {
    struct Row {
        const char* name;
        int cycleBefore;
        bool adsOnNext; // the next sub-category needs a rewarded advert
        bool push, rate, rewarded, interstitial, iconReady;
        Network network;
        Log expected;
    };
    // The steps shared by all rows: the win popup, then the request that the menu open on the
    // category choice.
    const Log win{"popup:Win", "menu:choose category"};
    // Appends a row's own steps to a copy of the shared start, so the rows don't affect each
    // other.
    auto with = [&](Log tail) {
        Log l = win;
        l.insert(l.end(), tail.begin(), tail.end());
        return l;
    };
    const std::vector<Row> rows{
        {"first chain, nothing to offer", 0, false, false, false, false, false, false, Network::Silent,
         with({"load:Familiarization"})},
        {"fifth chain: no icon yet", 4, false, false, false, false, false, true, Network::Silent,
         with({"load:Familiarization"})},
        {"sixth chain: the icon, then the popup", 5, false, false, false, false, false, true, Network::Silent,
         [&] {
             Log l{"icon"};
             for (auto& s : with({"load:Familiarization"}))
                 l.push_back(s);
             return l;
         }()},
        {"sixth chain, no icon ready", 5, false, false, false, false, false, false, Network::Silent,
         [&] {
             Log l{"icon"};
             for (auto& s : with({"load:Familiarization"}))
                 l.push_back(s);
             return l;
         }()},
        {"reminders request due", 1, false, true, true, false, true, false, Network::Silent,
         with({"popup:Push", "load:Familiarization"})},
        {"rating due: no interstitial after it", 2, false, false, true, false, true, false, Network::Silent,
         with({"popup:Rate", "load:Familiarization"})},
        {"interstitial between chains", 1, false, false, false, false, true, false,
         Network::CloseWithoutReward, with({"show:Interstitial:", "load:Familiarization"})},
        {"interstitial fails to show", 1, false, false, false, false, true, false, Network::FailShow,
         with({"show:Interstitial:", "load:Familiarization"})},
        {"interstitial never closes: the level waits", 1, false, false, false, false, true, false,
         Network::Silent, with({"show:Interstitial:"})},
        {"rewarded, reward earned", 1, true, false, false, true, true, false, Network::CloseWithReward,
         with({"show:Rewarded:" + Tag2, "load:Familiarization"})},
        {"rewarded closed without reward", 1, true, false, false, true, false, false,
         Network::CloseWithoutReward,
         with({"show:Rewarded:" + Tag2, "menu:choose category", "load:MainMenu"})},
        {"rewarded fails to show", 1, true, false, false, true, false, false, Network::FailShow,
         with({"show:Rewarded:" + Tag2, "internet:watchAds", "menu:choose category", "load:MainMenu"})},
        {"no rewarded: the interstitial counts as the reward", 1, true, false, false, false, true, false,
         Network::CloseWithoutReward, with({"show:Interstitial:" + Tag2, "load:Familiarization"})},
        {"no rewarded, the interstitial fails", 1, true, false, false, false, true, false, Network::FailShow,
         with({"show:Interstitial:" + Tag2, "load:Familiarization"})},
        {"no advert at all", 1, true, false, false, false, false, false, Network::Silent,
         with({"internet:watchAds", "menu:choose category", "load:MainMenu"})},
        {"rating, then the rewarded road", 3, true, false, true, true, false, false, Network::CloseWithReward,
         with({"popup:Rate", "show:Rewarded:" + Tag2, "load:Familiarization"})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new rig for each row, since log, cycle and adverts keep their state. HiddenObject is
        // used because it ends a chain, so the next level is the menu.
        ControllerRig rig(core::LevelId::HiddenObject);
        rig.cycle().SetCycleNumber(row.cycleBefore);
        // The end of the chain moves this to 2, the one sub-category for which the fake content
        // can ask for an advert.
        rig.cycle().SetSelectedSubcategory(1);
        rig.content.adsOnTwo = row.adsOnNext;
        rig.push.due = row.push;
        rig.rate.due = row.rate;
        rig.ads.rewarded = row.rewarded;
        rig.ads.interstitial = row.interstitial;
        rig.icon.ready = row.iconReady;
        auto& controller = rig.Start();
        EXPECT_EQ(controller.NextLevel(), core::LevelId::MainMenu);
        rig.Gameplay()->OnGameplayComplete.Raise();
        // 78 frames, enough to get past the delay between completion and leaving the level.
        rig.Seconds(1.3);
        // Set only when the icon was ready and shown. In that case the controller waits for this
        // call before it opens the win popup.
        if (rig.icon.hide) rig.icon.hide();
        rig.ClosePopups();
        // Comes after the popups are closed, because the advert is shown only then. Reacting
        // earlier would find nothing shown.
        React(rig, row.network);
        rig.Frames(2);
        EXPECT_EQ(rig.fakes.log, row.expected);
        EXPECT_EQ(rig.cycle().CycleNumber(), row.cycleBefore + 1);
        EXPECT_EQ(rig.cycle().SelectedSubcategory(), 2);
        // The icon is available from the sixth finished chain: 4 before makes 5 and is too few, 5
        // before makes 6 and is enough.
        EXPECT_EQ(rig.icon.available, row.cycleBefore > 4);
    }
}

TEST(LevelEnd, CompletionRunsOnceAndLeavesForTheNextLevelAfterTheDelay) {
    ControllerRig rig(core::LevelId::Familiarization);
    auto& controller = rig.Start();
    ASSERT_EQ(rig.Gameplay()->initialized, 1);
    ASSERT_EQ(rig.Gameplay()->started, 1);
    EXPECT_EQ(controller.NextLevel(), core::LevelId::Practice);
    rig.Gameplay()->OnGameplayComplete.Raise();
    // A repeated completion, first during the delay and again after it below, must not lead to a
    // second load.
    rig.Gameplay()->OnGameplayComplete.Raise();
    // Brackets the delay: nothing has happened after 66 frames, and the load must have come by
    // frame 78.
    rig.Seconds(1.1);
    EXPECT_TRUE(rig.fakes.log.empty());
    rig.Seconds(0.2);
    rig.Gameplay()->OnGameplayComplete.Raise();
    rig.Seconds(3);
    EXPECT_EQ(rig.fakes.log, (Log{"load:Practice"}));
}

TEST(LevelEnd, ACutSceneRunsBeforeTheNextLevel) {
    ControllerRig rig(core::LevelId::Practice);
    // From Practice the next level depends on the category, and Plants leads to Painting.
    rig.cycle().SetSelectedCategory(gameplay::CategoryID::Plants);
    rig.Start(true);
    rig.Gameplay()->OnGameplayComplete.Raise();
    rig.Seconds(1.3);
    EXPECT_EQ(rig.fakes.log, (Log{"cut-scene", "load:Painting"}));
}

TEST(LevelEnd, OnlyTheRewardTagOfTheNextSubcategoryCountsInAnyLetterCase) {
    ControllerRig rig;
    auto& controller = rig.Start();
    // The tag is compared with the sub-category selected at the time of the reward. At the end of
    // a chain that is already the next one, so with 2 selected the tag ending in 3 is refused.
    rig.cycle().SetSelectedSubcategory(2);
    controller.RewardRecievedHandler("Net<z>", "Advertisment.Gameplay.WatchAdsForSubcategory.3");
    // Ends in the right number but lacks the "Gameplay" part, so the whole tag has to match and
    // not just its ending.
    controller.RewardRecievedHandler("Net<z>", "Advertisment.WatchAdsForSubcategory.2");
    EXPECT_FALSE(controller.RewardRecieved());
    controller.RewardRecievedHandler("Net<z>", "ADVERTISMENT.gameplay.watchadsforSUBCATEGORY.2");
    EXPECT_TRUE(controller.RewardRecieved());
}

TEST(LevelEnd, ALevelWithoutGameplayForItsCategoryGoesBackToTheCategoryChoice) {
    ControllerRig rig;
    rig.cycle().SetSelectedCategory(gameplay::CategoryID::Shapes);
    // Created before the start, because the message is logged while the controller starts.
    testsupport::LogCapture logs;
    // The only template listed is for Animals while Shapes is selected, so the controller finds
    // none to build.
    rig.Start(false, gameplay::CategoryID::Animals);
    EXPECT_EQ(rig.fakes.log, (Log{"menu:choose category", "load:MainMenu"}));
    EXPECT_TRUE(logs.Contains("no gameplay template for the category Shapes"));
}

TEST(LevelEnd, AnAdvertEventElsewhereIsNotTakenForTheLevelsOwn) {
    ControllerRig rig;
    rig.Start();
    for (AdType type : {AdType::Interstitial, AdType::Rewarded}) {
        rig.ads.OnFailedShowed.Raise("Net<zone>", type);
        rig.ads.OnClosed.Raise("Net<zone>", type);
    }
    rig.Frames(2);
    EXPECT_TRUE(rig.fakes.log.empty());
}

TEST(LevelEnd, AnErrorAsTheGameplayStartsGoesBackToTheCategoryChoice) {
    StubGameplay::ThrowOnStart = true;
    testsupport::LogCapture logs;
    ControllerRig rig;
    rig.Start();
    StubGameplay::ThrowOnStart = false;
    EXPECT_EQ(rig.fakes.log, (Log{"menu:choose category", "load:MainMenu"}));
    EXPECT_TRUE(logs.Contains("names a picture that does not exist"));
}

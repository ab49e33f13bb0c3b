#include "MediationFixture.h"

#include "core/scenes/LevelChanger.h"
#include "core/scenes/LoadscreenManager.h"

#include <ostream>
#include <thread>

namespace mediationtest {
namespace {

using Strings = std::vector<std::string>;

struct StartCase {
    std::string name;
    bool withAge;         // an age store is bound (else the mediation starts with its record)
    bool ageBefore;       // an age is stored before the record comes
    bool ageAfter;        // an age is stored after the record
    bool sceneChange;     // a scene starts loading after the record
    bool adsEnabled;
    bool started;
};
std::ostream& operator<<(std::ostream& out, const StartCase& c) {
    return out << c.name;
}

class MediationStart : public MediationFixture, public ::testing::WithParamInterface<StartCase> {};

// A reward holder appears once caching has begun, so it is checked next to the log line. For
// AdvertsOff, started is true and adsEnabled false: no holder, no caching line, but the line that
// says caching is disabled.
TEST_P(MediationStart, StartsOnceTheRecordAndAnAgeOrASceneChangeAreThere) {
    const auto& c = GetParam();
    Install(c.adsEnabled, engine::RuntimePlatform::Android, c.withAge);
    if (c.ageBefore) age.Store(7);
    Start(Record({Entry(AdType::Rewarded, {"A"})}));
    if (c.ageAfter) age.Store(7);
    // The record comes a second time through data; that alone must not replace the missing age, as
    // the case RecordTwiceStillWaitsForTheAge expects.
    if (c.sceneChange) data.SetMediationData(Record({Entry(AdType::Rewarded, {"A"})})); // a record again
    Frames(2);
    const bool holders = Controller().Reward() != nullptr;
    EXPECT_EQ(holders, c.started && c.adsEnabled);
    EXPECT_EQ(Logged("Mediation: Caching ads"), c.started && c.adsEnabled);
    if (!c.adsEnabled) {
        EXPECT_EQ(Logged("Mediation: caching is disabled, adverts are off"), c.started);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, MediationStart,
    ::testing::Values(StartCase{"NoAgeStoreStartsWithTheRecord", false, false, false, false, true, true},
                      StartCase{"AgeStoredBefore", true, true, false, false, true, true},
                      StartCase{"RecordWaitsForTheAge", true, false, false, false, true, false},
                      StartCase{"AgeStoredAfterTheRecord", true, false, true, false, true, true},
                      StartCase{"RecordTwiceStillWaitsForTheAge", true, false, false, true, true, false},
                      StartCase{"AdvertsOff", false, false, false, false, false, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(MediationFixture, ASceneChangeStartsWithoutAnAge) {
    core::LevelChanger levelChanger(world, nullptr);
    device.SetPlatform(engine::RuntimePlatform::Android);
    // The container is built by hand so that the level changer is already bound when Install gets
    // it.
    container = std::make_unique<engine::Container>(&world);
    container->Bind<core::LevelChanger>().FromInstance(levelChanger);
    Install(true, engine::RuntimePlatform::Android, true, std::move(container));
    levelChanger.OnStartLoad.Raise(core::LevelId::MainMenu);
    EXPECT_FALSE(Controller().IsStarted()); // no record yet
    Start(Record({Entry(AdType::Rewarded, {"A"})}));
    // The scene change before the record is not remembered; a new one after the record is needed,
    // even though no age is stored.
    EXPECT_FALSE(Controller().IsStarted());
    levelChanger.OnStartLoad.Raise(core::LevelId::MainMenu);
    EXPECT_TRUE(Controller().IsStarted());
    // levelChanger is a local and dies before the fixture does, so what was installed on top of it
    // has to be taken down here.
    Uninstall();
}

TEST_F(MediationFixture, ARecordAfterTheStartChangesNothing) {
    Install(true, engine::RuntimePlatform::Android, true);
    Start(Record({Entry(AdType::Rewarded, {"A"})}));
    EXPECT_FALSE(Controller().IsStarted());
    // Storing the age starts the mediation at once, without a frame in between.
    age.Store(5);
    ASSERT_TRUE(Controller().IsStarted());
    auto* reward = Controller().Reward();
    data.SetMediationData(Record({Entry(AdType::Rewarded, {"B", "C"})}));
    // The same holder pointer and a single caching line show that the second record neither
    // rebuilt nor restarted anything.
    EXPECT_EQ(Controller().Reward(), reward);
    EXPECT_EQ(Count("Mediation: Caching ads"), 1u);
}

TEST_F(MediationFixture, ATypeListedTwiceKeepsItsFirstEntryAndNamesTheOther) {
    Install();
    Network().SetScript("*", platform::StandInZoneScript{});
    Start(Record({Entry(AdType::Rewarded, {"A"}), Entry(AdType::Rewarded, {"B", "C"})}));
    ASSERT_NE(Controller().Reward(), nullptr);
    ASSERT_EQ(Controller().Reward()->ZonesList().size(), 1u);
    EXPECT_EQ(Controller().Reward()->ZonesList()[0]->ZoneData().ZoneId, "A");
    EXPECT_TRUE(Logged("Mediation: Rewarded is listed again in the mediation record; the first entry is used"));
}

TEST_F(MediationFixture, AnOfflinePassDrawsItsPauseAndRaisesOnCacheOnly) {
    Install();
    internet.online = false;
    int caches = 0;
    std::vector<double> pauses;
    Start(Record({Entry(AdType::Rewarded, {"A"})}));
    auto sub = Controller().OnCache.Subscribe([&] {
        ++caches;
        // Read inside the callback to catch the pause in force at that pass; with the value taken
        // before the first one, the list ends up with four.
        pauses.push_back(Controller().CacheRepeateTime());
    });
    pauses.push_back(Controller().CacheRepeateTime());
    // Three passes with pauses of at most 60 s take up to 180 s, so 200 leaves room.
    ASSERT_TRUE(RunUntil([&] { return caches == 3; }, 200));
    for (double p : pauses) {
        EXPECT_GE(p, 30.0);
        EXPECT_LE(p, 60.0);
    }
    EXPECT_TRUE(Network().LoadRequests().empty());
    EXPECT_FALSE(Logged("Waterfall started: Rewarded"));
}

// Through the real facade, callbacks on the network's worker: the caller hears of the show, the reward
// with its own tag and the close, in that order, on the main thread.
TEST_F(MediationFixture, ARewardedShowReportsShowedRewardAndCloseOnTheMainThread) {
    Install();
    platform::StandInZoneScript script;
    script.show = platform::StandInShowOutcome::Reward;
    Network().SetScript("*", script);
    Start(Record({Entry(AdType::Rewarded, {"A", "B"})}));
    ASSERT_TRUE(RunUntil([&] { return Facade().IsAvailable(AdType::Rewarded); }, 5));

    const auto main = std::this_thread::get_id();
    bool offMain = false;
    Strings events;
    auto note = [&](std::string e) {
        // The network calls back on its worker, so a handler that ran there would see a different
        // id; the flag is checked after the last event.
        if (std::this_thread::get_id() != main) offMain = true;
        events.push_back(std::move(e));
    };
    auto s1 = Facade().OnShowed.Subscribe([&](const std::string& id, AdType, const std::string& tag) {
        note("showed " + id + " " + tag);
    });
    auto s2 = Facade().OnRewardRecieved.Subscribe(
        [&](const std::string& id, const std::string& tag) { note("reward " + id + " " + tag); });
    auto s3 = Facade().OnClosed.Subscribe([&](const std::string& id, AdType) { note("closed " + id); });
    Facade().Show(AdType::Rewarded, "Advertisment.Gameplay.WatchAdsForSubcategory.2");
    ASSERT_TRUE(RunUntil([&] { return events.size() == 3; }, 3));
    // The show and the reward both carry the tag passed to Show, and A is used because it is the
    // first zone in the list.
    EXPECT_EQ(events, (Strings{"showed AdMob<A> Advertisment.Gameplay.WatchAdsForSubcategory.2",
                               "reward AdMob<A> Advertisment.Gameplay.WatchAdsForSubcategory.2", "closed AdMob<A>"}));
    EXPECT_FALSE(offMain);
}

// A show that finds nothing loaded still answers, so no caller waits for a close.
TEST_F(MediationFixture, AFullScreenShowWithNothingLoadedFailsInTheNextFrame) {
    Install();
    Network().SetScript("*", platform::StandInZoneScript{platform::StandInLoadOutcome::Never});
    // First with no record at all, then with a record whose zone never finishes loading; both must
    // look the same to the caller.
    for (bool started : {false, true}) {
        if (started) Start(Record({Entry(AdType::Interstitial, {"A"})}));
        Strings failed;
        auto sub = Facade().OnFailedShowed.Subscribe(
            [&](const std::string& id, AdType type) { failed.push_back(id + " " + std::string(core::AdTypeName(type))); });
        Facade().ShowForced(AdType::Interstitial, "tag");
        EXPECT_TRUE(failed.empty());
        Frames(3);
        EXPECT_EQ(failed, Strings{"Unknown Interstitial"});
    }
}

TEST_F(MediationFixture, ABannerShowCarriesTheLastFullScreenTagAndAnEmptyBannerShowHides) {
    Install();
    Network().SetScript("*", platform::StandInZoneScript{});
    Start(Record({Entry(AdType::Banner, {"A"}), Entry(AdType::Rewarded, {"R"})}));
    ASSERT_TRUE(RunUntil([&] { return Provider().IsAvailable(AdType::Banner) && Provider().IsAvailable(AdType::Rewarded); }, 5));
    Strings tags;
    auto sub = Facade().OnShowed.Subscribe([&](const std::string& id, AdType, const std::string& tag) {
        tags.push_back(id + " [" + tag + "]");
    });
    Provider().Show(AdType::Banner, "");
    Frames(2);
    ASSERT_NE(Controller().CurrentBanner(), nullptr);
    Provider().Show(AdType::Rewarded, "mine");
    Frames(2);
    Provider().Show(AdType::Banner, "");
    Frames(2);
    // The second banner show passes an empty tag but reports mine, the tag of the rewarded show
    // before it; the first had no full-screen show to take a tag from, so its tag stays empty.
    EXPECT_EQ(tags, (Strings{"AdMob<A> []", "AdMob<R> [mine]", "AdMob<A> [mine]"}));
    // The banner on screen is never released by a pass.
    Controller().Banner()->Load(true);
    Frames(3);
    EXPECT_NE(Controller().CurrentBanner(), nullptr);
    // Disposing of the only banner zone leaves the next show without an advert, and the banner
    // must be gone at once, before a frame runs.
    Controller().Banner()->ZonesList()[0]->Dispose();
    Provider().Show(AdType::Banner, "");
    EXPECT_EQ(Controller().CurrentBanner(), nullptr);
}

} // namespace
} // namespace mediationtest

namespace mediationtest {
namespace {

// A script that rewards every show still rewards only rewarded adverts.
TEST_F(MediationFixture, AnInterstitialNeverRewardsWhateverTheScript) {
    Install();
    platform::StandInZoneScript script;
    script.show = platform::StandInShowOutcome::Reward;
    Network().SetScript("*", script);
    Start(Record({Entry(AdType::Interstitial, {"I"})}));
    ASSERT_TRUE(RunUntil([&] { return Facade().IsAvailable(AdType::Interstitial); }, 5));
    int rewards = 0, closes = 0;
    auto s1 = Facade().OnRewardRecieved.Subscribe([&](const std::string&, const std::string&) { ++rewards; });
    auto s2 = Facade().OnClosed.Subscribe([&](const std::string&, AdType) { ++closes; });
    Facade().Show(AdType::Interstitial, "chain end");
    // Waiting for the close matters: in the rewarded test above the reward arrives before the
    // close, so by this point a wrong reward would have been counted.
    ASSERT_TRUE(RunUntil([&] { return closes == 1; }, 3));
    EXPECT_EQ(rewards, 0);
}

} // namespace
} // namespace mediationtest

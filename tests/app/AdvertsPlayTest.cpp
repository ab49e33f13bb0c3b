#include "level/LevelRig.h"

#include "engine/audio/AudioSystem.h"
#include "krt/ads/AdvertismentController.h"
#include "platform/ads/StandInAdNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::AdType;

// The real game headless, over its packed mediation record and the stand-in network's default script:
// zones fill, a rewarded advert rewards the caller's tag and closes by itself, the game silent meanwhile.
TEST(AdvertsPlay, ARewardedAdvertOfThePackedRecordRewardsAndClosesWithTheGameSilentMeanwhile) {
    leveltest::LevelRig rig;
    ASSERT_TRUE(rig.Started());
    auto& facade = rig.Container().Resolve<krt::AdvertismentController>();
    ASSERT_TRUE(rig.RunUntil([&] { return facade.IsAvailable(AdType::Rewarded); }, 60 * 30));

    std::vector<std::string> events;
    double closedAt = 0;
    float volumeWhileShown = -1;
    auto& world = rig.World();
    auto& audio = rig.Game().GetEngine().Audio();
    auto s1 = facade.OnShowed.Subscribe([&](const std::string& id, AdType, const std::string& tag) {
        events.push_back("showed " + id + " " + tag);
    });
    auto s2 = facade.OnRewardRecieved.Subscribe([&](const std::string& id, const std::string& tag) {
        events.push_back("reward " + id + " " + tag);
        volumeWhileShown = audio.ListenerVolume();
    });
    auto s3 = facade.OnClosed.Subscribe([&](const std::string& id, AdType) {
        events.push_back("closed " + id);
        closedAt = world.GetTime().unscaledTime;
    });
    // The close falls due 2 s of unscaled time after the show; the worker may hand the "shown" on some
    // frames late, so the show's own call is the mark.
    const double askedAt = world.GetTime().unscaledTime;
    facade.Show(AdType::Rewarded, "Advertisment.Gameplay.WatchAdsForSubcategory.2");
    ASSERT_TRUE(rig.RunUntil([&] { return events.size() == 3; }, 60 * 5));
    const std::string zone = "AdMob<ca-app-pub-1234567890123456/2000000003>";
    EXPECT_EQ(events, (std::vector<std::string>{"showed " + zone + " Advertisment.Gameplay.WatchAdsForSubcategory.2",
                                                "reward " + zone + " Advertisment.Gameplay.WatchAdsForSubcategory.2",
                                                "closed " + zone}));
    EXPECT_GE(closedAt - askedAt, 2.0 - 1.5 / 60) << "the network counts from the frame before at most";
    EXPECT_FLOAT_EQ(volumeWhileShown, 0.0f);
    EXPECT_FLOAT_EQ(audio.ListenerVolume(), 1.0f);
}

// With every zone failing nothing is ever available, and a show answers with a failed show at once.
TEST(AdvertsPlay, WithEveryZoneFailingNoAdvertIsAvailableAndAShowFails) {
    leveltest::LevelRig rig;
    ASSERT_TRUE(rig.Started());
    platform::StandInZoneScript failing;
    failing.load = platform::StandInLoadOutcome::Fail;
    rig.Container().Resolve<platform::StandInAdNetwork>().SetScript("*", failing);
    auto& facade = rig.Container().Resolve<krt::AdvertismentController>();
    rig.Frames(60 * 25);
    EXPECT_FALSE(facade.IsAvailable(AdType::Rewarded));
    EXPECT_FALSE(facade.IsAvailable(AdType::Interstitial));
    std::vector<std::string> failed;
    auto sub = facade.OnFailedShowed.Subscribe([&](const std::string& id, AdType) { failed.push_back(id); });
    facade.Show(AdType::Rewarded, "tag");
    rig.Frames(3);
    EXPECT_EQ(failed, std::vector<std::string>{"Unknown"});
}

} // namespace

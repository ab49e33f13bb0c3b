/*
 * Drives the analytics user properties through a real container and checks what reaches the SDK's
 * file, the debug log and the preference store. MakeContainer and Start are separate steps, so a
 * test can act on the services before they initialize. The SDK's file keeps every line in the
 * order sent, starting values first, so the tests pick later updates out by position. Advert
 * counts are driven by raising the fake facade's OnShowed event.
 */
#include "AnalyticsFixture.h"

using analyticstest::AnalyticsFixture;
using core::AdType;
using core::AnalyticsUserPropertyId;
using Lines = std::vector<std::string>;

namespace {

Lines PropertyLogLines(const Lines& lines) {
    Lines out;
    for (const auto& line : lines)
        if (line.rfind("ANALYTICS: PROPERTY: ", 0) == 0) out.push_back(line);
    return out;
}

TEST_F(AnalyticsFixture, StartingValuesGoOutAtInitializeInTheirOrderWithoutWaitingForTheCheck) {
    // The store is filled before Start because the starting values are read during it. The two
    // advert counters left unset go out as 0.
    prefs->SetInt("Common.CurrentCycleNumber", 3);
    prefs->SetInt("ADS_COUNTER_BannersPerUser", 4);
    Start(); // the dependency check is still running

    EXPECT_EQ(SentProperties(), (Lines{"Language=pt_BR", "CycleNumber=3", "BannersPerUser=4",
                                       "InterstitialsPerUser=0", "RewardsPerUser=0"}));
    EXPECT_EQ(PropertyLogLines(debugLines), (Lines{"ANALYTICS: PROPERTY: set Language to value pt_BR",
                                                   "ANALYTICS: PROPERTY: set CycleNumber to value 3",
                                                   "ANALYTICS: PROPERTY: set BannersPerUser to value 4",
                                                   "ANALYTICS: PROPERTY: set InterstitialsPerUser to value 0",
                                                   "ANALYTICS: PROPERTY: set RewardsPerUser to value 0"}));
}

TEST_F(AnalyticsFixture, SetPropertyValueSendsAndTellsOnlyOnceThePropertiesExist) {
    MakeContainer();
    std::vector<AnalyticsUserPropertyId> updated;
    auto sub = Properties().OnUserPropertyUpdated.Subscribe(
        [&](AnalyticsUserPropertyId id) { updated.push_back(id); });
    // Before initialize nothing is registered: the localization controller may report this early.
    Properties().SetPropertyValue(AnalyticsUserPropertyId::Language, "en");
    container->Start();
    EXPECT_TRUE(updated.empty()); // the starting values do not count as updates

    Properties().SetPropertyValue(AnalyticsUserPropertyId::Language, "de");
    Properties().SetPropertyValue(AnalyticsUserPropertyId::CycleNumber, "7");

    const Lines sent = SentProperties();
    // Five starting values and two updates make 7; the early "en" would have made it 8. This has
    // to be an ASSERT, since sent[5] and sent[6] are read below.
    ASSERT_EQ(sent.size(), 7u);
    EXPECT_EQ(sent[0], "Language=pt_BR");
    EXPECT_EQ((Lines{sent[5], sent[6]}), (Lines{"Language=de", "CycleNumber=7"}));
    EXPECT_EQ(updated,
              (std::vector{AnalyticsUserPropertyId::Language, AnalyticsUserPropertyId::CycleNumber}));
    EXPECT_EQ(PropertyLogLines(debugLines).back(), "ANALYTICS: PROPERTY: set CycleNumber to value 7");
}

TEST_F(AnalyticsFixture, AdvertCountersCountShownAdvertsOfTheirTypeAcrossRuns) {
    Start();
    const std::size_t before = SentProperties().size();

    advertisment.OnShowed.Raise("AdMob<1>", AdType::Interstitial, "");
    advertisment.OnShowed.Raise("UnityAds<2>", AdType::Interstitial, "tag");
    advertisment.OnShowed.Raise("AdMob<3>", AdType::Rewarded, "tag");
    // The maker's own cross-promotion zones do not count.
    advertisment.OnShowed.Raise("CrosspromoBackFill<4>", AdType::Banner, "");
    advertisment.OnShowed.Raise("CrosspromoFeatured<5>", AdType::Interstitial, "");
    advertisment.OnShowed.Raise("Yandex<6>", AdType::Banner, "");

    const Lines sent = SentProperties();
    // Six adverts were raised and two came from cross-promotion zones, so four lines remain. Each
    // line carries the new total, not a step of one.
    EXPECT_EQ(
        Lines(sent.begin() + static_cast<long>(before), sent.end()),
        (Lines{"InterstitialsPerUser=1", "InterstitialsPerUser=2", "RewardsPerUser=1", "BannersPerUser=1"}));
    EXPECT_EQ(prefs->GetInt("ADS_COUNTER_InterstitialsPerUser", -1), 2);
    EXPECT_EQ(prefs->GetInt("ADS_COUNTER_RewardsPerUser", -1), 1);
    EXPECT_EQ(prefs->GetInt("ADS_COUNTER_BannersPerUser", -1), 1);

    // The next run starts from the stored counts, in the same store.
    gate.Open();
    // The first run's services go before the second container is made. The store and the SDK
    // belong to the fixture and outlive both.
    container.reset();
    Start();
    const Lines next = SentProperties();
    // The file still holds the first run's lines, so only its end is compared: the three counters
    // close the list of starting values.
    EXPECT_EQ(Lines(next.end() - 3, next.end()),
              (Lines{"BannersPerUser=1", "InterstitialsPerUser=2", "RewardsPerUser=1"}));
}

} // namespace

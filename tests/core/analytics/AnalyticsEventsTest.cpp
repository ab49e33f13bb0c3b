/*
 * Checks what game reports become on their way to the analytics SDK and to the debug log. Tests
 * report through the sender's event groups, or straight to the sink, then compare the sent events
 * and the filtered log lines with exact lists, so an extra event fails as surely as a missing one.
 * The funnels group holds the current screen, which the advert events take as their prefix, so the
 * order of screen and advert calls matters. Most tests begin after a passed dependency check; the
 * last two run the check themselves.
 */
#include "AnalyticsFixture.h"

#include "core/analytics/AnalyticsConsts.h"
#include "support/LogCapture.h"

#include <functional>
#include <ostream>

using analyticstest::AnalyticsFixture;
using core::AdType;
using core::BaseEventsSender;
using core::CrPushRateEventsGroup;
using Lines = std::vector<std::string>;

namespace {

// Every debug line of the analytics tag that is not a user property.
Lines EventLogLines(const Lines& lines) {
    Lines out;
    // Searching backwards from position 0 can match only at the start of the line, which makes
    // this a prefix test; "PROPERTY: " is looked for anywhere in the line.
    for (const auto& line : lines)
        if (line.rfind("ANALYTICS: ", 0) == 0 && line.find("PROPERTY: ") == std::string::npos)
            out.push_back(line);
    return out;
}

// Completes the dependency check before each test body, because events reported earlier would be
// dropped. Tests about the check itself use AnalyticsFixture directly.
class AnalyticsEvents : public AnalyticsFixture {
protected:
    void SetUp() override {
        Start();
        CompleteCheck();
    }
};

// Follows one report to three places: the SDK and the log get the text with "_start" added, while
// the current screen id stays plain "MainMenu".
TEST_F(AnalyticsEvents, AMainMenuStartReachesTheSdkAndTheDebugLogAsWritten) {
    Sender().FunnelsEventsGroup().StartScreen("MainMenu");

    EXPECT_EQ(SentEvents(), Lines{"Funnels=MainMenu_start"});
    EXPECT_EQ(EventLogLines(debugLines), Lines{"ANALYTICS: HALVORN_ANALYTICS_(Funnels=MainMenu_start)"});
    EXPECT_EQ(Sender().CurrentScreenId(), "MainMenu");
}

struct GroupCase {
    const char* name;
    // Takes the sender as an argument because the cases are built when the tests are registered,
    // before any fixture exists.
    std::function<void(BaseEventsSender&)> report;
    std::string sent; // "{group}={text}"
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const GroupCase& c, std::ostream* os) {
    *os << c.name;
}

class AnalyticsGroupTexts : public AnalyticsEvents, public ::testing::WithParamInterface<GroupCase> {};

// The whole list is compared, so a case must cause exactly one event; any preparation in its
// report has to send nothing.
TEST_P(AnalyticsGroupTexts, EachGroupSendsOneParameterNamedAfterItWithTheActionText) {
    const GroupCase& c = GetParam();
    c.report(Sender());
    EXPECT_EQ(SentEvents(), Lines{c.sent});
    EXPECT_EQ(EventLogLines(debugLines), Lines{"ANALYTICS: HALVORN_ANALYTICS_(" + c.sent + ")"});
}

// The last lambda turns each case's name into the test's suffix, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyticsGroupTexts,
    ::testing::Values(
        GroupCase{"FunnelStart",
                  [](BaseEventsSender& s) { s.FunnelsEventsGroup().StartScreen("ChooseCategory"); },
                  "Funnels=ChooseCategory_start"},
        GroupCase{"FunnelLevelScreen",
                  [](BaseEventsSender& s) { s.FunnelsEventsGroup().StartScreen("Practice-Transport_Sea"); },
                  "Funnels=Practice-Transport_Sea_start"},
        GroupCase{"CrosspromoAdShow",
                  [](BaseEventsSender& s) { s.KrtEventsGroup().ShowAd("interstitial_featured"); },
                  "CTR_KRT=interstitial_featured-Show"},
        GroupCase{"CrosspromoAdClick",
                  [](BaseEventsSender& s) { s.KrtEventsGroup().ClickAd("banner_backfill"); },
                  "CTR_KRT=banner_backfill-Click"},
        GroupCase{"CrosspromoIconShow", [](BaseEventsSender& s) { s.KrtEventsGroup().ShowIcon("Big"); },
                  "CTR_KRT=Big-Show"},
        GroupCase{"CrosspromoIconClick", [](BaseEventsSender& s) { s.KrtEventsGroup().ClickIcon("Small"); },
                  "CTR_KRT=Small-Click"},
        GroupCase{"PushOpen",
                  [](BaseEventsSender& s) {
                      // Push and rate actions share one group; the method called picks the "Push"
                      // or "Rate" in front of the action.
                      s.PushRateEventsGroup().LogPushAction(CrPushRateEventsGroup::ActionType::Open);
                  },
                  "CR_PUSH_RATE=Push-Open"},
        GroupCase{"PushRefuse",
                  [](BaseEventsSender& s) {
                      s.PushRateEventsGroup().LogPushAction(CrPushRateEventsGroup::ActionType::Refuse);
                  },
                  "CR_PUSH_RATE=Push-Refuse"},
        GroupCase{"RateAgree",
                  [](BaseEventsSender& s) {
                      s.PushRateEventsGroup().LogRateAction(CrPushRateEventsGroup::ActionType::Agree);
                  },
                  "CR_PUSH_RATE=Rate-Agree"},
        GroupCase{"AdvertOffer",
                  [](BaseEventsSender& s) {
                      // StartScreen here would add a "Funnels" event and break the one-event
                      // comparison.
                      s.FunnelsEventsGroup().SetScreen("MainMenu"); // current without a funnel report
                      s.AdsEventsGroup().ShowAdElement(AdType::Rewarded);
                  },
                  "CR_ADS=MainMenu-rewarded-show"},
        GroupCase{"AdvertOfferInterstitial",
                  [](BaseEventsSender& s) {
                      // Another way to set the screen without an event, and the advert text takes
                      // its prefix from it just the same.
                      s.FunnelsEventsGroup().ContinueScreen("Familiarization");
                      s.AdsEventsGroup().ShowAdElement(AdType::Interstitial);
                  },
                  "CR_ADS=Familiarization-interstitial-show"}),
    [](const ::testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

TEST_F(AnalyticsEvents, FunnelScreensChangeWithoutAReportExceptThroughTheTextStart) {
    auto& funnels = Sender().FunnelsEventsGroup();
    int changes = 0;
    // The handle is kept in a variable so that the subscription lasts for the whole test.
    auto sub = funnels.OnChangeScreen.Subscribe([&] { ++changes; });

    // Empty text is ignored by both calls: no change is raised and nothing is sent.
    funnels.StartScreen("");
    funnels.ContinueScreen("");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(funnels.CurrentScreenId(), "");

    // Starting by level id changes the screen but sends nothing, unlike starting by text; the
    // final list of sent events has no "Practice" in it.
    funnels.StartScreen(core::LevelId::Practice);
    EXPECT_EQ(funnels.CurrentScreenId(), "Practice");
    funnels.ContinueScreen(core::LevelId::MainMenu); // the menu has no screen id
    EXPECT_EQ(funnels.CurrentScreenId(), "Practice");
    // SetScreen does accept empty text and clears the screen. With the start of "Practice" that
    // makes the two changes counted below.
    funnels.SetScreen("");
    EXPECT_EQ(funnels.CurrentScreenId(), "");
    EXPECT_EQ(changes, 2);

    // Starting the same screen twice in a row is reported twice; funnel starts are not merged.
    funnels.StartScreen("MainMenu");
    funnels.StartScreen("MainMenu");
    EXPECT_EQ(SentEvents(), (Lines{"Funnels=MainMenu_start", "Funnels=MainMenu_start"}));
}

TEST_F(AnalyticsEvents, AnAdvertOfferCountsOncePerScreenVisit) {
    auto& funnels = Sender().FunnelsEventsGroup();
    auto& ads = Sender().AdsEventsGroup();

    // Sends nothing, and does not use up the offer of the screen started next.
    ads.ShowAdElement(AdType::Rewarded); // no screen yet
    funnels.StartScreen("MainMenu");
    // Three calls during one visit give a single "CR_ADS=MainMenu-rewarded-show".
    for (int i = 0; i < 3; ++i)
        ads.ShowAdElement(AdType::Rewarded);
    ads.ShowAdElement(AdType::Banner); // never an offer
    // The same screen started again is a new visit.
    funnels.StartScreen("MainMenu");
    ads.ShowAdElement(AdType::Rewarded);
    funnels.StartScreen("ChooseCategory");
    ads.ShowAdElement(AdType::Rewarded);

    // Three visits, each with its start followed by one offer; the early call, the two repeats and
    // the banner leave no trace.
    EXPECT_EQ(SentEvents(), (Lines{"Funnels=MainMenu_start", "CR_ADS=MainMenu-rewarded-show",
                                   "Funnels=MainMenu_start", "CR_ADS=MainMenu-rewarded-show",
                                   "Funnels=ChooseCategory_start", "CR_ADS=ChooseCategory-rewarded-show"}));
}

// Seven raised events give five sent ones. A rewarded advert or interstitial counts as "click"
// when it is shown for a named placement, since that means the offer was taken, while banners
// report their own shows and clicks.
TEST_F(AnalyticsEvents, FacadeShowsAndClicksCountAsTakenOffersAndBannerViews) {
    Sender().FunnelsEventsGroup().SetScreen("MainMenu");

    advertisment.OnShowed.Raise("AdMob<1>", AdType::Rewarded, "Advertisment.WatchAdsForSubcategory.2");
    // With an empty placement there was no offer to take, so this interstitial sends nothing; the
    // next one names a placement and counts.
    advertisment.OnShowed.Raise("AdMob<2>", AdType::Interstitial, ""); // shown on the game's own account
    advertisment.OnShowed.Raise("AdMob<2>", AdType::Interstitial, "Advertisment.WatchAdsForSubcategory.2");
    advertisment.OnShowed.Raise("AdMob<3>", AdType::Banner, "");
    advertisment.OnShowed.Raise("CrosspromoBackFill<4>", AdType::Banner, "");
    advertisment.OnClicked.Raise("AdMob<3>", AdType::Banner);
    // Sends nothing: the rewarded advert was already counted as a click when it was shown.
    advertisment.OnClicked.Raise("AdMob<1>", AdType::Rewarded);

    EXPECT_EQ(SentEvents(), (Lines{"CR_ADS=MainMenu-rewarded-click", "CR_ADS=MainMenu-interstitial-click",
                                   "CR_ADS=MainMenu-banner-show", "CR_ADS=MainMenu-banner-show",
                                   "CR_ADS=MainMenu-banner-click"}));
}

// Of seven entries only the string, the 64-bit integer and the double reach the SDK. The log line
// keeps all seven, with the absent value left blank and the flag written as "True".
TEST_F(AnalyticsEvents, TheSdkGetsTheValuesItTakesAndTheLogLineShowsEveryEntry) {
    Sink().LogEvent("custom", core::AnalyticsParameters{
                                  {"text", std::string("x")},
                                  {"int32", 7},
                                  {"int64", std::int64_t{5}},
                                  {"absent", std::monostate{}},
                                  {"double", 1.5},
                                  {"float", 2.5f},
                                  {"flag", true},
                              });
    // Without entries the event goes out with no "parameters" key, and its log line is the bare
    // name.
    Sink().LogEvent("bare", core::AnalyticsParameters{});
    Sink().LogEvent("list", std::vector<std::string>{"not", "sent"});

    std::vector<analyticstest::Json> events;
    // The file also holds records that are not events, so only lines with an "event" key are kept.
    for (const auto& line : FileLines())
        if (line.contains("event")) events.push_back(line);
    ASSERT_EQ(events.size(), 2u); // the list form sends nothing
    EXPECT_EQ(events[0]["event"], "custom");
    // Compared as text, so the order of the keys counts too: it follows the order in which the
    // entries were given.
    EXPECT_EQ(events[0]["parameters"].dump(), R"({"text":"x","int64":5,"double":1.5})");
    EXPECT_EQ(events[1]["event"], "bare");
    EXPECT_FALSE(events[1].contains("parameters"));
    EXPECT_EQ(
        EventLogLines(debugLines),
        (Lines{
            "ANALYTICS: custom_(text=x)_(int32=7)_(int64=5)_(absent=)_(double=1.5)_(float=2.5)_(flag=True)",
            "ANALYTICS: bare"}));
}

// Events reported before the check completes are not queued: "Logo" and "bare" are missing from
// the SDK and from the log even after it passes.
TEST_F(AnalyticsFixture, EventsBeforeTheDependencyCheckAreDroppedAndNeverSentLater) {
    Start();
    EXPECT_FALSE(Sink().IsInitialized());
    Sender().FunnelsEventsGroup().StartScreen("Logo");
    Sink().LogEvent("bare");

    CompleteCheck();
    EXPECT_TRUE(Sink().IsInitialized());
    Sender().FunnelsEventsGroup().StartScreen("MainMenu");

    EXPECT_EQ(SentEvents(), Lines{"Funnels=MainMenu_start"});
    EXPECT_EQ(EventLogLines(debugLines), Lines{"ANALYTICS: HALVORN_ANALYTICS_(Funnels=MainMenu_start)"});
    // The screen itself changed all the same.
    EXPECT_EQ(Sender().CurrentScreenId(), "MainMenu");
}

TEST_F(AnalyticsFixture, AFailedDependencyCheckSilencesEventsForTheRunButNotUserProperties) {
    // Created before Start so that it is already listening when the failed check writes its
    // message.
    testsupport::LogCapture engineLog;
    Start();
    CompleteCheck(platform::DependencyStatus::UnavailableMissing);

    EXPECT_FALSE(Sink().IsInitialized());
    EXPECT_TRUE(engineLog.Contains("Could not resolve all Firebase dependencies: UnavailableMissing"));
    Sender().FunnelsEventsGroup().StartScreen("MainMenu");
    // User properties do not depend on the check's result, so this one still goes out.
    Properties().SetPropertyValue(core::AnalyticsUserPropertyId::Language, "de");

    EXPECT_EQ(SentEvents(), Lines{});
    EXPECT_EQ(EventLogLines(debugLines), Lines{});
    // Looks only at the last property, so any sent before it do not matter.
    EXPECT_EQ(SentProperties().back(), "Language=de");
}

} // namespace

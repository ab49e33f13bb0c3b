#include "krt/ads/AdvertismentController.h"
#include "core/content/ContentService.h"
#include "core/debug/DebugService.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "krt/ads/IAskForConsent.h"
#include "krt/ads/MediationAdBehavior.h"
#include "krt/ads/WithOutConsent.h"
#include "krt/install/AdvertismentInstaller.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using core::AdType;
using krt::AdvertismentController;
using Lines = std::vector<std::string>;

namespace {

// About 0.0167, the step handed to the world; the tests count steps and do not rely on elapsed
// time.
constexpr double Frame = 1.0 / 60.0;

// Runs `work` on a thread of its own, as an ad network SDK calls back, and waits for it.
void OnNetworkThread(const std::function<void()>& work) {
    // Joining at once means the work has finished, and its effects are visible to the caller,
    // before the next test line runs. Locals captured by reference stay valid for the same reason.
    // An exception that left the work would end the process through std::terminate.
    std::thread(work).join();
}

// An ad provider with adverts loaded or not per type; what it does when asked to show is up to the test
// (a real network answers on a thread of its own).
class NetworkStandIn final : public krt::IAdBehavior {
public:
    std::map<AdType, bool> available;
    // Kept in call order and including shows that the network later reports as failed, so a
    // fallback appears here as two entries.
    std::vector<std::pair<AdType, std::string>> shows;
    // May be left empty: the show is then recorded and no report follows.
    std::function<void(AdType, const std::string&)> onShow;
    int inits = 0;

    // Stays false even after Init. The first test still finds the facade initialized, so the
    // facade's state is not a copy of this one.
    bool Initiated() const override { return false; }
    void Init() override { ++inits; }
    // operator[] adds a type that is not in the map as false, so a test lists just the types that
    // are ready.
    bool IsAvailable(AdType type) override { return available[type]; }
    void Show(AdType type, const std::string& tag) override {
        // Recorded before the callback runs, so a show set off by the network's answer lands after
        // the one that caused it.
        shows.emplace_back(type, tag);
        if (onShow) onShow(type, tag);
    }
    void Hide(AdType) override {}
    void SetBannerPause(bool) override {}
};

// The advert front end as the composition root installs it, in a world whose frames the test steps. Every
// facade event and every "DEBUG_ADS" line goes into one journal, with the thread each came on.
class AdvertismentFixture : public ::testing::Test {
protected:
    // Left to the compiler, members would go in reverse order, with _subs and the journal ahead of
    // the container. Resetting here takes the container down while the things its objects may
    // still log to exist.
    ~AdvertismentFixture() override { container.reset(); }

    // provider: a stand-in given by the test, or none (then the mediation's provider is installed).
    void Install(bool adsEnabled, krt::IAdBehavior* provider) {
        container = std::make_unique<engine::Container>(&world);
        container->Bind<core::IDebugService>().FromInstance(debug);
        // Both services are fixture members declared before the container, so the instance bound
        // here outlives it.
        container->Bind<core::IContentService>().FromInstance(adsEnabled ? adsOn : adsOff);
        if (provider)
            container->Bind<krt::IAdBehavior>().FromInstance(*provider);
        else
            container->BindInterfacesAndSelfTo<krt::MediationAdBehavior, krt::IAdBehavior>()
                .FromNewComponentOnNewGameObject()
                .AsSingle()
                .NonLazy();
        krt::AdvertismentInstaller<AdvertismentController, krt::WithOutConsent>::Install(*container);
        // Subscribed before Start because the facade raises its own "init Master" directly while
        // starting; a later subscription would miss it and the first test's journal would be
        // empty.
        Journal(Facade());
        container->Start();
    }

    AdvertismentController& Facade() { return container->Resolve<AdvertismentController>(); }
    // Steps on the calling thread, which is the one the journal takes for the main thread.
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            world.Step(Frame);
    }
    // Runs on whichever thread raised the event or logged the line, which is what makes the thread
    // check meaningful. The flag is never set back, so clearing the journal does not hide an
    // earlier call from a wrong thread.
    void Note(std::string entry) {
        journal.push_back(std::move(entry));
        if (std::this_thread::get_id() != mainThread) offMainThread = true;
    }
    // Facade events only, without the log lines.
    Lines Events() const {
        Lines out;
        // rfind with position 0 can match at the start alone, so this is a prefix test:
        // "DEBUG_ADS: AdMob<1> on closed: Rewarded" is left out, "closed AdMob<1> Rewarded" stays.
        for (const auto& e : journal)
            if (e.rfind("DEBUG_ADS: ", 0) != 0) out.push_back(e);
        return out;
    }

    // Declared ahead of the container, which is built with its address and so has to be destroyed
    // first.
    engine::World world;
    // The callback drops the text it is given; the tests read the lines from OnRawLog instead.
    core::DebugService debug{core::RuntimeEnvironment{engine::RuntimePlatform::Android, false},
                             [](std::string_view) {}};
    core::ContentService adsOn{true}, adsOff{false};
    std::unique_ptr<engine::Container> container;
    // Taken while the fixture is constructed, on the thread that then runs the test body.
    const std::thread::id mainThread = std::this_thread::get_id();
    Lines journal;
    bool offMainThread = false;

private:
    void Journal(AdvertismentController& f) {
        // A local of this method, while the callbacks live on after it returns. That is why they
        // capture with [=, this]: the copy keeps it usable, where a reference would dangle.
        auto type = [](AdType t) { return std::string(core::AdTypeName(t)); };
        _subs.push_back(debug.OnRawLog.Subscribe([this](const std::string& line) {
            // The facade's own lines; the banner rotation and the sound switcher installed with it log too.
            if (line.rfind("DEBUG_ADS: ", 0) == 0 && line.find("AdvertismentBannerController") == std::string::npos &&
                line.find("AdvertismentSoundSwitcher") == std::string::npos)
                Note(line);
        }));
        _subs.push_back(
            f.OnAdvertismentInit.Subscribe([this](const std::string& id) { Note("init " + id); }));
        _subs.push_back(f.OnLoaded.Subscribe(
            [=, this](const std::string& id, AdType t) { Note("loaded " + id + " " + type(t)); }));
        _subs.push_back(f.OnFailedLoad.Subscribe(
            [=, this](const std::string& id, AdType t) { Note("failed load " + id + " " + type(t)); }));
        _subs.push_back(f.OnClosed.Subscribe(
            [=, this](const std::string& id, AdType t) { Note("closed " + id + " " + type(t)); }));
        _subs.push_back(f.OnFinished.Subscribe(
            [=, this](const std::string& id, AdType t) { Note("finished " + id + " " + type(t)); }));
        // The tag goes in brackets so that an empty one is still visible, as "[]".
        _subs.push_back(
            f.OnShowed.Subscribe([=, this](const std::string& id, AdType t, const std::string& tag) {
                Note("showed " + id + " " + type(t) + " [" + tag + "]");
            }));
        _subs.push_back(f.OnFailedShowed.Subscribe(
            [=, this](const std::string& id, AdType t) { Note("failed showed " + id + " " + type(t)); }));
        _subs.push_back(f.OnClicked.Subscribe(
            [=, this](const std::string& id, AdType t) { Note("clicked " + id + " " + type(t)); }));
        _subs.push_back(f.OnRewardRecieved.Subscribe([this](const std::string& id, const std::string& tag) {
            Note("reward " + id + " [" + tag + "]");
        }));
    }

    // Holds the handles for the life of the fixture. Being the last member it is destroyed first,
    // before the journal and the debug service that the callbacks use.
    std::vector<engine::Subscription> _subs;
};

TEST_F(AdvertismentFixture, StartsAtOnceAndReportsItsOwnStartDirectly) {
    NetworkStandIn network;
    Install(true, &network);

    // No frame has been run yet, so both journal entries must come from Install itself: the
    // facade's own start is raised directly, not queued like a provider's report.
    EXPECT_TRUE(Facade().IsInitialized());
    EXPECT_EQ(network.inits, 1);
    EXPECT_EQ(journal, (Lines{"DEBUG_ADS: AdvertismentController start initiating...", "init Master"}));
}

TEST_F(AdvertismentFixture, ProviderReportsFromANetworkThreadAreLoggedAndRaisedOnTheMainThreadInOrder) {
    NetworkStandIn network;
    Install(true, &network);
    Facade().Show(AdType::Rewarded, "Advertisment.WatchAdsForSubcategory.2");
    // Removes the start-up line and "init Master", so the comparison below covers the provider's
    // reports alone.
    journal.clear();

    OnNetworkThread([&] {
        network.OnAdvertismentInit.Raise("AdMob<0>");
        network.OnLoaded.Raise("AdMob<123>", AdType::Rewarded);
        network.OnFailedLoad.Raise("UnityAds<7>", AdType::Interstitial, "no fill");
        network.OnShowed.Raise("AdMob<123>", AdType::Rewarded, network.shows.back().second);
        network.OnClicked.Raise("AdMob<123>", AdType::Rewarded);
        network.OnRewardRecieved.Raise("AdMob<123>", network.shows.back().second);
        network.OnFinished.Raise("AdMob<123>", AdType::Rewarded);
        network.OnFailedShowed.Raise("AdMob<9>", AdType::Interstitial);
        network.OnClosed.Raise("AdMob<123>", AdType::Rewarded);
    });
    EXPECT_TRUE(journal.empty()); // nothing before the main thread's next frame
    Frames();

    EXPECT_FALSE(offMainThread);
    // Nine reports give eighteen entries, with the log line directly ahead of its event in each
    // pair. A single frame delivers them all, so a step does not stop after the first queued
    // report.
    EXPECT_EQ(journal, (Lines{
                           "DEBUG_ADS: AdMob<0> initialized",
                           "init AdMob<0>",
                           "DEBUG_ADS: AdMob<123> on loaded: Rewarded",
                           "loaded AdMob<123> Rewarded",
                           // The error text is only in the log.
                           "DEBUG_ADS: UnityAds<7> on failed load: Interstitial with error: no fill",
                           "failed load UnityAds<7> Interstitial",
                           "DEBUG_ADS: AdMob<123> on showed: Rewarded",
                           "showed AdMob<123> Rewarded [Advertisment.WatchAdsForSubcategory.2]",
                           "DEBUG_ADS: AdMob<123> On click: Rewarded",
                           "clicked AdMob<123> Rewarded",
                           "DEBUG_ADS: AdMob<123> reward recieved: Advertisment.WatchAdsForSubcategory.2",
                           "reward AdMob<123> [Advertisment.WatchAdsForSubcategory.2]",
                           "DEBUG_ADS: AdMob<123> on finished: Rewarded",
                           "finished AdMob<123> Rewarded",
                           "DEBUG_ADS: AdMob<9> on failed showed: Interstitial",
                           "failed showed AdMob<9> Interstitial",
                           "DEBUG_ADS: AdMob<123> on closed: Rewarded",
                           "closed AdMob<123> Rewarded",
                       }));
}

TEST_F(AdvertismentFixture, ReportsRacingFromTwoNetworksKeepEachNetworksOrder) {
    NetworkStandIn network;
    Install(true, &network);
    journal.clear();
    constexpr int PerNetwork = 200;
    // Atomic because both network threads add to it while the main thread polls it.
    std::atomic<int> finished{0};
    auto reportLoads = [&](std::string name, AdType type) {
        // Name and type are parameters of the outer lambda and are gone once it returns, while
        // this thread is still running, so they are captured by copy. The network and the counter
        // outlive the joins and are taken by reference.
        return std::thread([&, name, type] {
            for (int i = 0; i < PerNetwork; ++i)
                network.OnLoaded.Raise(name + "<" + std::to_string(i) + ">", type);
            // Counted after the last Raise. Once the main thread reads 2, all 400 reports have
            // been raised, and one more frame is enough to deliver what is left.
            ++finished;
        });
    };
    std::thread first = reportLoads("AdMob", AdType::Interstitial);
    std::thread second = reportLoads("UnityAds", AdType::Rewarded);
    // The main thread keeps running frames meanwhile.
    while (finished.load() < 2) {
        Frames();
        std::this_thread::yield();
    }
    first.join();
    second.join();
    Frames(); // what was posted during the last frame
    // Checked first and fatally: with a report lost or doubled, the numbering checks below would
    // fail in long runs and hide the cause.
    ASSERT_EQ(Events().size(), 2u * PerNetwork);

    EXPECT_FALSE(offMainThread);
    // Two separate counters leave the interleaving free. AdMob<0>, UnityAds<0>, UnityAds<1>,
    // AdMob<1> passes, while AdMob<1> ahead of AdMob<0> fails.
    int nextAdMob = 0, nextUnity = 0;
    for (const auto& e : Events()) {
        if (e.rfind("loaded AdMob<", 0) == 0)
            EXPECT_EQ(e, "loaded AdMob<" + std::to_string(nextAdMob++) + "> Interstitial");
        else
            EXPECT_EQ(e, "loaded UnityAds<" + std::to_string(nextUnity++) + "> Rewarded");
    }
    EXPECT_EQ(nextAdMob, PerNetwork);
    EXPECT_EQ(nextUnity, PerNetwork);
}

TEST_F(AdvertismentFixture, ReportsStillQueuedWhenTheFacadeIsDisposedAreDropped) {
    NetworkStandIn network;
    Install(true, &network);
    journal.clear();
    OnNetworkThread([&] { network.OnClosed.Raise("AdMob<1>", AdType::Interstitial); });
    // No frame has run since the report above, so it is still waiting when the facade goes.
    container->Dispose();
    OnNetworkThread([&] { network.OnClosed.Raise("AdMob<1>", AdType::Interstitial); }); // nobody listens now
    // The step in which the waiting report would have come out; the journal must stay empty
    // through it.
    Frames();
    EXPECT_TRUE(journal.empty());
    // Looks at the unsubscribing itself. An empty journal would also result from a handler that
    // stayed attached and did nothing.
    EXPECT_EQ(network.OnClosed.SubscriberCount(), 0u);
}

TEST_F(AdvertismentFixture, WhileAdvertsAreDisabledShowReachesNothingAndNothingIsRaised) {
    NetworkStandIn network;
    // Both types are ready, so the disabled setting is the one thing left that can stop the shows
    // below.
    network.available = {{AdType::Interstitial, true}, {AdType::Rewarded, true}};
    // A network that answers every show on its own thread.
    network.onShow = [&](AdType type, const std::string& tag) {
        OnNetworkThread([&] { network.OnShowed.Raise("AdMob<1>", type, tag); });
    };
    Install(false, &network);
    journal.clear();

    Facade().Show(AdType::Rewarded, "Advertisment.WatchAdsForSubcategory.2");
    Facade().Show(AdType::Interstitial, "");
    Facade().Show(AdType::Interstitial, AdType::Rewarded, "tag");
    // Several frames, so that an answer queued by a show that slipped through would have time to
    // appear.
    Frames(3);
    EXPECT_TRUE(network.shows.empty());
    EXPECT_TRUE(journal.empty());

    // The forced form is not gated; a banner never reaches the provider either way.
    Facade().ShowForced(AdType::Banner, "");
    Facade().ShowForced(AdType::Rewarded, "forced");
    Frames();
    EXPECT_EQ(network.shows, (std::vector<std::pair<AdType, std::string>>{{AdType::Rewarded, "forced"}}));
    // The setting gates requests, not reports: the answer to the forced show still arrives with
    // adverts disabled.
    EXPECT_EQ(Events(), Lines{"showed AdMob<1> Rewarded [forced]"});
}

TEST_F(AdvertismentFixture, ABannerRequestNeverReachesTheProvider) {
    NetworkStandIn network;
    // Marked ready so that the refusal cannot be put down to the banner being unavailable.
    network.available[AdType::Banner] = true;
    Install(true, &network);
    Facade().Show(AdType::Banner, "");
    EXPECT_TRUE(network.shows.empty());
}

TEST_F(AdvertismentFixture, InstalledOverTheMediationAnAdvertIsAvailableOnlyAsABanner) {
    Install(true, nullptr);

    for (AdType type : {AdType::Interstitial, AdType::Rewarded, AdType::Unknown})
        EXPECT_FALSE(Facade().IsAvailable(type)) << core::AdTypeName(type);
    EXPECT_TRUE(Facade().IsAvailable(AdType::Banner));
    Facade().Show(AdType::Rewarded, "tag"); // nothing loaded: nothing happens
    Frames();
    // The journal was not cleared, so the start-up event is expected, and nothing from the
    // Rewarded request may follow it.
    EXPECT_EQ(Events(), Lines{"init Master"});

    // One facade under both names, on an object of its own that survives scene loads; the consent store
    // reports an answered consent whose answer is no.
    EXPECT_EQ(&container->Resolve<core::IAdvertismentController>(),
              static_cast<core::IAdvertismentController*>(&Facade()));
    EXPECT_TRUE(Facade().Owner().IsPersistent());
    EXPECT_EQ(Facade().Owner().Name(), "AdvertismentController");
    auto& consent = container->Resolve<krt::IAskForConsent>();
    // True goes in and ConsentResult still gives false, so the answer does not depend on what is
    // passed here.
    consent.SetConsentResult(true);
    EXPECT_TRUE(consent.ConsentExists());
    EXPECT_FALSE(consent.ConsentResult());

    // Its reports still come through to the main thread.
    auto& mediation = container->Resolve<krt::MediationAdBehavior>();
    OnNetworkThread([&] { mediation.Loaded("AdMob<5>", AdType::Interstitial); });
    Frames();
    EXPECT_EQ(Events().back(), "loaded AdMob<5> Interstitial");
}

TEST_F(AdvertismentFixture, WithoutAProviderOnlyABannerIsAvailable) {
    // Put together by hand because Install binds a provider in both of its branches. No journal is
    // subscribed here.
    container = std::make_unique<engine::Container>(&world);
    container->Bind<core::IDebugService>().FromInstance(debug);
    container->Bind<core::IContentService>().FromInstance(adsOn);
    krt::AdvertismentInstaller<AdvertismentController, krt::WithOutConsent>::Install(*container);
    container->Start();

    EXPECT_TRUE(Facade().IsAvailable(AdType::Banner));
    EXPECT_FALSE(Facade().IsAvailable(AdType::Rewarded));
    // Neither form has a provider to call. The test passes if both return normally and the facade
    // still counts as initialized.
    Facade().Show(AdType::Rewarded, "tag");
    Facade().Show(AdType::Interstitial, AdType::Rewarded, "tag");
    EXPECT_TRUE(Facade().IsInitialized());
}

// ---- the two-type show ----

struct FallbackCase {
    // Also becomes the last part of the test's name, so it must be unique within the suite and
    // made of letters, digits or underscores.
    const char* name;
    AdType first, second;
    // Types left out count as not ready.
    std::map<AdType, bool> available;
    std::optional<AdType> failsToShow; // the network reports this type failed, on its own thread
    std::vector<AdType> expectedShows;
    // Text the engine log must contain. Left empty, the log must hold no lines at all.
    std::optional<std::string> expectedError;
};
// gtest finds this overload by argument-dependent lookup and prints the case name where it would
// otherwise dump the struct's bytes.
void PrintTo(const FallbackCase& c, std::ostream* os) {
    *os << c.name;
}

class TwoTypeShow : public AdvertismentFixture, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(TwoTypeShow, ShowsTheFirstAvailableTypeAndFallsBackWhenItFailsToShow) {
    const FallbackCase& c = GetParam();
    NetworkStandIn network;
    network.available = c.available;
    network.onShow = [&](AdType type, const std::string& tag) {
        OnNetworkThread([&] {
            // Comparing a value with an empty optional gives false, so cases without a failure
            // need no check of their own.
            if (type == c.failsToShow) {
                // A report for another type first: the guard ignores it.
                network.OnShowed.Raise("AdMob<2>", AdType::Banner, "");
                network.OnFailedShowed.Raise("AdMob<1>", type);
            } else {
                network.OnShowed.Raise("AdMob<1>", type, tag);
            }
        });
    };
    Install(true, &network);
    // Opened after Install, so anything logged during start-up does not count against the cases
    // that expect an empty log.
    testsupport::LogCapture engineLog;

    Facade().Show(c.first, c.second, "gift");
    // The first frame delivers the failure report, which can set off the second show; the answer
    // to that show is posted meanwhile and may need the next frame. In FirstFailsSecondReady the
    // Interstitial fails, then Rewarded is shown.
    Frames(2);

    std::vector<AdType> shown;
    for (const auto& [type, tag] : network.shows) {
        shown.push_back(type);
        // The fallback show must carry the caller's tag too, not an empty one.
        EXPECT_EQ(tag, "gift");
    }
    EXPECT_EQ(shown, c.expectedShows);
    EXPECT_FALSE(offMainThread);
    if (c.expectedError)
        EXPECT_TRUE(engineLog.Contains(*c.expectedError)) << *c.expectedError;
    else
        EXPECT_TRUE(engineLog.Lines().empty());
}

// Says that the Show with two types does not support a banner. The log is searched for this text,
// so a change to the controller's message has to be made here as well.
const std::string BannerError =
    "Метод Show(AdType adType1, AdType adType2, string tag) не поддерживает баннера!";
// Says that the two types must not be equal. It is logged, yet the show goes ahead, as
// EqualTypesLoggedAndShown expects.
const std::string EqualError =
    "Метод Show(AdType adType1, AdType adType2, string tag) не поддерживает одинковые AdType";

// An empty {} means no type ready, no failure, no shows or no error, depending on its place. In
// the banner cases Rewarded is ready and still not shown: a banner in either position refuses the
// whole call and does not fall through to the other type. FirstFailsSecondNotReady ends after one
// show, so availability is checked again for the fallback.
INSTANTIATE_TEST_SUITE_P(
    Cases, TwoTypeShow,
    ::testing::Values(FallbackCase{"FirstReady",
                                   AdType::Interstitial,
                                   AdType::Rewarded,
                                   {{AdType::Interstitial, true}, {AdType::Rewarded, true}},
                                   {},
                                   {AdType::Interstitial},
                                   {}},
                      FallbackCase{"OnlySecondReady",
                                   AdType::Interstitial,
                                   AdType::Rewarded,
                                   {{AdType::Rewarded, true}},
                                   {},
                                   {AdType::Rewarded},
                                   {}},
                      FallbackCase{"FirstFailsSecondReady",
                                   AdType::Interstitial,
                                   AdType::Rewarded,
                                   {{AdType::Interstitial, true}, {AdType::Rewarded, true}},
                                   AdType::Interstitial,
                                   {AdType::Interstitial, AdType::Rewarded},
                                   {}},
                      FallbackCase{"FirstFailsSecondNotReady",
                                   AdType::Interstitial,
                                   AdType::Rewarded,
                                   {{AdType::Interstitial, true}},
                                   AdType::Interstitial,
                                   {AdType::Interstitial},
                                   {}},
                      FallbackCase{"NeitherReady", AdType::Interstitial, AdType::Rewarded, {}, {}, {}, {}},
                      FallbackCase{"EqualTypesLoggedAndShown",
                                   AdType::Rewarded,
                                   AdType::Rewarded,
                                   {{AdType::Rewarded, true}},
                                   {},
                                   {AdType::Rewarded},
                                   EqualError},
                      FallbackCase{"BannerFirstRefused",
                                   AdType::Banner,
                                   AdType::Rewarded,
                                   {{AdType::Rewarded, true}},
                                   {},
                                   {},
                                   BannerError},
                      FallbackCase{"BannerSecondRefused",
                                   AdType::Rewarded,
                                   AdType::Banner,
                                   {{AdType::Rewarded, true}},
                                   {},
                                   {},
                                   BannerError}),
    [](const ::testing::TestParamInfo<FallbackCase>& info) { return std::string(info.param.name); });

} // namespace

/*
 * Follows a player's rating from the offer through the popup to the store page, the feedback mail
 * or a plain close. The real popup, rate controller, feedback controller and request checker run
 * in one app container, while the gate, the connection and the system dialogs wait for the test to
 * decide. A typical test opens the popup, taps a smile, answers the gate, lets the popup settle
 * and then reads the links, events and voting flag. A second fixture runs the same road with the
 * two-page popup, and the closing tests check layout on the screen and in each language.
 */
#include "../../core/popups/PopupLook.h"

#include "core/analytics/BaseEventsSender.h"
#include "core/analytics/IAdvertismentController.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/dialogs/ISystemDialogService.h"
#include "core/internet/IInternetConnection.h"
#include "core/localization/ILocalizationController.h"
#include "core/parental/IParentalControl.h"
#include "core/popups/AskingGate.h"
#include "core/popups/PopupsConfigLoader.h"
#include "core/team/HalvornTeamHolder.h"
#include "core/textinput/RichTextInput.h"
#include "engine/device/DeviceServices.h"
#include "frontend/feedback/FeedbackController.h"
#include "frontend/rate/BaseRatePopup.h"
#include "frontend/rate/FeedbackRequestChecker.h"
#include "frontend/rate/PopupRate.h"
#include "frontend/rate/RateController.h"
#include "frontend/rate/RatePopupTemplate.h"
#include "gameplay/cycle/CurrentCycle.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include "BuildPaths.h"

using core::PopupId;
using frontend::FeedbackRequestChecker;

namespace {

// The shipped English table.
struct EnglishTexts final : core::ILocalizationController {
    nlohmann::json texts;
    EnglishTexts() {
        std::ifstream in(std::string(GAME_SOURCE_RESOURCES) + "/Localization/Text/en.json");
        // Reading fails loudly: a missing or broken file makes the parser throw, and a missing
        // "TextValues" makes at() throw, so no test runs on an empty table.
        texts = nlohmann::json::parse(in).at("TextValues");
    }
    std::string DefaultLanguageCode() const override { return "en"; }
    std::string CurrentRawLanguageCode() const override { return "en"; }
    std::string CurrentLanguageCode() const override { return "en"; }
    bool IsArabic() const override { return false; }
    std::string GetLanguageCode() const override { return "en"; }
    void LocalizationChange(std::string_view, bool) override {}
    bool HasText(std::string_view key) const override { return texts.contains(key); }
    std::string GetText(std::string_view key) const override {
        // An unknown key comes back as itself, so a missing text shows up in a failed comparison
        // as its key.
        return texts.value(std::string(key), std::string(key));
    }
    std::optional<std::string> GetLocalizedObject(std::string_view) const override { return std::nullopt; }
};

// A connection the test switches by hand. The check answers at once, inside the call, so no frames
// are needed between the question and its result.
struct SwitchableInternet final : core::IInternetConnection {
    bool present = true;
    int lostMessages = 0;
    bool IsInternetExists() const override { return present; }
    void CheckConnection(std::function<void()> ok, std::function<void()> fail,
                         core::LostInternetMessage) override {
        if (present) {
            if (ok) ok();
            return;
        }
        // Failed checks and direct requests for the message share one counter.
        ++lostMessages;
        if (fail) fail();
    }
    void ShowLostInternetMessage(core::LostInternetMessage, std::function<void()>) override {
        // The message is only counted; its callback is never run.
        ++lostMessages;
    }
};

// Keeps system dialogs open until the test answers them, which lets a test look at the application
// while a question is pending.
struct HeldDialogs final : core::ISystemDialogService {
    std::vector<core::MobileSystemDialog> shown;
    bool unavailable = false; // a platform that cannot show one answers false
    bool Show(core::MobileSystemDialog dialog) override {
        // A refused dialog is not recorded, so `shown` holds only questions that are really
        // waiting.
        if (unavailable) return false;
        shown.push_back(std::move(dialog));
        return true;
    }
    // Presses the answer whose label is `label`; the dismiss action for "".
    void Answer(const std::string& label) {
        ASSERT_FALSE(shown.empty());
        // The newest dialog is copied and removed before its action runs, because the action may
        // show another dialog and so change the vector under a reference.
        auto dialog = shown.back();
        shown.pop_back();
        if (label.empty()) {
            // A dialog may come without a dismiss action; the check avoids calling an empty
            // function.
            if (dialog.OnDissmiss()) dialog.OnDissmiss()();
            return;
        }
        // A label that matches no button presses nothing, yet the dialog is already gone from
        // `shown`.
        for (const auto& b : dialog.Buttons())
            if (b.ButtonLabel() == label) b.Action();
    }
};

// Keeps only the values sent under CR_PUSH_RATE, so the lists compared below hold the rating steps
// and are not disturbed by other events.
struct RateEvents final : core::IAnalyticsService {
    std::vector<std::string> events;
    void Initialize() override {}
    std::string_view Name() const override { return "Recording"; }
    std::string_view Version() const override { return ""; }
    bool IsInitialized() const override { return true; }
    void LogEvent(std::string_view) override {}
    void LogEvent(std::string_view, const std::vector<std::string>&) override {}
    void LogEvent(std::string_view, const core::AnalyticsParameters& parameters) override {
        for (const auto& p : parameters)
            if (p.key == "CR_PUSH_RATE") events.push_back(core::AnalyticsValueText(p.value));
    }
    void SetUserProperty(core::AnalyticsUserPropertyId, std::string_view) override {}
};

// The event sender cannot be built without an advert controller; this one has nothing ready and
// ignores requests.
struct NoAdverts final : core::IAdvertismentController {
    bool IsInitialized() const override { return true; }
    bool IsAvailable(core::AdType) const override { return false; }
    void Show(core::AdType, const std::string&) override {}
    void ShowForced(core::AdType, const std::string&) override {}
    void Show(core::AdType, core::AdType, const std::string&) override {}
};

// The rating road in a real app container: the shipped popup table, the rate controller, the mail
// composer and the checker, with the gate, the network and the native dialogs in the test's hands.
class Rating : public ::testing::Test {
public:
    popuptest::PackedResources packed;
    popuptest::AskingGate gate;
    SwitchableInternet internet;
    HeldDialogs dialogs;
    EnglishTexts english;
    RateEvents analytics;
    NoAdverts adverts;
    // Takes references to the two doubles, so it must stay declared after them.
    core::BaseEventsSender sender{analytics, adverts};
    engine::DeviceServices device;
    core::HalvornTeamHolder teams{"com.halvorn.murreltrain"};
    std::unique_ptr<popuptest::PopupHarness> rig;
    std::unique_ptr<gameplay::CurrentCycle> cycle;
    // Counts how often the close action handed over in Open has run.
    int closed = 0;

    void SetUp() override {
        sender.Initialize();
        teams.Initialize();
        device.SetAppId("com.halvorn.murreltrain");
        device.Urls().SetRecording(true);
        popuptest::PopupHarness::Options options;
        // Virtual, and called from SetUp and not from a constructor, so that a derived fixture's
        // table is the one used.
        options.table = Table();
        options.appBindings = [this](engine::Container& app) {
            app.Bind<core::IParentalControl>().FromInstance(gate);
            app.Bind<core::IInternetConnection>().FromInstance(internet);
            app.Bind<core::ISystemDialogService>().FromInstance(dialogs);
            app.Bind<core::BaseEventsSender>().FromInstance(sender);
            app.Bind<engine::DeviceServices>().FromInstance(device);
            app.Bind<core::HalvornTeamHolder>().FromInstance(teams);
            app.Bind<core::ILocalizationController>().FromInstance(english);
            app.BindInterfacesAndSelfTo<frontend::FeedbackController>()
                .FromFactory([](engine::Container& c) { return frontend::FeedbackController::Create(c); })
                .AsSingle()
                .AsInitializable();
            frontend::RateInstaller::Install(app, false);
        };
        rig = std::make_unique<popuptest::PopupHarness>(options);
        // The popup can be opened only once its template is in the world, and the world comes with
        // the harness.
        frontend::RegisterRatePopupTemplate(rig->world);
        // Kept outside the container; it refers to the harness's level changer and preferences.
        cycle = std::make_unique<gameplay::CurrentCycle>(*rig->changer, rig->prefs);
    }
    void TearDown() override {
        // The cycle goes before the harness whose parts it refers to.
        cycle.reset();
        rig.reset();
    }
    virtual std::vector<core::PopupData> Table() const { return core::PopupsConfigLoader::LoadConfig(); }
    popuptest::PopupHarness& h() { return *rig; }
    frontend::RateController& Rate() { return h().app->Resolve<frontend::RateController>(); }
    // Each call makes a new checker over the same preferences, cycle and controller. What has
    // already been offered is remembered in the preferences, not in the checker.
    FeedbackRequestChecker Checker() { return FeedbackRequestChecker(h().prefs, cycle.get(), &Rate()); }

    // Shows the Rate popup, waits for it to settle and returns it as T. It throws when the top
    // popup is missing or of another type, because a function returning a reference cannot use
    // ASSERT; gtest reports the exception as a failure.
    template <class T = frontend::PopupRate> T& Open() {
        h().manager->ShowPopup(PopupId::Rate, {}, core::PopupArgs(core::PopupAction([this] { ++closed; })));
        h().Settle();
        auto* popup = dynamic_cast<T*>(h().Top());
        if (!popup) throw std::runtime_error("the rate popup did not open");
        return *popup;
    }
    // The path starts at the top popup's root. Only two frames follow, so an animation begun by
    // the tap may still be running, and a test that needs its end calls Settle or Seconds itself.
    void Tap(const char* path) {
        engine::Transform* found = h().Top()->Owner().FindChild(path);
        // Leaves this helper only; the calling test goes on after the failure.
        ASSERT_NE(found, nullptr) << path;
        h().Tap(found->Owner());
        h().Frames(2);
    }
    const std::vector<std::string>& Links() { return device.Urls().Recorded(); }
};

} // namespace

TEST_F(Rating, TheOfferComesInCycles2And6AndEveryTenthAfterOnceEach) {
    auto checker = Checker();
    std::vector<int> offered;
    // After cycle 6 the step is ten: 6 + 10 = 16, then 26 and 36. The second call within each
    // cycle must refuse, since the first has stored that number.
    for (int n = 0; n <= 36; ++n) {
        cycle->SetCycleNumber(n);
        if (checker.CheckFeedbackRequest()) offered.push_back(n);
        EXPECT_FALSE(checker.CheckFeedbackRequest()) << "asked twice in cycle " << n;
    }
    EXPECT_EQ(offered, (std::vector<int>{2, 6, 16, 26, 36}));
    // The offered cycles are stored as a JSON array of numbers in the order they came up.
    EXPECT_EQ(h().prefs.GetString(std::string(FeedbackRequestChecker::FeedbackRequestPrefsKey), ""),
              "[2,6,16,26,36]");
}

TEST_F(Rating, AStoredListCountsAndADamagedOneReadsAsEmpty) {
    const std::string key(FeedbackRequestChecker::FeedbackRequestPrefsKey);
    cycle->SetCycleNumber(6);
    // Cycle 6 would normally bring the offer; here the stored 6 alone holds it back.
    h().prefs.SetString(key, "[2,6]");
    EXPECT_FALSE(Checker().CheckFeedbackRequest());
    // The four texts are a cut-off array, an object, a bare number and an array holding a string.
    // Even the last two, which mention 6, must not count as "6 was offered".
    for (const char* damaged : {"[2,", "{\"a\":1}", "6", "[\"6\"]"}) {
        SCOPED_TRACE(damaged);
        // Written anew on each pass, because the previous one left "[6]", which would refuse the
        // offer.
        h().prefs.SetString(key, damaged);
        EXPECT_TRUE(Checker().CheckFeedbackRequest());
        // The damaged text is replaced by a fresh list, not added to.
        EXPECT_EQ(h().prefs.GetString(key, ""), "[6]");
    }
}

TEST_F(Rating, OnceRatedNoCycleOffersItAgain) {
    // The voting flag overrules the schedule: these are the same five cycles that bring the offer
    // in the test above.
    Rate().SetVotingAvailable(false);
    auto checker = Checker();
    for (int n : {2, 6, 16, 26, 36}) {
        cycle->SetCycleNumber(n);
        EXPECT_FALSE(checker.CheckFeedbackRequest()) << n;
    }
}

TEST_F(Rating, AHappySmileOpensTheStorePageOnlyOnlineAndAfterTheGate) {
    Open();
    internet.present = false;
    Tap("Window/RatePage/SmileHappy");
    EXPECT_EQ(gate.asked, 1);
    gate.Answer(true);
    h().Settle();
    // A right gate answer without a connection uses up nothing: the popup stays, the vote is still
    // available and "Rate-Agree" is not logged. That is what lets the second smile below work.
    EXPECT_EQ(internet.lostMessages, 1);
    EXPECT_TRUE(Links().empty());
    EXPECT_EQ(h().manager->LastPopupId(), PopupId::Rate);
    EXPECT_TRUE(Rate().IsVotingAvailable());
    EXPECT_EQ(analytics.events, std::vector<std::string>{"Rate-Open"});

    // The connection returns while the popup is still open, and the other good smile now goes all
    // the way to the store.
    internet.present = true;
    Tap("Window/RatePage/SmileLove");
    gate.Answer(true);
    h().Settle();
    EXPECT_EQ(Links(), std::vector<std::string>{"market://details?id=com.halvorn.murreltrain"});
    EXPECT_FALSE(Rate().IsVotingAvailable());
    EXPECT_FALSE(h().manager->IsAnyPopupsOpened());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"Rate-Open", "Rate-Agree"}));
    EXPECT_TRUE(dialogs.shown.empty()); // a rated popup closes without asking
}

TEST_F(Rating, TheSadSmileTurnsToTheNoteWhichGoesOutAsMail) {
    auto& popup = Open();
    Tap("Window/RatePage/SmileSad");
    EXPECT_TRUE(popup.ShowsFeedbackPage());
    // Turning to the note page needs no permission; the gate comes in only when the note is sent.
    EXPECT_EQ(gate.asked, 0);
    EXPECT_FALSE(h().Top()->Owner().FindChild("Window/RatePage")->Owner().ActiveSelf());
    // Hands the popup a function to fetch the text from, so no typing is needed.
    popup.SetFeedbackText([] { return std::string("More trains!"); });
    Tap("Window/FeedbackPage/SendButton");
    gate.Answer(true);
    h().Settle();
    ASSERT_EQ(Links().size(), 1u);
    EXPECT_TRUE(Links()[0].starts_with("mailto:support.zq1@halvorn.example?subject=")) << Links()[0];
    // The note is percent-encoded in the link: the space becomes %20 and the exclamation mark %21.
    EXPECT_NE(Links()[0].find("More%20trains%21"), std::string::npos) << Links()[0];
    // Sending a note uses up the vote just as the store page does, though it is logged as
    // "Rate-Refuse".
    EXPECT_FALSE(Rate().IsVotingAvailable());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"Rate-Open", "Rate-Refuse"}));
}

TEST_F(Rating, ClosingUnratedAsksOnceAtATimeAndNoKeepsItWorking) {
    Open();
    h().manager->ClosePopup();
    h().Settle();
    // The popup is still open at this point; the close waits for the answer to this question.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].BodyText(), "Close without rating the game?");
    // Asked again while the question is up, the popup refuses at once and asks nothing more.
    bool refused = false;
    // The first callback would mean the close was allowed, which must not happen while a question
    // is pending; the second reports the refusal, and it has to come before the call returns.
    dynamic_cast<frontend::PopupRate*>(h().Top())->AskToClosePopup([] { FAIL() << "closed"; },
                                                                   [&] { refused = true; });
    EXPECT_TRUE(refused);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    dialogs.Answer("No, stay");
    h().Settle();
    EXPECT_EQ(h().manager->LastPopupId(), PopupId::Rate);

    // Still touchable: the sad smile turns the page.
    Tap("Window/RatePage/SmileSad");
    EXPECT_TRUE(dynamic_cast<frontend::PopupRate*>(h().Top())->ShowsFeedbackPage());

    // The earlier "No" must have cleared the pending state, or this second close would be refused
    // without a question.
    h().manager->ClosePopup();
    h().Settle();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    dialogs.Answer(""); // dismissed: as the yes
    h().Settle();
    EXPECT_FALSE(h().manager->IsAnyPopupsOpened());
    EXPECT_EQ(closed, 1);
    // Leaving without rating keeps the vote, so the offer can come again in a later cycle.
    EXPECT_TRUE(Rate().IsVotingAvailable());
    // The sad smile and the close together leave a single "Rate-Refuse".
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"Rate-Open", "Rate-Refuse"}));
}

TEST_F(Rating, WithoutACloseQuestionTheCloseGoesAhead) {
    // When the dialog service answers false, nobody could ever reply to the question. The popup
    // must then close by itself, or it would block the popup stack.
    dialogs.unavailable = true;
    Open();
    h().manager->ClosePopup();
    h().Settle();
    EXPECT_FALSE(h().manager->IsAnyPopupsOpened());
    EXPECT_EQ(closed, 1);
    // The stack is free: the next popup shows.
    h().manager->ShowPopup(PopupId::Rate);
    h().Settle();
    EXPECT_EQ(h().manager->LastPopupId(), PopupId::Rate);
}

namespace {

// The same road with the two-page popup named for the Rate id.
class TwoPageRating : public Rating {
public:
    std::vector<core::PopupData> Table() const override {
        auto table = core::PopupsConfigLoader::LoadConfig();
        // Taken by reference, so the change reaches the table that is returned. Only the path
        // differs; the Rate id and the rest of the record stay as loaded.
        for (auto& record : table)
            if (record.PopupId == PopupId::Rate) record.ResourcesPath = frontend::RatePopupPaths::RatePages;
        return table;
    }
    // Reads the result from the same feedback controller the popup reports to.
    bool FeedbackSuccess() {
        return h().app->Resolve<frontend::FeedbackController>().FeedbackRequestSuccess();
    }
};

} // namespace

TEST_F(TwoPageRating, AGoodRatingTappedTwiceOpensTheStoreOnce) {
    Open<frontend::BaseRatePopup>();
    EXPECT_EQ(analytics.events, std::vector<std::string>{"Rate-Open"});
    Tap("Window/RatePage/SmileLove");
    // The second tap lands while the first one's question is still waiting. It must not raise
    // another, so the gate's count stays at one and a single answer opens a single link.
    Tap("Window/RatePage/SmileLove");
    h().Settle();
    // Through the gate again on the way to the store.
    EXPECT_EQ(gate.asked, 1);
    gate.Answer(true);
    h().Settle();
    EXPECT_EQ(Links(), std::vector<std::string>{"market://details?id=com.halvorn.murreltrain"});
    EXPECT_FALSE(h().manager->IsAnyPopupsOpened());
    EXPECT_TRUE(FeedbackSuccess());
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"Rate-Open", "Rate-Agree"}));
}

TEST_F(TwoPageRating, ABadRatingSlidesInTheNoteWhichIsSentOnce) {
    auto& popup = Open<frontend::BaseRatePopup>();
    Tap("Window/RatePage/SmileSad");
    // Half a second is enough for the pages to change places. The Send button is still growing
    // then, and another 0.3 seconds brings it to full size, within a thousandth.
    h().Seconds(0.5);
    engine::Transform* feedback = popup.Owner().FindChild("Window/FeedbackPage");
    ASSERT_NE(feedback, nullptr);
    EXPECT_TRUE(feedback->Owner().ActiveSelf());
    EXPECT_FALSE(popup.Owner().FindChild("Window/RatePage")->Owner().ActiveSelf());
    h().Seconds(0.3);
    EXPECT_NEAR(feedback->Owner().FindChild("SendButton")->LocalScale().x, 1.0f, 1e-3f);
    Tap("Window/FeedbackPage/SendButton");
    // Tapped again before the gate is answered; one answer must still produce one mail.
    Tap("Window/FeedbackPage/SendButton");
    gate.Answer(true);
    h().Settle();
    ASSERT_EQ(Links().size(), 1u);
    EXPECT_TRUE(Links()[0].starts_with("mailto:support.zq1@halvorn.example"));
    EXPECT_TRUE(FeedbackSuccess());
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"Rate-Open", "Rate-Refuse"}));
}

// A question left unanswered or answered wrong keeps Send working; the note's words go into the mail.
TEST_F(TwoPageRating, AWrongGateAnswerLeavesSendWorking) {
    auto& popup = Open<frontend::BaseRatePopup>();
    Tap("Window/RatePage/SmileSad");
    // The 0.5 and 0.3 seconds of the test above taken together, so the page is in place and Send
    // is at full size.
    h().Seconds(0.8);
    auto* note = popup.Owner().FindChild("Window/FeedbackPage/NoteField");
    ASSERT_NE(note, nullptr);
    // The text goes in through the real input field, so the test also covers the way from the
    // field to the mail.
    note->Owner().GetComponent<core::RichTextInput>()->SetText("Slower trains");
    Tap("Window/FeedbackPage/SendButton");
    gate.Answer(false);
    h().Settle();
    EXPECT_TRUE(Links().empty());
    Tap("Window/FeedbackPage/SendButton");
    // The wrong answer has released the button: the second tap raises a question of its own.
    EXPECT_EQ(gate.asked, 2);
    gate.Answer(true);
    h().Settle();
    ASSERT_EQ(Links().size(), 1u);
    EXPECT_NE(Links()[0].find("Slower%20trains"), std::string::npos) << Links()[0];
}

TEST_F(TwoPageRating, TheCloseButtonAsksAndOnlyYesCloses) {
    Open<frontend::BaseRatePopup>();
    Tap("Window/CloseButton");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // This popup gives its question no dismiss action, unlike PopupRate, where dismissing counts
    // as yes. Only the two labelled answers are possible here.
    EXPECT_FALSE(dialogs.shown[0].OnDissmiss());
    // After "No, stay" the close button has to work again, which the second tap below relies on.
    dialogs.Answer("No, stay");
    h().Settle();
    EXPECT_EQ(h().manager->LastPopupId(), PopupId::Rate);
    Tap("Window/CloseButton");
    dialogs.Answer("Yes, close");
    h().Settle();
    EXPECT_FALSE(h().manager->IsAnyPopupsOpened());
    // Closing without touching a smile is logged as a refusal too, and only when the close is
    // confirmed.
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"Rate-Open", "Rate-Refuse"}));
}

namespace {
// Passed to the look checks, which bring up their own harness and need the Rate template
// registered in its world.
void RegisterRate(popuptest::PopupHarness& h) {
    frontend::RegisterRatePopupTemplate(h.world);
}
// The parameter is the path of one language's text table.
class RatePopupLanguage : public ::testing::TestWithParam<std::filesystem::path> {};
} // namespace

TEST(RatePopupLook, FitsTheScreen) {
    popuptest::ExpectPopupsFitTheScreen({PopupId::Rate}, RegisterRate);
}

// Runs once per language, so a translation too long for its box fails under that language's own
// test name.
TEST_P(RatePopupLanguage, EveryLabelFitsItsBox) {
    popuptest::ExpectLabelsFitInLanguage(GetParam(), {PopupId::Rate}, RegisterRate);
}

// The cases come from the list of text tables and not from names written here, so a table added to
// that list is covered without a change in this test.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, RatePopupLanguage, ::testing::ValuesIn(popuptest::ShippedTextTables()),
                         popuptest::LanguageName);

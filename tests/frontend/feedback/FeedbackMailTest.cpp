/*
 * Checks how the feedback controller puts device facts, translated formats and typed text into a
 * mailto address, and how the feedback buttons get there. The Mail fixture sets the device's
 * address opener to recording, so a test reads the finished address and no mail program starts.
 * FeedbackButtons builds on it and binds the controller next to a gate and a connection that the
 * test switches by hand. A click there passes the parent's gate first, then the connection check,
 * and only then opens the mail.
 */
#include "../../core/popups/PopupHarness.h"

#include "core/debug/IDebugService.h"
#include "core/internet/IInternetConnection.h"
#include "core/localization/ILocalizationController.h"
#include "core/parental/IParentalControl.h"
#include "core/popups/AskingGate.h"
#include "core/team/HalvornTeamHolder.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/Reachability.h"
#include "frontend/feedback/CustomPopupFeedbackButton.h"
#include "frontend/feedback/FeedbackController.h"

#include <gtest/gtest.h>

#include <map>

using frontend::FeedbackController;

namespace {

// The English formats of the shipped table, or any the test gives.
struct MapLocalization final : core::ILocalizationController {
    // The transparent comparison lets the lookups below take a string_view without building a
    // string. The title uses its places out of order, with {0} last, so filling them by position
    // instead of by number would show.
    std::map<std::string, std::string, std::less<>> texts{
        {"Feedback.Mail.Title", "{1}, version {2} ({3}): {0}"},
        {"Feedback.Mail.Rate", "Rating"},
        {"Feedback.Mail.Feedback", "Feedback"},
        {"Common.AppName", "Murrel's Train"},
        {"Feedback.Mail.Body", "{0}|{1}|{2}|{3}|{4}|{5}"},
    };
    // Lower case on purpose: the tests expect PT-BR in the mail, so the capitals must come from
    // the controller.
    std::string code = "pt-br";
    std::string DefaultLanguageCode() const override { return "en"; }
    std::string CurrentRawLanguageCode() const override { return code; }
    std::string CurrentLanguageCode() const override { return code; }
    bool IsArabic() const override { return false; }
    std::string GetLanguageCode() const override { return code; }
    void LocalizationChange(std::string_view, bool) override {}
    bool HasText(std::string_view key) const override { return texts.contains(key); }
    std::string GetText(std::string_view key) const override {
        const auto it = texts.find(key);
        // An unknown key comes back as its own text, so a missing entry shows up in the result
        // instead of as an empty string.
        return it == texts.end() ? std::string(key) : it->second;
    }
    std::optional<std::string> GetLocalizedObject(std::string_view) const override { return std::nullopt; }
};

// All four ways of logging end in one list, so a test sees the lines in the order they were
// written. A tag is joined to its message with a space, and the colour is dropped.
struct NotingDebug final : core::IDebugService {
    std::vector<std::string> lines;
    void Initialize() override {}
    void Dispose() override {}
    void Log(std::string_view m) override { lines.emplace_back(m); }
    void Log(std::string_view m, engine::Color) override { lines.emplace_back(m); }
    void Log(std::string_view t, std::string_view m) override {
        lines.push_back(std::string(t) + " " + std::string(m));
    }
    void Log(std::string_view t, std::string_view m, engine::Color) override {
        lines.push_back(std::string(t) + " " + std::string(m));
    }
};

struct Mail : ::testing::Test {
    MapLocalization localization;
    NotingDebug debug;
    engine::DeviceServices device;
    // Has to stand above the object built from it, because members are initialised in the order
    // they are declared.
    engine::ReachabilityOptions offline{.assumeReachableAtStart = false};
    engine::Reachability online; // never started: it answers what it assumes at start, reachable
    engine::Reachability unreachable{offline};

    // The device facts are set and recording is switched on before a controller exists. The
    // services point at members of this fixture, so a controller must not be used after the
    // fixture has gone.
    std::unique_ptr<FeedbackController> Controller(const engine::Reachability* reachability) {
        device.SetDeviceModel("Pine Book");
        device.SetOperatingSystem("Linux 6.1");
        device.SetAppVersion("1.2.3");
        device.Urls().SetRecording(true);
        FeedbackController::Services s;
        s.debug = &debug;
        s.localization = &localization;
        s.device = &device;
        s.reachability = reachability;
        // A fixed time in place of the clock, so the whole body can be compared as one string.
        s.localTime = [] { return std::string("2024-05-01 14:03:09 (UTC+03)"); };
        return std::make_unique<FeedbackController>(std::move(s));
    }
};

} // namespace

TEST_F(Mail, SubjectAndBodyCarryTheFactsInTheirPlaces) {
    auto c = Controller(&online);
    EXPECT_EQ(c->GetFeedbackSubject(), "Murrel's Train, version 1.2.3 (PT-BR): Feedback");
    EXPECT_EQ(c->GetRateFeedbackSubject(), "Murrel's Train, version 1.2.3 (PT-BR): Rating");
    // The six places in turn: the typed text, the device model, the network, the system, the
    // language code and the time.
    EXPECT_EQ(c->GetFeedbackBody("Hello"),
              "Hello|Pine Book|Wi-Fi|Linux 6.1|PT-BR|2024-05-01 14:03:09 (UTC+03)");
    // With no connection the network name is empty, not a word such as "none".
    EXPECT_EQ(Controller(&unreachable)->GetNetworkType(), "");
    // A translation with a broken placeholder still gives a readable subject.
    localization.texts["Feedback.Mail.Title"] = "{1} {7} {0";
    EXPECT_EQ(c->GetFeedbackSubject(), "Murrel's Train {7} {0");
}

// Text is escaped byte by byte from UTF-8, so ü, the bytes C3 BC, becomes %C3%BC. A space must be
// %20 and not a plus sign, which mail programs may show as it stands; a typed plus is %2B.
TEST_F(Mail, EveryCharacterReachesTheMailProgramAsTyped) {
    auto c = Controller(&online);
    struct Case {
        std::string typed, subject, body;
    };
    // Mail programs want CRLF line breaks in a body; a subject is one line anyway.
    const std::vector<Case> cases{
        {"a b", "a%20b", "a%20b"},
        {"1+1", "1%2B1", "1%2B1"},
        {"x&y", "x%26y", "x%26y"},
        {"k=v", "k%3Dv", "k%3Dv"},
        {"one\ntwo", "one%0Atwo", "one%0D%0Atwo"},
        {"Grüße", "Gr%C3%BC%C3%9Fe", "Gr%C3%BC%C3%9Fe"},
        {"мама", "%D0%BC%D0%B0%D0%BC%D0%B0", "%D0%BC%D0%B0%D0%BC%D0%B0"},
        {"?#%", "%3F%23%25", "%3F%23%25"},
    };
    for (const Case& k : cases) {
        // Emptied for each case, so the single address counted below belongs to this one.
        device.Urls().ClearRecorded();
        c->OpenMailTemplate("support.zq1@halvorn.example", k.typed, k.typed);
        // Stops the test here on a wrong count, because the next line reads the first entry.
        ASSERT_EQ(device.Urls().Recorded().size(), 1u) << k.typed;
        EXPECT_EQ(device.Urls().Recorded()[0],
                  "mailto:support.zq1@halvorn.example?subject=" + k.subject + "&body=" + k.body);
    }
}

TEST_F(Mail, OffAndroidOnlyTheTwoLogLinesAreWritten) {
    auto c = Controller(&online);
    // Set after the controller was built: the platform is looked at when the mail is opened, not
    // earlier.
    device.SetPlatform(engine::RuntimePlatform::Linux);
    c->OpenMailTemplate("a@b.example", "S", "B");
    EXPECT_TRUE(device.Urls().Recorded().empty());
    EXPECT_EQ(debug.lines, (std::vector<std::string>{"FEEDBACK Subject: S", "FEEDBACK Body: B"}));
}

namespace {

// Answers at once, inside the call. When offline, the failure callback runs before the message is
// noted, so a button can react first and the kind of message it asked for is still recorded.
struct SwitchableInternet final : core::IInternetConnection {
    bool present = true;
    std::vector<core::LostInternetMessage> messages;
    bool IsInternetExists() const override { return present; }
    void CheckConnection(std::function<void()> ok, std::function<void()> fail,
                         core::LostInternetMessage m) override {
        if (present) {
            if (ok) ok();
            return;
        }
        if (fail) fail();
        messages.push_back(m);
    }
    void ShowLostInternetMessage(core::LostInternetMessage m, std::function<void()>) override {
        messages.push_back(m);
    }
};

// The feedback buttons in a real scene, behind a gate the test answers.
class FeedbackButtons : public Mail {
public:
    popuptest::AskingGate gate;
    SwitchableInternet internet;
    std::unique_ptr<FeedbackController> controller;
    core::HalvornTeamHolder teams{"com.halvorn.murreltrain"};
    // Declared last and so destroyed first, while the gate, the connection and the controller
    // bound in its container are still there.
    std::unique_ptr<popuptest::PopupHarness> rig;

    void SetUp() override {
        // Made before the harness, because the bindings below dereference it.
        controller = Controller(&online);
        popuptest::PopupHarness::Options options;
        options.appBindings = [this](engine::Container& app) {
            app.Bind<core::IParentalControl>().FromInstance(gate);
            app.Bind<core::IInternetConnection>().FromInstance(internet);
            app.Bind<FeedbackController>().FromInstance(*controller);
            app.Bind<core::HalvornTeamHolder>().FromInstance(teams);
        };
        rig = std::make_unique<popuptest::PopupHarness>(options);
    }
    template <class T> T& Button() {
        auto& o = rig->world.CreateObject("FeedbackButton");
        auto& b = o.AddComponent<T>();
        // The button is made in code, so its services are injected by hand from the active scene's
        // container before it can be clicked.
        b.Inject(*rig->world.ActiveScene().GetContainer());
        return b;
    }
};

} // namespace

TEST_F(FeedbackButtons, TheMailOpensOnlyAfterTheGateAndOnline) {
    auto& button = Button<frontend::BaseFeedbackButon>();
    button.SimulateClick();
    EXPECT_TRUE(device.Urls().Recorded().empty()); // waiting for the parent
    // The connection is lost between the click and the parent's answer. The mail must not open,
    // which shows that the connection is checked after the gate and not at the click.
    internet.present = false;
    gate.Answer(true);
    EXPECT_TRUE(device.Urls().Recorded().empty());
    EXPECT_EQ(internet.messages, std::vector{core::LostInternetMessage::transition});

    internet.present = true;
    // Being online again does not revive the earlier request: it takes a new click, and the gate
    // asks again.
    button.SimulateClick();
    gate.Answer(true);
    ASSERT_EQ(device.Urls().Recorded().size(), 1u);
    // No team lists this test's app: the general address.
    EXPECT_TRUE(device.Urls().Recorded()[0].starts_with("mailto:support@halvorn.example?subject=Murrel"));
}

TEST_F(FeedbackButtons, TheCustomButtonOpensItsOwnPopupOffline) {
    auto& button = Button<frontend::CustomPopupFeedbackButton>();
    button.SetCustomLostInternetPopup(core::PopupId::ExamplePopup1);
    internet.present = false;
    button.SimulateClick();
    gate.Answer(true);
    // Gives the popup manager time to open the popup before its id is read.
    rig->Settle();
    EXPECT_EQ(rig->manager->LastPopupId(), core::PopupId::ExamplePopup1);
    // The connection check still runs but is asked for no message of its own, so the button's
    // popup is the only thing shown.
    EXPECT_EQ(internet.messages, std::vector{core::LostInternetMessage::none});
    EXPECT_TRUE(device.Urls().Recorded().empty());
}

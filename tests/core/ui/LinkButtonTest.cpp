/*
 * Follows a click on a link button to the opened address: the parental gate comes first, then the
 * internet check, then the opener. Fakes stand in for the first two and the device's opener only
 * records, so a test can stop between steps and look at what has happened so far. HeldGate keeps
 * the transition until Answer is called, which also lets a test destroy the button or go offline
 * in between. Later tests wire the button through a container and check its label colours.
 */
#include "ButtonTestParts.h"
#include "core/parental/IParentalControl.h"
#include "core/parental/ParentalControlInstaller.h"
#include "core/internet/IInternetConnection.h"
#include "core/ui/OpenUrlButton.h"
#include "core/ui/ServicesIds.h"
#include "core/ui/urls/OpenUrlButton.h"
#include "core/ui/urls/PrivacyPolicyUrlButton.h"
#include "core/ui/urls/TermsOfUseUrlButton.h"
#include "engine/Container.h"
#include "engine/device/DeviceServices.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace buttontest;
using Links = std::vector<std::string>;

namespace {

// A gate that holds each transition until the test answers for the parent.
struct HeldGate : core::IParentalControl {
    // Holds one transition at a time: a new click replaces one that has not been answered.
    std::function<void()> transition;
    std::vector<core::ParentalControlShowMode> modes;
    engine::Event<bool> result;

    engine::Event<bool>& OnParentalControlResult() override { return result; }
    std::string Question() const override { return "2 + 3"; }
    void ControlTransition(std::function<void()> t, core::ParentalControlShowMode mode) override {
        transition = std::move(t);
        modes.push_back(mode);
    }
    void Answer() {
        // The member is emptied before the call, so a second Answer does nothing and a transition
        // that asks the gate again can store a new one.
        if (auto t = std::exchange(transition, {})) t();
    }
};

// Answers inside the call, with no waiting, so a test can check the outcome right after the gate's
// answer.
struct FakeInternet : core::IInternetConnection {
    bool online = true;
    std::vector<core::LostInternetMessage> messages;
    bool IsInternetExists() const override { return online; }
    void ShowLostInternetMessage(core::LostInternetMessage, std::function<void()>) override {}
    void CheckConnection(std::function<void()> onSuccess, std::function<void()> onFail,
                         core::LostInternetMessage message) override {
        // Recorded online as well as offline, so tests can see which message a button asks for
        // even when its link opens.
        messages.push_back(message);
        if (online && onSuccess) onSuccess();
        if (!online && onFail) onFail();
    }
};

// Counts its failures; the base class's successes open the link.
class CountingUrlButton : public core::urls::OpenUrlButton {
public:
    using core::urls::OpenUrlButton::OpenUrlButton;
    int failures = 0;

protected:
    // Success is left to the base class, so only the failure path is replaced.
    void InternetFailed() override { ++failures; }
};

struct LinkButtonTest : InputFixture {
    engine::DeviceServices device;
    HeldGate gate;
    FakeInternet internet;

    // With recording on, addresses are collected for Opened to return.
    LinkButtonTest() { device.Urls().SetRecording(true); }

    // Builds the object a tap needs, a collider and a UI item, then the button, and hands it the
    // three services. The button keeps pointers to the fixture's members, so a test can change the
    // gate or the connection after making it.
    template <class T, class... A> T& MakeButton(A&&... args) {
        engine::GameObject& o = world.CreateObject("link");
        o.AddComponent<engine::BoxCollider>(engine::Vec3{1, 1, 0});
        o.AddComponent<engine::UIItem>();
        T& button = o.AddComponent<T>(std::forward<A>(args)...);
        button.Links().SetParentalControl(&gate);
        button.Links().SetInternetCheck(&internet);
        button.Links().SetUrlOpener(&device.Urls());
        return button;
    }
    const Links& Opened() { return device.Urls().Recorded(); }
};

} // namespace

TEST_F(LinkButtonTest, EachLinkButtonOpensItsLinkOnlyAfterTheGateLetsItThrough) {
    struct Case {
        const char* name;
        // A function, not a button, so that each one is made inside the loop and is the only link
        // in the world when it is tapped.
        std::function<core::AbstractButton&(LinkButtonTest&)> make;
        std::string url;
        core::LostInternetMessage message;
    };
    // Two classes share the name OpenUrlButton: the one in core checks the connection with message
    // none, the one in core::urls with transition.
    const std::vector<Case> cases{
        {"plain",
         [](LinkButtonTest& f) -> core::AbstractButton& {
             return f.MakeButton<core::OpenUrlButton>("https://a.example/page");
         },
         "https://a.example/page", core::LostInternetMessage::none},
        {"page",
         [](LinkButtonTest& f) -> core::AbstractButton& {
             return f.MakeButton<core::urls::OpenUrlButton>("https://b.example/page");
         },
         "https://b.example/page", core::LostInternetMessage::transition},
        {"privacy",
         [](LinkButtonTest& f) -> core::AbstractButton& {
             return f.MakeButton<core::urls::PrivacyPolicyUrlButton>();
         },
         std::string(core::ServicesIds::PrivacyPolicyUrl), core::LostInternetMessage::transition},
        {"terms",
         [](LinkButtonTest& f) -> core::AbstractButton& {
             return f.MakeButton<core::urls::TermsOfUseUrlButton>();
         },
         std::string(core::ServicesIds::TermOfUseUrl), core::LostInternetMessage::transition},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The records belong to the fixture and would otherwise still hold the previous case's
        // entries.
        device.Urls().ClearRecorded();
        internet.messages.clear();
        gate.modes.clear();
        core::AbstractButton& button = c.make(*this);
        Tap({0, 0});
        EXPECT_TRUE(Opened().empty()) << "nothing opens before the answer";
        // The mode is known at once because the gate notes it when asked, before any answer.
        EXPECT_EQ(gate.modes, std::vector{core::ParentalControlShowMode::Krt});
        EXPECT_TRUE(internet.messages.empty()) << "the internet check comes after the gate";
        gate.Answer();
        EXPECT_EQ(Opened(), Links{c.url});
        EXPECT_EQ(internet.messages, std::vector{c.message});
        button.Owner().Destroy();
        // Destruction takes effect at the end of a frame; without this step the old button would
        // still lie under the next tap.
        Frame();
    }
    EXPECT_TRUE(core::ServicesIds::PrivacyPolicyUrl.ends_with("privacy-policy.html"));
    EXPECT_TRUE(core::ServicesIds::TermOfUseUrl.ends_with("terms-of-use.html"));
}

TEST_F(LinkButtonTest, OfflineNothingOpensAndEachKindAsksForItsOwnDialog) {
    internet.online = false;
    auto& plain = MakeButton<core::OpenUrlButton>("https://a.example/page");
    // Clicks without a pointer, so it does not matter that both buttons sit at the same place.
    plain.SimulateClick();
    // Has to come before the second click, which would otherwise overwrite the transition held for
    // the plain button.
    gate.Answer();
    auto& page = MakeButton<CountingUrlButton>("https://b.example/page");
    page.SimulateClick();
    gate.Answer();
    EXPECT_TRUE(Opened().empty());
    // The plain button asks for no dialog; the page button for the link's lost-internet message.
    EXPECT_EQ(internet.messages, (std::vector{core::LostInternetMessage::none,
                                              core::LostInternetMessage::transition}));
    // The failure callback reaches the overridden method exactly once.
    EXPECT_EQ(page.failures, 1);
}

TEST_F(LinkButtonTest, AButtonDestroyedBeforeTheAnswerOpensNothing) {
    auto& button = MakeButton<core::urls::OpenUrlButton>("https://a.example/page");
    button.SimulateClick();
    button.Owner().Destroy();
    Frame();
    // The gate still holds the transition and runs it, but with the button gone it must stop
    // before even the internet check.
    gate.Answer();
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(internet.messages.empty());
}

TEST_F(LinkButtonTest, WithoutAGateTheLinkStaysClosed) {
    testsupport::LogCapture logs;
    auto& button = MakeButton<core::OpenUrlButton>("https://a.example/page");
    // MakeButton has set a gate, so it is taken away again here. A missing gate keeps the link
    // closed and is logged, rather than letting the click through.
    button.Links().SetParentalControl(nullptr);
    button.SimulateClick();
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(logs.Contains("no parental gate"));
}

TEST_F(LinkButtonTest, TheInstalledGateRunsTheTransitionAtOnceAndInjectFindsEveryService) {
    engine::Container container(&world);
    // Binds a gate that lets transitions through by itself, which is why no Answer follows the tap
    // below.
    core::ParentalControlInstaller<>::Install(container);
    // The container is given the fixture's own objects, so the fake connection and the recording
    // opener are still the ones in use.
    container.Bind<core::IInternetConnection>().FromInstance(internet);
    container.Bind<engine::DeviceServices>().FromInstance(device);
    RecordingSound sound(log);
    container.Bind<core::IButtonSound>().FromInstance(sound);

    engine::GameObject& o = world.CreateObject("link");
    o.AddComponent<engine::BoxCollider>(engine::Vec3{1, 1, 0});
    o.AddComponent<engine::UIItem>();
    auto& button = o.AddComponent<core::urls::OpenUrlButton>("https://a.example/page");
    // Replaces the setters MakeButton uses: the gate, connection, opener and click sound all come
    // from the container.
    button.Inject(container);
    Tap({0, 0});
    EXPECT_EQ(Opened(), Links{"https://a.example/page"});
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"sound:ui_click"});
    // The interface and the concrete type must resolve to one object; two instances would not
    // share their result event.
    EXPECT_EQ(&container.Resolve<core::IParentalControl>(),
              &container.Resolve<core::WithoutParentalControl>());
    EXPECT_EQ(container.Resolve<core::IParentalControl>().Question(), "");
}

TEST_F(LinkButtonTest, TheLabelTakesTheInverseColourOnClickAndItsOwnOnRelease) {
    // The button needs only something trackable and two functions, so a local type that stores
    // each colour it is given will do.
    struct Label : engine::Trackable {
        engine::Color color{0.2f, 0.4f, 1.0f, 0.5f};
        std::vector<engine::Color> set;
    };
    auto label = std::make_unique<Label>();
    auto& button = MakeButton<core::urls::OpenUrlButton>("https://a.example/page");
    // The functions below need a plain pointer because the test frees the label later. It is valid
    // only as long as the label lives.
    Label* l = label.get();
    button.SetLabel(
        *label, [l] { return l->color; },
        [l](engine::Color c) {
            l->set.push_back(c);
            l->color = c;
        });
    Tap({0, 0});
    // One colour is set by the click and one by the release.
    ASSERT_EQ(l->set.size(), 2u);
    // Each channel is taken from 1: 0.2 gives 0.8, 0.4 gives 0.6 and 1 gives 0. Alpha is not
    // inverted but set to full, where the label's own is 0.5.
    EXPECT_NEAR(l->set[0].r, 0.8f, 1e-6);
    EXPECT_NEAR(l->set[0].g, 0.6f, 1e-6);
    EXPECT_NEAR(l->set[0].b, 0.0f, 1e-6);
    EXPECT_EQ(l->set[0].a, 1.0f);
    // The release brings back the original colour with its alpha of 0.5, not an inverse of the
    // inverse, which would have lost it.
    EXPECT_EQ(l->set[1], (engine::Color{0.2f, 0.4f, 1.0f, 0.5f}));

    // A label that is gone is left alone.
    label.reset();
    Tap({0, 0});
    gate.Answer();
    // Both taps asked the gate, but the second transition replaced the first, so one answer opens
    // the link once.
    EXPECT_EQ(Opened(), Links{"https://a.example/page"});
}

TEST(ServicesIdsTest, TheRatingPageCarriesTheApplicationIdentifier) {
    // The identifier is passed in and appended as it is, with nothing after it.
    EXPECT_EQ(core::ServicesIds::VotingURL("org.halvorn.train"), "market://details?id=org.halvorn.train");
}

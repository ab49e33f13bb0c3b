#include "AskingGate.h"
#include "PopupHarness.h"

#include "core/analytics/BaseEventsSender.h"
#include "core/analytics/IAdvertismentController.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/install/CommonPopupInstaller.h"
#include "core/parental/IParentalControl.h"
#include "core/popups/ConfirmExitPopup.h"
#include "core/popups/IHomeExitPreparation.h"
#include "core/popups/IPopupVoice.h"
#include "core/popups/IPushRequestConfirm.h"
#include "core/popups/IScrollLengths.h"
#include "core/popups/PopupListLayout.h"
#include "core/popups/PopupPushRequest.h"
#include "core/popups/PopupSettingsScrollAutosize.h"
#include "core/popups/PopupSoundSwitch.h"
#include "core/popups/PopupStage.h"
#include "core/popups/PopupWin.h"
#include "core/popups/PopupsConfigLoader.h"
#include "core/popups/StockPopupTemplates.h"
#include "core/popups/buttons/HomeConfirmExitButton.h"
#include "core/popups/buttons/PopupOpenParentalButton.h"
#include "core/popups/buttons/RefusalPushRequestButton.h"
#include "core/popups/buttons/SubmitPushRequestButton.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

using namespace popuptest;
using core::PopupId;

namespace {

using Events = std::vector<std::string>;

// What leaving a level prepares, noted in the harness's event list.
struct NotingExitPreparation : core::IHomeExitPreparation {
    // Null until SetUp points it at the harness's list, which exists only once the rig is built.
    // Sharing that list is what lets a test see that the exit is prepared after the popup's close.
    std::vector<std::string>* events = nullptr;
    void PrepareHomeExit() override { events->push_back("prepare exit"); }
};

// The level voice queue as the push popup drives it.
struct NotingVoice : core::IPopupVoice {
    // Calls are kept as text in order, arguments included: PlayVoice("v_Popup.Push", 2) is noted
    // as "play v_Popup.Push 2".
    std::vector<std::string> calls;
    void ResetQueue() override { calls.push_back("reset"); }
    void ForceStopVoice() override { calls.push_back("stop"); }
    void PlayVoice(std::string_view key, int priority) override {
        calls.push_back("play " + std::string(key) + " " + std::to_string(priority));
    }
};

// The analytics SDK's end of the sender: the texts of the events that left the app.
struct RecordingAnalytics : core::IAnalyticsService {
    std::vector<std::string> events;
    void Initialize() override {}
    std::string_view Name() const override { return "Recording"; }
    std::string_view Version() const override { return ""; }
    bool IsInitialized() const override { return true; }
    // Events without typed parameters leave no trace here, so a test that expects an empty list
    // says nothing about them.
    void LogEvent(std::string_view) override {}
    void LogEvent(std::string_view, const std::vector<std::string>&) override {}
    void LogEvent(std::string_view, const core::AnalyticsParameters& parameters) override {
        // One entry per parameter, with the event's own name dropped: key CR_PUSH_RATE with value
        // Push-Open becomes "CR_PUSH_RATE:Push-Open". An event with two parameters would add two
        // entries.
        for (const auto& p : parameters)
            events.push_back(p.key + ":" + core::AnalyticsValueText(p.value));
    }
    void SetUserProperty(core::AnalyticsUserPropertyId, std::string_view) override {}
};

// Satisfies the sender's constructor. It reports itself initialized but has no ad of any type
// available, and showing one does nothing.
struct NoAdverts final : core::IAdvertismentController {
    bool IsInitialized() const override { return true; }
    bool IsAvailable(core::AdType) const override { return false; }
    void Show(core::AdType, const std::string&) override {}
    void ShowForced(core::AdType, const std::string&) override {}
    void Show(core::AdType, core::AdType, const std::string&) override {}
};

// Counts instead of setting a flag, so a confirmation sent twice for one answer fails the test.
struct NotingPushController : core::IPushRequestConfirm {
    int confirms = 0;
    void PushRequestConfirm() override { ++confirms; }
};

struct ScrollLengths : core::IScrollLengths {
    // Starts at -1 so that a length which was never reported cannot pass for a measured one.
    float content = -1, visible = -1;
    void SetContentLength(float length) override { content = length; }
    void SetVisibleAreaLength(float length) override { visible = length; }
};

// The stock popups over the shipped configuration, with the services they report to.
class StockPopups : public ::testing::Test {
public:
    // Declared first, so it is built before the other members and destroyed after them. SetUp
    // loads the configuration while it is alive.
    PackedResources packed;
    NotingExitPreparation exitPreparation;
    NotingVoice voice;
    RecordingAnalytics analytics;
    NoAdverts adverts;
    // Members are built in declaration order, so analytics and adverts must stay above the sender
    // that is given them.
    core::BaseEventsSender sender{analytics, adverts};
    AskingGate gate;
    NotingPushController pushController;
    // Built in SetUp because its options need the bindings. It stands below the services it is
    // bound to, so it is also destroyed before them.
    std::unique_ptr<PopupHarness> rig;

    // The bindings go into the application's container through the options, so they have to be
    // complete before the harness is made. The event list belongs to the harness, which is why
    // exitPreparation is connected last.
    void SetUp() override {
        sender.Initialize();
        PopupHarness::Options options;
        options.table = core::PopupsConfigLoader::LoadConfig();
        options.appBindings = [this](engine::Container& app) {
            app.Bind<core::IHomeExitPreparation>().FromInstance(exitPreparation);
            app.Bind<core::IPopupVoice>().FromInstance(voice);
            app.Bind<core::BaseEventsSender>().FromInstance(sender);
            app.Bind<core::IParentalControl>().FromInstance(gate);
            app.Bind<core::IPushRequestConfirm>().FromInstance(pushController);
        };
        rig = std::make_unique<PopupHarness>(options);
        exitPreparation.events = &rig->events;
    }
    // Takes the world and its popups down while the bound services are still alive.
    void TearDown() override { rig.reset(); }

    // Valid between SetUp and TearDown; outside them the pointer is empty.
    PopupHarness& h() { return *rig; }
    // Looks under whichever popup is on top at the moment of the call, so the same path can mean
    // another object once a second popup opens. A popup has to be open, and the path has to exist
    // in it.
    engine::GameObject& Part(const char* path) {
        engine::Transform* found = h().Top()->Owner().FindChild(path);
        EXPECT_NE(found, nullptr) << path;
        return found->Owner();
    }
    // Presses the button component directly, without a screen position or a collider. Whether a
    // real tap would reach the button is checked separately with Tap.
    void Click(const char* path) { Part(path).GetComponent<core::AbstractButton>()->SimulateClick(); }

    // A level's home button in the active scene, leaving for the menu without the load screen.
    core::HomeConfirmExitButton& HomeButton() {
        // A new button on every call, placed in the scene that is active now. A button from before
        // a LoadScene is not reused, so tests call this after loading.
        engine::GameObject& o = h().world.CreateObject("HomeButton");
        auto& button =
            o.AddComponent<core::HomeConfirmExitButton>(*h().changer, core::LevelId::MainMenu, false);
        // Components added by hand get their services here, from the active scene's container,
        // before the first click.
        button.Inject(*h().world.ActiveScene().GetContainer());
        return button;
    }
};

} // namespace

TEST_F(StockPopups, TheShippedTableNamesEachIdOnceAndTheStockTemplatesExist) {
    const auto table = core::PopupsConfigLoader::LoadConfig();
    ASSERT_FALSE(table.empty());
    std::set<PopupId> ids;
    // insert returns false in second when the id is already in the set, so a duplicate row fails
    // and is named.
    for (const auto& record : table)
        EXPECT_TRUE(ids.insert(record.PopupId).second) << h().Name(record.PopupId);
    for (PopupId id : {PopupId::Win, PopupId::ConfirmExit, PopupId::Push, PopupId::Settings}) {
        auto it = std::find_if(table.begin(), table.end(),
                               [&](const core::PopupData& d) { return d.PopupId == id; });
        // Stops the test here, since the lines below read through the iterator.
        ASSERT_NE(it, table.end()) << h().Name(id);
        EXPECT_TRUE(h().world.HasTemplate(it->ResourcesPath)) << it->ResourcesPath;
    }

    // The scene installer reads the same table.
    engine::Container scene(&h().world, h().app.get());
    core::CommonPopupInstaller::Install(scene);
    // Compares the whole tables, so a missing row, a changed path or a different order fails as
    // well.
    EXPECT_EQ(scene.Resolve<core::PopupFactory>().Table(), table);
}

// Each road opens the same question from a freshly loaded level and answers it differently. Only
// yes may prepare the exit and change the level; no and the back key must leave the player where
// they were.
TEST_F(StockPopups, ConfirmExitLeavesOnlyThroughItsYes) {
    struct Road {
        std::string name;
        std::function<void(StockPopups&)> answer;
        bool leaves;
    };
    const std::vector<Road> roads{
        {"yes", [](StockPopups& t) { t.Click("Window/YesButton"); }, true},
        {"no", [](StockPopups& t) { t.Click("Window/NoButton"); }, false},
        {"back key", [](StockPopups& t) { t.h().manager->ClosePopup(); }, false},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        h().world.LoadScene("Familiarization");
        h().Frames(2);
        HomeButton().SimulateClick();
        h().Settle();
        ASSERT_EQ(h().manager->LastPopupId(), PopupId::ConfirmExit);
        // Drops what loading and opening noted, so the lists below hold the results of the answer
        // alone.
        h().events.clear();
        road.answer(*this);
        h().Settle();
        if (road.leaves)
            // The leave comes after the popup has gone, then the scene switch drops nothing more.
            EXPECT_EQ(h().events, (Events{"close ConfirmExit", "prepare exit"}));
        else
            EXPECT_EQ(h().events, (Events{"close ConfirmExit"}));
        // The level change is not complete when the exit is prepared, so a few frames pass before
        // the current level is read. The roads that stay get the same frames, which would expose a
        // late leave.
        h().Frames(3);
        EXPECT_EQ(h().changer->CurrentLevel(),
                  road.leaves ? core::LevelId::MainMenu : core::LevelId::Familiarization);
        EXPECT_FALSE(h().manager->IsAnyPopupsOpened());
    }
}

TEST_F(StockPopups, TheSecondConfirmExitScreenLeavesWithoutWaitingForItsHide) {
    // The same template under a second id. The screen looks identical but its id is not
    // ConfirmExit, and that is the case in which the action does not wait for the hide.
    h().table.push_back({PopupId::ExamplePopup, std::string(core::StockPopupPaths::ConfirmExitPopup)});
    h().world.LoadScene("Familiarization"); // a factory over the longer table
    h().Frames(2);
    h().manager->ShowPopup(PopupId::ExamplePopup, {},
                           core::PopupArgs([this] { h().events.push_back("leave"); }));
    h().Settle();
    h().events.clear();
    Click("Window/YesButton");
    // No frame is stepped between the click and this check. Adding a Settle would let the close in
    // and hide the difference from the ordinary confirm popup, where the close comes first.
    EXPECT_EQ(h().events, (Events{"leave"})) << "at once, while the popup still slides away";
    h().Settle();
    EXPECT_EQ(h().events, (Events{"leave", "close ExamplePopup"}));
}

TEST_F(StockPopups, TheWinPopupRunsItsActionAfterClosingAndItsStarsDriftNearTheirPlaces) {
    h().manager->ShowPopup(PopupId::Win, {}, core::PopupArgs([this] { h().events.push_back("next chain"); }));
    h().Settle();
    std::vector<engine::Transform*> stars;
    auto& window = Part("Window").GetTransform();
    // The three places share one name, so they are collected by walking the window's children
    // rather than by a path.
    for (int i = 0; i < window.ChildCount(); ++i)
        if (window.GetChild(i).Owner().Name() == "StarPlace")
            stars.push_back(window.GetChild(i).Find("Star"));
    ASSERT_EQ(stars.size(), 3u);
    float farthest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        h().Step();
        for (auto* s : stars) {
            // A star's local position is measured from its StarPlace parent, so its length is the
            // distance from its own place. The small margin absorbs float rounding.
            EXPECT_LE(s->LocalPosition().Length(), core::PopupWin::WanderRadius + 1e-4f);
            // The limit above would also hold for stars that stand still, so the largest distance
            // over all frames is kept to prove movement.
            farthest = std::max(farthest, s->LocalPosition().Length());
        }
    }
    EXPECT_GT(farthest, 0.02f) << "they move";

    h().events.clear();
    Click("Window/NextButton");
    h().Settle();
    // The action must follow the close: it may open something else, as the name "next chain"
    // hints, and by then this popup has to be gone.
    EXPECT_EQ(h().events, (Events{"close Win", "next chain"}));
}

TEST_F(StockPopups, ThePushRequestSpeaksAndReportsEachAnswerOnce) {
    struct Road {
        std::string name;
        const char* button;
        Events reported;
    };
    const std::vector<Road> roads{
        {"yes", "Window/YesButton", {"CR_PUSH_RATE:Push-Open", "CR_PUSH_RATE:Push-Agree"}},
        {"not now", "Window/NoButton", {"CR_PUSH_RATE:Push-Open", "CR_PUSH_RATE:Push-Refuse"}},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        // Cleared before the popup is shown, not after, because the expected lists begin with
        // Push-Open and the voice calls are made on showing.
        analytics.events.clear();
        voice.calls.clear();
        h().manager->ShowPopup(PopupId::Push, {},
                               core::PopupArgs([this] { h().events.push_back("closed"); }));
        h().Settle();
        EXPECT_EQ(voice.calls, (std::vector<std::string>{"reset", "stop", "play v_Popup.Push 2"}));
        h().events.clear();
        Click(road.button);
        h().Settle();
        EXPECT_EQ(analytics.events, road.reported);
        // The callback passed at showing runs once, after the close, whichever button was pressed.
        EXPECT_EQ(h().events, (Events{"close Push", "closed"}));
    }
}

TEST_F(StockPopups, TheCloseButtonGrowsInThreeAndAHalfSecondsAfterEachShow) {
    h().manager->ShowPopup(PopupId::Win);
    // Read straight after ShowPopup, with no frame between. The reference is used in both rounds,
    // because Win stays open underneath while ConfirmExit covers it.
    engine::Transform& close = Part("Window/CloseButton").GetTransform();
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        EXPECT_EQ(close.LocalScale().x, 0.0f);
        // The times add up from the show: 3.4 s is just short of the 3.5 s wait, 3.75 s falls
        // within the growth, and by 4.05 s the button has its full size.
        h().Seconds(3.4);
        EXPECT_EQ(close.LocalScale().x, 0.0f) << "still hidden";
        h().Seconds(0.35);
        EXPECT_GT(close.LocalScale().x, 0.0f) << "growing";
        h().Seconds(0.3);
        EXPECT_FLOAT_EQ(close.LocalScale().x, 1.0f);
        if (show == 1) break;
        // Shown again after a popup above it has closed: the wait starts over.
        h().manager->ShowPopup(PopupId::ConfirmExit);
        h().Settle();
        h().manager->ClosePopup();
        // Steps frame by frame and stops as soon as Win is on top again. A Settle here could use
        // up part of the new wait and spoil the timings of the second round.
        while (h().manager->LastPopupId() != PopupId::Win)
            h().Step();
    }
}

TEST_F(StockPopups, WindowsSlideInWithTheirSoundsAndStartOutOfSight) {
    h().manager->ShowPopup(PopupId::ConfirmExit);
    auto* screen = dynamic_cast<core::PopupScreenWindow*>(h().Top());
    ASSERT_NE(screen, nullptr);
    // Checked before any frame runs: the window must already be moved down on the frame it
    // appears, or it would flash in its final place.
    EXPECT_EQ(screen->Window()->GetTransform().LocalPosition(), (engine::Vec3{0, -20.48f, 0}));
    EXPECT_TRUE(h().sound->IsPlayed("ui_popupShow"));
    h().Frames(13);
    EXPECT_EQ(screen->Window()->GetTransform().LocalPosition(), (engine::Vec3{0, 0, 0}));
    h().manager->ClosePopup();
    // Asked for right after ClosePopup, so the sound belongs to the start of the hide and not to
    // its end.
    EXPECT_TRUE(h().sound->IsPlayed("ui_popupHide"));
}

TEST_F(StockPopups, TheSettingsPopupFadesInTwoPhasesAndSwitchesTheSoundGroups) {
    h().manager->ShowPopup(PopupId::Settings);
    auto* settings = dynamic_cast<core::PopupSettingsScrollAutosize*>(h().Top());
    ASSERT_NE(settings, nullptr);
    engine::Renderer* tint = Part("Solid").GetComponent<engine::Renderer>();
    engine::Transform& card = Part("Card").GetTransform();
    // Six frames in, the tint has begun to show while the card is still at zero scale. At fifteen
    // frames in total the tint is complete and the card has started to grow.
    h().Frames(6);
    EXPECT_GT(tint->Alpha(), 0.0f) << "the background fades first";
    EXPECT_EQ(card.LocalScale().x, 0.0f) << "the content waits for the background";
    h().Frames(9);
    EXPECT_FLOAT_EQ(tint->Alpha(), 1.0f) << "back to the template's alpha";
    EXPECT_GT(card.LocalScale().x, 0.0f);
    h().Settle();
    EXPECT_FLOAT_EQ(card.LocalScale().x, 1.0f);

    std::vector<core::PopupSoundSwitch*> switches =
        h().Top()->Owner().GetComponentsInChildren<core::PopupSoundSwitch>();
    ASSERT_EQ(switches.size(), 3u); // music, sounds, voice
    EXPECT_TRUE(switches[0]->IsOn());
    switches[0]->SimulateClick();
    // Both the sound service and the switch are checked, since a switch could change its own look
    // without changing the group. The second click proves the way back.
    EXPECT_FALSE(h().sound->GetSoundGroupState(core::SoundGroup::Music));
    EXPECT_FALSE(switches[0]->IsOn());
    switches[0]->SimulateClick();
    EXPECT_TRUE(h().sound->GetSoundGroupState(core::SoundGroup::Music));

    // Its list sizes a scroll area when there is one.
    ScrollLengths lengths;
    auto& list = *Part("Card/List").GetComponent<core::PopupListLayout>();
    // Takes the address of a local, which outlives the popup's close further down.
    settings->SetScroll(&lengths, list, Part("Card/UpperScrollBorder"), Part("Card/LowerScrollBorder"));
    list.Rebuild();
    // The list is laid out again after the scroll is attached, and the length follows its spacing:
    // a spacing of 2 would give 5.
    EXPECT_FLOAT_EQ(lengths.content, 2 * list.spacing + 1);
    EXPECT_NEAR(lengths.visible, 6.9f, 1e-4);

    h().manager->ClosePopup();
    // Hiding reverses the order of showing. After five frames the card has nearly vanished while
    // the tint is still at full alpha.
    h().Frames(5);
    EXPECT_FLOAT_EQ(tint->Alpha(), 1.0f) << "the content goes first";
    EXPECT_LT(card.LocalScale().x, 0.05f);
    h().Settle();
    EXPECT_FALSE(h().manager->IsAnyPopupsOpened());
}

TEST_F(StockPopups, ATapReachesThePopupsButtonAndNeverTheSceneBehindIt) {
    // A button of the scene right under the popup's no button, seen by the scene's camera.
    int sceneTaps = 0;
    engine::GameObject& cameraObject = h().world.CreateObject("Main Camera");
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    cameraObject.AddComponent<engine::Camera>();
    engine::GameObject& behind = h().world.CreateObject("SceneButton");
    // Far larger than the popup's buttons, so this collider lies behind the taps aimed at the
    // popup and would count any that fell through.
    behind.AddComponent<engine::BoxCollider>(engine::Vec3{100, 100, 0});
    auto& item = behind.AddComponent<engine::UIItem>();
    auto counted = item.OnClick.Subscribe([&] { ++sceneTaps; });
    h().Frames(1);

    h().manager->ShowPopup(PopupId::ConfirmExit);
    // Taps while the popup slides in reach nothing.
    h().Tap(core::PopupStage::Place);
    h().Settle();
    // A tap on the panel must do nothing at all: it neither closes the popup nor passes through to
    // the scene.
    h().Tap(Part("Window/Stitch")); // the panel itself
    EXPECT_EQ(sceneTaps, 0);
    EXPECT_TRUE(h().manager->IsAnyPopupsOpened());
    h().Tap(Part("Window/NoButton"));
    h().Settle();
    EXPECT_FALSE(h().manager->IsAnyPopupsOpened());
    EXPECT_EQ(sceneTaps, 0);
    h().Frames(10);
    h().TapScreen({640, 360});
    // This also gives the zeros above their meaning, as it shows that the scene button can be
    // tapped and was held back by the popup.
    EXPECT_EQ(sceneTaps, 1) << "with the popups gone the scene hears taps again";
}

TEST_F(StockPopups, AParentalOpenButtonOpensItsPopupOnlyAfterTheGatesRightAnswer) {
    engine::GameObject& o = h().world.CreateObject("SettingsButton");
    auto& button = o.AddComponent<core::PopupOpenParentalButton>(PopupId::Settings);
    button.Inject(*h().world.ActiveScene().GetContainer());
    button.SimulateClick();
    h().Settle();
    EXPECT_FALSE(h().manager->IsAnyPopupsOpened()) << "not before the question is answered";
    // Exactly one question is waiting, so the click did reach the gate and the popup is held back
    // by it.
    ASSERT_EQ(gate.waiting.size(), 1u);
    gate.Answer(false);
    h().Settle();
    EXPECT_FALSE(h().manager->IsAnyPopupsOpened()) << "a wrong answer opens nothing";

    button.SimulateClick();
    gate.Answer(true);
    h().Settle();
    EXPECT_EQ(h().manager->LastPopupId(), PopupId::Settings);

    // An answer that comes after the button has gone opens nothing.
    h().manager->ClosePopup();
    h().Settle();
    button.SimulateClick();
    // The question is asked while the button lives and answered after it is destroyed, so the late
    // answer must not act through the dead button.
    o.Destroy();
    h().Frames(1);
    gate.Answer(true);
    h().Settle();
    EXPECT_FALSE(h().manager->IsAnyPopupsOpened());
}

TEST_F(StockPopups, PushAnswerButtonsReportEachAnswerOnceInsideThePushPopupAndElsewhere) {
    struct Road {
        const char* name;
        bool submit;
        PopupId popup;
        Events reported;
        int confirms;
    };
    // Yes reports Push-Open followed by Push-Agree in either window, and inside the push popup
    // Push-Open must still appear just once. No reports Push-Open only inside the push popup;
    // elsewhere Push-Refuse stands alone. Only yes reaches the controller.
    const Road roads[] = {
        {"yes in the push popup",
         true,
         PopupId::Push,
         {"CR_PUSH_RATE:Push-Open", "CR_PUSH_RATE:Push-Agree"},
         1},
        {"no in the push popup",
         false,
         PopupId::Push,
         {"CR_PUSH_RATE:Push-Open", "CR_PUSH_RATE:Push-Refuse"},
         0},
        {"yes in another window",
         true,
         PopupId::ConfirmExit,
         {"CR_PUSH_RATE:Push-Open", "CR_PUSH_RATE:Push-Agree"},
         1},
        {"no in another window", false, PopupId::ConfirmExit, {"CR_PUSH_RATE:Push-Refuse"}, 0},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        analytics.events.clear();
        pushController.confirms = 0;
        h().manager->ShowPopup(road.popup);
        h().Settle();
        // Placed under the shown popup's window, so the button finds itself inside that popup, as
        // the two cases of the table need.
        engine::GameObject& o = h().world.CreateObject("Answer", &Part("Window").GetTransform());
        core::AbstractButton* button = nullptr;
        if (road.submit)
            button = &o.AddComponent<core::SubmitPushRequestButton>();
        else
            button = &o.AddComponent<core::RefusalPushRequestButton>();
        button->Inject(*h().world.ActiveScene().GetContainer());
        h().Frames(1);
        button->SimulateClick();
        h().Settle();
        Events push;
        // Other events may be sent while a popup opens or closes, so only those with the push key
        // are compared, in their order.
        for (const auto& event : analytics.events)
            if (event.starts_with("CR_PUSH_RATE:")) push.push_back(event);
        EXPECT_EQ(push, road.reported);
        EXPECT_EQ(pushController.confirms, road.confirms);
        // Either answer also closes the popup around it, even one that is not the push popup, so
        // the next road starts with none open.
        EXPECT_FALSE(h().manager->IsAnyPopupsOpened());
    }
}

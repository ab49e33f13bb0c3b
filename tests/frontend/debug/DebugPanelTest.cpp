/*
 * Drives the debug panel through touches and direct calls, and checks what it shows, blocks and
 * remembers. Two states are kept apart: enabled, which the activation button toggles and the
 * preferences store, and open, which needs enabled and blocks input to the game. Further tests
 * cover the module view's scroll, the text of separator lines, and the strip of action buttons,
 * whose entries live as long as their owners. The panel tests begin with Boot from PanelRig; the
 * separator test needs no panel.
 */
#include "core/debug/IDebugGameActions.h"
#include "PanelRig.h"
#include "frontend/debug/AbstractLabel.h"
#include "frontend/debug/DebugGameActions.h"
#include "frontend/debug/DebugModuleButton.h"
#include "frontend/debug/DebugModuleView.h"
#include "frontend/debug/CustomExampleModule.h"
#include "frontend/debug/PopupsDebugModule.h"
#include "frontend/debug/ScenesDebugModule.h"

namespace {

using frontend::DebugPanel;

// A missing key reads as -1 and so counts as not enabled, the same as a stored 0.
bool StoredEnabled(engine::PreferenceStore& prefs) { return prefs.GetInt(DebugPanel::EnabledPrefsName, -1) == 1; }

// The hidden button's cases: build, how long the first press is held, the time scale, then taps; after
// each step, whether the panel is on screen; last, whether a restart keeps it.
TEST_F(PanelRig, TheActivationButtonArmsAfterTenSecondsInReleaseAndTogglesInDebug) {
    // In debug the panel starts enabled, so the first tap hides it; in release it starts hidden,
    // and a tap does nothing until the button is armed. The last debug case ends hidden and must
    // stay so after a restart: the stored choice wins over the build's default.
    const struct Case {
        const char* name;
        bool debug;
        double hold;
        double timeScale;
        std::vector<bool> afterTaps; // on screen after each tap that follows the hold
        bool afterRestart;
    } cases[] = {
        {"release, 9.9 s does not arm", false, 9.9, 1, {false, false}, false},
        {"release, 10 s arms, then each tap toggles", false, 10.0, 1, {true, false, true}, true},
        {"release, 10 s at time scale 0 still arms", false, 10.0, 0, {true}, true},
        {"release, hidden again is remembered", false, 10.0, 1, {true, false}, false},
        {"debug, every tap toggles", true, 0.0, 1, {false, true, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot(c.debug);
        // Hold passes 0.1 s a frame whatever the scale, so the case at scale 0 shows that arming
        // counts real time and not game time.
        world.SetTimeScale(c.timeScale);
        EXPECT_EQ(Panel().Enabled(), c.debug);
        // Belongs to this run's panel, so it must not be used after the Restart below.
        engine::GameObject& button = *Panel().ActivationButton();
        if (c.hold > 0) {
            // For 9.9 s Hold runs 99 long frames and two of 1/60 s, about 9.93 s in all, still
            // short of ten. For 10 s the hundred long frames are enough.
            Hold(button, c.hold);
            EXPECT_EQ(Panel().Enabled(), c.debug) << "the hold itself shows nothing";
        }
        for (bool expected : c.afterTaps) {
            Tap(button);
            EXPECT_EQ(Panel().Enabled(), expected);
            EXPECT_EQ(StoredEnabled(*prefs), expected);
        }
        Restart();
        EXPECT_EQ(Panel().Enabled(), c.afterRestart);
        // The world outlives Stop and Restart, so the scale would carry over into the next case.
        world.SetTimeScale(1);
        Stop();
        // Arming is static and the preferences are on disk; both outlast Stop and would give the
        // next case a false start. Stop has closed the store, so it is opened again to be emptied,
        // then closed before Boot opens it.
        core::AbstractDebugActivationButton::ResetArming();
        prefs = std::make_unique<engine::PreferenceStore>(folder / "prefs.sqlite");
        prefs->DeleteAll();
        prefs.reset();
    }
}

TEST_F(PanelRig, OpeningWhileNotEnabledBlocksNothingAndShowsNothing) {
    Boot(false);
    ASSERT_FALSE(Panel().Enabled());
    // Opening is refused while the panel is not enabled. Otherwise an invisible panel would block
    // the game's input.
    Panel().SetState(true);
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_TRUE(core::InputBlockManager::IsInputEnabled());
    TapGame();
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(PanelRig, TheOpenPanelBlocksTheGameAndKeepsItsOwnControls) {
    Boot(true);
    TapGame();
    EXPECT_EQ(gameClicks, 1) << "closed, the panel leaves the game alone";
    Tap(*Panel().OpenControl());
    ASSERT_TRUE(Panel().IsOpen());
    // The block stops the game's button, yet the taps on the module list below must still work.
    EXPECT_FALSE(core::InputBlockManager::IsInputEnabled());
    TapGame();
    EXPECT_EQ(gameClicks, 1);

    // Its module buttons still answer: the example module is shown and its button painted.
    auto& list = Panel().ModulesList();
    ASSERT_EQ(list.Items().size(), 6u);
    // Relies on the example module being the last of the six in the list.
    engine::GameObject& last = *list.Items().back().object.Get();
    Tap(last);
    auto* shown = Panel().ModuleView().CurrentModule();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->ModuleName(), "Custome Module Example");
    EXPECT_EQ(Panel().ModuleView().Title(), "Custome Module Example");
    EXPECT_EQ(last.GetComponent<frontend::DebugModuleButton>()->Color().g, 1.0f);
    EXPECT_EQ(last.GetComponent<frontend::DebugModuleButton>()->Color().r,
              frontend::DebugModuleButton::ActiveColor.r);

    Panel().SetState(false);
    EXPECT_TRUE(core::InputBlockManager::IsInputEnabled());
    // Closing also drops the current module, besides lifting the block.
    EXPECT_EQ(Panel().ModuleView().CurrentModule(), nullptr);
    TapGame();
    EXPECT_EQ(gameClicks, 2);
}

TEST_F(PanelRig, ShowingTheModuleAlreadyShownKeepsItsScroll) {
    Boot(true);
    Panel().SetState(true);
    auto* scenes = Panel().FindModule<frontend::ScenesDebugModule>();
    auto* popups = Panel().FindModule<frontend::PopupsDebugModule>();
    ASSERT_TRUE(scenes && popups);
    Panel().ModuleView().Show(*popups);
    engine::ScrollView* view = Panel().ModuleView().ScrollRect().View();
    view->SetContentHeight(30); // as a module longer than the view would be
    view->SetOffset(1.5f);
    // Showing the same module again must leave the offset at 1.5; showing another one puts it back
    // to 0 and hides the first.
    Panel().ModuleView().Show(*popups);
    EXPECT_EQ(view->Offset(), 1.5f);
    Panel().ModuleView().Show(*scenes);
    EXPECT_EQ(view->Offset(), 0.0f);
    EXPECT_FALSE(popups->IsShown());
    EXPECT_TRUE(scenes->IsShown());
}

TEST(DebugSeparatorLabel, TheTitleSitsInTheMiddleOfAFortyWideLine) {
    // Counts letters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are skipped,
    // so a Cyrillic letter of two bytes counts once.
    auto points = [](const std::string& s) {
        std::size_t n = 0;
        for (unsigned char c : s)
            n += (c & 0xC0) != 0x80;
        return n;
    };
    const std::string dashes40(40, '-');
    // A title gets two spaces on each side, and dashes fill the rest, the odd one going right.
    // "Other" takes 5 + 4 = 9, which leaves 31 dashes, 15 and 16. At most 36 letters fit, so the
    // 37th is cut; an empty title gets no spaces at all.
    const struct {
        std::string title, expected;
    } cases[] = {
        {"", dashes40},
        {"Other", std::string(15, '-') + "  Other  " + std::string(16, '-')},
        {std::string(36, 'a'), "  " + std::string(36, 'a') + "  "},
        {std::string(37, 'a'), "  " + std::string(36, 'a') + "  "},
        {"Настройки", std::string(13, '-') + "  Настройки  " + std::string(14, '-')},
    };
    for (const auto& c : cases) {
        const std::string line = frontend::DebugSeparatorLabel::Format(c.title);
        EXPECT_EQ(line, c.expected) << c.title;
        EXPECT_EQ(points(line), 40u) << c.title;
    }
    // A long Cyrillic title is cut between letters.
    std::string longCyrillic;
    for (int i = 0; i < 40; ++i)
        longCyrillic += "ж";
    EXPECT_EQ(points(frontend::DebugSeparatorLabel::Format(longCyrillic)), 40u);
}

TEST_F(PanelRig, TheActionStripDropsADeadOwnersButtonAndHidesWhenEmpty) {
    Boot(true);
    frontend::DebugGameActions& strip = Panel().GameActions();
    int alive = 0, dead = 0;
    auto& keeper = world.CreateObject("keeper").AddComponent<engine::UIItem>();
    auto* goner = &world.CreateObject("goner").AddComponent<engine::UIItem>();
    strip.Register(keeper, "Win", [&] { ++alive; });
    strip.Register(*goner, "Skip", [&] { ++dead; });
    strip.Register(*goner, "Skip", [&] { ++dead; }); // the same pair twice: two buttons
    EXPECT_EQ(strip.Count(), 3u);
    EXPECT_TRUE(strip.Owner().ActiveSelf());

    strip.Unregister(keeper, "Nothing"); // never registered: nothing
    EXPECT_EQ(strip.Count(), 3u);
    // Destroy takes effect at the end of a frame, so the strip needs two frames: one in which the
    // owner goes and one in which the panel notices.
    goner->Owner().Destroy();
    Frames(1); // gone at the end of the frame, after the panel looked
    ASSERT_EQ(strip.Count(), 3u);
    // Index 1 is the first "Skip", whose owner is already gone. Its callback must not run even
    // though the button is still listed.
    strip.ClickForTest(1); // a tap before the next look runs nothing
    EXPECT_EQ(dead, 0);
    Frames(1);
    EXPECT_EQ(strip.Names(), (std::vector<std::string>{"Win"}));
    strip.ClickForTest(0);
    EXPECT_EQ(alive, 1);
    // The last button leaves, and the strip's object is switched off with it.
    strip.Unregister(keeper, "Win");
    EXPECT_EQ(strip.Count(), 0u);
    EXPECT_FALSE(strip.Owner().ActiveSelf());
}

// Scene controllers of the core reach the strip only through its core interface, bound to the panel.
TEST_F(PanelRig, TheCoreActionStripIsThePanelsOwn) {
    Boot(true);
    auto* actions = container->TryResolve<core::IDebugGameActions>();
    // The cast gives the address of the interface part within the panel, which may differ from the
    // panel's own address.
    ASSERT_EQ(actions, static_cast<core::IDebugGameActions*>(&Panel()));
    int wins = 0;
    auto* owner = &world.CreateObject("scene controller").AddComponent<engine::UIItem>();
    actions->Register(*owner, "Win", [&] { ++wins; });
    frontend::DebugGameActions& strip = Panel().GameActions();
    ASSERT_EQ(strip.Names(), (std::vector<std::string>{"Win"}));
    strip.ClickForTest(0);
    EXPECT_EQ(wins, 1);
    owner->Owner().Destroy();
    // One frame for the owner to go, one for the panel to drop its button.
    Frames(2);
    EXPECT_EQ(strip.Count(), 0u) << "the button goes with its owner";
}

} // namespace

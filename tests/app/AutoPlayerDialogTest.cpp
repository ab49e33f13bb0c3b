#include "app/AutoPlayer.h"
#include "app/level/LevelRig.h"

#include "core/popups/PopupManager.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/ui/AlertDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace leveltest;

namespace {

app::AutoPlayer::Options Quick() {
    app::AutoPlayer::Options o;
    o.thinkSeconds = 0.2;
    o.patienceSeconds = 1;
    o.cooldownSeconds = 0.1;
    return o;
}

bool AtMenu(LevelRig& rig) {
    return rig.RunUntil(
        [&] {
            return rig.SceneName() == "MainMenu" &&
                   !rig.Container().Resolve<core::LevelChanger>().IsLoadingStarted();
        },
        900);
}

} // namespace

// The rating offer at a chain's end: the player closes it, and the question "close without rating?" that
// the close brings is answered by a tap beside it, so the run goes on instead of waiting behind it.
TEST(AutoPlayerDialogs, TheCloseQuestionOfTheRatingIsAnsweredAndTheRunGoesOn) {
    LevelRig rig;
    ASSERT_TRUE(rig.Started());
    ASSERT_TRUE(AtMenu(rig));
    auto& popups = rig.World().ActiveScene().GetContainer()->Resolve<core::PopupManager>();
    popups.ShowPopup(core::PopupId::Rate);
    std::vector<std::string> lines;
    app::AutoPlayer player(rig.Game().GetEngine(), Quick(),
                           [&](const std::string& l) { lines.push_back(l); });
    engine::AlertDialog& dialogs = rig.Game().GetEngine().Dialogs();
    bool asked = false;
    int shownCount = 0, closedCount = 0;
    auto s1 = dialogs.Shown.Subscribe([&] { ++shownCount; });
    auto s2 = dialogs.Closed.Subscribe([&] { ++closedCount; });
    ASSERT_TRUE(rig.RunUntil(
        [&] {
            asked = asked || dialogs.IsShowing();
            return asked && !dialogs.IsShowing() && !popups.IsAnyPopupsOpened();
        },
        60 * 30))
        << "asked " << asked << " showing " << dialogs.IsShowing() << " popups " << popups.IsAnyPopupsOpened()
        << " gestures " << player.Gestures() << " shown " << shownCount << " closed " << closedCount
        << " scene " << rig.SceneName();
    EXPECT_FALSE(player.Stalled());
}

// A question whose buttons would leave the app: the player takes the dismiss, which stays.
TEST(AutoPlayerDialogs, AQuestionIsDismissedNeverAnsweredWithItsButtons) {
    LevelRig rig;
    ASSERT_TRUE(rig.Started());
    ASSERT_TRUE(AtMenu(rig));
    app::AutoPlayer player(rig.Game().GetEngine(), Quick(), [](const std::string&) {});
    std::vector<std::string> answers;
    engine::AlertDialog& dialogs = rig.Game().GetEngine().Dialogs();
    dialogs.Show(
        {"Attention",
         "Quit the game?",
         {{"Quit", [&] { answers.push_back("quit"); }}, {"Stay", [&] { answers.push_back("stay"); }}},
         [&] { answers.push_back("dismissed"); }});
    ASSERT_TRUE(rig.RunUntil([&] { return !dialogs.IsShowing(); }, 60 * 10));
    EXPECT_EQ(answers, std::vector<std::string>{"dismissed"});
}

// Nothing to act on for the idle limit: the run stops with its line and counts as stalled.
TEST(AutoPlayerDialogs, ARunWithNothingToActOnStopsAsStalled) {
    LevelRig rig;
    ASSERT_TRUE(rig.Started());
    ASSERT_TRUE(AtMenu(rig));
    // A scene that offers nothing: no hints, no popups.
    rig.World().RegisterScene("Empty", [](engine::Scene&, engine::Container&) {});
    rig.World().LoadScene("Empty");
    app::AutoPlayer::Options o = Quick();
    o.idleLimitSeconds = 1;
    std::vector<std::string> lines;
    app::AutoPlayer player(rig.Game().GetEngine(), o, [&](const std::string& l) { lines.push_back(l); });
    ASSERT_TRUE(rig.RunUntil([&] { return !player.StopReason().empty(); }, 60 * 10));
    EXPECT_TRUE(player.Stalled());
    EXPECT_NE(player.StopReason().find("nothing to act on"), std::string::npos) << player.StopReason();
}

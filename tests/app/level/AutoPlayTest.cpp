#include "app/AutoPlayer.h"
#include "app/level/LevelRig.h"

#include "engine/Engine.h"
#include "gameplay/tutorial/BaseTutorialController.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>
#include "BuildPaths.h"

using namespace leveltest;
using gameplay::CategoryID;

namespace {

// The level played by the automatic player only: it waits for each hint and taps what the hand shows,
// through the engine's touch path, until the level hands over to the next one.
TEST(AutoPlay, PlaysAFamiliarizationLevelByItsHintsAlone) {
    for (auto [category, sub] : {std::pair{CategoryID::Shapes, 1}, std::pair{CategoryID::Animals, 3}}) {
        SCOPED_TRACE(std::string(core::utils::EnumName(category)) + " " + std::to_string(sub));
        LevelRig rig;
        ASSERT_TRUE(rig.Started());
        ASSERT_TRUE(rig.EnterFamiliarization(category, sub));
        auto* tapping = rig.Tapping();
        ASSERT_NE(tapping, nullptr);
        const std::size_t items = tapping->Items().size();

        std::vector<std::string> lines;
        app::AutoPlayer::Options options;
        options.thinkSeconds = 0.3;
        app::AutoPlayer player(rig.Game().GetEngine(), options,
                               [&](const std::string& l) { lines.push_back(l); });
        // Four seconds of waiting for each hint, a few more for phrases and the celebration.
        const int limit = static_cast<int>(items) * 60 * 8 + 60 * 20;
        ASSERT_TRUE(rig.RunUntil([&] { return rig.SceneName() == "Practice"; }, limit))
            << "played " << player.Gestures() << " of " << items;
        rig.Frames(2); // the scene-loaded notice comes a frame after the switch
        EXPECT_EQ(player.Gestures(), static_cast<int>(items)); // one tap an item, none wasted
        ASSERT_FALSE(player.Scenes().empty());
        EXPECT_EQ(player.Scenes().back().scene, "Familiarization");
        EXPECT_GT(player.Scenes().back().seconds, 4.0 * static_cast<double>(items));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().rfind("autoplay: Familiarization took ", 0), 0u) << lines.back();
    }
}

TEST(AutoPlay, WithoutHintsItWaitsAndGivesUpAfterItsIdleLimit) {
    LevelRig rig;
    ASSERT_TRUE(rig.Started());
    // The menu has hints; a scene still without any is the second level's, not built yet.
    auto& changer = rig.Container().Resolve<core::LevelChanger>();
    ASSERT_TRUE(
        rig.RunUntil([&] { return rig.SceneName() == "MainMenu" && !changer.IsLoadingStarted(); }, 600));
    changer.StartLoadLevel(core::LevelId::Practice, false);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.SceneName() == "Practice"; }, 600));
    rig.Frames(2);
    std::vector<std::string> lines;
    app::AutoPlayer::Options options;
    options.idleLimitSeconds = 5;
    app::AutoPlayer player(rig.Game().GetEngine(), options,
                           [&](const std::string& l) { lines.push_back(l); });
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Game().GetEngine().QuitRequested(); }, 60 * 30));
    EXPECT_EQ(player.Gestures(), 0);
    EXPECT_NE(player.StopReason().find("nothing to act on in Practice"), std::string::npos)
        << player.StopReason();
}

// The game's own binary, headless, from its first scene: it draws only what a screenshot needs and says
// how long each scene took.
TEST(AutoPlay, TheGameRunsHeadlessWithAutoplayAndReportsEachScene) {
    const fs::path data = FreshDir("autoplay");
    const std::string command = std::string(GAME_APP_EXE) +
                                " --headless --autoplay --frames 20000 --data-dir " + data.string() +
                                // A first start: a parent's answers to the start-up questions.
                                " --script " + GAME_SOURCE_RESOURCES + "/../scripts/play-answers.txt" +
                                " 2>/dev/null";
    FILE* out = ::popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string text;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, out))
        text += buffer;
    const int status = ::pclose(out);
    EXPECT_EQ(status, 0) << text;
    EXPECT_NE(text.find("autoplay: Logo took "), std::string::npos) << text;
    fs::remove_all(data);
}

} // namespace

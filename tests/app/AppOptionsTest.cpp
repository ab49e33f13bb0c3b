/*
 * Feeds argument lists to ParseArgs and checks the result it hands back: the filled-in options,
 * the scene to start with and the list of errors. Accepted input must leave that list empty, and
 * refused input must put at least one entry in it.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

using app::ParseArgs;

TEST(AppOptions, ReadsEveryFlag) {
    auto r = ParseArgs({"--headless", "--frames", "120", "--data-dir", "/tmp/d", "--time-scale", "2.5",
                        "--screenshots", "/tmp/s", "--script", "/tmp/x.txt", "--size", "1024x768"});
    ASSERT_TRUE(r.errors.empty());
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.maxFrames, 120);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_DOUBLE_EQ(r.options.timeScale, 2.5);
    EXPECT_EQ(r.options.screenshotsDir, "/tmp/s");
    EXPECT_EQ(r.options.scriptFile, "/tmp/x.txt");
    EXPECT_EQ(r.options.width, 1024);
    EXPECT_EQ(r.options.height, 768);
}

TEST(AppOptions, RejectsBadValuesWithAReason) {
    // Covers a missing value, trailing characters, a wrong form and numbers out of range: "10x10"
    // has the right form and is still refused. The nan and inf spellings matter because NaN makes
    // every ordered comparison false, so a plain "not above zero" check would let it through.
    const std::vector<std::vector<std::string>> bad{
        {"--frames", "0"},
        {"--frames", "12x"},
        {"--frames"},
        {"--time-scale", "-1"},
        {"--time-scale", "fast"},
        {"--size", "1280"},
        {"--size", "10x10"},
        {"--wat"},
        {"--time-scale", "nan"},
        {"--time-scale", "-nan"},
        {"--time-scale", "inf"},
        {"--time-scale", "infinity"},
        {"--data-dir", ""},
    };
    for (const auto& args : bad) {
        auto r = ParseArgs(args);
        // The size check keeps the message from reading args[1] in one-element cases such as
        // {"--wat"}.
        EXPECT_FALSE(r.errors.empty()) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    }
}

TEST(AppOptions, SceneTakesOnlyAStandaloneSceneName) {
    auto good = ParseArgs({"--scene", "PointsConnectionExample"});
    EXPECT_TRUE(good.errors.empty());
    EXPECT_EQ(good.firstScene, "PointsConnectionExample");
    EXPECT_TRUE(ParseArgs({}).firstScene.empty()) << "without it the run starts with the start-up windows";
    // Level names and near misses are refused: a level needs the cycle the menu sets up.
    for (std::vector<std::string> bad : std::vector<std::vector<std::string>>{
             {"--scene"}, {"--scene", ""}, {"--scene", "MainMenu"}, {"--scene", "pointsconnectionexample"},
             {"--scene", "PointsConnectionExample "}}) {
        auto r = ParseArgs(bad);
        EXPECT_FALSE(r.errors.empty()) << (bad.size() > 1 ? bad[1] : "(none)");
        EXPECT_TRUE(r.firstScene.empty());
    }
}

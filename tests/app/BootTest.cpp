/*
 * Starts the whole game headless, once inside the test process and twice as the built executable,
 * and checks how far it gets. The full runs need the scripted answers, written to the data
 * directory before the start, to pass the first start's questions and reach the main menu.
 * Screenshots and exit codes are the evidence.
 */
#include "app/Game.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/storage/AtomicFile.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include "BuildPaths.h"

namespace fs = std::filesystem;

namespace {

// Clears what an earlier process with the same id may have left, so a run starts as a first start
// and an old screenshot cannot satisfy a check.
fs::path TempDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("murrel-test-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

struct Pixel {
    int r, g, b;
};

// RGBA32 lays the bytes out as red, green, blue, alpha on any machine, so p[0] to p[2] need no
// masks. Rows are stepped by pitch, which may be wider than the pixels. The surface must not be
// null and the point must lie inside it.
Pixel PixelAt(SDL_Surface* s, int x, int y) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    Pixel px{p[0], p[1], p[2]};
    SDL_FreeSurface(rgba);
    return px;
}

// A parent's answers to the first start's questions: the age field, "7", its OK, then the terms' OK.
constexpr const char* Answers = "480 tap world 0 -1.05\n490 type 7\n500 tap world 0 -4\n530 tap world 0 -3.3\n";

} // namespace

TEST(Boot, HeadlessRunReachesTheMainMenuAndShootsEachScene) {
    const fs::path data = TempDir("boot-data");
    const fs::path shots = TempDir("boot-shots");
    engine::EngineOptions o;
    o.headless = true;
    o.dataDir = data;
    o.screenshotsDir = shots;
    o.drawOnlyScreenshots = true; // as the game runs headless: only the frames a shot needs
    // The script's last entry is at 530, which leaves 170 frames for the menu to load and be shot.
    // Reaching the limit is also what ends the RunFrame loop below.
    o.maxFrames = 700;
    o.scriptFile = data / "answers.txt";
    ASSERT_TRUE(engine::WriteFileAtomic(o.scriptFile, Answers));
    app::Game game(o);
    ASSERT_TRUE(game.Start());
    std::vector<std::string> scenes;
    auto sub =
        game.GetWorld().SceneLoaded.Subscribe([&](const engine::Scene& s) { scenes.push_back(s.Name()); });
    while (game.RunFrame()) {
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"Logo", "MainMenu"}));

    // Shots are numbered in the order the scenes load, so this name also depends on the logo
    // coming first.
    const fs::path menuShot = shots / "02-MainMenu.png";
    ASSERT_TRUE(fs::exists(shots / "01-Logo.png"));
    ASSERT_TRUE(fs::exists(menuShot));
    SDL_Surface* image = IMG_Load(menuShot.string().c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 1280);
    EXPECT_EQ(image->h, 720);
    // The menu covers the whole frame (its backdrop, or the backdrop's placeholder where pictures are not
    // built): no corner shows the logo scene's white.
    SDL_Surface* logo = IMG_Load((shots / "01-Logo.png").string().c_str());
    ASSERT_NE(logo, nullptr) << IMG_GetError();
    // In a 1280 by 720 picture, 1275 and 715 lie four pixels in from the last column and row, as 4
    // does from the first.
    for (auto [x, y] : {std::pair{4, 4}, std::pair{1275, 4}, std::pair{4, 715}}) {
        Pixel p = PixelAt(image, x, y);
        Pixel q = PixelAt(logo, x, y);
        // Sums the three channel differences: against white, 245,245,245 gives exactly 30 and
        // fails, while 244,245,245 gives 31 and passes.
        EXPECT_GT(std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b), 30) << x << "," << y;
    }
    SDL_FreeSurface(logo);
    SDL_FreeSurface(image);
}

TEST(Boot, ExecutableRunsHeadlessAndExitsCleanly) {
    const fs::path data = TempDir("exe-data");
    const fs::path shots = TempDir("exe-shots");
    const fs::path script = data / "answers.txt";
    ASSERT_TRUE(engine::WriteFileAtomic(script, Answers));
    const std::string command = std::string(GAME_APP_EXE) + " --headless --frames 700 --data-dir " + data.string() +
                                " --script " + script.string() + " --screenshots " + shots.string() +
                                " > /dev/null 2>&1";
    // std::system returns a wait status, which is 0 only for a normal exit with code 0.
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(fs::exists(shots / "02-MainMenu.png"));
}

TEST(Boot, BadOptionsExitWithUsage) {
    const std::string command = std::string(GAME_APP_EXE) + " --frames zero > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    // The exit code is packed inside the status, so it can be read only after a normal exit is
    // confirmed.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

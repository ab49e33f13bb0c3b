/*
 * Plays the start of the real game from the logo scene to the menu and records which windows
 * showed, when the menu came and what age was stored. The first test starts twice on one data
 * folder, so the second start sees the answers scripted into the first; another leaves the age
 * question unanswered. The last test compares two screenshots of the age window, one with the
 * question windows built as they show and one with them built up front, and needs both images to
 * match byte for byte.
 */
#include "app/Game.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PreferenceStore.h"
#include "frontend/logo/AbstractLogoWindow.h"
#include "frontend/logo/COPPA.h"
#include "frontend/logo/LogoController.h"
#include "frontend/logo/TamberlitLogoWindow.h"
#include "frontend/logo/WindowLogoAnimation.h"
#include "frontend/logo/WindowVerifyAge.h"
#include "frontend/logo/WindowsTermsOfUse.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Answers the start-up questions as a parent would, through the script's taps and typing: the age field
// (its keyboard is already open), the age, its OK, then the terms' OK. World points of the logo camera.
constexpr const char* AnswerScript = R"(480 tap world 0 -1.05
490 type 7
500 tap world 0 -4
530 tap world 0 -3.3
)";

// Leaves an empty folder that exists, because a script may be written into it before the game
// starts.
fs::path Fresh(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("murrel-startup-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A null window fails each cast and reads "other", so callers may pass the current window
// unchecked.
std::string WindowName(frontend::logo::AbstractLogoWindow* w) {
    if (dynamic_cast<frontend::logo::WindowLogoAnimation*>(w)) return "logo";
    if (dynamic_cast<frontend::logo::TamberlitLogoWindow*>(w)) return "partner";
    if (dynamic_cast<frontend::logo::WindowVerifyAge*>(w)) return "age";
    if (dynamic_cast<frontend::logo::WindowsTermsOfUse*>(w)) return "terms";
    return "other";
}

struct StartRun {
    // A window is added when its name differs from the last one, so many frames of the same window
    // make one entry.
    std::vector<std::string> windows; // in the order they showed
    std::string finalScene;
    // The first frame with the menu as the active scene, or -1 if it never came.
    int menuFrame = -1;
    int age = -1;
    bool ageExists = false;
};

// Runs until the game stops by itself, at the latest at the frame limit, even after the menu is
// reached. An empty script means that nobody answers.
StartRun Start(const fs::path& data, const std::string& script, int frames = 900) {
    engine::EngineOptions o;
    o.headless = true;
    o.dataDir = data;
    o.maxFrames = frames;
    o.screenshotDelayFrames = 1 << 30;
    o.drawOnlyScreenshots = true; // as the game runs headless: only the frames a shot needs
    if (!script.empty()) {
        o.scriptFile = data / "answers.txt";
        EXPECT_TRUE(engine::WriteFileAtomic(o.scriptFile, script));
    }
    StartRun run;
    app::Game game(o);
    EXPECT_TRUE(game.Start());
    for (int f = 0; game.RunFrame(); ++f) {
        // Searched for on each frame, since the controller is gone once the logo scene has been
        // left.
        const auto controllers = game.GetWorld().FindComponents<frontend::logo::LogoController>();
        if (!controllers.empty())
            if (auto* w = controllers.front()->CurrentWindow())
                if (run.windows.empty() || run.windows.back() != WindowName(w))
                    run.windows.push_back(WindowName(w));
        if (run.menuFrame < 0 && game.GetWorld().ActiveScene().Name() == "MainMenu") run.menuFrame = f;
    }
    run.finalScene = game.GetWorld().ActiveScene().Name();
    // Read while the game is still alive, as the service belongs to its container.
    auto& coppa = game.GetContainer().Resolve<frontend::COPPA>();
    run.age = coppa.UserAge();
    run.ageExists = coppa.AgeExists();
    return run;
}

} // namespace

// Both starts share the folder, and that is the only link between them: the second must find the
// age and the consent saved by the first.
TEST(StartupPlay, FirstStartAsksTheAgeAndTermsByScriptedInputThenLaterStartsShowOnlyTheLogos) {
    const fs::path data = Fresh("twice");
    const StartRun first = Start(data, AnswerScript);
    EXPECT_EQ(first.windows, (std::vector<std::string>{"logo", "partner", "age", "terms"}));
    EXPECT_EQ(first.finalScene, "MainMenu");
    EXPECT_TRUE(first.ageExists);
    EXPECT_EQ(first.age, 7);

    const StartRun second = Start(data, "", 600);
    EXPECT_EQ(second.windows, (std::vector<std::string>{"logo", "partner"}));
    EXPECT_EQ(second.finalScene, "MainMenu");
    // The two logos take 0.1 + 2.4 s and 5 s, and the load screen a little more.
    EXPECT_GT(second.menuFrame, 440);
    // 7.5 seconds of logos are 450 frames at 60 per second. Together the bounds accept frames 441
    // to 479, so the load screen may add up to 29 frames.
    EXPECT_LT(second.menuFrame, 480);
    EXPECT_EQ(second.age, 7);
    fs::remove_all(data);
}

// 700 frames are well past the point where an answered start reaches the menu, so still being in
// the logo scene means the question holds it.
TEST(StartupPlay, UnansweredAgeQuestionWaitsForever) {
    const fs::path data = Fresh("waits");
    const StartRun run = Start(data, "", 700);
    EXPECT_EQ(run.windows, (std::vector<std::string>{"logo", "partner", "age"}));
    EXPECT_EQ(run.finalScene, "Logo");
    EXPECT_FALSE(run.ageExists);
    fs::remove_all(data);
}

namespace {

// The frame of the age question, 60 frames after it showed; `early` builds every question window as the
// scene is built instead of when it first shows.
std::vector<std::uint8_t> AgeWindowPixels(const fs::path& data, bool early, int& builtBeforeShowing) {
    engine::EngineOptions o;
    o.headless = true;
    o.dataDir = data;
    o.maxFrames = 700;
    o.screenshotDelayFrames = 1 << 30;
    o.screenshotsDir = data / "shots";
    app::Game game(o);
    EXPECT_TRUE(game.Start());
    int ageSince = -1;
    builtBeforeShowing = 0;
    // The windows are inspected once, on the first frame that has a controller, before any
    // question shows.
    bool looked = false;
    for (int f = 0; game.RunFrame(); ++f) {
        const auto controllers = game.GetWorld().FindComponents<frontend::logo::LogoController>();
        if (controllers.empty()) continue;
        const auto windows = game.GetWorld().FindComponents<frontend::logo::AbstractLogoWindow>();
        if (!looked) {
            looked = true;
            for (auto* w : windows) {
                // The early build comes before the count, so those windows are counted as built. A
                // window with children is taken as built, and the two logo windows are left out
                // because they are not questions.
                if (early) w->Build();
                if (!dynamic_cast<frontend::logo::WindowLogoAnimation*>(w) &&
                    !dynamic_cast<frontend::logo::TamberlitLogoWindow*>(w) && w->GetTransform().ChildCount() > 0)
                    ++builtBeforeShowing;
            }
        }
        // Keeps the first frame of the age window. If it shows at frame 460, the shot is requested
        // at frame 520, the same distance in both variants, so anything that moves stands at the
        // same point.
        if (ageSince < 0 && WindowName(controllers.front()->CurrentWindow()) == "age") ageSince = f;
        if (ageSince >= 0 && f == ageSince + 60) game.GetEngine().RequestScreenshot("age");
        // Ends the run as soon as the file is there; otherwise the frame limit does.
        if (!game.GetEngine().ScreenshotsWritten().empty()) break;
    }
    EXPECT_EQ(game.GetEngine().ScreenshotsWritten().size(), 1u);
    std::vector<std::uint8_t> bytes;
    // An empty result tells the caller that there is no image, here and after a failed load.
    if (game.GetEngine().ScreenshotsWritten().empty()) return bytes;
    SDL_Surface* s = IMG_Load(game.GetEngine().ScreenshotsWritten().front().string().c_str());
    EXPECT_NE(s, nullptr);
    if (!s) return bytes;
    const auto* p = static_cast<const std::uint8_t*>(s->pixels);
    // Pitch times height takes whole rows including any padding, so the comparison covers the
    // surface's full memory. The bytes are copied because the surface is freed next.
    bytes.assign(p, p + static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h));
    SDL_FreeSurface(s);
    return bytes;
}

} // namespace

TEST(StartupPlay, AQuestionWindowBuiltWhenItFirstShowsLooksAsOneBuiltWithTheScene) {
    // Separate folders, so that neither run starts from data the other saved.
    const fs::path lateData = Fresh("late"), earlyData = Fresh("early");
    int lateBuilt = 0, earlyBuilt = 0;
    const std::vector<std::uint8_t> late = AgeWindowPixels(lateData, false, lateBuilt);
    const std::vector<std::uint8_t> early = AgeWindowPixels(earlyData, true, earlyBuilt);
    EXPECT_EQ(lateBuilt, 0) << "question windows were built before they showed";
    // Shows that the early variant really did build the question windows, four of them; without
    // this the image comparison could pass on two identical runs.
    EXPECT_EQ(earlyBuilt, 4);
    // Two empty results would compare equal, so a missing screenshot must stop the test here.
    ASSERT_FALSE(late.empty());
    EXPECT_TRUE(late == early) << "the age window built late differs from one built with the scene";
    fs::remove_all(lateData);
    fs::remove_all(earlyData);
}

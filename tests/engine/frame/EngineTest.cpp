/*
 * Runs whole headless engines frame by frame and checks what comes out: clicks, typed text,
 * pauses, saved preferences, screenshots, log lines and web results. Most tests use EngineFixture:
 * Boot writes a script file, starts an engine on it and loads a small scene, then RunAll or single
 * RunFrame calls advance it. Input comes from the script or from Perform, and probe components
 * write what they see into variables of the test. Other tests build engines directly to check how
 * the data folder is chosen and claimed. Options and environment variables must be set before the
 * engine is made.
 */
#include "engine/Engine.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/device/TextInput.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/web/WebRequests.h"

#include "support/LogCapture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace engine;

namespace {

fs::path TempDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("engine-frame-" + name + "-" + std::to_string(::getpid()));
    // Clears whatever an earlier directory of the same name left behind, so the caller gets an
    // empty folder; the process id keeps parallel test runs apart.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

class PauseProbe : public Component {
public:
    // Must point to a living vector before the first pause arrives, as the callback writes through
    // it directly.
    std::vector<bool>* seen = nullptr;

protected:
    void OnApplicationPause(bool paused) override { seen->push_back(paused); }
};

// A headless engine with one scene: a camera and a tappable box at the world origin.
struct EngineFixture : ::testing::Test {
    fs::path data = TempDir("data");
    fs::path shots = TempDir("shots");
    std::unique_ptr<Engine> engine;
    int clicks = 0;
    std::vector<long long> clickFrames;
    std::vector<bool> pauses;
    // Kept as a member because the handler ends when its Subscription dies. Being declared after
    // the engine, it is destroyed first and unsubscribes while the clicked item still exists.
    Subscription clickSub;
    bool drawOnlyScreenshots = false;

    // The ASSERT checks here leave only this function, not the test that called it; a caller that
    // must not go on after a failed start has to check HasFatalFailure itself.
    void Boot(const std::string& script) {
        const fs::path scriptFile = data / "script.txt";
        ASSERT_TRUE(WriteFileAtomic(scriptFile, script));
        EngineOptions o;
        o.headless = true;
        o.dataDir = data;
        o.screenshotsDir = shots;
        o.scriptFile = scriptFile;
        // Puts an end to runs whose script has no quit, so RunAll finishes in any case.
        o.maxFrames = 120;
        o.drawOnlyScreenshots = drawOnlyScreenshots;
        engine = std::make_unique<Engine>(o);
        ASSERT_TRUE(engine->Start());
        World& world = engine->GetWorld();
        // The builder runs when the scene loads, so the scene is registered before LoadScene
        // below. The 2 by 2 box sits at the origin and covers -1 to 1 on both axes.
        world.RegisterScene("Test", [this, &world](Scene&, Container&) {
            world.CreateObject("Camera").AddComponent<Camera>();
            GameObject& box = world.CreateObject("Box");
            box.AddComponent<BoxCollider>(Vec3{2, 2, 0});
            auto& item = box.AddComponent<UIItem>();
            clickSub = item.OnClick.Subscribe([this] {
                ++clicks;
                clickFrames.push_back(engine->GetWorld().GetTime().frameCount);
            });
            box.AddComponent<PauseProbe>().seen = &pauses;
        });
        world.LoadScene("Test");
    }
    void RunAll() {
        while (engine->RunFrame()) {
        }
    }
};

} // namespace

TEST_F(EngineFixture, ScriptedTapsReachItemsThroughTheRealInputPath) {
    // The box covers world -1..1, which the default camera draws around the screen's centre.
    Boot("10 tap world 0 0\n20 tap 640 360\n30 tap world 4 4\n40 drag world 0 0 0.1 0 5\n");
    // A click counts on the release, which a tap sends one frame after its press: 10 gives 11 and
    // 20 gives 21. The drag begins at 40, takes 5 frames and lets go at 46. The second tap uses
    // pixels: 640, 360 is the middle of the 1280 by 720 screen.
    RunAll();
    EXPECT_EQ(
        clickFrames,
        (std::vector<long long>{
            11, 21, 46})); // the tap at (4, 4) misses; a drag that stays on the item still releases on it
}

TEST_F(EngineFixture, ScriptedTypingReachesTheOpenKeyboardAsTextEvents) {
    // Longer than one SDL text event, with characters of two to four bytes across the splits.
    const std::string text = "Zwölf\\sдней😀und\\sнемного\\sмного\\sдольше";
    Boot("5 type " + text + "\n6 key backspace\n7 key return\n8 type late\n");
    // If Boot failed, the engine may be missing or not started, and the next line would use it.
    if (HasFatalFailure()) return;
    engine->Keyboard().Open("");
    std::vector<std::string> seen;
    // Collects the text events that get past the keyboard to the game. Return closes the keyboard
    // at frame 7, so the word typed at frame 8 is the one expected here.
    auto sub = engine->InputEvent.Subscribe([&](const SDL_Event& e) {
        if (e.type == SDL_TEXTINPUT) seen.push_back(e.text.text);
    });
    RunAll();
    EXPECT_EQ(engine->Keyboard().Text(), "Zwölf дней😀und немного много дольш")
        << "backspace takes the whole letter";
    EXPECT_EQ(engine->Keyboard().Status(), KeyboardStatus::Done);
    // Typed into the open keyboard, text is not also the game's; once it has closed, it is.
    EXPECT_EQ(seen, (std::vector<std::string>{"late"}));
}

TEST_F(EngineFixture, PauseAndResumeReachComponentsAndFlushPreferences) {
    Boot("10 pause\n11 resume\n");
    engine->Prefs().SetInt("probe", 7);
    // Twelve frames reach past the pause at 10 and the resume at 11, yet stay well short of a
    // second at usual frame rates.
    for (int i = 0; i < 12; ++i)
        engine->RunFrame();
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    // Written on pause although the one-second flush was not due yet.
    PreferenceStore reader(data / "prefs.sqlite");
    EXPECT_EQ(reader.GetInt("probe", 0), 7);
}

TEST_F(EngineFixture, ScriptScreenshotsAndSceneShotsAreWrittenAndQuitEndsTheRun) {
    Boot("5 screenshot early\n60 quit\n");
    RunAll();
    EXPECT_EQ(engine->GetWorld().GetTime().frameCount, 60);
    EXPECT_TRUE(fs::exists(shots / "early.png"));
    EXPECT_TRUE(fs::exists(shots / "01-Test.png")); // shot when the run ends before the scene settled
}

TEST_F(EngineFixture, AHeadlessRunThatDrawsOnlyForScreenshotsDrawsExactlyThoseFrames) {
    for (bool only : {false, true}) {
        SCOPED_TRACE(only ? "only for screenshots" : "every frame");
        // Without this, the pictures from the first pass would satisfy the existence checks of the
        // second.
        fs::remove_all(shots);
        // Boot copies this into the engine's options, so it must be set first.
        drawOnlyScreenshots = only;
        Boot("5 screenshot early\n60 quit\n");
        RunAll();
        // The script's shot and the scene's, once it settled (45 frames after it loaded).
        EXPECT_EQ(engine->FramesDrawn(), only ? 2 : 60);
        ASSERT_TRUE(fs::exists(shots / "early.png"));
        ASSERT_TRUE(fs::exists(shots / "01-Test.png"));
        SDL_Surface* shot = IMG_Load((shots / "01-Test.png").string().c_str());
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->w, 1280);
        SDL_FreeSurface(shot);
        // Ends this engine before the next pass. Otherwise Boot would construct the new engine on
        // the same data folder while the old one still existed, since the assignment destroys the
        // old one only afterwards.
        engine.reset();
    }
}

// With no driver named, such a run makes no OpenGL context: its few frames are drawn by the software
// renderer, and its screenshots are still written.
TEST_F(EngineFixture, AHeadlessRunThatDrawsOnlyForScreenshotsDrawsOnTheSoftwareRenderer) {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    // The value is copied because unsetenv may invalidate the pointer; from then on the pointer
    // serves only to tell whether the variable was set.
    const std::string before = chosen ? chosen : "";
    unsetenv("SDL_VIDEODRIVER");
    drawOnlyScreenshots = true;
    Boot("5 screenshot early\n60 quit\n");
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(engine->Renderer(), &info), 0);
    EXPECT_NE(info.flags & SDL_RENDERER_SOFTWARE, 0u) << info.name;
    RunAll();
    EXPECT_TRUE(fs::exists(shots / "early.png"));
    // The engine goes before the variable comes back, so it lives entirely without a named driver.
    engine.reset();
    if (chosen) setenv("SDL_VIDEODRIVER", before.c_str(), 1);
}

TEST_F(EngineFixture, CommandsPerformedFromCodeTakeTheScriptsInputPath) {
    Boot("");
    for (int i = 0; i < 10; ++i)
        engine->RunFrame();
    ScriptCommand tap;
    tap.kind = ScriptCommand::Kind::Tap;
    tap.point = {true, {0, 0}};
    // Perform is called between frames. The tap's press and release fall in different frames, so
    // the pending flag stays up until the release has been sent, and the click is counted after
    // that.
    engine->Perform(tap);
    EXPECT_TRUE(engine->ScriptedPointerPending()); // the release comes a frame later
    for (int i = 0; i < 3; ++i)
        engine->RunFrame();
    EXPECT_FALSE(engine->ScriptedPointerPending());
    EXPECT_EQ(clicks, 1);
    // A press, a move off the box and a release there: no click.
    for (auto [kind, x] :
         {std::pair{ScriptCommand::Kind::Press, 0.0f}, std::pair{ScriptCommand::Kind::Move, 5.0f},
          std::pair{ScriptCommand::Kind::Release, 5.0f}}) {
        ScriptCommand c;
        c.kind = kind;
        c.point = {true, {x, 0}};
        // One command per frame: press at x = 0 on the box, then move to and release at x = 5,
        // well past its right edge at 1. The click count therefore stays at 1.
        engine->Perform(c);
        engine->RunFrame();
    }
    EXPECT_EQ(clicks, 1);
}

TEST(EngineDataFolder, ASecondEngineOnTheSameDataFolderIsRefusedWithAClearLine) {
    const fs::path data = TempDir("shared-data");
    EngineOptions o;
    o.headless = true;
    o.dataDir = data;
    auto first = std::make_unique<Engine>(o);
    ASSERT_TRUE(first->Start());
    {
        testsupport::LogCapture log;
        // The constructor succeeds even though the folder is taken; it is Start that reports the
        // refusal. The block destroys this engine while the first still holds the folder.
        Engine second(o);
        EXPECT_FALSE(second.Start());
        EXPECT_TRUE(log.Contains("in use by another running copy"));
    }
    // Destroying the first engine gives up the folder without an explicit Stop, so the next one
    // can start on it.
    first.reset();
    Engine after(o);
    EXPECT_TRUE(after.Start()) << "the folder is free once the first has gone";
    after.Stop();
    fs::remove_all(data);
}

// An empty or relative XDG_DATA_HOME counts as unset: the data folder goes under the home folder, never
// to the root or the folder the app was started in.
TEST(EngineDataFolder, AnEmptyOrRelativeXdgDataHomeCountsAsUnset) {
    const fs::path home = TempDir("home");
    // Returns a copy, or nullopt for an unset variable, so the lines at the end can tell restoring
    // an empty value from removing the variable.
    const auto keep = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto oldHome = keep("HOME"), oldXdg = keep("XDG_DATA_HOME");
    ::setenv("HOME", home.c_str(), 1);
    for (const char* xdg : {"", "relative/share"}) {
        SCOPED_TRACE(std::string("XDG_DATA_HOME='") + xdg + "'");
        ::setenv("XDG_DATA_HOME", xdg, 1);
        EngineOptions o;
        o.headless = true;
        // No data folder is given here, so the engine derives one from HOME and these two names.
        o.organisation = "Org";
        o.application = "App";
        testsupport::LogCapture log;
        Engine engine(o);
        ASSERT_TRUE(engine.Start());
        // The empty last element leaves a trailing slash, and normalising keeps it, so the
        // engine's path must end in one as well to compare equal.
        EXPECT_EQ(fs::path(engine.DataDir()).lexically_normal(),
                  (home / ".local" / "share" / "Org" / "App" / "").lexically_normal());
        EXPECT_TRUE(log.Contains("XDG_DATA_HOME"));
        engine.Stop();
    }
    oldHome ? ::setenv("HOME", oldHome->c_str(), 1) : ::unsetenv("HOME");
    oldXdg ? ::setenv("XDG_DATA_HOME", oldXdg->c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    fs::remove_all(home);
}

namespace {

// Resizes the window in its Update: the frame already under way must keep the size it started with.
class Resizer : public Component {
public:
    SDL_Window* window = nullptr;
    bool resize = false;
    int* seenInUpdate = nullptr;

protected:
    void Update() override {
        *seenInUpdate = GetWorld().ScreenWidth();
        // The width has been noted before the window changes, so the probe shows the size the
        // frame began with. Clearing the flag afterwards limits this to one resize per request.
        if (resize) SDL_SetWindowSize(window, 800, 600);
        resize = false;
    }
};

class WidthProbe : public Renderer {
public:
    int* seenInDraw = nullptr;
    // Drawing comes after Update, so a size that changed halfway through the frame would show up
    // here as a difference from the width Resizer saw.
    void Draw(DrawContext&) override { *seenInDraw = GetWorld().ScreenWidth(); }
};

} // namespace

TEST_F(EngineFixture, OneFrameSeesOneScreenSizeFromInputToDrawing) {
    Boot("");
    engine->RunFrame();
    // The probes write through pointers to these two locals, so no frame may run once the test
    // body has ended.
    int inUpdate = 0, inDraw = 0;
    GameObject& o = engine->GetWorld().CreateObject("probe");
    auto& resizer = o.AddComponent<Resizer>();
    resizer.window = engine->Window();
    resizer.seenInUpdate = &inUpdate;
    o.AddComponent<WidthProbe>().seenInDraw = &inDraw;
    engine->RunFrame();
    EXPECT_EQ(inUpdate, 1280);
    EXPECT_EQ(inDraw, 1280);

    resizer.resize = true;
    // The window shrinks to 800 during this frame, but both probes must still read 1280; the next
    // frame is the first to use 800 throughout.
    engine->RunFrame();
    EXPECT_EQ(inUpdate, 1280);
    EXPECT_EQ(inDraw, 1280) << "the camera maths of a frame use the size its input was read with";
    engine->RunFrame();
    EXPECT_EQ(inUpdate, 800);
    EXPECT_EQ(inDraw, 800);
}

TEST_F(EngineFixture, ScreenshotsAreTheFrameTheRenderSystemDrewWithWhatIsDrawnOverIt) {
    Boot("");
    // The handle must be kept: dropping it would end the handler and the red corner would not be
    // drawn.
    Subscription overlay = engine->Render.Subscribe([](SDL_Renderer* renderer) {
        SDL_SetRenderDrawColor(renderer, 255, 0, 0, 255);
        const SDL_Rect corner{0, 0, 10, 10};
        SDL_RenderFillRect(renderer, &corner);
    });
    engine->RunFrame();
    // A request is carried out by the next RunFrame, not at once, so the picture holds that
    // frame's drawing.
    engine->RequestScreenshot("framed");
    engine->RunFrame();
    const fs::path png = shots / "framed.png";
    ASSERT_EQ(engine->Graphics().ScreenshotsWritten(), std::vector<std::string>{png.string()});
    ASSERT_FALSE(engine->ScreenshotsWritten().empty());
    EXPECT_EQ(engine->ScreenshotsWritten().back(), png);
    SDL_Surface* shot = IMG_Load(png.string().c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    // Converting to RGBA32 fixes the byte order as red, green, blue, alpha whatever format the PNG
    // was loaded in, so px[0] is the red of the top left pixel, which lies inside the overlay's
    // corner.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* px = static_cast<const Uint8*>(rgba->pixels);
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);
    // The cameras' frame below: the default background colour at the centre.
    const Uint8* centre = px + 360 * rgba->pitch + 640 * 4;
    // Index 2 is blue. The pixel is reached with 360 rows of pitch bytes plus 640 pixels of 4
    // bytes, since a row may be longer than its visible pixels.
    EXPECT_EQ(centre[2], 120) << int(centre[0]) << "," << int(centre[1]);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
    engine->RunFrame();
    EXPECT_TRUE(engine->Graphics().ScreenshotsWritten().empty()) << "a screenshot is written once";
}

TEST_F(EngineFixture, HeadlessRunRefusesOutsideHostsWithoutATransfer) {
    Boot("");
    testsupport::LogCapture log;
    std::optional<WebResult> result;
    engine->Web().Get("https://cdn.config.example.org/halvorn/Android/PlatformData.json", {},
                      [&](WebResult r) { result = std::move(r); });
    // The callback fills the result while frames run, so the loop stops at the first answer and
    // gives up after five frames.
    for (int i = 0; i < 5 && !result; ++i)
        ASSERT_TRUE(engine->RunFrame());
    // Has to be an ASSERT: the lines below dereference the result, which is empty if no callback
    // came.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->error, WebError::ConnectionFailed);
    EXPECT_TRUE(log.Contains("refused cdn.config.example.org")) << result->message;
    // A failed connection alone could also come from a machine without a network; the zero shows
    // that the refusal happened before any transfer began.
    EXPECT_EQ(engine->Web().TransfersStarted(), 0u);
}

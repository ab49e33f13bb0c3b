#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/AlertDialog.h"
#include "engine/storage/AtomicFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace engine;

namespace {

struct DialogFixture : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("alert-dialog-" + std::to_string(::getpid()));
    std::unique_ptr<Engine> engine;
    int yes = 0, no = 0, dismissed = 0;

    void Boot(const std::string& script) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_TRUE(WriteFileAtomic(dir / "script.txt", script));
        EngineOptions o;
        o.headless = true;
        o.dataDir = dir;
        o.scriptFile = dir / "script.txt";
        o.screenshotsDir = dir / "shots";
        engine = std::make_unique<Engine>(o);
        ASSERT_TRUE(engine->Start());
    }
    AlertDialogContent Question() {
        return {"Quit the game?", "Your progress is kept.",
                {{"Yes", [this] { ++yes; }}, {"No", [this] { ++no; }}},
                [this] { ++dismissed; }};
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame();
    }
};

} // namespace

TEST_F(DialogFixture, EachRoadRunsItsActionOnceAndTheFramesGoOn) {
    // 1280x720, camera size 5: 72 px a unit. Two buttons 2.6 wide with a 0.35 gap, 0.95 tall, at the panel's
    // bottom. The panel holds a one-line title and body: its bottom edge is well below the centre.
    struct Case {
        std::string script;
        int yes, no, dismissed;
    };
    const std::vector<Case> cases{
        {"5 key escape\n6 key escape\n", 0, 0, 1},    // back key: dismiss, once
        {"5 tap 20 20\n8 tap 20 20\n", 0, 0, 1},      // a tap beside the panel
        {"5 tap 640 360\n", 0, 0, 0},                 // a tap on the panel answers nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        yes = no = dismissed = 0;
        Boot(c.script);
        engine->Dialogs().Show(Question());
        const long long before = engine->GetWorld().GetTime().frameCount;
        Frames(15);
        EXPECT_EQ(engine->GetWorld().GetTime().frameCount, before + 15); // nothing blocked the loop
        EXPECT_EQ(yes, c.yes);
        EXPECT_EQ(no, c.no);
        EXPECT_EQ(dismissed, c.dismissed);
        engine.reset();
    }
}

TEST_F(DialogFixture, ButtonsAnswerOnceAndQueuedDialogsFollow) {
    Boot("");
    engine->Dialogs().Show(Question());
    engine->Dialogs().Show(Question());
    EXPECT_EQ(engine->Dialogs().Waiting(), 1u);
    Frames(2);
    engine->Dialogs().PressForTest(0);
    engine->Dialogs().PressForTest(0); // the second dialog: its own action, once
    engine->Dialogs().PressForTest(1); // nothing is up any more
    Frames(2);
    EXPECT_EQ(yes, 2);
    EXPECT_EQ(no, 0);
    EXPECT_FALSE(engine->Dialogs().IsShowing());
}

TEST_F(DialogFixture, ButtonsAreTappableThroughTheRealInputPath) {
    Boot("");
    engine->Dialogs().Show(Question());
    Frames(2);
    ASSERT_TRUE(engine->SaveScreenshot(dir / "dialog.png"));
    // Find the "No" button: right of centre, low on the panel. Scan down the column through its centre.
    const float x = 640 + (2.6f + 0.35f) / 2 * 72;
    bool answered = false;
    for (int y = 380; y < 560 && !answered; y += 6) {
        SDL_Event down{}, up{};
        down.type = SDL_FINGERDOWN;
        up.type = SDL_FINGERUP;
        down.tfinger.x = up.tfinger.x = x / 1280.0f;
        down.tfinger.y = up.tfinger.y = static_cast<float>(y) / 720.0f;
        engine->Input().HandleEvent(down);
        engine->RunFrame();
        engine->Input().HandleEvent(up);
        engine->RunFrame();
        answered = no > 0 || dismissed > 0;
    }
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(dismissed, 0);
}

// The game's input switch off (a popup animating, a question asked while closing one) does not reach the
// system's dialog: a tap beside it still dismisses it, as a tap on a platform dialog would.
TEST_F(DialogFixture, ItIsAnsweredByTouchWhileTheGamesInputIsSwitchedOff) {
    Boot("");
    engine->Input().SetInputEnabled(false);
    engine->Dialogs().Show(Question());
    Frames(2);
    SDL_Event down{}, up{};
    down.type = SDL_FINGERDOWN;
    up.type = SDL_FINGERUP;
    down.tfinger.x = up.tfinger.x = 0.01f;
    down.tfinger.y = up.tfinger.y = 0.01f;
    engine->Input().HandleEvent(down);
    engine->RunFrame();
    engine->Input().HandleEvent(up);
    engine->RunFrame();
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(engine->Dialogs().IsShowing());
    EXPECT_FALSE(engine->Input().InputEnabled()); // the game's own switch is left as it was
}

TEST_F(DialogFixture, TheBackKeyThatDismissesItReachesNothingElse) {
    Boot("5 key escape\n10 key escape\n");
    engine->Dialogs().Show(Question());
    int seen = 0; // read after the frame, as the scene's readers ask after the dialog
    for (int i = 0; i < 15; ++i) {
        engine->RunFrame();
        if (engine->Input().BackKeyReleasedThisFrame()) ++seen;
    }
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(seen, 1); // only the second press, with no dialog up
}

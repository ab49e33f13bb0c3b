/*
 * Runs the standalone mini-game scenes in the real game, headless, and plays them to their end.
 * SceneRun starts the game directly in a given scene and drives it by a timed input script, by the
 * automatic player, or by both; tests then run frames until a condition on the live scene holds.
 * One test walks through the list of standalone scenes and presses the back key, and the others
 * each finish one example.
 */
#include "app/AutoPlayer.h"
#include "app/Game.h"
#include "app/scenes/StandaloneScenes.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/storage/AtomicFile.h"
#include "engine/GameObject.h"
#include "gameplay/minigames/BubbleDragAndDropGameController.h"
#include "gameplay/minigames/BubbleDragAndDropTargetSample.h"
#include "gameplay/minigames/FruitSlicingDemoController.h"
#include "gameplay/minigames/MiniGameScenes.h"
#include "gameplay/minigames/PointsConnectionDemoController.h"
#include "gameplay/minigames/Shape.h"
#include "gameplay/minigames/ShapeColoringDemoController.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// A headless run that starts in a standalone scene, on a data folder of its own, played by the automatic
// player and, when given, a script; frames run until `done` says so or the frame cap is reached.
struct SceneRun {
    fs::path data;
    std::unique_ptr<app::Game> game;
    std::unique_ptr<app::AutoPlayer> player;

    // The script file lies in the data folder, so the folder must exist before the script is
    // written, and the script before the game reads its options. The first scene has to be chosen
    // before Start.
    SceneRun(const std::string& scene, const std::string& script = {}, bool autoplay = true) {
        data = fs::temp_directory_path() / ("murrel-minigame-" + scene + "-" + std::to_string(::getpid()));
        fs::remove_all(data);
        fs::create_directories(data);
        engine::EngineOptions o;
        o.headless = true;
        o.drawOnlyScreenshots = true;
        o.dataDir = data;
        // 7200 frames, two minutes at 60 frames per second. This is what ends a run whose
        // condition never comes true.
        o.maxFrames = 60 * 120;
        o.screenshotDelayFrames = 1 << 30;
        if (!script.empty()) {
            o.scriptFile = data / "script.txt";
            EXPECT_TRUE(engine::WriteFileAtomic(o.scriptFile, script));
        }
        game = std::make_unique<app::Game>(o);
        game->SetFirstScene(scene);
        EXPECT_TRUE(game->Start());
        if (autoplay) {
            app::AutoPlayer::Options options;
            options.thinkSeconds = 0.3;
            player = std::make_unique<app::AutoPlayer>(game->GetEngine(), options, [](const std::string&) {});
        }
    }
    // The player was built on the game's engine, so it goes first, then the game, and last the
    // folder the game works in.
    ~SceneRun() {
        player.reset();
        game.reset();
        fs::remove_all(data);
    }
    // Runs a frame before it first asks, and returns false once the game stops, by a scripted quit
    // or by the cap. A second call goes on from where the first one stopped.
    bool RunUntil(const std::function<bool()>& done) {
        while (game->RunFrame())
            if (done()) return true;
        return false;
    }
    std::string Scene() { return game->GetWorld().ActiveScene().Name(); }
    // The first match or null. Tests look again inside their conditions, because the component
    // does not exist until its scene is up.
    template <class T> T* Find() {
        auto found = game->GetWorld().FindComponents<T>();
        return found.empty() ? nullptr : found.front();
    }
};

} // namespace

TEST(MiniGameScenes, EveryStandaloneSceneStartsAndTheBackKeyLeadsToTheMenu) {
    // With an empty list the loop would pass without checking a thing.
    ASSERT_FALSE(app::StandaloneScenes().empty());
    for (const app::StandaloneScene& scene : app::StandaloneScenes()) {
        SCOPED_TRACE(std::string(scene.name));
        // Back at two seconds, quit at six: the quit gives the case where the scene must stay a
        // definite end, four seconds after the key.
        SceneRun run(std::string(scene.name), "2s key back\n6s quit\n", false);
        ASSERT_TRUE(run.RunUntil([&] { return run.Scene() == std::string(scene.name); }));
        // Here false is the wanted result: the scene was still the same when the quit came.
        if (scene.ownBackKey) // its own back button answers, and the scene stays
            EXPECT_FALSE(run.RunUntil([&] { return run.Scene() != std::string(scene.name); }));
        else
            EXPECT_TRUE(run.RunUntil([&] { return run.Scene() == "MainMenu"; }));
    }
}

TEST(MiniGameScenes, TheBubbleExampleIsAutoplayedToItsEnd) {
    SceneRun run(gameplay::MiniGameScenes::BubbleDragAndDropExample);
    int completed = 0;
    ASSERT_TRUE(run.RunUntil([&] {
        auto* round = run.Find<gameplay::BubbleDragAndDropGameController>();
        // The condition runs on each frame, so the subscriber count guards against subscribing
        // again and again. It stops at two: with one subscriber already there the test adds itself
        // once, with none it does so on two frames. The counter may then rise by two, which is why
        // it is compared with zero only.
        if (round && round->OnCompleteGameplay.SubscriberCount() < 2)
            round->OnCompleteGameplay.Subscribe(*round, [&completed] { ++completed; });
        return completed > 0;
    }));
    for (auto* target : run.game->GetWorld().FindComponents<gameplay::BubbleDragAndDropTargetSample>())
        EXPECT_FALSE(target->Available()) << target->Owner().Name() << " holds its item";
    // A lower bound only, as the player may need further gestures.
    EXPECT_GE(run.player->Gestures(), 4) << "one drag per place at least";
}

TEST(MiniGameScenes, ThePointsExampleIsAutoplayedToItsEnd) {
    SceneRun run(gameplay::MiniGameScenes::PointsConnectionExample);
    EXPECT_TRUE(run.RunUntil([&] {
        auto* demo = run.Find<gameplay::PointsConnectionDemoController>();
        // The null check covers the frames before the scene has its controller.
        return demo && demo->CurrentGameState() == gameplay::GameState::end;
    }));
}

TEST(MiniGameScenes, TheFruitExampleEndsAfterTenCutsBySwipes) {
    // Swipes back and forth across the screen at the heights the fruits fly through.
    std::string script;
    // In world units; the swipes take them in turn, so a fruit missed at one height can be met at
    // another.
    const float heights[] = {0.5f, 1.5f, 2.5f, -0.5f, 1.0f, 2.0f};
    int i = 0;
    // 182 swipes, 0.6 seconds apart, the last at about 109.6 seconds and so inside the two-minute
    // cap.
    for (double t = 1.0; t < 110; t += 0.6, ++i) {
        const float y = heights[i % 6];
        // Alternates the direction: swipe 0 goes from -6 to 6 at height 0.5, swipe 1 from 6 to -6
        // at height 1.5.
        const int from = i % 2 ? 6 : -6;
        script += std::to_string(t) + "s drag world " + std::to_string(from) + " " + std::to_string(y) + " " +
                  std::to_string(-from) + " " + std::to_string(y) + " 12\n";
    }
    // No automatic player here, so the cuts come from the script alone.
    SceneRun run(gameplay::MiniGameScenes::FruitSlicingExample, script, false);
    EXPECT_TRUE(run.RunUntil([&] {
        auto* demo = run.Find<gameplay::FruitSlicingDemoController>();
        return demo && demo->CurrentGameState() == gameplay::GameState::end;
    }));
    // Looked up again, since the pointer inside the condition was local to it.
    auto* demo = run.Find<gameplay::FruitSlicingDemoController>();
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(demo->Cuts(), 10);
}

TEST(MiniGameScenes, TheColouringExampleIsRubbedRedToItsEnd) {
    // Rows back and forth over the star, each a touch of its own begun on it.
    std::string script;
    int i = 0;
    // 22 rows from -3.4 up to about 2.9, 0.3 apart. They start half a second after one another,
    // from 1.0 to 11.5 seconds.
    for (float y = -3.4f; y <= 3.0f; y += 0.3f, ++i) {
        const float from = i % 2 ? 3.2f : -3.2f;
        script += std::to_string(1.0 + 0.5 * i) + "s drag world " + std::to_string(from) + " " + std::to_string(y) +
                  " " + std::to_string(-from) + " " + std::to_string(y) + " 24\n";
    }
    SceneRun run(gameplay::MiniGameScenes::ShapeColoringExample, script, false);
    int completed = 0;
    ASSERT_TRUE(run.RunUntil([&] {
        auto* demo = run.Find<gameplay::ShapeColoringDemoController>();
        gameplay::Shape* shape = demo ? demo->GetShape() : nullptr;
        // The same guard as in the bubble test, with a limit of three: it allows for two
        // subscribers of the game's own, and with fewer the test is added more than once.
        if (shape && shape->OnComplete.SubscriberCount() < 3)
            shape->OnComplete.Subscribe(*shape, [&completed] { ++completed; });
        return completed > 0;
    }));
    auto* demo = run.Find<gameplay::ShapeColoringDemoController>();
    ASSERT_NE(demo, nullptr);
    ASSERT_NE(demo->GetShape(), nullptr);
    EXPECT_TRUE(demo->GetShape()->Completed());
    // Switched off but not destroyed: the controller still hands it out.
    EXPECT_FALSE(demo->GetShape()->Owner().ActiveSelf()) << "the finished shape is switched off";
}

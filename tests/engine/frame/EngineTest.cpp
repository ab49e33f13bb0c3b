#include "engine/Engine.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PreferenceStore.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace engine;

namespace {

fs::path TempDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("engine-frame-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

class PauseProbe : public Component {
public:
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
    Subscription clickSub;

    void Boot(const std::string& script) {
        const fs::path scriptFile = data / "script.txt";
        ASSERT_TRUE(WriteFileAtomic(scriptFile, script));
        EngineOptions o;
        o.headless = true;
        o.dataDir = data;
        o.screenshotsDir = shots;
        o.scriptFile = scriptFile;
        o.maxFrames = 120;
        engine = std::make_unique<Engine>(o);
        ASSERT_TRUE(engine->Start());
        World& world = engine->GetWorld();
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
    RunAll();
    EXPECT_EQ(
        clickFrames,
        (std::vector<long long>{
            11, 21, 46})); // the tap at (4, 4) misses; a drag that stays on the item still releases on it
}

TEST_F(EngineFixture, PauseAndResumeReachComponentsAndFlushPreferences) {
    Boot("10 pause\n11 resume\n");
    engine->Prefs().SetInt("probe", 7);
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

TEST(EngineDataFolder, ASecondEngineOnTheSameDataFolderIsRefusedWithAClearLine) {
    const fs::path data = TempDir("shared-data");
    EngineOptions o;
    o.headless = true;
    o.dataDir = data;
    auto first = std::make_unique<Engine>(o);
    ASSERT_TRUE(first->Start());
    {
        testsupport::LogCapture log;
        Engine second(o);
        EXPECT_FALSE(second.Start());
        EXPECT_TRUE(log.Contains("in use by another running copy"));
    }
    first.reset();
    Engine after(o);
    EXPECT_TRUE(after.Start()) << "the folder is free once the first has gone";
    after.Stop();
    fs::remove_all(data);
}

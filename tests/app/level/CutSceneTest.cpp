/*
 * Runs cut-scenes inside a started game and checks when they complete, how a tap skips them, what
 * they do to sound and camera, and how the picture is scaled. The clips are made once by ffmpeg in
 * a temporary resource root, which is handed to the rigs as an extra place to look. The fixture
 * builds a cut-scene in the menu scene and counts completions through a callback, so a second
 * completion shows up as a wrong count. Time is counted in frames, 60 to a second.
 */
#include "app/level/LevelRig.h"

#include "core/localization/ILocalizationController.h"
#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/video/VideoPlayer.h"
#include "gameplay/cutscene/CutSceneController.h"
#include "gameplay/scenes/CutSceneTemplates.h"
#include "support/LogCapture.h"

#include <cstdlib>
#include <fstream>
#include "BuildPaths.h"

using namespace leveltest;
using gameplay::CutSceneController;

namespace {

bool HaveFfmpeg() {
    return std::system("command -v ffmpeg > /dev/null 2>&1") == 0;
}

// Small clips made by ffmpeg's own sources into a resource root of the test, and a clip that is not one.
fs::path ClipRoot() {
    // The static makes the lambda run once per process, so the encoding is paid for once and the
    // tests share the files. A failure is remembered as well: the empty path comes back on later
    // calls without another try.
    static const fs::path root = [] {
        const fs::path r = FreshDir("clips");
        fs::create_directories(r / "Video" / "CutScenes");
        const auto make = [&](const std::string& name, double seconds) {
            const std::string out = (r / "Video" / "CutScenes" / (name + ".mp4")).string();
            const std::string d = std::to_string(seconds);
            // The 96x54 picture has the 16:9 shape the surface test relies on. The quotes around
            // the output path keep a temporary directory with spaces in one argument.
            const std::string command =
                "ffmpeg -v error -y -nostdin -f lavfi -i testsrc=size=96x54:rate=10:duration=" + d +
                " -f lavfi -i sine=f=440:d=" + d + " -c:v libx264 -pix_fmt yuv420p -c:a aac -shortest '" +
                out + "'";
            return std::system(command.c_str()) == 0;
        };
        if (!make("Long", 12) || !make("Short", 1)) return fs::path();
        // A file that exists but holds one repeated byte, so opening it works and decoding it does
        // not. The temporary stream closes at the end of the statement, which puts the bytes on
        // disk before any test reads them.
        std::ofstream(r / "Video" / "CutScenes" / "Broken.mp4", std::ios::binary)
            << std::string(4096, '\x5a');
        return r;
    }();
    return root;
}

std::string Clip(const std::string& name) {
    return "Video/CutScenes/" + name;
}

class CutScene : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping or failing here keeps the test body from running, so the bodies can count on
        // the clips being there.
        if (!HaveFfmpeg()) GTEST_SKIP() << "no ffmpeg to make the test clips with";
        ASSERT_FALSE(ClipRoot().empty()) << "ffmpeg could not make the test clips";
    }

    // A cut-scene in the menu scene of a started game, its clips set before it starts.
    CutSceneController& Make(LevelRig& rig, const std::string& clip, const std::string& ruClip = "") {
        auto& changer = rig.Container().Resolve<core::LevelChanger>();
        // The menu scene has to be active and no level load under way, or the cut-scene would be
        // built into a scene about to be replaced.
        rig.RunUntil([&] { return rig.SceneName() == "MainMenu" && !changer.IsLoadingStarted(); }, 600);
        rig.Frames(15);
        engine::Container& scene = *rig.World().ActiveScene().GetContainer();
        camera = rig.Camera();
        auto& cut = gameplay::CutSceneTemplates::Build(rig.World(), scene, {camera});
        // Without a second name both languages get the same clip, so only the language test has to
        // care which is chosen.
        cut.SetClips(Clip(clip), Clip(ruClip.empty() ? clip : ruClip));
        rig.Frames(2);
        return cut;
    }
    float Listener(LevelRig& rig) { return rig.Container().Resolve<engine::AudioSystem>().ListenerVolume(); }
    // The rig taps at world positions, so the screen point is converted through the menu camera.
    // Make must have set that camera first.
    void TapScreen(LevelRig& rig) { rig.Tap(camera->ScreenToWorldPoint({100, 100})); }

    // Borrowed from the rig's world and set again for each new rig. It is the camera the cut-scene
    // turns off while it plays.
    engine::Camera* camera = nullptr;
    int completed = 0;
};

} // namespace

TEST_F(CutScene, TapsInTheFirstTwoSecondsDoNothingThenAPromptShowsAndASecondTapSkips) {
    LevelRig rig(640, 360, {}, {ClipRoot()});
    ASSERT_TRUE(rig.Started());
    CutSceneController& cut = Make(rig, "Long");
    cut.StartCutScene([this] { ++completed; });
    EXPECT_TRUE(cut.IsVideoPlaying());
    EXPECT_EQ(Listener(rig), 0.0f);
    EXPECT_FALSE(camera->Enabled());

    rig.Frames(55);
    TapScreen(rig); // 0.95 s
    rig.Frames(30);
    EXPECT_FALSE(cut.PromptShowed());
    EXPECT_EQ(cut.PromptAlpha(), 0.0f);
    rig.Frames(40);
    TapScreen(rig); // 2.1 s: the prompt
    EXPECT_TRUE(cut.PromptShowed());
    // Sixteen frames, about 0.27 s, are enough for the prompt to fade in fully; the longer wait
    // below adds the same margin for fading out.
    rig.Frames(16);
    EXPECT_FLOAT_EQ(cut.PromptAlpha(), 1.0f);
    EXPECT_EQ(completed, 0);

    // Unanswered, it fades after 5 s; the next tap shows it again instead of skipping.
    rig.Frames(5 * 60 + 16);
    EXPECT_FALSE(cut.PromptShowed());
    EXPECT_EQ(cut.PromptAlpha(), 0.0f);
    TapScreen(rig);
    EXPECT_TRUE(cut.PromptShowed());
    EXPECT_EQ(completed, 0);
    rig.Frames(20);
    TapScreen(rig); // while it shows: the skip
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(cut.IsVideoPlaying());
    EXPECT_EQ(Listener(rig), 1.0f);
    EXPECT_TRUE(camera->Enabled());
    // Nothing more comes: not the clip's own end, nor another tap.
    rig.Frames(6 * 60);
    // The skip came roughly 8 s into the 12 s clip. With 360 frames more the clock is near 14 s,
    // past the point where the clip would have ended by itself.
    TapScreen(rig);
    EXPECT_EQ(completed, 1);
}

TEST_F(CutScene, AClipThatEndsCompletesOnceAndGivesTheSoundBack) {
    LevelRig rig(640, 360, {}, {ClipRoot()});
    ASSERT_TRUE(rig.Started());
    CutSceneController& cut = Make(rig, "Short");
    cut.StartCutScene([this] { ++completed; });
    EXPECT_TRUE(rig.RunUntil([&] { return completed > 0; }, 3 * 60));
    EXPECT_EQ(Listener(rig), 1.0f);
    // Two more seconds would reveal a second call of the callback.
    rig.Frames(120);
    EXPECT_EQ(completed, 1);
}

TEST_F(CutScene, AClipThatCannotBeDecodedOrIsMissingCompletesAtOnceAndNeverMutes) {
    for (const std::string clip : {"Broken", "Nowhere"}) {
        SCOPED_TRACE(clip);
        LevelRig rig(640, 360, {}, {ClipRoot()});
        ASSERT_TRUE(rig.Started());
        // Capturing starts before Make, so the message counts whether it is logged while the clip
        // is set or when play is asked for.
        testsupport::LogCapture log;
        completed = 0;
        CutSceneController& cut = Make(rig, clip);
        cut.StartCutScene([this] { ++completed; });
        // No frame runs between the start and this check, so the callback has to come from within
        // StartCutScene itself.
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(Listener(rig), 1.0f);
        EXPECT_TRUE(camera->Enabled());
        EXPECT_TRUE(log.Contains("the cut-scene is skipped"));
        rig.Frames(10);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(CutScene, ABrokenClipFoundOnlyAtPlayCompletesInThatFrame) {
    LevelRig rig(640, 360, {}, {ClipRoot()});
    ASSERT_TRUE(rig.Started());
    // Built by hand because Make runs two frames after setting the clips, and this test allows
    // only one before the start.
    auto& changer = rig.Container().Resolve<core::LevelChanger>();
    rig.RunUntil([&] { return rig.SceneName() == "MainMenu" && !changer.IsLoadingStarted(); }, 600);
    engine::Container& scene = *rig.World().ActiveScene().GetContainer();
    camera = rig.Camera();
    auto& cut = gameplay::CutSceneTemplates::Build(rig.World(), scene, {camera});
    cut.SetClips(Clip("Broken"), Clip("Broken"));
    // Asked to play before its first frame has run: the player's error comes with the next update.
    rig.Frames(1);
    cut.StartCutScene([this] { ++completed; });
    rig.Frames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Listener(rig), 1.0f);
}

TEST_F(CutScene, WithASoundGroupOffTheVideoIsSilentAndRussianPlaysTheSecondClip) {
    LevelRig rig(640, 360, {}, {ClipRoot()});
    ASSERT_TRUE(rig.Started());
    auto& sound = rig.Container().Resolve<core::SoundManager>();
    sound.SetSoundGroupState(core::SoundGroup::Music, false);
    CutSceneController& cut = Make(rig, "Long", "Short");
    EXPECT_EQ(cut.ChosenClip(), Clip("Long"));
    cut.StartCutScene([this] { ++completed; });
    EXPECT_TRUE(cut.Player().IsMuted());
    // The group is turned on again before the second cut-scene is made, so the unmuted result
    // below shows the state is not carried over from the first.
    sound.SetSoundGroupState(core::SoundGroup::Music, true);

    rig.Container().Resolve<core::ILocalizationController>().LocalizationChange("ru", true);
    CutSceneController& russian = Make(rig, "Long", "Short");
    EXPECT_EQ(russian.ChosenClip(), Clip("Short"));
    russian.StartCutScene([] {});
    EXPECT_FALSE(russian.Player().IsMuted());
}

// The surface fills the cut-scene camera's view as far as the clip's 16:9 shape allows.
class CutSceneSurface : public CutScene, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(CutSceneSurface, IsScaledToTheVisibleArea) {
    const auto [w, h] = GetParam();
    const fs::path shots = fs::path(GAME_TEST_BINARY_DIR) / "screenshots" / "cutscene";
    fs::create_directories(shots);
    LevelRig rig(w, h, shots, {ClipRoot()});
    ASSERT_TRUE(rig.Started());
    // The game's own clip where this build made it, else the test's.
    const bool own = fs::exists(fs::path(GAME_BUILD_ASSETS) / "Video" / "CutScenes" / "Default.mp4");
    CutSceneController& cut = Make(rig, own ? "Default" : "Long");
    cut.StartCutScene([] {});
    // 130 frames are about 2.2 s, past the two seconds in which taps are ignored, so the tap
    // brings up the prompt and the shot includes it.
    rig.Frames(130);
    TapScreen(rig);
    rig.Frames(20);
    rig.Game().GetEngine().RequestScreenshot("cutscene-" + std::to_string(w) + "x" + std::to_string(h));
    rig.Frames(1);
    auto* surface = rig.World().ActiveScene().FindObject("VideoSurface");
    auto* cutCamera = rig.World().ActiveScene().FindObject("CutSceneCamera")->GetComponent<engine::Camera>();
    ASSERT_NE(surface, nullptr);
    const engine::Rect visible = cutCamera->VisibleWorldRect();
    // The smaller ratio wins, so the whole picture fits and the spare area stays empty. The
    // visible height equals the reference height, making that ratio 1. At 1024x768 the width ratio
    // is (4/3) / (16/9) = 0.75, so the scale is 0.75; at 2160x1080 it is 2 / (16/9) = 1.125, so
    // the height decides and the scale stays 1.
    const float expected = std::min(visible.width / CutSceneController::ReferenceWidth,
                                    visible.height / CutSceneController::ReferenceHeight);
    EXPECT_NEAR(surface->GetTransform().LocalScale().x, expected, 1e-4);
    EXPECT_NEAR(surface->GetTransform().LocalScale().y, expected, 1e-4);
    EXPECT_NEAR(visible.height, CutSceneController::ReferenceHeight, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Screens, CutSceneSurface,
                         ::testing::Values(std::pair{1024, 768}, std::pair{1920, 1080},
                                           std::pair{2160, 1080}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // differ, hence a form like 1024x768.
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

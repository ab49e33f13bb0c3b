/*
 * Starts a game in a rig at two screen sizes, switches it to the template scene by name and works
 * the widgets there as a player would. Taps at the objects' own positions must change the radio
 * group and the picker, and the escape key must bring out the back button's log line. The
 * screenshots are looked for after the rig has gone out of scope.
 */
#include "app/level/LevelRig.h"
#include "core/scenes/TemplateScene.h"
#include "core/ui/RadioGroup.h"
#include "core/ui/AbstractIntArrowPicker.h"
#include "engine/InputScript.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The template scene, loaded by its name in the real game, at a 4:3 and a 2:1 screen.
TEST(TemplateSceneTest, LoadsByNameAndItsWidgetsAndBackButtonAnswer) {
    const struct {
        int width, height;
        const char* name;
    } screens[] = {{1024, 768, "4x3"}, {1440, 720, "2x1"}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        const fs::path shots = leveltest::FreshDir(std::string("template-") + screen.name);
        {
            leveltest::LevelRig rig(screen.width, screen.height, shots);
            ASSERT_TRUE(rig.Started());
            ASSERT_TRUE(rig.World().LoadScene(core::scenes::TemplateScene::SceneName));
            // A true result from LoadScene is not taken as the switch itself: frames run, 600 at
            // most, until the new scene reports its name.
            ASSERT_TRUE(rig.RunUntil([&] { return rig.SceneName() == "TemplateScene"; }, 600));
            rig.Frames(3);
            const engine::Scene& scene = rig.World().ActiveScene();
            auto* group = scene.FindObject("RadioGroup")->GetComponent<core::RadioGroup>();
            auto* picker = scene.FindObject("ArrowPicker")->GetComponent<core::AbstractIntArrowPicker>();
            ASSERT_TRUE(group && picker);
            EXPECT_EQ(group->Value(), 1);
            EXPECT_EQ(picker->Value(), 5);
            rig.Game().GetEngine().RequestScreenshot(std::string("template-scene-") + screen.name);

            rig.Tap(scene.FindObject("RadioLarge")->GetTransform().Position());
            EXPECT_EQ(group->Value(), 2) << "a tap chooses through the real input path";
            // Two steps up and one down from 5 give 5 + 1 + 1 - 1 = 6, so both arrows have to
            // work.
            rig.Tap(scene.FindObject("ValueUp")->GetTransform().Position());
            rig.Tap(scene.FindObject("ValueUp")->GetTransform().Position());
            rig.Tap(scene.FindObject("ValueDown")->GetTransform().Position());
            EXPECT_EQ(picker->Value(), 6);
            rig.Game().GetEngine().RequestScreenshot(std::string("template-scene-chosen-") + screen.name);
            rig.Frames(2);

            testsupport::LogCapture logs;
            engine::ScriptCommand back;
            back.kind = engine::ScriptCommand::Kind::Key;
            back.text = "escape";
            rig.Game().GetEngine().Perform(back);
            ASSERT_TRUE(rig.RunUntil([&] { return logs.Contains("Back button click"); }, 30));
            EXPECT_EQ(rig.SceneName(), "TemplateScene") << "the template's back button only says so";
            rig.Frames(2);
        }
        for (const char* shot : {"template-scene-", "template-scene-chosen-"})
            EXPECT_TRUE(fs::exists(shots / (std::string(shot) + screen.name + ".png"))) << shot;
        // Setting the variable to any value, even an empty one, keeps the shots. A failed ASSERT
        // above leaves the test before this line, so its directory stays too.
        if (!getenv("KEEP_TEMPLATE_SHOTS")) fs::remove_all(shots);
    }
}

} // namespace

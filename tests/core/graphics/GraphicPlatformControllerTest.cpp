/*
 * Checks which of x1 and x2 the controller picks for a screen, and how a platform is written into
 * an atlas name. Each table case gets a preference file of its own and two runs over it: the first
 * reads or detects the platform, the second must repeat it on a screen that would lead to the
 * other. Store, device and controller are built anew in each run, so only the file carries the
 * choice over.
 */
#include "core/graphics/GraphicPlatformController.h"
#include "engine/device/DeviceServices.h"
#include "engine/storage/PreferenceStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using core::GraphicPlatform;
using core::GraphicPlatformController;
using core::GraphicPlatformUtils;

// One run of the app: a screen of the given size over the preferences the runs share.
GraphicPlatform OneRun(const std::filesystem::path& prefsFile, int width, int height) {
    // The controller is given this store and the device, so both are declared before it and
    // outlive it.
    engine::PreferenceStore prefs(prefsFile);
    engine::DeviceServices device;
    device.SetScreenOverride(engine::ScreenInfo{width, height, 96.0f});
    GraphicPlatformController controller(prefs, device, nullptr, nullptr);
    // Reading too early gives x2 even where x1 is about to be chosen.
    EXPECT_EQ(controller.CurrentGraphicPlatform(), GraphicPlatform::x2) << "before initialize";
    controller.Initialize();
    return controller.CurrentGraphicPlatform();
}

TEST(GraphicPlatformController, ChosenOnceByTheFirstScreen) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        // The longer side decides, with x2 from 1600 up: 900x1600 qualifies, while 1599x1599 does
        // not, although it has more pixels.
        int width, height;
        GraphicPlatform first;
    } cases[] = {
        {"1280x720", std::nullopt, 1280, 720, GraphicPlatform::x1},
        {"1600x900 (inclusive)", std::nullopt, 1600, 900, GraphicPlatform::x2},
        {"900x1600 portrait", std::nullopt, 900, 1600, GraphicPlatform::x2},
        {"1599x1599", std::nullopt, 1599, 1599, GraphicPlatform::x1},
        {"a stored 1 on a small screen", 1, 1280, 720, GraphicPlatform::x2},
        {"a stored 7 is detected again", 7, 1280, 720, GraphicPlatform::x1},
        {"a stored -1 is detected again", -1, 2560, 1440, GraphicPlatform::x2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storagetest::TempFolder folder;
        const auto prefsFile = folder / "prefs.sqlite";
        testsupport::LogCapture log;
        // The store lives only in this block, so it is gone before OneRun opens the same file.
        if (c.stored) {
            engine::PreferenceStore prefs(prefsFile);
            prefs.SetInt(GraphicPlatformController::GraphicPlatformPrefs, *c.stored);
        }
        EXPECT_EQ(OneRun(prefsFile, c.width, c.height), c.first);
        EXPECT_EQ(log.Contains("neither 0 nor 1"), c.stored && *c.stored != 0 && *c.stored != 1);
        // A later run on another screen keeps the first choice.
        const int otherSide = c.first == GraphicPlatform::x1 ? 2560 : 800;
        // 2560x1440 after x1, 800x450 after x2: detecting again would give the opposite answer.
        EXPECT_EQ(OneRun(prefsFile, otherSide, otherSide * 9 / 16), c.first);
        EXPECT_TRUE(log.Contains(std::string("Set current GraphicPlatform to: ") +
                                 (c.first == GraphicPlatform::x1 ? "x1" : "x2")));
    }
}

TEST(GraphicPlatformUtils, AtlasNamesCarryThePlatformOnce) {
    EXPECT_EQ(GraphicPlatformUtils::GetAtlasName("Menu", GraphicPlatform::x2), "Menu.x2");
    // A platform ending is replaced, not added to; it counts only as ".x1" or ".x2", so "Menu.x3"
    // and a bare "x2" are plain names and get a suffix.
    EXPECT_EQ(GraphicPlatformUtils::GetAtlasName("Menu.x1", GraphicPlatform::x2), "Menu.x2");
    EXPECT_EQ(GraphicPlatformUtils::GetAtlasName("Menu.x2", GraphicPlatform::x1), "Menu.x1");
    EXPECT_EQ(GraphicPlatformUtils::GetAtlasName("Menu.x2", GraphicPlatform::x2), "Menu.x2");
    EXPECT_EQ(GraphicPlatformUtils::GetAtlasName("Menu.x3", GraphicPlatform::x1), "Menu.x3.x1");
    EXPECT_EQ(GraphicPlatformUtils::GetAtlasName("x2", GraphicPlatform::x1), "x2.x1");
    EXPECT_EQ(GraphicPlatformUtils::GetAtlasName("", GraphicPlatform::x1), ".x1");
}

} // namespace

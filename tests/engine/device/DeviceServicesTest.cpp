/*
 * Exercises the device facade: screen measurements, app identity, platform, URL opening and
 * clocks. Screen values come from an override if one is set, else from the window, else from fixed
 * defaults, and orientation and safe area follow from them. The tests share one process, so those
 * that start SDL video or change the time zone undo it at the end.
 */
#include "engine/device/DeviceServices.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace {
using namespace engine;

TEST(DeviceServices, ScreenWithoutADisplayHasSaneDefaults) {
    // The defaults apply only while SDL video is down, so a subsystem left running by another test
    // stops this one here.
    ASSERT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
    DeviceServices device;
    device.Update();
    EXPECT_EQ(device.ScreenWidth(), 1280);
    EXPECT_EQ(device.ScreenHeight(), 720);
    EXPECT_FLOAT_EQ(device.Dpi(), 96.0f);
    EXPECT_EQ(device.Orientation(), ScreenOrientation::Landscape);
    const SDL_Rect safe = device.SafeArea();
    EXPECT_EQ(safe.x, 0);
    EXPECT_EQ(safe.y, 0);
    EXPECT_EQ(safe.w, 1280);
    EXPECT_EQ(safe.h, 720);
}

TEST(DeviceServices, ScreenFollowsTheWindow) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 600, 800, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // The inner block ends the device's life before the window it was given is destroyed.
        DeviceServices device;
        device.SetWindow(window);
        EXPECT_EQ(device.ScreenWidth(), 600);
        EXPECT_EQ(device.ScreenHeight(), 800);
        EXPECT_EQ(device.Orientation(), ScreenOrientation::Portrait);
        // The real density depends on the display, so the test asks only for a usable number.
        EXPECT_TRUE(std::isfinite(device.Dpi()));
        EXPECT_GT(device.Dpi(), 0);
        SDL_SetWindowSize(window, 1024, 512);
        // The resize is picked up by Update(), and 1024 by 512 turns the portrait window into
        // landscape.
        device.Update();
        EXPECT_EQ(device.ScreenWidth(), 1024);
        EXPECT_EQ(device.Orientation(), ScreenOrientation::Landscape);
        EXPECT_EQ(device.SafeArea().w, 1024);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(DeviceServices, OverridesForTests) {
    DeviceServices device;
    device.SetScreenOverride(ScreenInfo{1080, 1920, 420});
    EXPECT_EQ(device.Orientation(), ScreenOrientation::Portrait);
    EXPECT_FLOAT_EQ(device.Dpi(), 420);
    // With no safe area of its own set, the whole overridden screen counts as safe.
    EXPECT_EQ(device.SafeArea().h, 1920);
    // Leaves 80 pixels free at the top and, as 80 + 1760 = 1840 of 1920, another 80 at the bottom.
    device.SetSafeAreaOverride(SDL_Rect{0, 80, 1080, 1760});
    EXPECT_EQ(device.SafeArea().y, 80);
    // The two overrides are independent: lifting this one brings back the default width while the
    // safe area stays forced until its own is lifted.
    device.SetScreenOverride(std::nullopt);
    EXPECT_EQ(device.ScreenWidth(), 1280);
    device.SetSafeAreaOverride(std::nullopt);
    EXPECT_EQ(device.SafeArea().y, 0);
}

TEST(DeviceServices, AppIdentityBuildAndPlatform) {
    DeviceServices device;
    EXPECT_EQ(device.AppVersion(), GAME_VERSION);
    device.SetAppVersion("2.3.4");
    EXPECT_EQ(device.AppVersion(), "2.3.4");
    device.SetAppId("org.example.train");
    EXPECT_EQ(device.AppId(), "org.example.train");
#ifdef GAME_DEBUG_BUILD
    EXPECT_TRUE(DeviceServices::IsDebugBuild());
#else
    EXPECT_FALSE(DeviceServices::IsDebugBuild());
#endif
    // Android is the answer until SetPlatform() says otherwise, whatever machine runs the test.
    EXPECT_EQ(device.Platform(), RuntimePlatform::Android);
    device.SetPlatform(RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(device.Platform(), RuntimePlatform::IPhonePlayer);

    device.Urls().SetRecording(true);
    EXPECT_TRUE(device.OpenUrl("https://example.org"));
    EXPECT_EQ(device.Urls().Recorded().size(), 1u);
}

TEST(DeviceServices, LocalTimeCarriesItsUtcOffset) {
    const char* saved = std::getenv("TZ");
    // Copied because setenv() may invalidate the pointer from getenv(). Afterwards the pointer
    // serves only to tell an unset variable from an empty one.
    const std::string previous = saved ? saved : "";
    const struct {
        const char* zone;
        // POSIX zone strings count hours west of Greenwich, so their sign is the reverse of the
        // offset: "-3:30" means 3.5 * 3600 = 12600 seconds ahead, and "5" means 18000 behind.
        int offset;
    } Cases[] = {{"UTC0", 0}, {"<+0330>-3:30", 12600}, {"<-05>5", -18000}};
    // 2024-03-01 12:00:00.250 UTC
    const auto instant = std::chrono::system_clock::time_point(std::chrono::milliseconds(1709294400250));
    // Noon UTC becomes 12:00, 15:30 and 07:00 in these zones, so the date is the same in all of
    // them.
    for (const auto& c : Cases) {
        setenv("TZ", c.zone, 1);
        // Makes the C library read the new TZ, which localtime_r() need not do by itself.
        tzset();
        const LocalDateTime local = DeviceServices::ToLocal(instant);
        EXPECT_EQ(local.utcOffsetSeconds, c.offset) << c.zone;
        EXPECT_EQ(local.unixMilliseconds, 1709294400250);
        EXPECT_EQ(local.millisecond, 250);
        // Taking the offset off the local time must give noon again: 15:30 is 55800 seconds, less
        // 12600 is 43200.
        EXPECT_EQ(local.hour * 3600 + local.minute * 60 - c.offset, 12 * 3600) << c.zone;
        EXPECT_EQ(local.day, 1);
        EXPECT_EQ(local.month, 3);
        EXPECT_EQ(local.year, 2024);
    }
    if (saved)
        setenv("TZ", previous.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();

    DeviceServices device;
    const double first = device.MonotonicSeconds();
    EXPECT_GE(first, 0);
    // Two quick readings may be equal, so the clock is only required not to go back.
    EXPECT_GE(device.MonotonicSeconds(), first);
    EXPECT_GT(device.LocalNow().year, 2000);
}

} // namespace

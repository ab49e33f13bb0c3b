#pragma once
#include "core/device/DeviceInfo.h"
#include "engine/World.h"
#include "engine/device/DeviceServices.h"

#include <gtest/gtest.h>

#include <SDL2/SDL_rect.h>

#include <memory>
#include <ostream>
#include <vector>

namespace core {
// Readable failures: gtest prints enums as raw bytes otherwise.
inline void PrintTo(DeviceAspectRatio v, std::ostream* os) {
    *os << "DeviceAspectRatio(" << static_cast<int>(v) << ")";
}
inline void PrintTo(DeviceType v, std::ostream* os) {
    *os << "DeviceType(" << static_cast<int>(v) << ")";
}
inline void PrintTo(ScreenOrientation v, std::ostream* os) {
    *os << "ScreenOrientation(" << static_cast<int>(v) << ")";
}
} // namespace core

namespace devicetest {

// The engine's device services with a screen and safe area set by the test, a world drawing into the same
// screen, and a DeviceInfo made on demand with an orientation the test turns. The screen data starts clean.
struct DeviceRig : ::testing::Test {
    engine::World world;
    engine::DeviceServices device;
    core::ScreenOrientation orientation = core::ScreenOrientation::LandscapeLeft;
    std::unique_ptr<core::DeviceInfo> info;
    std::vector<core::ScreenOrientation> turns;
    int safeAreaChanges = 0;
    engine::Subscription turnSub, safeSub;

    void SetUp() override { core::DeviceInfo::ResetScreenData(); }
    void TearDown() override {
        world.Shutdown();
        core::DeviceInfo::ResetScreenData();
    }

    void Screen(int width, int height, float dpi = 160) {
        device.SetScreenOverride(engine::ScreenInfo{width, height, dpi});
        world.SetScreenSize(width, height);
    }
    void Safe(int x, int y, int w, int h) { device.SetSafeAreaOverride(SDL_Rect{x, y, w, h}); }

    // With `engineOrientation`, the orientation is read from the engine's screen instead.
    core::DeviceInfo& Make(bool engineOrientation = false) {
        if (engineOrientation)
            info = std::make_unique<core::DeviceInfo>(device);
        else
            info = std::make_unique<core::DeviceInfo>(device, [this] { return orientation; });
        turnSub = info->OnScreenOrientationChange.Subscribe(
            [this](core::ScreenOrientation o) { turns.push_back(o); });
        safeSub = info->OnSafeAreaChange.Subscribe([this] { ++safeAreaChanges; });
        return *info;
    }
    // One tick, and what it raised.
    struct Raised {
        std::vector<core::ScreenOrientation> turns;
        int safeAreaChanges;
    };
    Raised Tick() {
        turns.clear();
        safeAreaChanges = 0;
        info->Tick();
        return {turns, safeAreaChanges};
    }
};

inline void ExpectRect(const engine::Rect& actual, const engine::Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

} // namespace devicetest

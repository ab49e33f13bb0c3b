/*
 * Checks what the device info works out from a screen's size, density, safe area and orientation.
 * A typical test sets the screen on the rig, makes a DeviceInfo and reads the results through the
 * object or through static accessors that share the latest data. Creation fills in shape, type and
 * orientation, while the safe area waits for a tick, so tests of it tick first. A tick compares
 * the new values with the last ones and raises events for what changed. The shared data is not
 * tied to one object, so the rig resets it before and after each test.
 */
#include "core/device/DeviceInfo.h"
#include "DeviceRig.h"
#include "core/device/IOSNativeReview.h"
#include "core/device/SafeAreaUtils.h"
#include "core/install/DeviceInfoInstaller.h"
#include "core/install/IOSNativeReviewInstaller.h"
#include "engine/Container.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

using core::DeviceAspectRatio;
using core::DeviceInfo;
using core::DeviceType;
using core::ScreenOrientation;
using devicetest::DeviceRig;
using devicetest::ExpectRect;

namespace {

struct AspectCase {
    int width, height;
    DeviceAspectRatio expected;
    friend std::ostream& operator<<(std::ostream& os, const AspectCase& c) {
        return os << c.width << "x" << c.height;
    }
};

struct TypeCase {
    int width, height;
    float dpi;
    DeviceType expected;
    friend std::ostream& operator<<(std::ostream& os, const TypeCase& c) {
        return os << c.width << "x" << c.height << "@" << c.dpi;
    }
};

} // namespace

TEST_F(DeviceRig, EachScreenGetsTheNearestShapeAndTiesGoToTheEarlierOne) {
    const AspectCase cases[] = {
        {1920, 1080, DeviceAspectRatio::ratio_16x9},
        {1080, 1920, DeviceAspectRatio::ratio_16x9},
        {2340, 1080, DeviceAspectRatio::ratio_217x100}, // 2.1667
        {2048, 1536, DeviceAspectRatio::ratio_4x3},
        {2160, 1080, DeviceAspectRatio::ratio_2x1},
        {2400, 1600, DeviceAspectRatio::ratio_3x2},
        {2560, 1600, DeviceAspectRatio::ratio_16x10},
        {1000, 1000, DeviceAspectRatio::ratio_4x3},     // squarer than any shape
        {3200, 1000, DeviceAspectRatio::ratio_217x100}, // longer than any shape
        // Exactly halfway in float arithmetic: the shape listed first wins.
        {1824, 1080, DeviceAspectRatio::ratio_16x10}, // 1.6888889, between 1.6 and 1.7777778
        {1080, 1824, DeviceAspectRatio::ratio_16x10},
        {2085, 1000, DeviceAspectRatio::ratio_2x1}, // 2.085, between 2 and 2.17
        {2502, 1200, DeviceAspectRatio::ratio_2x1},
        // Just past the halfway points.
        {1825, 1080, DeviceAspectRatio::ratio_16x9},
        {2086, 1000, DeviceAspectRatio::ratio_217x100},
    };
    for (const AspectCase& c : cases) {
        Screen(c.width, c.height);
        // Making a new object replaces the rig's earlier one and refreshes the static data, so
        // both the object and the statics must agree with this case.
        DeviceInfo& made = Make();
        EXPECT_EQ(made.GetDeviceAspectRatio(), c.expected) << c;
        EXPECT_EQ(DeviceInfo::DeviceAspectRatio(), c.expected) << c;
        // The raw ratio is long side over short side, so it is at least 1 and does not change when
        // the screen is turned: 1080 x 1920 gives 1.7777778 just as 1920 x 1080 does.
        const float longSide = static_cast<float>(std::max(c.width, c.height));
        const float shortSide = static_cast<float>(std::min(c.width, c.height));
        EXPECT_FLOAT_EQ(DeviceInfo::DeviceAspectRatioRaw(), longSide / shortSide) << c;
    }
}

TEST_F(DeviceRig, TheRatioTableAnswersEveryShapeAndNoneIsZero) {
    EXPECT_FLOAT_EQ(DeviceInfo::GetDeviceAspectRatioFloat(DeviceAspectRatio::ratio_4x3), 1.3333334f);
    EXPECT_FLOAT_EQ(DeviceInfo::GetDeviceAspectRatioFloat(DeviceAspectRatio::ratio_217x100), 2.17f);
    EXPECT_EQ(DeviceInfo::GetDeviceAspectRatioFloat(DeviceAspectRatio::none), 0.0f);
}

TEST_F(DeviceRig, DiagonalsAbove6Point9InchesAreTablets) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The diagonal is the square root of width² + height² in pixels, divided by the density. For
    // 414 x 552 that is 690 pixels, and at 100 per inch exactly 6.9; one more pixel of width gives
    // 690.6 pixels, just past the limit.
    const TypeCase cases[] = {
        {414, 552, 100, DeviceType::phone}, // exactly 6.9 inches: not above
        {552, 414, 100, DeviceType::phone},
        {415, 552, 100, DeviceType::tablet},  // 6.906 inches
        {1080, 2340, 400, DeviceType::phone}, // a 6.4-inch phone
        {2048, 1536, 264, DeviceType::tablet},
        {1280, 720, 96, DeviceType::tablet}, // a desktop window at desktop density
        // An unknown density makes the screen unboundedly large.
        {1080, 1920, 0, DeviceType::tablet},
        {1080, 1920, -1, DeviceType::tablet},
        {1080, 1920, nan, DeviceType::tablet},
    };
    for (const TypeCase& c : cases) {
        Screen(c.width, c.height, c.dpi);
        EXPECT_EQ(Make().GetDeviceType(), c.expected) << c;
        EXPECT_EQ(DeviceInfo::DeviceType(), c.expected) << c;
    }
}

TEST_F(DeviceRig, AScreenWithoutSizeOrDensityGivesSaneValues) {
    // Each missing side is replaced on its own: 0 x 720 takes the width 1280 and keeps its height,
    // 1280 x 0 takes the height 720, so all three screens end as 1280 x 720.
    for (const engine::ScreenInfo screen :
         {engine::ScreenInfo{0, 0, 0}, engine::ScreenInfo{0, 720, 96}, engine::ScreenInfo{1280, 0, 96}}) {
        device.SetScreenOverride(screen);
        Make(true);
        // A side without size is the default screen's: 1280 x 720.
        EXPECT_FLOAT_EQ(DeviceInfo::DeviceAspectRatioRaw(), 1280.0f / 720.0f);
        EXPECT_EQ(DeviceInfo::DeviceAspectRatio(), DeviceAspectRatio::ratio_16x9);
        // Even the screen with zero density gets a type; none is what a reset leaves behind.
        EXPECT_NE(DeviceInfo::DeviceType(), DeviceType::none);
        Tick();
        const engine::Rect safe = DeviceInfo::SafeArea();
        for (float v : {safe.x, safe.y, safe.width, safe.height})
            EXPECT_TRUE(std::isfinite(v));
    }
}

TEST_F(DeviceRig, CreationFillsTheScreenDataAndResetClearsIt) {
    // The diagonal of about 2415 pixels at 400 per inch is 6.04 inches, below the 6.9 limit, hence
    // a phone.
    Screen(2160, 1080, 400);
    orientation = ScreenOrientation::LandscapeRight;
    Make();
    EXPECT_EQ(DeviceInfo::DeviceType(), DeviceType::phone);
    EXPECT_EQ(DeviceInfo::DeviceAspectRatio(), DeviceAspectRatio::ratio_2x1);
    EXPECT_EQ(DeviceInfo::ScreenOrientation(), ScreenOrientation::LandscapeRight);
    EXPECT_FALSE(DeviceInfo::IsIphoneX());
    EXPECT_FALSE(info->GetIsIphoneX());
    // The safe area is only read by the ticks.
    ExpectRect(DeviceInfo::SafeArea(), {});

    DeviceInfo::ResetScreenData();
    EXPECT_EQ(DeviceInfo::DeviceType(), DeviceType::none);
    EXPECT_EQ(DeviceInfo::DeviceAspectRatio(), DeviceAspectRatio::none);
    EXPECT_EQ(DeviceInfo::DeviceAspectRatioRaw(), 0.0f);
    EXPECT_EQ(DeviceInfo::ScreenOrientation(), ScreenOrientation::Unknown);
}

TEST_F(DeviceRig, TheFirstTickRaisesTheSafeAreaTwiceThenNothingUntilAChange) {
    Screen(2000, 1000);
    Safe(100, 0, 1800, 1000);
    Make();
    auto first = Tick();
    // Raising is per rect, not per tick: the raw rect and the scaled one each report their own
    // change, so a listener can be called twice in one tick.
    EXPECT_EQ(first.safeAreaChanges, 2); // both rects start at zero
    EXPECT_TRUE(first.turns.empty());
    for (int i = 0; i < 3; ++i) {
        auto quiet = Tick();
        EXPECT_EQ(quiet.safeAreaChanges, 0);
        EXPECT_TRUE(quiet.turns.empty());
    }
    // New insets change both rects: one raise for each, in the same tick.
    Safe(120, 0, 1760, 1000);
    EXPECT_EQ(Tick().safeAreaChanges, 2);
    EXPECT_EQ(Tick().safeAreaChanges, 0);
    ExpectRect(DeviceInfo::SafeAreaRaw(), {120, 0, 1760, 1000});
}

TEST_F(DeviceRig, LandscapeKeepsMostOfTheInsetOnTheSideTheScreenTurnsTo) {
    Screen(2000, 1000);
    Safe(100, 0, 1800, 1000); // 100 pixels on both sides
    Make();
    Tick();
    // In landscape-left the left inset keeps 90% of its 100 pixels and the right one 30%, so 90 +
    // 30 = 120 pixels go from the width of 2000.
    ExpectRect(DeviceInfo::SafeArea(), {90, 0, 2000 - 120, 1000});
    ExpectRect(DeviceInfo::SafeAreaRaw(), {100, 0, 1800, 1000});

    // Turning raises the turn first, and the scaled rect already follows it in the same tick; the raw
    // rect does not change.
    orientation = ScreenOrientation::LandscapeRight;
    std::vector<float> seenX;
    // Reads the safe area from inside the turn event. It still sees 90, the value from before the
    // turn, since the scaled rect is updated after this event and before the tick ends.
    engine::Subscription peek = info->OnScreenOrientationChange.Subscribe(
        [&](ScreenOrientation) { seenX.push_back(DeviceInfo::SafeArea().x); });
    auto turned = Tick();
    ASSERT_EQ(turned.turns.size(), 1u);
    EXPECT_EQ(turned.turns[0], ScreenOrientation::LandscapeRight);
    // Only the scaled rect changed, so there is one raise in place of two; its insets of 90 and 30
    // pixels have swapped sides.
    EXPECT_EQ(turned.safeAreaChanges, 1);
    EXPECT_EQ(seenX, std::vector<float>{90});
    ExpectRect(DeviceInfo::SafeArea(), {30, 0, 2000 - 120, 1000});
    EXPECT_TRUE(Tick().turns.empty());
}

TEST_F(DeviceRig, PortraitKeepsTheRawSafeArea) {
    Screen(1000, 2000);
    Safe(40, 80, 900, 1800);
    for (ScreenOrientation o : {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown}) {
        // Set before Make, because the new object reads the orientation when it is created.
        orientation = o;
        Make();
        Tick();
        ExpectRect(DeviceInfo::SafeArea(), DeviceInfo::SafeAreaRaw());
        ExpectRect(DeviceInfo::SafeArea(), {40, 80, 900, 1800});
    }
}

TEST_F(DeviceRig, TheEngineOrientationIsPolledAndAWindowTurnedUprightIsRaisedOnce) {
    Screen(1920, 1080);
    Make(true);
    // No display override is set, so the orientation follows the window's shape: wider than tall
    // reads as landscape-left, and 1080 x 1920 below as portrait.
    EXPECT_EQ(DeviceInfo::ScreenOrientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(Tick().turns.empty());
    Screen(1080, 1920);
    auto turned = Tick();
    EXPECT_EQ(turned.turns, std::vector<ScreenOrientation>{ScreenOrientation::Portrait});
    // The whole window is safe on the desktop: the rects follow the new size.
    EXPECT_EQ(turned.safeAreaChanges, 2);
    EXPECT_TRUE(Tick().turns.empty());
}

TEST_F(DeviceRig, AScreenTurnedTheOtherWayReadsAsFlippedAndTheSafeAreaProtectsTheOtherSide) {
    Screen(2000, 1000);
    Safe(100, 0, 1800, 1000);
    device.SetDisplayOrientationOverride(SDL_ORIENTATION_LANDSCAPE_FLIPPED);
    Make(true);
    EXPECT_EQ(DeviceInfo::ScreenOrientation(), ScreenOrientation::LandscapeRight);
    // The function takes no orientation and goes by the shared one, so this must run before the
    // display is turned and ticked: the same rect gives a left inset of 30 now and 90 afterwards.
    const engine::Rect flipped = core::SafeAreaUtils::GetSafeAreaZoneScaled({100, 0, 1800, 1000}, 2000);
    device.SetDisplayOrientationOverride(SDL_ORIENTATION_LANDSCAPE);
    auto turned = Tick();
    EXPECT_EQ(turned.turns, std::vector<ScreenOrientation>{ScreenOrientation::LandscapeLeft});
    const engine::Rect natural = core::SafeAreaUtils::GetSafeAreaZoneScaled({100, 0, 1800, 1000}, 2000);
    EXPECT_LT(flipped.x, natural.x) << "the left inset is trimmed when the notch side is the right";

    Screen(1000, 2000);
    device.SetDisplayOrientationOverride(SDL_ORIENTATION_PORTRAIT_FLIPPED);
    EXPECT_EQ(Tick().turns, std::vector<ScreenOrientation>{ScreenOrientation::PortraitUpsideDown});
}

TEST_F(DeviceRig, TheInstallerBindsOneDeviceInfoThatTheContainerTicks) {
    Screen(2000, 1000);
    Safe(100, 0, 1800, 1000);
    engine::Container container(&world);
    // The rig's own device is bound, so the screen and insets set above reach the object that the
    // container makes.
    container.Bind<engine::DeviceServices>().FromInstance(device);
    core::DeviceInfoInstaller::Install(container);
    core::IOSNativeReviewInstaller::Install(container);
    container.Start();

    DeviceInfo& bound = container.Resolve<DeviceInfo>();
    EXPECT_EQ(&bound, &container.Resolve<DeviceInfo>());
    int changes = 0;
    engine::Subscription sub = bound.OnSafeAreaChange.Subscribe([&] { ++changes; });
    // Nothing in the test ticks the DeviceInfo directly, so the two raises after this call show
    // that the container drives it.
    container.Tick();
    EXPECT_EQ(changes, 2);
    container.Tick();
    EXPECT_EQ(changes, 2);
    ExpectRect(DeviceInfo::SafeArea(), {90, 0, 1880, 1000});

    core::IOSNativeReview& review = container.Resolve<core::IOSNativeReview>();
    EXPECT_EQ(&review, &container.Resolve<core::IOSNativeReview>());
    EXPECT_FALSE(review.IsAvailable());
    testsupport::LogCapture log;
    // Calling Show while the review is unavailable does not fail; it leaves a log line.
    review.Show();
    EXPECT_TRUE(log.Contains("Call ios native review in non-ios thing"));
    container.Dispose();
}

/*
 * Covers the steps from a device's safe area to what is seen on screen: rounding, turning insets
 * into anchor offsets, components that keep anchors clear of the insets, and cameras fitted to the
 * screen's shape. The rig sets up one screen and camera, and DeviceInfo holds the safe area that
 * the offsets are worked out from. A change of insets takes effect when DeviceInfo ticks, and from
 * there it reaches the anchors that are enabled. Changes made on the component itself, such as an
 * axis switch, apply at once.
 */
#include "DeviceRig.h"
#include "core/device/CameraOverrideSwitcher.h"
#include "core/device/SafeAreaAnchor.h"
#include "core/device/SafeAreaUtils.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraAnchor.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

using core::DeviceAspectRatio;
using core::DeviceInfo;
using core::SafeAreaUtils;
using core::ScreenOrientation;
using core::Vector2Int;
using devicetest::DeviceRig;
using engine::AnchorPoint;

namespace {

constexpr double Frame = 1.0 / 60.0;

// A 2000 x 1000 screen with a camera that shows 20 x 10 units, and the safe area's insets: 100 left and
// right, 50 at the top, 30 at the bottom.
struct SafeAreaRig : DeviceRig {
    engine::Camera* camera = nullptr;

    // The screen, insets and orientation come before Make and Tick, since making reads the
    // orientation and the tick reads the safe area; without the tick the area would still be
    // empty.
    void SetUp() override {
        DeviceRig::SetUp();
        Screen(2000, 1000);
        Safe(100, 50, 1800, 920);
        orientation = ScreenOrientation::Portrait; // side insets kept whole
        camera = &world.CreateObject("Camera").AddComponent<engine::Camera>();
        // The size is half the visible height: 5 gives 10 units, and the 2:1 screen makes that 20
        // wide, so one unit covers 100 pixels.
        camera->SetOrthographicSize(5);
        Make();
        Tick();
    }

    // An anchored object whose template offset is `start`; the safe-area anchor is added after the anchor.
    core::SafeAreaAnchor& Anchored(AnchorPoint point, engine::Vec2 start, bool withCamera = true) {
        engine::GameObject& object = world.CreateObject("Anchored");
        auto& anchor = object.AddComponent<engine::CameraAnchor>();
        anchor.SetAnchorPoint(point);
        anchor.SetAnchorOffsetPixels(start);
        if (withCamera) anchor.SetAnchorCamera(camera);
        // Added last, as it needs the anchor with its point and offset in place: the offset found
        // there becomes the template that the insets are added to.
        return object.AddComponent<core::SafeAreaAnchor>(*info);
    }
    static engine::Vec2 OffsetOf(core::SafeAreaAnchor& safe) {
        return safe.Owner().GetComponent<engine::CameraAnchor>()->AnchorOffsetPixels();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Ticks first, so the components in the same frame see the new safe area.
            info->Tick();
            world.Step(Frame);
        }
    }
};

struct OffsetCase {
    AnchorPoint point;
    Vector2Int expected;
    friend std::ostream& operator<<(std::ostream& os, const OffsetCase& c) {
        return os << static_cast<int>(c.point);
    }
};

} // namespace

// Rounding halves away from zero would give 1 for 0.5 and 3 for 2.5; here both go to the even
// side, 0 and 2.
TEST(SafeAreaRounding, HalvesGoToTheEvenNeighbour) {
    const struct {
        float value;
        int expected;
    } cases[] = {{0.5f, 0},   {1.5f, 2},    {2.5f, 2},    {3.5f, 4},      {-0.5f, 0}, {-1.5f, -2},
                 {-2.5f, -2}, {2.4999f, 2}, {2.5001f, 3}, {-2.5001f, -3}, {7.0f, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(SafeAreaUtils::Round(c.value), c.expected) << c.value;
    // Values that are not finite become 0, since converting them straight to int is undefined.
    EXPECT_EQ(SafeAreaUtils::Round(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(SafeAreaUtils::Round(std::numeric_limits<float>::infinity()), 0);
}

TEST(SafeAreaRounding, TheInsetFormulasRoundHalvesComputedInFloat) {
    // 1 / 8 × 0.2 × 100 is 2.5 exactly in float (in double it would be just above): the even 2.
    EXPECT_EQ(SafeAreaUtils::GetOffset(1, 8, 0.2f), 2);
    EXPECT_EQ(SafeAreaUtils::GetOffset(1, 8, 0.28f), 4);   // 3.5
    // The form with a fourth argument measures the far side: a size of 7 out of 8 leaves 1 / 8, so
    // the results match the two calls above.
    EXPECT_EQ(SafeAreaUtils::GetOffset(0, 8, 0.2f, 7), 2); // 0.2 × 100 × (1 - 7 / 8)
    EXPECT_EQ(SafeAreaUtils::GetOffset(0, 8, 0.28f, 7), 4);
    // A screen without size gives no offset rather than a division by zero.
    EXPECT_EQ(SafeAreaUtils::GetOffset(10, 0, 20), 0);
    EXPECT_EQ(SafeAreaUtils::GetOffset(10, 0, 20, 5), 0);
}

TEST_F(SafeAreaRig, EachAnchorPointIsPushedOutOfTheInsetsOnItsSides) {
    // Left and right 100 of 2000 pixels over 20 units: 100 anchor pixels; top 50 of 1000 over 10 units:
    // 50; bottom 30: 30.
    const OffsetCase cases[] = {
        {AnchorPoint::LowerLeft, {100, 30}},    {AnchorPoint::LowerCenter, {0, 30}},
        {AnchorPoint::LowerRight, {-100, 30}},  {AnchorPoint::MiddleLeft, {100, 0}},
        {AnchorPoint::MiddleCenter, {0, 0}},    {AnchorPoint::MiddleRight, {-100, 0}},
        {AnchorPoint::UpperLeft, {100, -50}},   {AnchorPoint::UpperCenter, {0, -50}},
        {AnchorPoint::UpperRight, {-100, -50}},
    };
    engine::GameObject& object = world.CreateObject("Probe");
    auto& anchor = object.AddComponent<engine::CameraAnchor>();
    anchor.SetAnchorCamera(camera);
    for (const OffsetCase& c : cases) {
        anchor.SetAnchorPoint(c.point);
        EXPECT_EQ(SafeAreaUtils::GetCurrentOffset(anchor, device), c.expected) << c;
    }
    const engine::Rect safe = DeviceInfo::SafeArea();
    // A value outside the named points belongs to no side, so neither axis is moved.
    const auto outside = static_cast<AnchorPoint>(9);
    EXPECT_EQ(SafeAreaUtils::GetOffsetX(outside, safe, {2000, 1000}, {20, 10}), 0);
    EXPECT_EQ(SafeAreaUtils::GetOffsetY(outside, safe, {2000, 1000}, {20, 10}), 0);
}

TEST_F(SafeAreaRig, TheAnchorAddsTheInsetToItsTemplateOffsetAndFollowsChanges) {
    core::SafeAreaAnchor& safe = Anchored(AnchorPoint::UpperLeft, {10, -20});
    EXPECT_EQ(safe.StartOffset(), (engine::Vec2{10, -20}));
    // One frame gives 10 + 100 and -20 - 50. The template is kept apart from the result, so later
    // changes start again from {10, -20} and do not add up.
    Frames(1);
    EXPECT_EQ(OffsetOf(safe), (engine::Vec2{110, -70}));

    // A notch appears on the left when the screen turns: the scaled left inset is 90% of 200.
    Safe(200, 50, 1700, 920);
    orientation = ScreenOrientation::LandscapeLeft;
    Frames(1);
    EXPECT_EQ(OffsetOf(safe), (engine::Vec2{10 + 180, -70}));

    // Switched off, it no longer follows.
    safe.SetEnabled(false);
    Safe(100, 50, 1800, 920);
    // The tick has shrunk the left inset to 100, but the disabled anchor keeps 190; enabling it
    // below catches up at once, with 90% of 100 in landscape.
    Frames(1);
    EXPECT_EQ(OffsetOf(safe), (engine::Vec2{190, -70}));
    safe.SetEnabled(true);
    EXPECT_EQ(OffsetOf(safe), (engine::Vec2{10 + 90, -70}));
}

TEST_F(SafeAreaRig, AnAxisSwitchedOffKeepsItsTemplateOffset) {
    core::SafeAreaAnchor& safe = Anchored(AnchorPoint::LowerRight, {-5, 15});
    safe.SetOffsetX(false);
    Frames(1);
    EXPECT_EQ(OffsetOf(safe), (engine::Vec2{-5, 15 + 30}));
    safe.SetOffsetX(true);
    safe.SetOffsetY(false);
    // No frame runs between the switches and this check, so the setters must apply the offset
    // themselves. The y axis drops its 30 and returns to 15.
    EXPECT_EQ(OffsetOf(safe), (engine::Vec2{-5 - 100, 15}));
}

TEST_F(SafeAreaRig, AnAnchorWithoutCameraWaitsForOne) {
    core::SafeAreaAnchor& safe = Anchored(AnchorPoint::UpperRight, {7, 8}, false);
    Frames(2);
    EXPECT_EQ(OffsetOf(safe), (engine::Vec2{7, 8}));
    safe.Owner().GetComponent<engine::CameraAnchor>()->SetAnchorCamera(camera);
    // Setting the camera is enough to bring the offset up to date; no frame is needed.
    EXPECT_EQ(OffsetOf(safe), (engine::Vec2{7 - 100, 8 - 50}));
}

namespace {

struct FitCase {
    int width, height;
    DeviceAspectRatio aspect;
    engine::CameraAutoScale mode;
    float visibleWidth, visibleHeight; // of a camera sized 5 for a 1280 x 720 reference
    friend std::ostream& operator<<(std::ostream& os, const FitCase& c) {
        return os << c.width << "x" << c.height;
    }
};

} // namespace

TEST_F(DeviceRig, CamerasKeepTheReferenceWidthUpTo16x9AndTheReferenceHeightBeyond) {
    // The reference view is 10 units high and 17.78 wide. At 4:3 the width is kept, so the height
    // grows to 17.78 × 0.75 = 13.33; at 2:1 the height is kept and the width grows to 20.
    const float reference = 10.0f * 1280 / 720;
    const FitCase cases[] = {
        {1920, 1080, DeviceAspectRatio::ratio_16x9, engine::CameraAutoScale::FitWidth, reference, 10},
        {2048, 1536, DeviceAspectRatio::ratio_4x3, engine::CameraAutoScale::FitWidth, reference,
         reference * 0.75f},
        {2160, 1080, DeviceAspectRatio::ratio_2x1, engine::CameraAutoScale::FitHeight, 20, 10},
        {2340, 1080, DeviceAspectRatio::ratio_217x100, engine::CameraAutoScale::FitHeight,
         10.0f * 2340 / 1080, 10},
    };
    for (const FitCase& c : cases) {
        Screen(c.width, c.height);
        Make();
        ASSERT_EQ(info->GetDeviceAspectRatio(), c.aspect) << c;
        engine::GameObject& object = world.CreateObject("Camera");
        auto& camera = object.AddComponent<engine::Camera>();
        camera.SetOrthographicSize(5);
        // Starts as None, so a mode found later must have been chosen by the switcher.
        camera.SetResolutionOverride({1280, 720, engine::CameraAutoScale::None, 1});
        object.AddComponent<core::CameraOverrideSwitcher>(*info);
        world.Step(Frame);
        ASSERT_TRUE(camera.ResolutionOverride()) << c;
        EXPECT_EQ(camera.ResolutionOverride()->autoScale, c.mode) << c;
        const engine::Rect visible = camera.VisibleWorldRect();
        EXPECT_NEAR(visible.width, c.visibleWidth, 1e-3f) << c;
        EXPECT_NEAR(visible.height, c.visibleHeight, 1e-3f) << c;
        object.Destroy();
        world.Step(Frame);
    }
}

TEST_F(DeviceRig, ASwitcherWithoutCameraOnlyLogs) {
    Screen(1920, 1080);
    Make();
    testsupport::LogCapture log;
    world.CreateObject("NoCamera").AddComponent<core::CameraOverrideSwitcher>(*info);
    world.Step(Frame);
    EXPECT_TRUE(log.Contains("'NoCamera' has no camera to fit"));
}

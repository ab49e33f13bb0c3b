/*
 * Checks the arithmetic of an orthographic camera and of objects anchored to it, without drawing
 * anything. The tests start from one camera on a 1280 x 720 screen, change its position, size,
 * viewport, screen or resolution override, and read back points, rects and sizes. Expected numbers
 * follow from the orthographic size being half the visible height in world units, with the width
 * coming from the aspect ratio. The anchor tests build on this, because an anchored object is
 * placed on the edges of that same visible rect.
 */
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraAnchor.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr double Frame = 1.0 / 60.0;

struct CameraFixture : ::testing::Test {
    World world;
    // Must stay below world: members are initialised in declaration order, and MakeCamera creates
    // its object in world.
    Camera& camera = MakeCamera();

    Camera& MakeCamera() {
        // Expected values that name no other screen are worked out for this size, so changing it
        // breaks the tables below.
        world.SetScreenSize(1280, 720);
        GameObject& o = world.CreateObject("camera");
        o.GetTransform().SetPosition({0, 0, -10});
        return o.AddComponent<Camera>();
    }
};

struct RoundTripCase {
    const char* name;
    Vec3 position;
    float size;
    Rect viewport;
    // World y points up and screen y points down, so a camera moved down by 1 unit sees the origin
    // higher on the screen, at a smaller y.
    Vec2 screenOfWorldOrigin; // where world (0, 0) lands on the 1280 x 720 screen    friend void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }
};
class ScreenWorld : public CameraFixture, public ::testing::WithParamInterface<RoundTripCase> {};

} // namespace

TEST_P(ScreenWorld, PointsRoundTripAndTheOriginLandsWhereExpected) {
    const RoundTripCase& c = GetParam();
    camera.GetTransform().SetPosition(c.position);
    camera.SetOrthographicSize(c.size);
    camera.SetViewport(c.viewport);
    // The camera stands at z -10 and the point at z 0, but an orthographic projection does not
    // scale with distance, so depth plays no part in the expected pixel.
    const Vec2 origin = camera.WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(origin.x, c.screenOfWorldOrigin.x, 1e-3);
    EXPECT_NEAR(origin.y, c.screenOfWorldOrigin.y, 1e-3);
    // In the Viewport case these three points all lie outside the camera's quarter (x from 640, y
    // up to 360), so the conversion has to carry on past the viewport's edges rather than clamp to
    // them.
    for (Vec2 screen : {Vec2{0, 0}, Vec2{1279, 719}, Vec2{321.5f, 17}}) {
        // This local hides the fixture's world inside the loop. The returned point lies in the
        // camera's own plane, which is why its z is compared with the camera's z.
        const Vec3 world = camera.ScreenToWorldPoint(screen);
        EXPECT_FLOAT_EQ(world.z, c.position.z);
        const Vec2 back = camera.WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, screen.x, 1e-3);
        EXPECT_NEAR(back.y, screen.y, 1e-3);
    }
}

// At size 5 the 720 pixels of height show 10 units, hence 72 pixels per unit. In the Moved case
// the origin is 2 units left of the camera and 1 above it, which gives 640 - 2 * 72 = 496 and 360
// - 72 = 288.
INSTANTIATE_TEST_SUITE_P(
    Render, ScreenWorld,
    ::testing::Values(RoundTripCase{"Centred", {0, 0, -10}, 5, {0, 0, 1, 1}, {640, 360}},
                      // 72 pixels per unit; y up in the world is y down on screen.
                      RoundTripCase{"Moved", {2, -1, -10}, 5, {0, 0, 1, 1}, {640 - 144, 360 - 72}},
                      // The top right quarter: 640 x 360 pixels centred at (960, 180), 36 pixels per unit.
                      RoundTripCase{"Viewport", {0, 0, -10}, 5, {0.5f, 0.5f, 0.5f, 0.5f}, {960, 180}}),
    [](const auto& info) { return std::string(info.param.name); });

// Size 3.6 gives a height of 7.2 and, at 16:9, a width of 12.8. The rect's x and y are its lower
// left corner, not its centre: (1 - 6.4, 2 - 3.6) = (-5.4, -1.6). The scale is 720 / 7.2 = 100
// pixels per unit.
TEST_F(CameraFixture, VisibleRectFollowsSizeAspectAndPosition) {
    camera.GetTransform().SetPosition({1, 2, -10});
    camera.SetOrthographicSize(3.6f);
    const Rect r = camera.VisibleWorldRect();
    EXPECT_NEAR(r.width, 12.8f, 1e-4);
    EXPECT_NEAR(r.height, 7.2f, 1e-4);
    EXPECT_NEAR(r.x, 1 - 6.4f, 1e-4);
    EXPECT_NEAR(r.y, 2 - 3.6f, 1e-4);
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 100);
}

namespace {
struct FitCase {
    const char* name;
    int screenW, screenH;
    CameraAutoScale mode;
    float zoom;
    // Half the visible height after fitting and zoom. The reference view is 12.8 x 7.2 units.
    float expectedSize; // camera size 3.6 at a 1280 x 720 reference    friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
};
class Fit : public CameraFixture, public ::testing::WithParamInterface<FitCase> {};
} // namespace

TEST_P(Fit, OverrideSetsTheSizeSoTheReferenceFills) {
    const FitCase& c = GetParam();
    world.SetScreenSize(c.screenW, c.screenH);
    // Set before the override, so 3.6 becomes the reference size. The override changes what
    // OrthographicSize reports but leaves ReferenceOrthographicSize at this value.
    camera.SetOrthographicSize(3.6f);
    camera.SetResolutionOverride({1280, 720, c.mode, c.zoom});
    EXPECT_NEAR(camera.OrthographicSize(), c.expectedSize, 1e-4);
    EXPECT_FLOAT_EQ(camera.ReferenceOrthographicSize(), 3.6f);
    const Rect r = camera.VisibleWorldRect();
    // The fitted axis must keep its reference length divided by the zoom, while the other axis
    // follows the screen's shape. With None neither branch runs, and the size check above covers
    // the case.
    if (c.mode == CameraAutoScale::FitWidth) {
        EXPECT_NEAR(r.width, 12.8f / c.zoom, 1e-3);
    } else if (c.mode == CameraAutoScale::FitHeight) {
        EXPECT_NEAR(r.height, 7.2f / c.zoom, 1e-3);
    }
}

// NarrowFitWidth keeps 12.8 units across at 4:3, so the height is 12.8 * 3 / 4 = 9.6 and the size
// 4.8. ZoomHalves divides that by 2 to get 2.4. ZoomWithoutFit shows that zoom applies even
// without fitting: 3.6 / 0.5 = 7.2.
INSTANTIATE_TEST_SUITE_P(
    Render, Fit,
    ::testing::Values(FitCase{"SameAspectFitWidth", 1920, 1080, CameraAutoScale::FitWidth, 1, 3.6f},
                      // 4:3 is narrower: keeping 12.8 units across needs 4.8 up and down.
                      FitCase{"NarrowFitWidth", 1024, 768, CameraAutoScale::FitWidth, 1, 4.8f},
                      FitCase{"NarrowFitHeight", 1024, 768, CameraAutoScale::FitHeight, 1, 3.6f},
                      // 2:1 is wider: fit width shows less height.
                      FitCase{"WideFitWidth", 2160, 1080, CameraAutoScale::FitWidth, 1, 3.2f},
                      FitCase{"ZoomHalves", 1024, 768, CameraAutoScale::FitWidth, 2, 2.4f},
                      FitCase{"ZoomWithoutFit", 1024, 768, CameraAutoScale::None, 0.5f, 7.2f}),
    [](const auto& info) { return std::string(info.param.name); });

// No reference resolution is given here, yet the result is 4.8, which is what a 16:9 reference
// yields on a 4:3 screen: 3.6 * (16/9) / (4/3). Clearing the override must bring back the size set
// by hand.
TEST_F(CameraFixture, AutoScaleOnACameraWithoutOverrideMakesOne) {
    world.SetScreenSize(1024, 768);
    camera.SetOrthographicSize(3.6f);
    camera.SetAutoScale(CameraAutoScale::FitWidth);
    ASSERT_TRUE(camera.ResolutionOverride().has_value());
    EXPECT_NEAR(camera.OrthographicSize(), 4.8f, 1e-4);
    camera.ClearResolutionOverride();
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 3.6f);
}

namespace {
struct AnchorCase {
    AnchorPoint point;
    Vec2 offsetPixels;
    Vec2 expected; // camera size 5 at the origin on 1280 x 720: x in +-8.8889, y in +-5
    // GoogleTest finds this friend by argument-dependent lookup and prints the anchor number in
    // failure messages instead of raw bytes.
    friend void PrintTo(const AnchorCase& c, std::ostream* os) { *os << "point " << static_cast<int>(c.point); }
};
class Anchors : public CameraFixture, public ::testing::WithParamInterface<AnchorCase> {};
// Half the visible width at size 5 on the 16:9 screen, about 8.8889. The tests using it never set
// a size, so they rely on a new camera having size 5.
constexpr float HalfW = 5.0f * 1280.0f / 720.0f;
} // namespace

TEST_P(Anchors, PlacesAtThePointPlusOffset) {
    const AnchorCase& c = GetParam();
    GameObject& o = world.CreateObject("anchored");
    o.GetTransform().SetPosition({0, 0, 3});
    auto& anchor = o.AddComponent<CameraAnchor>();
    anchor.SetAnchorPoint(c.point);
    anchor.SetAnchorOffsetPixels(c.offsetPixels);
    // Places the object at once: the position is read below without a world step. Point and offset
    // are set first so that this placement already includes them.
    anchor.SetAnchorCamera(&camera);
    const Vec3 p = o.GetTransform().Position();
    EXPECT_NEAR(p.x, c.expected.x, 1e-4);
    EXPECT_NEAR(p.y, c.expected.y, 1e-4);
    EXPECT_FLOAT_EQ(p.z, 3) << "depth is kept";
}

// Offsets convert at 100 pixels per unit, although this camera shows 72 screen pixels per unit.
// For LowerCenter, 50 pixels up turns -5 into -4.5.
INSTANTIATE_TEST_SUITE_P(Render, Anchors,
                         ::testing::Values(AnchorCase{AnchorPoint::LowerLeft, {0, 0}, {-HalfW, -5}},
                                           AnchorCase{AnchorPoint::LowerCenter, {0, 50}, {0, -4.5f}},
                                           AnchorCase{AnchorPoint::MiddleRight, {-100, 0}, {HalfW - 1, 0}},
                                           AnchorCase{AnchorPoint::MiddleCenter, {10, -10}, {0.1f, -0.1f}},
                                           AnchorCase{AnchorPoint::UpperLeft, {100, -50}, {-HalfW + 1, 4.5f}},
                                           AnchorCase{AnchorPoint::UpperRight, {0, 0}, {HalfW, 5}}));

// Follows one anchor through its life: no camera, camera set, moved by hand, screen resized,
// override added. The parent is off the origin so that a mix-up of local and world position would
// show as an error of 2 units.
TEST_F(CameraFixture, AnchorFollowsScreenChangesAndRaisesCameraSet) {
    GameObject& parent = world.CreateObject("parent");
    parent.GetTransform().SetPosition({2, 2, 0});
    GameObject& o = world.CreateObject("button", &parent.GetTransform());
    auto& anchor = o.AddComponent<CameraAnchor>();
    anchor.SetAnchorPoint(AnchorPoint::UpperRight);
    int raised = 0;
    Subscription s = anchor.CameraSet.Subscribe([&] { ++raised; });

    world.Step(Frame);
    EXPECT_FLOAT_EQ(o.GetTransform().Position().x, 2) << "left alone without a camera";
    anchor.SetAnchorCamera(&camera);
    EXPECT_EQ(raised, 1);
    EXPECT_NEAR(o.GetTransform().Position().x, HalfW, 1e-4) << "world position, whatever the parent";

    // Moved by hand: stays until the visible rect changes.
    o.GetTransform().SetPosition({0, 0, 0});
    world.Step(Frame);
    EXPECT_FLOAT_EQ(o.GetTransform().Position().x, 0);

    // The change is picked up by the next step, not by the setter. At 4:3 the half width becomes 5
    // * 1024 / 768, about 6.667.
    world.SetScreenSize(1024, 768);
    world.Step(Frame);
    EXPECT_NEAR(o.GetTransform().Position().x, 5.0f * 1024 / 768, 1e-4);
    camera.SetResolutionOverride({1280, 720, CameraAutoScale::FitWidth, 1});
    world.Step(Frame);
    EXPECT_NEAR(o.GetTransform().Position().x, 5.0f * 1280 / 720, 1e-4) << "fit width keeps the reference width";
    // Fitting the width raised the size from 5 to about 6.667, and the upper edge moved up with
    // it.
    EXPECT_NEAR(o.GetTransform().Position().y, camera.OrthographicSize(), 1e-4);
}

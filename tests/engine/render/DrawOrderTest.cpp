/*
 * Draws small scenes in software and reads single pixels to check which sprite ends up on top,
 * which camera sees what, and how tint, viewport, rotation and scale change the picture. Tests set
 * up cameras and sprites through the render fixture, call Draw and then compare pixels. Most of
 * them look at pixel (100, 50), where world (0, 0) lands. The last test needs no renderer and
 * checks how layer names turn into numbers and masks.
 */
#include "RenderFixture.h"
#include "engine/render/LayerTable.h"

using namespace engine;
using namespace rendertest;

namespace {

// Both squares have the same size and place, so the shared pixel shows whichever was drawn last. A
// smaller z is nearer, because the camera looks from z -10.
struct OrderCase {
    const char* name;
    float redZ, greenZ;
    int redOrder, greenOrder;
    bool redFirstCreated;
    SDL_Color expected; // what the shared pixel shows
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class DrawOrder : public RenderFixture, public ::testing::WithParamInterface<OrderCase> {};

} // namespace

TEST_P(DrawOrder, NearerThenHigherOrderThenLaterCreatedDrawsOnTop) {
    const OrderCase& c = GetParam();
    MakeCamera();
    SpritePtr red = Solid("red", 40, 40, Red), green = Solid("green", 40, 40, Green);
    auto make = [&](bool isRed) {
        auto& r = MakeSprite(isRed ? red : green, {0, 0, isRed ? c.redZ : c.greenZ});
        r.SetSortingOrder(isRed ? c.redOrder : c.greenOrder);
    };
    // The two calls pass opposite values, so one red and one green sprite are made in either case
    // and the flag decides just the order. Creation order is the last tie-breaker.
    make(c.redFirstCreated);
    make(!c.redFirstCreated);
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 50), c.expected)) << Show(Pixel(100, 50));
}

// The first two cases give the farther sprite the higher sorting order, which proves that z is
// compared before order. The last two tie on both and differ in creation order alone.
INSTANTIATE_TEST_SUITE_P(Render, DrawOrder,
                         ::testing::Values(OrderCase{"NearerZWins", 0, 1, 0, 5, true, Red},
                                           OrderCase{"NearerZWinsWhicheverIsMadeFirst", 1, 0, 5, 0, false, Green},
                                           OrderCase{"SameZHigherOrderWins", 0, 0, 2, 1, true, Red},
                                           OrderCase{"NegativeOrderGoesUnder", 0, 0, -1, 0, false, Green},
                                           OrderCase{"FullTieLaterCreatedWins", 0, 0, 0, 0, true, Green},
                                           OrderCase{"FullTieLaterCreatedWinsReversed", 0, 0, 0, 0, false, Red}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderFixture, CamerasDrawByDepthAndSeeOnlyTheirLayers) {
    Camera& back = MakeCamera("back");
    Camera& front = MakeCamera("front");
    // Were front to clear as well, it would wipe what back had drawn before it.
    front.SetClearFlags(CameraClearFlags::Nothing);
    back.SetCullingMask(1u << 0);
    front.SetCullingMask(1u << 5);
    MakeSprite(Solid("red", 40, 40, Red), {0, 0, 0});
    // Nearer in z, but on a layer only the back camera would see were it not masked.
    auto& green = MakeSprite(Solid("green", 40, 40, Green), {0, 0, -5});
    // Matches bit 5 of front's mask. Back's mask holds bit 0, so it skips this sprite, and the
    // frame counts two drawn renderers, one per camera.
    green.Owner().SetLayer(5);

    front.SetDepth(1);
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 50), Green)) << "higher depth draws later";
    EXPECT_EQ(system->LastFrameStats().renderersDrawn, 2);

    // Front now draws first. Back then clears its area and draws red, so the green is lost even
    // though it is nearer in z: depth between cameras outranks z between sprites.
    front.SetDepth(-1);
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 50), Red)) << "the back camera now clears over the front one";

    // A disabled camera neither draws nor counts in the frame's statistics. Front is the one left,
    // so it takes over the clearing.
    back.SetEnabled(false);
    front.SetClearFlags(CameraClearFlags::SolidColor);
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 50), Green));
    EXPECT_EQ(system->LastFrameStats().cameras, 1);
}

TEST_F(RenderFixture, InactiveAndDisabledRenderersAreNotDrawn) {
    MakeCamera();
    auto& red = MakeSprite(Solid("red", 40, 40, Red), {0, 0, 0});
    red.SetEnabled(false);
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 50), Black));
    // Switched back on before the object is deactivated, so that each of the two switches is shown
    // to hide the sprite by itself.
    red.SetEnabled(true);
    red.Owner().SetActive(false);
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 50), Black));
    red.Owner().SetActive(true);
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 50), Red));
}

namespace {
// The sprite is white, so the tint is the colour that gets blended. The result is tint * alpha +
// background * (1 - alpha): half-transparent green over blue gives about (0, 128, 127).
struct TintCase {
    const char* name;
    Color tint;
    SDL_Color background, expected;
    friend void PrintTo(const TintCase& c, std::ostream* os) { *os << c.name; }
};
class Tint : public RenderFixture, public ::testing::WithParamInterface<TintCase> {};
} // namespace

TEST_P(Tint, ColourMultipliesAndAlphaBlends) {
    const TintCase& c = GetParam();
    // Turns the 0 to 255 channels of the SDL colour into the 0 to 1 range of Color. Alpha is left
    // to the constructor.
    MakeCamera("camera", Color(c.background.r / 255.0f, c.background.g / 255.0f, c.background.b / 255.0f));
    MakeSprite(Solid("white", 40, 40, White), {0, 0, 0}).SetColor(c.tint);
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 50), c.expected)) << Show(Pixel(100, 50));
    EXPECT_TRUE(Near(Pixel(10, 10), c.background)) << "outside the sprite";
}

INSTANTIATE_TEST_SUITE_P(Render, Tint,
                         ::testing::Values(TintCase{"Opaque", {1, 1, 1, 1}, Black, White},
                                           TintCase{"TintedRed", {1, 0, 0, 1}, Black, Red},
                                           TintCase{"HalfAlphaOverBlack", {1, 1, 1, 0.5f}, Black, {128, 128, 128, 255}},
                                           TintCase{"HalfAlphaTintOverBlue", {0, 1, 0, 0.5f}, Blue, {0, 128, 127, 255}},
                                           TintCase{"Invisible", {1, 1, 1, 0}, Blue, Blue}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderFixture, ViewportLimitsClearingAndDrawing) {
    Camera& camera = MakeCamera("right", Color(0, 0, 1));
    camera.SetViewport({0.5f, 0, 0.5f, 1});
    // The right half is 100 x 100 pixels and shows 1 x 1 units: 100 pixels per unit, centred at pixel (150, 50).
    MakeSprite(Solid("red", 20, 20, Red), {0, 0, 0});
    // Its centre would be at pixel 150 - 60 = 90, so it would cover x 80 to 100. Without the
    // viewport limit, pixel (90, 50) checked below would turn green.
    MakeSprite(Solid("green", 20, 20, Green), {-0.6f, 0, 0}, "outside");
    Draw();
    EXPECT_TRUE(Near(Pixel(150, 50), Red));
    EXPECT_TRUE(Near(Pixel(110, 10), Blue));
    EXPECT_TRUE(Near(Pixel(90, 50), Black)) << "nothing drawn or cleared left of the viewport";
    EXPECT_TRUE(Near(Pixel(10, 10), Black));
}

TEST_F(RenderFixture, RotationAndScaleMoveTheQuad) {
    MakeCamera();
    WritePng("bar.png", 60, 10, [](int, int) { return Red; });
    // Asked for by name without the extension, though the file written is bar.png.
    auto& bar = MakeSprite(system->Sprites().GetImage("bar"), {0, 0, 0});
    Draw();
    EXPECT_TRUE(Near(Pixel(125, 50), Red));
    EXPECT_TRUE(Near(Pixel(100, 25), Black));
    bar.GetTransform().SetLocalRotation(90);
    // Scale works along the sprite's own axes, before rotation. The bar's 10 pixel side becomes 15
    // and lies across the screen from x 92.5 to 107.5, so 106 is red and 109 black. Scaling after
    // rotation would give x 95 to 105 and fail at 106.
    bar.GetTransform().SetLocalScale({1, 1.5f, 1});
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 25), Red)) << "standing up now";
    EXPECT_TRUE(Near(Pixel(125, 50), Black));
    EXPECT_TRUE(Near(Pixel(106, 50), Red)) << "10 px wide scaled by 1.5";
    EXPECT_TRUE(Near(Pixel(109, 50), Black));
}

// An unknown name gives -1, and a number outside the table gives an empty name rather than an
// error. GetMask leaves unknown names out, so "Nope" adds no bit and the result is 1 | 256 = 257.
TEST(LayerTable, NamesAndMasks) {
    LayerTable layers;
    EXPECT_EQ(layers.NameToLayer("UI"), 5);
    EXPECT_EQ(layers.NameToLayer("Nope"), -1);
    EXPECT_EQ(layers.NameToLayer(""), -1) << "unnamed layers are not found by an empty name";
    layers.SetLayerName(8, "Paint");
    EXPECT_EQ(layers.LayerToName(8), "Paint");
    EXPECT_EQ(layers.LayerToName(40), "");
    EXPECT_EQ(layers.GetMask({"Default", "Paint", "Nope"}), (1u << 0) | (1u << 8));
}

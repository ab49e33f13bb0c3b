#include "TwoRenderers.h"
#include "engine/render/MaskedRenderer.h"
#include "engine/render/ShapeSurfaces.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace rendertest;
using engine::BlendMode;

struct BlendCase {
    BlendMode mode;
    const char* name;
};

// What SDL documents for each mode, per channel in 0..1 (straight alpha a of the top picture).
SDL_Color Expected(BlendMode mode, SDL_Color dst, SDL_Color src, float a) {
    auto mix = [&](int d, int s) {
        const float fd = static_cast<float>(d) / 255, fs = static_cast<float>(s) / 255;
        float v = 0;
        switch (mode) {
        case BlendMode::Blend:
            v = fs * a + fd * (1 - a);
            break;
        case BlendMode::Add:
            v = fd + fs * a;
            break;
        case BlendMode::Multiply:
            v = fs * fd + fd * (1 - a);
            break;
        case BlendMode::None:
            v = fs;
            break;
        }
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return {mix(dst.r, src.r), mix(dst.g, src.g), mix(dst.b, src.b), 255};
}

using BlendModes = TwoRenderers;

TEST_P(BlendModes, EachModeMeetsThePixelsBelowAsDocumented) {
    MakeCamera();
    const SDL_Color below{200, 100, 40, 255}, above{100, 220, 250, 255};
    MakeSprite(Solid("below", 60, 60, below), {0, 0, 5});
    auto& top = MakeSprite(Solid("above", 20, 20, above), {0, 0, 1});
    top.SetColor({1, 1, 1, 0.6f});
    for (BlendCase c : {BlendCase{BlendMode::Blend, "blend"}, BlendCase{BlendMode::Add, "add"},
                        BlendCase{BlendMode::Multiply, "multiply"}, BlendCase{BlendMode::None, "none"}}) {
        top.SetBlendMode(c.mode);
        Draw();
        const SDL_Color want = Expected(c.mode, below, above, 153.0f / 255);
        SDL_Color got = Pixel(100, 50);
        got.a = 255; // the OpenGL screen may have no alpha channel to read
        EXPECT_TRUE(Near(got, want, 4)) << c.name << ": " << Show(got) << " wanted " << Show(want);
        EXPECT_TRUE(Near(Pixel(75, 50), below)) << c.name << ": only the top picture's pixels change";
    }
}

TEST_P(BlendModes, TheModeOfOneRendererLeavesTheNextOnesAlone) {
    MakeCamera();
    const SDL_Color grey{100, 100, 100, 255};
    MakeSprite(Solid("grey", 80, 40, grey), {0, 0, 5});
    auto& added = MakeSprite(Solid("added", 20, 20, {100, 0, 0, 255}), {-0.2f, 0, 2});
    added.SetBlendMode(BlendMode::Add);
    // The same picture after it, in the default mode: drawn in one batch it would be added too.
    auto& plain = MakeSprite(system->Sprites().GetImage("added"), {0.2f, 0, 1});
    plain.SetColor({1, 1, 1, 0.5f});
    Draw();
    EXPECT_TRUE(Near(Pixel(80, 50), {200, 100, 100, 255}, 4)) << Show(Pixel(80, 50));
    SDL_Color blended = Pixel(120, 50);
    blended.a = 255;
    EXPECT_TRUE(Near(blended, {100, 50, 50, 255}, 4)) << Show(blended);
}

TEST_P(BlendModes, ACopiedSpriteKeepsItsMode) {
    MakeCamera();
    MakeSprite(Solid("grey", 80, 40, {100, 100, 100, 255}), {0, 0, 5});
    auto& added = MakeSprite(Solid("added", 20, 20, {100, 0, 0, 255}), {-0.2f, 0, 2});
    added.SetBlendMode(BlendMode::Add);
    engine::Ref<engine::GameObject> copy = world.Instantiate(added.Owner());
    ASSERT_TRUE(copy);
    copy->GetTransform().SetPosition({0.2f, 0, 2});
    Draw();
    EXPECT_TRUE(Near(Pixel(120, 50), {200, 100, 100, 255}, 4)) << Show(Pixel(120, 50));
}

// Paint drawn by a camera into a texture shows in the fill colour, only inside the shape's alpha.
TEST_P(BlendModes, MaskedCompositeShowsPaintOnlyInsideTheShape) {
    // The paint: a 40 x 20 texture; the painting camera sees layer 8 only, where the brush is.
    auto paint = system->CreateRenderTexture(40, 20);
    ASSERT_TRUE(paint->IsValid());
    engine::GameObject& painterObject = world.CreateObject("painter");
    painterObject.GetTransform().SetPosition({10, 0, -10});
    auto& painter = painterObject.AddComponent<engine::Camera>();
    painter.SetOrthographicSize(0.1f); // 0.4 x 0.2 units onto 40 x 20 pixels
    painter.SetClearFlags(engine::CameraClearFlags::Nothing);
    painter.SetCullingMask(1u << 8);
    painter.SetTargetTexture(paint.get());
    painter.SetEnabled(false);
    // A brush over the left half of the paint texture.
    auto& brush = MakeSprite(Solid("brush", 20, 20, White), {9.9f, 0, 0});
    brush.Owner().SetLayer(8);
    ASSERT_TRUE(painter.RenderNow());

    engine::Camera& screen = MakeCamera();
    screen.SetCullingMask(1u << 0);
    // The shape: a 40 x 20 picture, opaque in its top half only.
    WritePng("shape.png", 40, 20, [](int, int y) {
        return SDL_Color{0, 0, 0, static_cast<Uint8>(y < 10 ? 255 : 0)};
    });
    auto& masked = world.CreateObject("shape").AddComponent<engine::MaskedRenderer>();
    masked.SetShape(system->Sprites().GetImage("shape"));
    masked.SetPaint(paint.get());
    masked.SetFillColor({0, 0, 1, 1});
    Draw();
    // The shape spans pixels 80..120, 40..60: painted and inside only in its top left quarter.
    EXPECT_TRUE(Near(Pixel(85, 43), Blue)) << Show(Pixel(85, 43));
    EXPECT_TRUE(Near(Pixel(115, 43), Black)) << "not painted: " << Show(Pixel(115, 43));
    EXPECT_TRUE(Near(Pixel(85, 57), Black)) << "outside the shape: " << Show(Pixel(85, 57));
    EXPECT_EQ(masked.CompositeCount(), 1);
    Draw();
    EXPECT_EQ(masked.CompositeCount(), 1) << "unchanged paint is not read again";

    // More paint, over the right half too: the next frame shows it.
    brush.GetTransform().SetPosition({10.1f, 0, 0});
    ASSERT_TRUE(painter.RenderNow());
    Draw();
    EXPECT_TRUE(Near(Pixel(115, 43), Blue)) << Show(Pixel(115, 43));
    EXPECT_TRUE(Near(Pixel(85, 43), Blue)) << "paint is kept";
    EXPECT_TRUE(Near(Pixel(115, 57), Black));
    EXPECT_EQ(masked.CompositeCount(), 2);

    // Only a zone of the paint: its right half, which is painted everywhere.
    masked.SetPaint(paint.get(), {0.5f, 0, 0.5f, 1});
    masked.SetFillColor({0, 1, 0, 0.5f});
    Draw();
    SDL_Color half = Pixel(85, 43);
    half.a = 255;
    EXPECT_TRUE(Near(half, {0, 128, 0, 255}, 4)) << Show(half);
}

// A black brush drawn without blending over a white imprint marks the painted part; the shape's silhouette
// needs no paint at all.
TEST_P(BlendModes, MaskedCompositeCanReadBlackAsPaintOrShowTheWholeSilhouette) {
    auto paint = system->CreateRenderTexture(40, 20);
    ASSERT_TRUE(paint->IsValid());
    paint->Clear(engine::Color::White());
    engine::GameObject& painterObject = world.CreateObject("painter");
    painterObject.GetTransform().SetPosition({10, 0, -10});
    auto& painter = painterObject.AddComponent<engine::Camera>();
    painter.SetOrthographicSize(0.1f);
    painter.SetClearFlags(engine::CameraClearFlags::Nothing);
    painter.SetCullingMask(1u << 8);
    painter.SetTargetTexture(paint.get());
    painter.SetEnabled(false);
    auto& brush = MakeSprite(Solid("brush", 20, 20, Black), {9.9f, 0, 0});
    brush.SetBlendMode(BlendMode::None);
    brush.Owner().SetLayer(8);
    ASSERT_TRUE(painter.RenderNow());
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(paint->ReadPixels({0, 0, 40, 20}, rgba));
    EXPECT_EQ(rgba[0] + rgba[1] + rgba[2], 0) << "the brush leaves pure black";
    EXPECT_EQ(rgba[39 * 4], 255) << "the rest keeps the imprint";

    engine::Camera& screen = MakeCamera();
    screen.SetCullingMask(1u << 0);
    auto& masked = world.CreateObject("shape").AddComponent<engine::MaskedRenderer>();
    // A shape made in memory, as wide as the paint.
    SDL_Surface* square = engine::MakeSolid(40, 20, engine::Color::White());
    masked.SetShapeSurface(square, Solid("same-size", 40, 20, White)->pixelsPerUnit);
    SDL_FreeSurface(square);
    masked.SetPaint(paint.get());
    masked.SetPaintMark(engine::MaskedRenderer::PaintMark::Black);
    masked.SetFillColor({0, 0, 1, 1});
    Draw();
    EXPECT_TRUE(Near(Pixel(85, 50), Blue)) << Show(Pixel(85, 50));
    EXPECT_TRUE(Near(Pixel(115, 50), Black)) << "white is unpainted: " << Show(Pixel(115, 50));

    masked.SetPaint(nullptr);
    masked.SetPaintMark(engine::MaskedRenderer::PaintMark::Everywhere);
    Draw();
    EXPECT_TRUE(Near(Pixel(85, 50), Blue)) << Show(Pixel(85, 50));
    EXPECT_TRUE(Near(Pixel(115, 50), Blue)) << "the whole silhouette: " << Show(Pixel(115, 50));
    EXPECT_TRUE(Near(Pixel(70, 50), Black)) << "nothing beside it";
}

TEST_P(BlendModes, MaskedCompositeWithoutPaintOrShapeDrawsNothing) {
    MakeCamera();
    auto& masked = world.CreateObject("shape").AddComponent<engine::MaskedRenderer>();
    masked.SetFillColor({1, 0, 0, 1});
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 50), Black));
    auto paint = system->CreateRenderTexture(10, 10);
    paint->Clear({1, 1, 1, 1});
    masked.SetPaint(paint.get());
    masked.SetShape(system->Sprites().GetImage("missing-shape"));
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 50), Black));
    paint.reset();
    masked.SetShape(Solid("square", 10, 10, White));
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 50), Black)) << "the paint texture is gone";
}

INSTANTIATE_TEST_SUITE_P(Renderers, BlendModes, ::testing::Values(Backend::Software, Backend::OpenGL),
                         BackendName);

} // namespace
